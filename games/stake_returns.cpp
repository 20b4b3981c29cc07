/*
 * Translates a recorded stake into the key of a stored return, or for the dice games into an area
 * index whose return is computed on the spot. The branches differ in what they use: some games
 * take the area as it stands, some map it to one fixed row, and Keno reads the outcome instead.
 */
#include "games/stake_returns.h"

#include <charconv>
#include <string>

#include "core/round_outcome.h"
#include "games/return_table.h"

namespace chipstack::returns {
namespace {

std::optional<double> of(std::string_view game, std::string_view bet, std::string_view strategy = {}) {
    const Figure* f = figure(game, bet, strategy);
    return f ? std::optional(f->value) : std::nullopt;
}

}  // namespace

std::optional<double> stakeReturn(std::string_view game, std::string_view area, std::string_view outcome) {
    if (game == "baccarat") return of(game, area);
    if (game == "blackjack") return of(game, "main");
    // The raise is played with the ante and measured with it.
    if (game == "threecard" || game == "caribbean" || game == "holdem")
        return of(game, area == "pair" ? "pair" : "ante", "optimal");
    if (game == "videopoker") return of(game, "five-hands", "hint");
    if (game == "slot") return of(game, "five-lines");
    // Every bet on the single-zero wheel returns the same.
    if (game == "roulette") return of(game, "straight");
    if (game == "keno") {
        // The size of field "k" serves as the number of marks, so 4 looks up "marks-4"; an empty
        // field gives nullopt.
        const std::size_t marks = RoundOutcome::parse(outcome).field("k").size();
        return marks ? of(game, "marks-" + std::to_string(marks)) : std::nullopt;
    }
    if (game == "sicbo" || game == "fishprawncrab") {
        int index = 0;
        const auto [end, ec] = std::from_chars(area.data(), area.data() + area.size(), index);
        // The whole text must be a number: "12" passes, while "12x" and an empty area are
        // rejected.
        if (ec != std::errc{} || end != area.data() + area.size()) return std::nullopt;
        return exactDice(game, index);
    }
    return std::nullopt;
}

}  // namespace chipstack::returns
