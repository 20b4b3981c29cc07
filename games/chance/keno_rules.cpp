/*
 * Computes keno's payouts, mark order, draws and exact odds without keeping state: callers pass in
 * the history and the source of fractions. Quick picks and shuffles both turn fractions into board
 * numbers through numberFromFraction, and fractionsForDraw runs that mapping backwards through
 * fractionFor, so the two directions must change together. The odds count sets of balls in whole
 * numbers and turn to floating point only for the final ratios.
 */
#include "games/chance/keno_rules.h"

#include <algorithm>
#include <utility>

namespace chipstack::keno {
namespace {

// Binomial coefficients up to choosing kDrawn, by Pascal's rule: every value met stays within C(80, 20),
// which fits 64 bits, where a running product would not.
std::uint64_t choose(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    // Choosing k or leaving k out gives the same count, so the smaller side is used, which
    // shortens the inner loop.
    k = std::min(k, n - k);
    std::array<std::uint64_t, kNumbers + 1> row{};
    row[0] = 1;
    // j runs downwards so that row[j - 1] still holds the value of the previous i. For n = 4, k =
    // 2 the row goes 1 1 0, 1 2 1, 1 3 3, 1 4 6, and the answer is 6.
    for (int i = 1; i <= n; ++i)
        for (int j = std::min(i, k); j > 0; --j)
            row[static_cast<std::size_t>(j)] += row[static_cast<std::size_t>(j - 1)];
    return row[static_cast<std::size_t>(k)];
}

bool inTable(int marks, int hits) {
    return marks >= 1 && marks <= kMaxMarks && hits >= 1 && hits <= kMaxMarks;
}

}  // namespace

int payment(int marks, int hits) {
    if (!inTable(marks, hits)) return 0;
    return paymentList[static_cast<std::size_t>(marks - 1)][static_cast<std::size_t>(hits - 1)];
}

int win(int marks, int hits, int betCount) {
    return payment(marks, hits) * betCount;
}

int totalStake(int marks, int betCount) {
    return marks * betCount;
}

int nextBetCount(int betCount) {
    return betCount >= kMaxBet ? kMinBet : betCount + kBetStep;
}

std::array<TableRow, kMaxMarks> tableRows(int marks, int betCount) {
    std::array<TableRow, kMaxMarks> rows{};
    // With 3 marks, hits 1, 2 and 3 fill entries 9, 8 and 7; the other entries keep their empty
    // strings.
    for (int h = 1; h <= std::min(marks, kMaxMarks); ++h)
        rows[static_cast<std::size_t>(rowEntryForHits(h))] = {
            std::to_string(h), std::to_string(win(marks, h, betCount)), std::to_string(betCount)};
    return rows;
}

int pushMark(MarkHistory& history, int number) {
    // Read before the shift, which overwrites the last entry. The shift copies from the back
    // because a copy from the front would overwrite entries before reading them.
    const int dropped = history.back();
    std::copy_backward(history.begin(), history.end() - 1, history.end());
    history.front() = number;
    return dropped;
}

std::string replacedMarkMessage(int dropped, int added) {
    return std::to_string(kMaxMarks) + " marks at most: " + std::to_string(dropped) + " replaced by " +
           std::to_string(added);
}

void removeMark(MarkHistory& history, int number) {
    const auto at = std::find(history.begin(), history.end(), number);
    if (at == history.end()) return;
    std::copy(at + 1, history.end(), at);
    history.back() = 0;
}

int countMarks(const MarkHistory& history) {
    return static_cast<int>(std::count_if(history.begin(), history.end(), [](int n) { return n != 0; }));
}

int numberFromFraction(double u) {
    // A fraction source that broke its [0, 1) promise still lands on the board.
    return std::clamp(static_cast<int>(u * kNumbers), 0, kNumbers - 1) + 1;
}

MarkHistory quickPick(const std::function<double()>& fraction) {
    MarkHistory picks{};
    int count = 0;
    while (count < kMaxMarks) {
        const int n = numberFromFraction(fraction());
        picks[static_cast<std::size_t>(count)] = n;
        // The number is already written at picks[count] but counts only if no earlier entry equals
        // it; a repeat is overwritten by the next draw. The loop ends only once the source has
        // yielded ten different numbers.
        if (std::find(picks.begin(), picks.begin() + count, n) == picks.begin() + count) ++count;
    }
    return picks;
}

std::array<int, kNumbers> shuffleBallNum(const std::function<double()>& fraction) {
    std::array<int, kNumbers> balls{};
    for (int i = 0; i < kNumbers; ++i) balls[static_cast<std::size_t>(i)] = i + 1;
    for (int k = 0; k < kShuffleSwaps; ++k) {
        const int a = numberFromFraction(fraction()) - 1;
        const int b = numberFromFraction(fraction()) - 1;
        std::swap(balls[static_cast<std::size_t>(a)], balls[static_cast<std::size_t>(b)]);
    }
    return balls;
}

double fractionFor(int number) {
    // Aims at the middle of the number's share of [0, 1), away from rounding at its edges: number
    // 1 gives 0.00625, which times 80 is 0.5, cut to 0 and raised to 1.
    return (std::clamp(number, 1, kNumbers) - 0.5) / kNumbers;
}

std::vector<double> fractionsForDraw(const std::vector<int>& firstBalls) {
    std::array<int, kNumbers> order{};
    for (int i = 0; i < kNumbers; ++i) order[static_cast<std::size_t>(i)] = i + 1;
    std::vector<double> fractions;
    fractions.reserve(2 * kShuffleSwaps);
    // One swap brings each wanted ball to its place; the rest swap a place with itself.
    for (std::size_t i = 0; i < firstBalls.size() && i < kDrawn; ++i) {
        // Searched in the order left by the earlier swaps, as the shuffle will meet it. For balls
        // 5, 1: places 1 and 5 swap, which moves ball 1 to place 5, so places 2 and 5 swap next.
        const auto at = std::find(order.begin(), order.end(), firstBalls[i]) - order.begin();
        std::swap(order[i], order[static_cast<std::size_t>(at)]);
        fractions.push_back(fractionFor(static_cast<int>(i) + 1));
        fractions.push_back(fractionFor(static_cast<int>(at) + 1));
    }
    while (fractions.size() < 2 * kShuffleSwaps) fractions.push_back(fractionFor(kNumbers));
    return fractions;
}

std::uint64_t hitWays(int marks, int hits) {
    if (marks < 0 || marks > kNumbers) return 0;
    // Hits are chosen among the marked numbers and the remaining balls among the unmarked ones.
    return choose(marks, hits) * choose(kNumbers - marks, kDrawn - hits);
}

std::uint64_t allDraws() {
    return choose(kNumbers, kDrawn);
}

double hitProbability(int marks, int hits) {
    return static_cast<double>(static_cast<long double>(hitWays(marks, hits)) / allDraws());
}

double returnRatio(int marks) {
    if (marks < 1 || marks > kMaxMarks) return 0;
    long double paid = 0;  // ways × multiple passes 64 bits
    for (int h = 1; h <= marks; ++h) paid += static_cast<long double>(hitWays(marks, h)) * payment(marks, h);
    // A game stakes one unit on each marked number, hence the second division.
    return static_cast<double>(paid / allDraws() / marks);
}

}  // namespace chipstack::keno
