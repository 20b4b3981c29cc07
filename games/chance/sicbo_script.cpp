#include "games/chance/sicbo_script.h"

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

void SicboScript::setWinRatios(const dice::Faces& faces) {
    std::array<int, sicbo::kAreas> r{};
    std::copy(winRatio.begin(), winRatio.end(), r.begin());
    sicbo::setSingleRatios(r, faces);
    winRatio.assign(r.begin(), r.end());
}

const std::string& SicboScript::dieSprite(int face) {
    // Two turns of each face's picture: "sicbo/sicbo_dice_<face>_<1 or 2>".
    static const auto keys = [] {
        std::array<std::array<std::string, 2>, dice::kFaces> k;
        for (int f = 1; f <= dice::kFaces; ++f)
            for (int v = 1; v <= 2; ++v)
                k[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(v - 1)] =
                    "sicbo/sicbo_dice_" + std::to_string(f) + "_" + std::to_string(v);
        return k;
    }();
    const int turn = app().random().range(1, 3);
    return keys.at(static_cast<std::size_t>(face - 1))[static_cast<std::size_t>(turn - 1)];
}

const std::string& SicboScript::historySprite(int face) {
    // "sicbo/history_die<face>": the top face alone.
    static const auto keys = faceKeys("sicbo/history_die");
    // The turn a tumbling die would show is still drawn, so a seeded session throws the dice it always did.
    (void)dieSprite(face);
    return keys.at(static_cast<std::size_t>(face - 1));
}

}  // namespace chipstack
