#include <string>

#include "games/chance/fishprawncrab_rules.h"
#include "games/chance/fishprawncrab_script.h"
#include "screens/dice_table_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {
namespace {

using namespace widgets;
using dicetableparts::AreaRect;

// Six painted tiles on a lacquered board, fish, prawn and crab on top, rooster, gourd and coin below.
constexpr float kTileW = 290, kTileH = 236, kStepX = 310, kStepY = 256;
constexpr Vec3 kBoardCentre{120, 166};

std::vector<AreaRect> tiles() {
    std::vector<AreaRect> rects;
    for (int k = 1; k <= fishprawncrab::kAreas; ++k) {
        const int col = (k - 1) % 3, row = (k - 1) / 3;
        rects.push_back({{kBoardCentre.x + kStepX * static_cast<float>(col - 1),
                          kBoardCentre.y + kStepY * (row == 0 ? 0.5f : -0.5f)},
                         {kTileW, kTileH},
                         "fishprawncrab/tile" + std::to_string(k),
                         // The upper right corner, clear of the medallion and of the name along the bottom.
                         {kTileW / 2 - 40, kTileH / 2 - 64}});
    }
    return rects;
}

}  // namespace

std::shared_ptr<Node> buildFishPrawnCrabScreen(App& app) {
    auto root = makeNode("fishprawncrab", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight});
    sprite(r, "board", "fishprawncrab/board", kBoardCentre, {3 * kStepX + 30, 2 * kStepY + 30});
    dicetableparts::dish(r, "fishprawncrab/dish", {-745, 200}, 400, "fishprawncrab/dice1", 150);
    // Fourteen games in two columns of seven beside the board, each face's picture large enough to read.
    dicetableparts::history(r, {.centre = {772, 150},
                                .size = {350, 440},
                                .games = FishPrawnCrabScript::kHistoryGames,
                                .dieSize = 47,
                                .columns = 2,
                                .dieArt = "fishprawncrab/history_die1",
                                .caption = "LAST 14"});
    dicetableparts::betAreas(r, tiles());
    dicetableparts::controls(
        r, "FISH PRAWN CRAB",
        dicetableparts::payLines(fishprawncrab::payTable(), "fishprawncrab",
                                 [](int area) { return std::string(fishprawncrab::figureName(area + 1)); }),
        {"Three dice, each face a picture. Bet on pictures; a winning bet keeps its stake.",
         "A picture on one die pays 1 to 1, on two dice 2 to 1, on all three 3 to 1.",
         "RETURN is the long-run share of the stake paid back."},
        {1500, 720}, {560, 56});
    root->setController<FishPrawnCrabScript>(app);
    return root;
}

}  // namespace chipstack
