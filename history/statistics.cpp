/*
 * Derives the statistics in one pass over the book's games. For each game, measure finds the
 * expected return and the spread from the kept rounds, and converge then replays those rounds on
 * top of the folded totals; measure runs first because converge is given its expected figure. The
 * overall row is built up in the same loop and finished after it.
 */
#include "history/statistics.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace chipstack::history {

std::optional<std::pair<double, double>> GameFigures::band() const {
    if (!expected || allTime.rounds < kBandRounds || sigma <= 0) return std::nullopt;
    // The band narrows with the root of the rounds: expected 0.97, sigma 1 and 100 rounds give a
    // half width of 0.329, so 0.641 to 1.299.
    const double half = kBandZ * sigma / std::sqrt(double(allTime.rounds));
    return std::pair{*expected - half, *expected + half};
}

namespace {

// Fills expected and sigma from the kept rounds.
void measure(GameFigures& f, const std::deque<RoundRecord>& kept, const AreaReturn& areaReturn) {
    double expectedSum = 0, knownStake = 0, sum = 0, sumSq = 0;
    std::int64_t n = 0;
    for (const RoundRecord& r : kept) {
        const std::int64_t staked = r.staked();
        // A round without a stake has no return ratio, and dividing by its stake would spoil the
        // sums.
        if (staked <= 0) continue;
        for (const auto& [area, amount] : r.stakes)
            if (const std::optional<double> e =
                    areaReturn ? areaReturn(f.game, area, r.outcome) : std::nullopt) {
                expectedSum += *e * double(amount);
                knownStake += double(amount);
            }
        const double ratio = double(r.returned) / double(staked);
        sum += ratio;
        sumSq += ratio * ratio;
        ++n;
    }
    // Stakes on areas without a figure are left out of both sums, so 100 on an area at 0.95 and 50
    // on an unknown one still give 0.95.
    if (knownStake > 0) f.expected = expectedSum / knownStake;
    // The sample deviation needs two rounds. Rounding can push the difference just below zero when
    // the ratios are equal, and the clamp keeps the root from giving NaN.
    if (n > 1) f.sigma = std::sqrt(std::max(0.0, (sumSq - sum * sum / double(n)) / double(n - 1)));
}

Convergence converge(const std::string& game, const GameTotals& folded, const std::deque<RoundRecord>& kept,
                     std::optional<double> expected) {
    Convergence c{.game = game, .expected = expected};
    // Starting from the folded totals makes the first point include the older rounds, whose
    // records are no longer in the kept list.
    GameTotals t = folded;
    const std::int64_t total = folded.rounds + static_cast<std::int64_t>(kept.size());
    double nextMark = std::max<double>(1, double(folded.rounds));
    const double step = std::pow(std::max<double>(2, double(total)), 1.0 / 60);  // about 60 points
    for (const RoundRecord& r : kept) {
        foldInto(t, r);
        // Marks grow by the factor step but by at least one round, so ten rounds with none folded
        // give a point each, while long histories are thinned out. The last round is let through
        // whatever the mark, so the line ends at the present figure.
        if (double(t.rounds) >= nextMark || t.rounds == total) {
            if (t.staked > 0) c.points.emplace_back(t.rounds, double(t.returned) / double(t.staked));
            while (nextMark <= double(t.rounds)) nextMark = std::max(nextMark * step, nextMark + 1);
        }
    }
    return c;
}

}  // namespace

Statistics computeStatistics(const RoundBook& book, std::int64_t visitStart, const AreaReturn& areaReturn) {
    Statistics s;
    s.overall.game = "overall";
    double overallExpected = 0, overallKnown = 0, overallVar = 0;
    for (const std::string& game : book.games()) {
        if (game == kCreditGame) continue;
        GameFigures f{.game = game, .allTime = book.allTime(game)};
        const std::deque<RoundRecord>& kept = book.kept(game);
        for (const RoundRecord& r : kept)
            if (r.seq >= visitStart) foldInto(f.visit, r);
        measure(f, kept, areaReturn);
        s.convergence.push_back(converge(game, book.folded(game), kept, f.expected));
        s.overall.allTime = s.overall.allTime + f.allTime;
        s.overall.visit = s.overall.visit + f.visit;
        // Each game weighs by its all-time stake: 100 staked at 0.95 and 300 at 0.99 give (95 +
        // 297) / 400 = 0.98. The spread is summed as variance times rounds, since deviations do
        // not add.
        if (f.expected && f.allTime.staked > 0) {
            overallExpected += *f.expected * double(f.allTime.staked);
            overallKnown += double(f.allTime.staked);
            overallVar += f.sigma * f.sigma * double(f.allTime.rounds);
        }
        // The move empties f, so it has to come after the last use of it.
        s.games.push_back(std::move(f));
    }
    if (overallKnown > 0) {
        s.overall.expected = overallExpected / overallKnown;
        if (s.overall.allTime.rounds > 0)
            s.overall.sigma = std::sqrt(overallVar / double(s.overall.allTime.rounds));
    }
    for (const RoundRecord* r : book.latestRounds(kBalanceRounds)) s.balance.push_back(r->balanceAfter);
    std::reverse(s.balance.begin(), s.balance.end());
    return s;
}

// From an hour up the seconds are dropped, not rounded: 3959 gives 1 hour and 65 % 60 = 5 minutes,
// "1h 05m".
std::string durationText(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, sec = seconds % 60;
    auto two = [](std::int64_t v) { return concat(v < 10 ? "0" : "", v); };
    if (h > 0) return concat(h, "h ", two(m), "m");
    if (m > 0) return concat(m, "m ", two(sec), "s");
    return std::to_string(sec) + "s";
}

}  // namespace chipstack::history
