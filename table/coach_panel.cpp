#include "table/coach_panel.h"

#include <algorithm>

namespace chipstack {

std::vector<CoachChoice> bestFirst(std::vector<CoachChoice> choices) {
    std::stable_sort(choices.begin(), choices.end(),
                     [](const CoachChoice& a, const CoachChoice& b) { return a.value > b.value; });
    return choices;
}

double mistakeCost(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake) {
    const auto pick =
        std::find_if(choices.begin(), choices.end(), [&](const CoachChoice& c) { return c.name == chosen; });
    if (pick == choices.end()) return 0;
    double best = pick->value;
    for (const CoachChoice& c : choices) best = std::max(best, c.value);
    const double loss = best - pick->value;
    return loss > kCoachTolerance ? loss * stake : 0;
}

}  // namespace chipstack
