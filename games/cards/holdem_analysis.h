#pragma once

// Casino Hold'em's exact decision for one flop: every turn, river and dealer pair, summed as the table
// would pay them.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/poker_strategy.h"

namespace chipstack::poker {

// Casino Hold'em's optimal raise for one situation (the player's two cards and the flop): every one of the
// C(47,2) * C(45,2) = 1,070,190 ways the turn, the river and the dealer's two cards can fall, played as the
// table plays them (each side's best five ranked as handKey ranks bestHoldemFive's, paid by anteReturn
// and raiseReturn). The player's best five is ranked once per turn and river (1081), the dealer's once per
// set of four unseen cards (178,365): the dealer plays his best five of the flop and those four, whichever
// two are the turn and river, so each serves six completions. The sets are walked adding a card at a
// time (CardSet), so each dealer's rank costs one card and one lookup.
RaiseChoice holdemChoice(std::span<const int, 2> own, std::span<const int, 3> flop);

// The same count in slices, so a table can spread it over ticks: the four-card sets of the unseen cards
// (178,365) by their lowest card, whole lowest cards at a time.
inline constexpr std::int64_t kHoldemSets = 178365;
class HoldemChooser {
public:
    // The player's best fives are found here (1081 of them); the dealer's in the steps.
    HoldemChooser(std::span<const int, 2> own, std::span<const int, 3> flop);
    ~HoldemChooser();
    HoldemChooser(HoldemChooser&&) noexcept;
    HoldemChooser& operator=(HoldemChooser&&) noexcept;

    // Counts at least `sets` more four-card sets (or the rest); true once every set is counted.
    bool step(std::int64_t sets);
    bool done() const;
    RaiseChoice result() const;  // only once done

private:
    struct Work;
    std::unique_ptr<Work> work_;
};
// The same sums by a showdown for each completion, as the table settles a round: for checks.
RaiseChoice holdemChoiceByShowdown(std::span<const int, 2> own, std::span<const int, 3> flop);
// Raise when the raise's expected return is not below the fold's.
bool holdemRaises(std::span<const int, 2> own, std::span<const int, 3> flop);

}  // namespace chipstack::poker
