#include <string>

#include "games/chance/sicbo_rules.h"
#include "games/chance/sicbo_script.h"
#include "screens/dice_table_parts.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {
namespace {

using namespace widgets;
using dicetableparts::AreaRect;

// The felt: SMALL, the doubles 1-3, the triples with any triple between them, the doubles 4-6 and BIG
// across the top; then the totals 4 to 17, the fifteen pairs and the six singles, one row each.
struct Felt {
    static constexpr float left = -515, width = 1450, top = 420;
    static constexpr float topH = 170, totalH = 120, pairH = 110, singleH = 110;
    static constexpr float evenW = 200, doubleW = 120, tripleW = 110;
    static constexpr float totalsTop = top - topH, pairsTop = totalsTop - totalH,
                           singlesTop = pairsTop - pairH;
    static constexpr float bottom = singlesTop - singleH;
};

// Each stack stands on the part of its box the art leaves for it, clear of the payout line: after the
// payout of SMALL and BIG, under the dice of a double or a pair, below a total's number, on the third die
// of a triple, at the end of ANY TRIPLE and in a single's lower right corner.
std::vector<AreaRect> feltAreas() {
    std::vector<AreaRect> rects(sicbo::kAreas);
    auto put = [&rects](int index, float cx, float cy, float w, float h, Vec3 stack) {
        rects[static_cast<std::size_t>(index)] = {
            {cx, cy}, {w, h}, "sicbo/area_" + std::to_string(index), stack};
    };
    constexpr float L = Felt::left, R = Felt::left + Felt::width, midY = Felt::top - Felt::topH / 2;
    constexpr Vec3 evenStack{Felt::evenW / 2 - 25, -Felt::topH / 2 + 51};
    put(sicbo::kSmall, L + Felt::evenW / 2, midY, Felt::evenW, Felt::topH, evenStack);
    put(sicbo::kBig, R - Felt::evenW / 2, midY, Felt::evenW, Felt::topH, evenStack);
    const float triplesLeft = L + Felt::evenW + 3 * Felt::doubleW;
    for (int k = 1; k <= 6; ++k) {
        const float x =
            k <= 3 ? L + Felt::evenW + Felt::doubleW * (static_cast<float>(k) - 0.5f)
                   : triplesLeft + 3 * Felt::tripleW + Felt::doubleW * (static_cast<float>(k) - 3.5f);
        put(sicbo::kDoubleFirst + k - 1, x, midY, Felt::doubleW, Felt::topH,
            {Felt::doubleW / 2 - 25, -Felt::topH / 2 + 51});
        // Triples 1-3 above any triple, 4-6 below it.
        const float tx = triplesLeft + Felt::tripleW * (static_cast<float>((k - 1) % 3) + 0.5f);
        const float ty = k <= 3 ? Felt::top - 28 : Felt::totalsTop + 28;
        put(sicbo::kTripleFirst + k - 1, tx, ty, Felt::tripleW, 56, {Felt::tripleW / 2 - 17, 8});
    }
    put(sicbo::kAnyTriple, triplesLeft + 1.5f * Felt::tripleW, midY, 3 * Felt::tripleW, Felt::topH - 112,
        {1.5f * Felt::tripleW - 30, 0});
    const float totalW = Felt::width / 14, pairW = Felt::width / 15, singleW = Felt::width / 6;
    for (int t = 4; t <= 17; ++t)
        put(sicbo::kTotalFirst + t - 4, L + totalW * (static_cast<float>(t - 4) + 0.5f),
            Felt::totalsTop - Felt::totalH / 2, totalW, Felt::totalH,
            {totalW / 2 - 22, -Felt::totalH / 2 + 50});
    for (int p = 0; p < 15; ++p)
        put(sicbo::kPairFirst + p, L + pairW * (static_cast<float>(p) + 0.5f),
            Felt::pairsTop - Felt::pairH / 2, pairW, Felt::pairH, {pairW / 2 - 25, -Felt::pairH / 2 + 44});
    for (int k = 0; k < 6; ++k)
        put(sicbo::kSingleFirst + k, L + singleW * (static_cast<float>(k) + 0.5f),
            Felt::singlesTop - Felt::singleH / 2, singleW, Felt::singleH,
            {singleW / 2 - 24.5f, -Felt::singleH / 2 + 21});
    return rects;
}

}  // namespace

std::shared_ptr<Node> buildSicboScreen(App& app) {
    auto root = makeNode("sicbo", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight});
    sprite(r, "table", "sicbo/table", {Felt::left + Felt::width / 2, (Felt::top + Felt::bottom) / 2},
           {Felt::width + 34, Felt::top - Felt::bottom + 34});
    dicetableparts::dish(r, "sicbo/dish", {-745, 292}, 280, "sicbo/sicbo_dice_1_1", 108);
    dicetableparts::history(r, {.centre = {-745, -145},
                                .size = {300, 510},
                                .games = SicboScript::kHistoryGames,
                                .dieSize = 44,
                                .marks = true,
                                .dieArt = "sicbo/history_die1",
                                .caption = "LAST 10 GAMES"});
    dicetableparts::betAreas(r, feltAreas());
    dicetableparts::controls(
        r, "SIC BO", dicetableparts::payLines(sicbo::payTable(), "sicbo", sicbo::areaName),
        {"Three dice. A winning bet keeps its stake; RETURN is the long-run share of the stake paid back.",
         "Small and big lose when all three dice match. A single pays by how many dice show its face.",
         "Totals 3 and 18 have no box of their own: they are the triples of one and of six."},
        {1500, 1010}, {860, 56});
    root->setController<SicboScript>(app);
    return root;
}

}  // namespace chipstack
