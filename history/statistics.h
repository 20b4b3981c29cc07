#pragma once

// The figures of the statistics screen, from the round book alone: per game and overall, this visit and
// all time, the realised return beside the return the rules promise for what was staked (with the band a
// fair game's realised return falls in for that many rounds), the balance over the last rounds and each
// game's realised return as its rounds grow.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/round_book.h"

namespace chipstack::history {

// The long-run return per unit staked of one bet area of a game, as the rules panels give it; the record's
// outcome is passed for bets whose figure depends on it (Keno's count of marks). nullopt when unknown.
using AreaReturn = std::function<std::optional<double>(std::string_view game, std::string_view area,
                                                       std::string_view outcome)>;

struct GameFigures {
    std::string game;
    GameTotals visit, allTime;
    // What the rules return for the stakes of the kept rounds (their mix of bets), per unit staked.
    std::optional<double> expected;
    // The standard deviation of one round's return per unit staked, measured over the kept rounds.
    double sigma = 0;

    double realised() const {
        return allTime.staked > 0 ? double(allTime.returned) / double(allTime.staked) : 0;
    }
    double visitRealised() const {
        return visit.staked > 0 ? double(visit.returned) / double(visit.staked) : 0;
    }
    // The 99.9 % band (expected ± 3.29 σ/√rounds) for the all-time rounds; nullopt without a figure or
    // before kBandRounds rounds, when σ is not yet measured well enough to draw it.
    std::optional<std::pair<double, double>> band() const;
};

// One game's realised return after n rounds, at rounds spread evenly on a log scale.
struct Convergence {
    std::string game;
    std::vector<std::pair<std::int64_t, double>> points;  // (rounds so far, realised return)
    std::optional<double> expected;
};

struct Statistics {
    std::vector<GameFigures> games;  // games with rounds, in book order; credits left out
    GameFigures overall;
    std::vector<std::int64_t> balance;  // after each of the last rounds, oldest first
    std::vector<Convergence> convergence;
};

inline constexpr std::size_t kBalanceRounds = 500;
inline constexpr double kBandZ = 3.29;
inline constexpr std::int64_t kBandRounds = 30;

// Rounds numbered `visitStart` and later belong to this visit.
Statistics computeStatistics(const RoundBook& book, std::int64_t visitStart, const AreaReturn& areaReturn);

// "1h 05m", "12m 30s", "45s".
std::string durationText(std::int64_t seconds);

}  // namespace chipstack::history
