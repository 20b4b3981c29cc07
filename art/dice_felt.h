#pragma once

// What the Sic Bo felt prints on each of its 50 areas (no cairo in here: tests compare it with the rules).

#include <string>

#include "gamedata/sicbo_table.h"

namespace chipstack::art::sicbofelt {

inline constexpr int kAreas = gamedata::kSicboAreas;

// The win per unit printed on area `index`, "1 WINS 180"; the singles print "1 WINS 1 / 2 / 12".
std::string payout(int index);

}  // namespace chipstack::art::sicbofelt
