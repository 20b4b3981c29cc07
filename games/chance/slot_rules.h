#pragma once

// Five-reel, five-line slot machine rules: the reel strips and their symbol weights, the pay table, the
// lines, the draw with retries and the running figures that choose how many retries a spin gets. Pure,
// so the controller, the tests and the return calculation share them.

#include <array>
#include <functional>
#include <map>
#include <string_view>

namespace chipstack::slot {

inline constexpr int kReels = 5;
inline constexpr int kStripLength = 10;  // positions 1..9; position 0 is never used
inline constexpr int kSymbols = 6;       // 1 (rarest, pays most) .. 6 (commonest)
inline constexpr int kLines = 5;
inline constexpr int kLevels = 5;  // levels on the chooser, each with its own symbol set

// itemtList[reel][position]: the symbol at each position of each reel. Positions 7..9 repeat 1..3 so a
// turning reel wraps seamlessly; lines read positions 1..3.
using Strips = std::array<std::array<int, kStripLength>, kReels>;

// A source of fractions in [0, 1), never 1.
using Fraction = std::function<double()>;

// payoutList[symbol][run - 3], per line, for a run of 3, 4 or 5 from reel 1; row 0 unused.
inline constexpr std::array<std::array<int, 3>, kSymbols + 1> payoutList = {{
    {0, 0, 0},
    {500, 1000, 3000},
    {200, 500, 1000},
    {100, 200, 500},
    {50, 100, 200},
    {30, 50, 100},
    {10, 30, 50},
}};

// The strip position each line reads on reels 1..5, and which lines have a second marker on the right.
inline constexpr std::array<std::array<int, kReels>, kLines> linePositions = {{
    {3, 3, 3, 3, 3},
    {2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1},
    {3, 2, 1, 2, 3},
    {1, 2, 3, 2, 1},
}};
inline constexpr bool hasRightMarker(int line) {
    return line >= 3;
}

// Stake per line: from 10 x level up to 500 x level in steps of 10 x level.
inline constexpr int minBet(int level) {
    return 10 * level;
}
// The least a spin of five lines stakes at a level.
inline constexpr int leastSpin(int level) {
    return kLines * minBet(level);
}
inline constexpr int maxBet(int level) {
    return 500 * level;
}
// Bet one step: the maximum wraps to the minimum.
inline constexpr int nextBet(int betCount, int level) {
    return (betCount < maxBet(level) ? betCount : 0) + minBet(level);
}

// The symbol for a fraction u: 6 below 0.25, 5 below 0.5, 4 below 0.7, 3 below 0.85, 2 below 0.95, else 1.
int getItemID(double u);

// New strips: per reel, positions 1..6 drawn in order, then 1..3 copied to 7..9.
Strips genItemID(const Fraction& fraction);

struct LineWin {
    int symbol = 0;  // 0: the line does not win
    int run = 0;     // 3..5 equal symbols from reel 1
};
// A line (0..4) wins when its reels 1..3 match; the run grows to 4 and 5 only through unbroken matches.
LineWin evaluateLine(const Strips& strips, int line);

// What a winning run pays on a line: betCount x table value / 10, integer division.
int linePay(int betCount, LineWin win);

// True when some line shows equal symbols on reels 1..3, whatever the number of lines played.
bool anyLineShown(const Strips& strips);

struct Payout {
    int currentWin = 0;
    std::array<bool, kLines> lit{};  // the lines that won
};
// Every line up to lineCount that wins, and the sum of their pays.
Payout payLines(const Strips& strips, int betCount, int lineCount);

// Draws a spin gets: 20 while the running return is below 0.98, else 8.
int drawTries(double playRatio);

struct Draw {
    Strips strips;
    int draws = 0;  // draws made, 1..tries
};
// Draws strips until one shows a line on reels 1..3 or the tries are used up; the last draw stays.
Draw drawWithRetries(double playRatio, const Fraction& fraction);

// The machine's running figures: total staked, total won, won / staked, spins counted.
struct RunningFigures {
    double playTotalBet = 0;
    double playProfit = 0;
    double playRatio = 1;
    double playCount = 0;
};
// Records one paid spin; the 52nd spin of a run resets the figures so the next run starts at a ratio of 1.
void recordSpin(RunningFigures& figures, int currentBet, int currentWin);
inline constexpr int kSpinsPerRun = 52;

// The exact return of the machine, by probability rather than simulation.
//
// Win per spin in tenths of the stake per line: a line pays betCount x value / 10, so a spin's win over
// its stake (5 x betCount) is the sum of its lines' table values / 50, whatever the bet.
using Distribution = std::map<int, double>;  // sum of winning lines' table values -> probability
// One draw of the strips, all five lines counted.
Distribution drawDistribution();
// A spin with `tries` draws: a draw that shows no line on reels 1..3 pays nothing, so the retries move
// the mass of 0 onto the winning draws in proportion.
Distribution spinDistribution(const Distribution& draw, int tries);
// The long-run return (won / staked) of a player who keeps one stake: the running figures renew every 52
// spins, so it is the expected win of a 52-spin run over its stake, found by carrying the probability of
// every (spin, total won so far) state through the run.
double longRunReturn(const Distribution& draw);
// The long-run return as the rules panel states it; a test holds it to longRunReturn.
inline constexpr std::string_view kLongRunReturnText = "96.7%";
// The same for one draw per spin and no retries: the return the pay table alone gives.
double plainReturn(const Distribution& draw);

}  // namespace chipstack::slot
