/*
 * Sets up the dice table for this game, updates its win ratios from the thrown faces and picks one
 * of three pictures for a die.
 */
#include "games/dice/sicbo_script.h"

#include <array>

#include "core/app.h"

namespace chipstack {
namespace {

std::vector<int> initialRatios() {
    const std::array<int, sicbo::kAreas> r = sicbo::initialWinRatio();
    return {r.begin(), r.end()};
}

}  // namespace

SicboScript::SicboScript(App& app)
    : DiceTableScript(app, {.areas = sicbo::kAreas, .historyGames = kHistoryGames, .historyMarks = true},
                      tableConfig(sicbo::kAreas, 20, 10, 0.5f, {50, 22}), initialRatios()) {}

// Starts from the current ratios because setSingleRatios edits an existing array; winRatio must
// not outgrow kAreas, or the copy overruns r.
void SicboScript::setWinRatios(const dice::Faces& faces) {
    std::array<int, sicbo::kAreas> r{};
    std::copy(winRatio.begin(), winRatio.end(), r.begin());
    sicbo::setSingleRatios(r, faces);
    winRatio.assign(r.begin(), r.end());
}

std::string SicboScript::dieSprite(int face) {
    return "sicbo/sicbo_dice_" + std::to_string(face) + "_" + std::to_string(app().random().range(1, 3));
}

}  // namespace chipstack
