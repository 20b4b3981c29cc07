/*
 * Plugs the Fish-Prawn-Crab rules into the shared dice table, supplying the layout, the payment
 * ratios and the sprite keys.
 */
#include "games/chance/fishprawncrab_script.h"

#include <array>
#include <string>

namespace chipstack {

FishPrawnCrabScript::FishPrawnCrabScript(App& app)
    : DiceTableScript(app, {.areas = fishprawncrab::kAreas, .historyGames = kHistoryGames},
                      tableConfig(fishprawncrab::kAreas, 50, 50, 0.8f, {66, 28}),
                      std::vector<int>(fishprawncrab::kAreas, 1)) {}

void FishPrawnCrabScript::setWinRatios(const dice::Faces& faces) {
    const auto r = fishprawncrab::winRatios(faces);
    // Replaces the ones set by the constructor; areas that lose the throw now hold 0.
    winRatio.assign(r.begin(), r.end());
}

const std::string& FishPrawnCrabScript::dieSprite(int face) {
    // One picture per face: "fishprawncrab/dice<face>".
    static const auto keys = faceKeys("fishprawncrab/dice");
    // Faces start at 1 and keys at 0; at() throws for a face outside 1..6.
    return keys.at(static_cast<std::size_t>(face - 1));
}

const std::string& FishPrawnCrabScript::historySprite(int face) {
    // "fishprawncrab/history_die<face>": the top face alone.
    static const auto keys = faceKeys("fishprawncrab/history_die");
    return keys.at(static_cast<std::size_t>(face - 1));
}

}  // namespace chipstack
