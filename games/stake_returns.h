#pragma once

// The long-run return of a recorded stake, by the game and the bet area its record names, from the same
// figures the rules panels print: what the statistics screen sets a player's realised return beside.

#include <optional>
#include <string_view>

namespace chipstack::returns {

// nullopt for an area the figures do not cover. `outcome` is the round's recorded outcome (Keno's return
// depends on how many numbers were marked).
std::optional<double> stakeReturn(std::string_view game, std::string_view area, std::string_view outcome);

}  // namespace chipstack::returns
