/*
 * Supplies the dice table with this game's area count, layout and win ratios, which start at 1 and
 * are replaced whole from the faces of a throw.
 */
#include "games/dice/fishprawncrab_script.h"

namespace chipstack {

FishPrawnCrabScript::FishPrawnCrabScript(App& app)
    : DiceTableScript(app, {.areas = fishprawncrab::kAreas, .historyGames = kHistoryGames},
                      tableConfig(fishprawncrab::kAreas, 50, 50, 0.8f, {66, 28}),
                      std::vector<int>(fishprawncrab::kAreas, 1)) {}

void FishPrawnCrabScript::setWinRatios(const dice::Faces& faces) {
    const auto r = fishprawncrab::winRatios(faces);
    winRatio.assign(r.begin(), r.end());
}

}  // namespace chipstack
