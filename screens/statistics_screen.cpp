// The statistics screen: a table of every game and the total, this visit under all time, and the two
// charts on the right (their pictures come from keys the controller sets).

#include <string>
#include <utility>

#include "core/app.h"
#include "games/stake_returns.h"
#include "history/statistics_script.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {

using namespace widgets;

namespace {

// The name doubles as a stem for node names: "rounds" gives the heading "head_rounds" and, in each
// row, the cells "rounds" and "roundsVisit". The heading is only the text shown, so it can change
// without touching those names.
struct Column {
    std::string_view name;
    std::string_view heading;
    float x, width;
};
// x is a column's centre, and neighbours nearly touch: STAKED spans -605 to -465 and RETURNED
// starts at -465. Widening one column therefore means moving the ones beside it.
constexpr Column kColumns[] = {
    {"rounds", "ROUNDS", -660, 110},      {"staked", "STAKED", -535, 140},
    {"returned", "RETURNED", -395, 140},  {"realised", "REALISED", -265, 120},
    {"expected", "RULES", -150, 110},     {"band", "FAIR BAND", -5, 180},
    {"biggest", "BIGGEST WIN", 155, 130}, {"time", "TIME", 278, 110},
};

// Looks the id up in a short fixed list. An id with no entry comes back unchanged, so a game added
// elsewhere still gets a row and a legend entry, headed by its raw id until a name is put here.
std::string displayName(std::string_view id) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"baccarat", "Baccarat"},
        {"blackjack", "Blackjack"},
        {"roulette", "Roulette"},
        {"threecard", "Three Card"},
        {"caribbean", "Caribbean"},
        {"holdem", "Hold'em"},
        {"videopoker", "Video Poker"},
        {"sicbo", "Sic Bo"},
        {"fishprawncrab", "Fish-Prawn-Crab"},
        {"keno", "Keno"},
        {"slot", "Slots"},
        {"overall", "ALL GAMES"}};
    for (const auto& [key, name] : kNames)
        if (key == id) return std::string(name);
    return std::string(id);
}

}  // namespace

