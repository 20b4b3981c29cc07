#pragma once

// One settled round as the history keeps it, and the running totals older rounds fold into, so that a
// bounded store still gives every all-time figure exactly.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace chipstack::history {

struct RoundRecord {
    std::string game;     // the registry id of the game
    std::string edition;  // the application identifier it was played under
    std::string time;     // the stored moment form, "YYYY-MM-DD HH:MM:SS" local time
    std::vector<std::pair<std::string, std::int64_t>> stakes;  // bet area and what it held
    std::string outcome;  // what was dealt, thrown, drawn or spun, in the game's own compact form
    std::int64_t returned = 0;
    std::int64_t balanceAfter = 0;

    std::int64_t staked() const;
};

// What the rounds of one game add up to.
struct GameTotals {
    std::int64_t rounds = 0;
    std::int64_t staked = 0;
    std::int64_t returned = 0;
    std::int64_t biggestWin = 0;  // the largest net gain of one round
    bool operator==(const GameTotals&) const = default;
};

void foldInto(GameTotals& totals, const RoundRecord& round);

}  // namespace chipstack::history
