#pragma once

// The coach shared by the skill tables: the value of each legal choice at a decision, best first, and what
// a choice below the best cost. The figures come from each game's own analysis; this only ranks and judges.

#include <string>
#include <vector>

namespace chipstack {

struct CoachChoice {
    std::string name;  // as the button says it ("HIT", "RAISE")
    double value = 0;  // the expected return in units of the stake
};

// The choices sorted best first (ties keep their order).
std::vector<CoachChoice> bestFirst(std::vector<CoachChoice> choices);

// What choosing `chosen` cost in chips against the best of `choices`, at `stake` chips a unit; 0 when it is
// within the coach's tolerance of the best or not among the choices.
double mistakeCost(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake);

// A choice counts as a mistake when it is worth less than the best by more than this share of the stake.
inline constexpr double kCoachTolerance = 0.0005;

}  // namespace chipstack
