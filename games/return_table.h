#pragma once

// What every bet returns in the long run, for the rules panels and the simulator.
//
// The figures the panels print come from one generated table (return_figures.cpp, written by
// `chipstack-sim --figures`); the exact* functions compute them again from the games' own rule functions,
// and a test holds the two together, so a rule change that moves a return fails until the table follows.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chipstack::returns {

// One line of the table. `exact` is the return per unit staked (1 pays back what it takes); games where
// play decides and no enumeration is feasible hold a measured figure and its 99.9 % half-width instead.
struct Figure {
    std::string_view game;
    std::string_view bet;
    std::string_view strategy;  // "" where the player decides nothing
    double value = 0;
    bool exact = true;
    double halfWidth = 0;     // of a measured figure
    std::int64_t rounds = 0;  // a measured figure's rounds
};

std::span<const Figure> figures();
// The table's figure of a bet (the first strategy listed when none is named); null when absent.
const Figure* figure(std::string_view game, std::string_view bet, std::string_view strategy = {});
// "97.30 %", as the rules panels print returns.
std::string percentText(double value);
// The panel text of a bet's figure ("99.21 %"); "" when the table has none.
std::string returnText(std::string_view game, std::string_view bet, std::string_view strategy = {});
// How a measured figure was found, for the player: "measured over 10 million rounds"; "" for an exact one.
std::string measuredText(std::string_view game, std::string_view bet, std::string_view strategy = {});
// A count of rounds as a player reads it: "500,000", "10 million".
std::string roundsText(std::int64_t rounds);

// A bet's name as a key: lower case, words joined by '-' ("DOUBLE 3" → "double-3", "PAIR 2-5" → "pair-2-5").
std::string betKey(std::string_view name);

// --- Exact returns from the rules ---
// Roulette, by the simulator's bet names (straight, split, street, trio, corner, sixline, column, dozen,
// red, black, odd, even, low, high): the wheel's 37 pockets against the bet's covered numbers.
std::optional<double> exactRoulette(std::string_view bet);
// Any list of covered numbers, as the controller keeps it (an outside area's own index last).
double exactRouletteList(std::span<const int> covered);
// Baccarat (banker, player, tie) for one chip of `chip` on the bet, over every way a fresh single deck can
// deal the round; the Banker's return is truncated to whole chips as the table pays it.
std::optional<double> exactBaccarat(std::string_view bet, int chip = 10);
// Sic Bo ("sicbo") and Fish-Prawn-Crab ("fishprawncrab") areas by index, over the 216 throws.
std::optional<double> exactDice(std::string_view game, int area);
// Video poker with the machine's hint ("hint") or the best hold of every deal ("best-hold"), as
// tools/video_poker_return enumerates all 2,598,960 deals (a minute of work, so the table keeps its result).
std::optional<double> exactVideoPoker(std::string_view strategy);

// The slot machine as it plays, its retries steered by its running figures (an exact Markov computation
// over a 52-spin run).
std::optional<double> exactSlot();

// Every figure the rules give exactly, as the table should hold them (the generator's and the test's).
struct Computed {
    std::string game, bet, strategy;
    double value;
};
std::vector<Computed> computeExactFigures();

}  // namespace chipstack::returns
