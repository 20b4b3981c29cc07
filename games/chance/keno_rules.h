#pragma once

// Keno rules: the pay table, the stake steps, the pay-table rows on screen, the order of marks, the quick
// pick and the draw, and the exact return of each mark count. Pure, so the controller, the rules panel,
// the tests and a simulator share them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace chipstack::keno {

inline constexpr int kNumbers = 80;
inline constexpr int kDrawn = 20;
inline constexpr int kMaxMarks = 10;
inline constexpr int kColumns = 10;  // the board's numbers per row
inline constexpr int kMinBet = 10;
inline constexpr int kMaxBet = 100;
inline constexpr int kBetStep = 10;
inline constexpr int kShuffleSwaps = 2000;

// paymentList[marks - 1][hits - 1]: the multiple of the stake per number that a game pays. Rows are
// mark counts, columns hit counts; cells with more hits than marks cannot occur and hold 0.
using PayTable = std::array<std::array<int, kMaxMarks>, kMaxMarks>;
inline constexpr PayTable paymentList = {{
    {30, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {10, 90, 0, 0, 0, 0, 0, 0, 0, 0},
    {10, 20, 160, 0, 0, 0, 0, 0, 0, 0},
    {5, 20, 60, 120, 0, 0, 0, 0, 0, 0},
    {5, 10, 30, 150, 500, 0, 0, 0, 0, 0},
    {5, 10, 20, 30, 300, 750, 0, 0, 0, 0},
    {5, 5, 10, 60, 120, 360, 1000, 0, 0, 0},
    {5, 5, 10, 30, 60, 190, 900, 7500, 0, 0},
    {5, 5, 10, 20, 40, 80, 200, 800, 12000, 0},
    {0, 5, 10, 20, 30, 50, 100, 300, 6000, 18000},
}};

// The table's multiple for `hits` of `marks`; 0 with no hit and outside 1..10.
int payment(int marks, int hits);
// What a game pays: payment × stake per number (the stake is not paid back on top).
int win(int marks, int hits, int betCount);
int totalStake(int marks, int betCount);
// Bet One: up a step, and from the top back to the bottom.
int nextBetCount(int betCount);

// One row of the pay table on screen; all three cells are empty where the mark count has no such row.
struct TableRow {
    std::string hits, win, bet;
    bool operator==(const TableRow&) const = default;
};
// The rows in the order of the screen's cell lists: entry 0 is the bottom row, so h hits sit at entry
// 10 - h and one hit is the top row.
std::array<TableRow, kMaxMarks> tableRows(int marks, int betCount);
constexpr int rowEntryForHits(int hits) {
    return kMaxMarks - hits;
}

// The marked numbers in the order they were marked by hand: entry 0 the newest, 0 for an empty entry.
using MarkHistory = std::array<int, kMaxMarks>;
// Puts a newly marked number in front. With ten marks already, the number in entry 9 drops out and is
// returned (it must be unmarked); otherwise 0.
int pushMark(MarkHistory& history, int number);
// The message line when an eleventh mark pushes out `dropped`.
std::string replacedMarkMessage(int dropped, int added);
// Takes an unmarked number out, closing the gap so the other marks keep their order.
void removeMark(MarkHistory& history, int number);
int countMarks(const MarkHistory& history);

// A board number drawn from a fraction in [0, 1).
int numberFromFraction(double u);
// Ten different numbers drawn one fraction at a time, a repeat drawing again; entry 0 the first drawn.
MarkHistory quickPick(const std::function<double()>& fraction);
// The draw order: 1..80 in order, then 2000 swaps of the positions of two fractions (drawn in that
// order). The game's balls are entries 0..19.
std::array<int, kNumbers> shuffleBallNum(const std::function<double()>& fraction);

// The other way round, for scripted play (tests, screenshots, replays): the fraction that draws number n,
// and the fractions that make shuffleBallNum draw `firstBalls` (distinct numbers, at most 20) first, in
// that order.
double fractionFor(int number);
std::vector<double> fractionsForDraw(const std::vector<int>& firstBalls);

// Exact odds of a draw: the number of sets of 20 balls out of 80 that hold exactly `hits` of `marks`
// marked numbers (0 when impossible), and all sets of 20.
std::uint64_t hitWays(int marks, int hits);
std::uint64_t allDraws();
double hitProbability(int marks, int hits);
// The expected win of a game with this many marks as a fraction of its total stake (1 pays back what
// it takes), from the pay table and the exact odds.
double returnRatio(int marks);

}  // namespace chipstack::keno