// Builds the whole node tree first, with dashes, empty texts and starting chart keys, and attaches
// the controller last. Row and cell names are put together from the game ids and column names, so
// a rename in either changes what the nodes are called.
std::shared_ptr<Node> buildStatisticsScreen(App& app) {
    auto root = makeNode("StatisticsCanvas", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    // The back button's call() registers the same check; this one ties the screen to its
    // controller type without relying on any button.
    expectController<StatisticsScript>(r);
    sprite(r, "BG", "menu/menu_bg", {}, {kCanvasWidth, kCanvasHeight}, true);
    button(r, "btnBack", "common/btn_gray", "BACK", {-835, 478}, {200, 80},
           call(r, &StatisticsScript::onBack));
    label(r, "title", "STATISTICS", {655, 482}, {560, 80},
          {.fontSize = 60, .color = kGold, .bold = true, .serif = true, .shadow = true});

    // The table: a panel behind, headings, one row a game and the total; this visit in small under all time.
    Node& table = sprite(r, "tablePanel", "common/panel", {-290, -20}, {1320, 980});
    (void)table;
    label(r, "headName", "GAME", {-790, 372}, {180, 36},
          {.fontSize = 22, .color = kGold, .align = TextAlign::Left, .bold = true});
    label(r, "headNote", "all time, this visit beneath", {-790, 347}, {200, 26},
          {.fontSize = 15, .color = {0.96f, 0.92f, 0.82f, 0.6f}, .align = TextAlign::Left});
    // Headings hang on the root and cells on their rows. Since every row sits at x 0, the same c.x
    // lines both up.
    for (const Column& c : kColumns)
        label(r, "head_" + std::string(c.name), std::string(c.heading), {c.x, 362}, {c.width, 36},
              {.fontSize = 20, .color = kGold, .bold = true});
    // Games keep the order of app.games(), and "overall" goes last. The legend loop further down
    // counts on that last place to leave the total out.
    std::vector<std::string> ids;
    for (const GameRow& g : app.games()) ids.emplace_back(g.id);
    ids.emplace_back("overall");
    float y = 300;
    for (const std::string& id : ids) {
        const bool total = id == "overall";
        // The extra gap must be taken before the row node is made, as y is its position. With
        // eleven games the total lands at 300 - 11 * 61 - 8 = -379; a twelfth would push it to
        // -440, onto the note at -452.
        if (total) y -= 8;
        Node& row = r.addChild(makeNode("row_" + id, {0, y}, {1260, 62}));
        // Added ahead of the labels so that it lies behind them. Its x of -285 brings it under the
        // table panel, because the row itself is centred on 0.
        if (total) sprite(row, "rule", "common/panel", {-285, 0}, {1260, 66});
        label(row, "name", displayName(id), {-780, 0}, {240, 40},
              {.fontSize = total ? 24.f : 22.f,
               .color = total ? kGold : kCream,
               .align = TextAlign::Left,
               .bold = true});
        for (const Column& c : kColumns) {
            // The dash stands until a figure is set. oneLine shrinks a long number to fit its
            // column, where wrapping would run it into the visit line below.
            label(row, std::string(c.name), "-", {c.x, 10}, {c.width, 30},
                  {.fontSize = 21, .bold = total, .oneLine = true});
            label(row, std::string(c.name) + "Visit", "", {c.x, -15}, {c.width, 24},
                  {.fontSize = 16, .color = {0.96f, 0.92f, 0.82f, 0.62f}});
        }
        y -= 61;
    }
    label(r, "tableNote",
          "RULES: what the rules return for the bets you placed.  FAIR BAND: where a fair game's result "
          "falls for "
          "that many rounds, 99.9 % of the time.",
          {-290, -452}, {1220, 30}, {.fontSize = 16, .color = {0.96f, 0.92f, 0.82f, 0.7f}});

    // The charts.
    label(r, "txtBalanceNote", "BALANCE OVER THE LAST ROUNDS", {655, 410}, {560, 34},
          {.fontSize = 22, .color = kGold, .bold = true});
    // The chart covers y 90 to 390, so the high and low labels at 370 and 110 lie just inside its
    // top and bottom edges. Moving the chart means moving both.
    sprite(r, "chartBalance", "chart/LF5D77A:0,500,1000,500", {655, 240}, {560, 300});
    label(r, "txtBalanceHigh", "", {655, 370}, {520, 26},
          {.fontSize = 18, .color = {0.96f, 0.92f, 0.82f, 0.8f}, .align = TextAlign::Left});
    label(r, "txtBalanceLow", "", {655, 110}, {520, 26},
          {.fontSize = 18, .color = {0.96f, 0.92f, 0.82f, 0.8f}, .align = TextAlign::Left});
    label(r, "txtReturnsNote", "REALISED RETURN AS ROUNDS GROW", {655, 50}, {560, 34},
          {.fontSize = 22, .color = kGold, .bold = true});
    sprite(r, "chartReturns", "chart/D808080:0,500,1000,500", {655, -120}, {560, 300});
    // Unlike the balance chart's labels, which start empty, these two carry fixed limits. They
    // have to agree with the range the returns chart is drawn to.
    label(r, "txtReturnsTop", "150 %", {655, 10}, {520, 24},
          {.fontSize = 17, .color = {0.96f, 0.92f, 0.82f, 0.7f}, .align = TextAlign::Left});
    label(r, "txtReturnsBottom", "50 %   rounds (log scale) →", {655, -250}, {520, 24},
          {.fontSize = 17, .color = {0.96f, 0.92f, 0.82f, 0.7f}, .align = TextAlign::Left});
    label(r, "txtReturnsKey", "dashed: each game's return by its rules; grey: 100 %", {655, -286}, {560, 24},
          {.fontSize = 16, .color = {0.96f, 0.92f, 0.82f, 0.7f}});
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        const float lx = 390 + static_cast<float>(i % 3) * 186, ly = -312 - static_cast<float>(i / 3) * 25;
        // The colour follows the game's place in the list, not its id, so reordering the games
        // recolours them. Past the end of the palette the colours repeat.
        const std::uint32_t c = StatisticsScript::kGameColours[i % StatisticsScript::kGameColours.size()];
        label(r, "legend_" + ids[i], "— " + displayName(ids[i]), {lx + 90, ly}, {180, 26},
              {.fontSize = 16, .color = Color::rgb(c), .align = TextAlign::Left, .bold = true});
    }

    // The controller receives the lookup of a bet's return as a function, so the link to
    // returns::stakeReturn is made here. Attaching comes last, when every node it may look for
    // exists.
    root->setController<StatisticsScript>(
        app, [](std::string_view game, std::string_view area, std::string_view outcome) {
            return returns::stakeReturn(game, area, outcome);
        });
    return root;
}

}  // namespace chipstack
