#include "games/chance/slot_rules.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace chipstack::slot {
namespace {

// The chance of each symbol on one strip position, by symbol.
constexpr std::array<double, kSymbols + 1> kWeights = {0, 0.05, 0.10, 0.15, 0.20, 0.25, 0.25};

// A line's progress while the cells are drawn one by one: its symbol, how many reels in a row match it,
// and whether the run has been broken.
struct LineState {
    std::uint8_t symbol = 0, run = 0;
    bool broken = false;
};
using DrawState = std::array<LineState, kLines>;

std::uint64_t keyOf(const DrawState& s) {
    std::uint64_t k = 0;
    for (const auto& l : s)
        k = (k << 8) | std::uint64_t(l.symbol) << 4 | std::uint64_t(l.run) << 1 | l.broken;
    return k;
}

DrawState stateOf(std::uint64_t k) {
    DrawState s;
    for (int i = kLines - 1; i >= 0; --i, k >>= 8) {
        auto& l = s[std::size_t(i)];
        l.broken = k & 1;
        l.run = std::uint8_t((k >> 1) & 7);
        l.symbol = std::uint8_t((k >> 4) & 15);
    }
    return s;
}

double mean(const Distribution& d) {
    double m = 0;
    for (auto [value, p] : d) m += value * p;
    return m;
}

}  // namespace

int getItemID(double u) {
    if (u < 0.25) return 6;
    if (u < 0.5) return 5;
    if (u < 0.7) return 4;
    if (u < 0.85) return 3;
    if (u < 0.95) return 2;
    return 1;
}

Strips genItemID(const Fraction& fraction) {
    Strips strips{};
    for (auto& reel : strips) {
        for (int p = 1; p <= 6; ++p) reel[std::size_t(p)] = getItemID(fraction());
        for (int p = 1; p <= 3; ++p) reel[std::size_t(p + 6)] = reel[std::size_t(p)];
    }
    return strips;
}

LineWin evaluateLine(const Strips& strips, int line) {
    const auto& pos = linePositions[std::size_t(line)];
    auto at = [&](int reel) { return strips[std::size_t(reel)][std::size_t(pos[std::size_t(reel)])]; };
    const int symbol = at(0);
    int run = 1;
    while (run < kReels && at(run) == symbol) ++run;
    if (run < 3) return {};
    return {symbol, run};
}

int linePay(int betCount, LineWin win) {
    if (win.symbol == 0) return 0;
    return betCount * payoutList[std::size_t(win.symbol)][std::size_t(win.run - 3)] / 10;
}

bool anyLineShown(const Strips& strips) {
    for (int line = 0; line < kLines; ++line)
        if (evaluateLine(strips, line).symbol != 0) return true;
    return false;
}

Payout payLines(const Strips& strips, int betCount, int lineCount) {
    Payout out;
    for (int line = 0; line < std::min(lineCount, kLines); ++line) {
        const LineWin win = evaluateLine(strips, line);
        if (win.symbol == 0) continue;
        out.lit[std::size_t(line)] = true;
        out.currentWin += linePay(betCount, win);
    }
    return out;
}

int drawTries(double playRatio) {
    return playRatio < 0.98 ? 20 : 8;
}

Draw drawWithRetries(double playRatio, const Fraction& fraction) {
    const int tries = drawTries(playRatio);
    Draw draw;
    do {
        draw.strips = genItemID(fraction);
        ++draw.draws;
    } while (!anyLineShown(draw.strips) && draw.draws < tries);
    return draw;
}

void recordSpin(RunningFigures& f, int currentBet, int currentWin) {
    f.playTotalBet += currentBet;
    f.playProfit += currentWin;
    f.playRatio = f.playProfit / f.playTotalBet;
    const bool runEnds = f.playCount > kSpinsPerRun - 2;
    f.playCount += 1;
    if (runEnds) f = RunningFigures{};
}

Distribution drawDistribution() {
    // Only positions 1..3 of each reel are read, each an independent draw: walk the fifteen cells reel by
    // reel, carrying the chance of every combination of line progress, merged when equal.
    std::unordered_map<std::uint64_t, double> states = {{keyOf(DrawState{}), 1.0}};
    for (int reel = 0; reel < kReels; ++reel) {
        for (int pos = 1; pos <= 3; ++pos) {
            std::unordered_map<std::uint64_t, double> next;
            for (auto [key, p] : states) {
                for (int symbol = 1; symbol <= kSymbols; ++symbol) {
                    DrawState s = stateOf(key);
                    for (int line = 0; line < kLines; ++line) {
                        if (linePositions[std::size_t(line)][std::size_t(reel)] != pos) continue;
                        auto& l = s[std::size_t(line)];
                        if (reel == 0) {
                            l.symbol = std::uint8_t(symbol);
                            l.run = 1;
                        } else if (!l.broken && l.symbol == symbol) {
                            ++l.run;
                        } else {
                            l.broken = true;
                        }
                        // A line short of three after reel 3 can never pay: forget its symbol.
                        if (l.broken && l.run < 3) l = {0, 0, true};
                    }
                    next[keyOf(s)] += p * kWeights[std::size_t(symbol)];
                }
            }
            states = std::move(next);
        }
    }
    Distribution out;
    for (auto [key, p] : states) {
        int value = 0;
        for (const auto& l : stateOf(key))
            if (l.run >= 3) value += payoutList[l.symbol][std::size_t(l.run - 3)];
        out[value] += p;
    }
    return out;
}

Distribution spinDistribution(const Distribution& draw, int tries) {
    const double lose = draw.contains(0) ? draw.at(0) : 0;
    double loseAll = 1;
    for (int i = 0; i < tries; ++i) loseAll *= lose;
    const double scale = lose < 1 ? (1 - loseAll) / (1 - lose) : 0;
    Distribution out;
    for (auto [value, p] : draw) out[value] = value == 0 ? loseAll : p * scale;
    return out;
}

double longRunReturn(const Distribution& draw) {
    // A spin's win over its stake is value / 50; below a ratio of 0.98 after k spins means a total value
    // below 49k. Totals of 2500 or more stay above that for the whole run, so they are merged.
    constexpr int kCap = 2500;
    const Distribution eight = spinDistribution(draw, 8), twenty = spinDistribution(draw, 20);
    const double meanEight = mean(eight), meanTwenty = mean(twenty);
    std::vector<double> total(kCap + 1, 0.0);
    total[0] = 1;
    double expected = 0;
    for (int k = 0; k < kSpinsPerRun; ++k) {
        std::vector<double> next(kCap + 1, 0.0);
        for (int sum = 0; sum <= kCap; ++sum) {
            const double p = total[std::size_t(sum)];
            if (p == 0) continue;
            const bool low = k > 0 && sum < 49 * k;
            expected += p * (low ? meanTwenty : meanEight);
            for (auto [value, q] : low ? twenty : eight)
                next[std::size_t(std::min(sum + value, kCap))] += p * q;
        }
        total = std::move(next);
    }
    return expected / (50.0 * kSpinsPerRun);
}

double plainReturn(const Distribution& draw) {
    return mean(draw) / 50.0;
}

}  // namespace chipstack::slot
