/*
 * Builds the lobby: a header with the balance and the menu buttons, one tile for each row of
 * app.games(), and a settings panel over them. lobbyTileGrid turns the number of games into
 * positions and sizes, and buildLobbyScreen pairs these with the games by index, so a new row gets
 * its tile without a change here. Clicks go through handlers bound to the root node, whose
 * MenuScript is set at the end and then given the store template.
 */
#include <algorithm>
#include <tuple>

#include "core/app.h"
#include "core/game_registry.h"
#include "lobby/menu_script.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {

// Splits count tiles into rows of at most six, as evenly as possible, with any longer rows first:
// 14 tiles give 5, 5 and 4. The places run left to right and top to bottom; a count of 0 gives an
// empty list.
std::vector<TilePlace> lobbyTileGrid(int count) {
    const int rows = std::max(1, (count + 5) / 6);
    // One or two rows keep full size. Beyond that, tiles and steps shrink so that the rows fill
    // the height of two: three rows give a scale of 2/3, with tiles 176 wide and rows about 239
    // apart.
    const float scale = rows <= 2 ? 1.0f : 2.0f / static_cast<float>(rows);
    const float width = 264 * scale, height = 317 * scale, stepX = 290 * scale, stepY = 358 * scale;
    std::vector<TilePlace> places;
    for (int row = 0; row < rows; ++row) {
        const int left = count - static_cast<int>(places.size());
        // Tiles left divided by rows left, rounded up. The last row divides by one and takes what
        // remains, so the list ends with exactly count places.
        const int inRow = (left + (rows - row) - 1) / (rows - row);
        // Rows are spread evenly about y = -11: two rows stand at 168 and -190. The x below is
        // centred by the row's own count, so a shorter row stays in the middle.
        const float y = -11 + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY;
        for (int col = 0; col < inRow; ++col)
            places.push_back(
                {(static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * stepX, y, width, height});
    }
    return places;
}

std::shared_ptr<Node> buildLobbyScreen(App& app) {
    using namespace widgets;
    auto root = makeNode("lobby", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "menu/menu_bg", {}, {kCanvasWidth, kCanvasHeight});
    sprite(r, "logo", "menu/logo", {-560, 452}, {600, 134});

    sprite(r, "balancePanel", "menu/balance_panel", {330, 452}, {440, 86});
    label(r, "txtBalance", "0", {370, 452}, {320, 70},
          {.fontSize = 44, .color = kGold, .align = TextAlign::Center, .bold = true, .shadow = true});
    pictureButton(r, "btnShop", "menu/menu_shop", {700, 452}, {240, 86}, call(r, &MenuScript::onShop));
    pictureButton(r, "btnSound", "menu/menu_sound_on", {878, 452}, {90, 90}, call(r, &MenuScript::onSound));
    button(r, "btnSettings", "common/btn_blue", "SETTINGS", {-30, 452}, {230, 80},
           call(r, &MenuScript::onSettings), {.fontSize = 30, .bold = true});
    button(r, "btnStatistics", "common/btn_gray", "STATISTICS", {-30, 372}, {230, 64},
           call(r, &MenuScript::onStatistics), {.fontSize = 24, .bold = true});

    const std::vector<GameRow>& games = app.games();
    const std::vector<TilePlace> places = lobbyTileGrid(static_cast<int>(games.size()));
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRow& t = games[i];
        const TilePlace& p = places[i];
        const float k = p.width / 264;  // the tile's scale: its overlay shrinks with it
        // The handler keeps its own copy of the id, since t belongs to this pass of the loop and a
        // click comes later.
        Node& tile = pictureButton(
            r, std::string(t.lobbyButton), std::string(t.tileArt), {p.x, p.y}, {p.width, p.height},
            callWith<MenuScript>(r, [id = t.id](MenuScript& menu, Node&) { menu.openGame(id); }));
        // A row with no build function keeps its place in the grid, but its tile can't be pressed
        // and carries a notice. At a tile scale of 2/3 the dim strip is 36 high instead of 54.
        if (!t.build) {
            tile.button->interactable = false;
            Node& soon = sprite(tile, "soon", "common/dim", {0, -8 * k}, {p.width - 40 * k, 54 * k});
            soon.image->color = {1, 1, 1, 0.7f};
            label(soon, "txt", "COMING SOON", {}, {p.width - 50 * k, 50 * k},
                  {.fontSize = 26 * k, .color = kGold, .bold = true});
        }
    }
    // What the coach judged on the last visit to a skill table (empty until then).
    label(r, "txtCoachVisit", "", {0, -468}, {1400, 36}, {.fontSize = 24, .color = kGold});
    label(r, "footer", "Play for fun with virtual chips. No real money.", {0, -505}, {1200, 40},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.6f}});

    // Added after the tiles so that it lies over them when open.
    Node& settings = modalPanel(r, "settings", {1120, 960});
    label(settings, "title", "SETTINGS", {0, 395}, {900, 70},
          {.fontSize = 50, .color = kGold, .bold = true, .serif = true});
    label(settings, "speedCaption", "GAME SPEED", {0, 305}, {900, 44},
          {.fontSize = 30, .color = kGold, .bold = true});
    // The number is both the value handed to onSpeed and the end of the button's name (btnSpeed1,
    // btnSpeed2, btnSpeed4), so changing it renames the button too.
    const std::tuple<int, const char*, float> kSpeeds[] = {
        {1, "NORMAL", -300}, {2, "FAST 2x", 0}, {4, "TURBO 4x", 300}};
    for (const auto& [speed, text, x] : kSpeeds)
        button(settings, "btnSpeed" + std::to_string(speed), "common/btn_gray", text, {x, 215}, {270, 96},
               callWith<MenuScript>(r, [speed](MenuScript& m, Node&) { m.onSpeed(speed); }));
    label(settings, "speedNote", "Deals, spins, tumbles and count-ups run faster. Outcomes never change.",
          {0, 135}, {900, 40}, {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    label(settings, "realityCaption", "REALITY CHECK", {0, 50}, {900, 44},
          {.fontSize = 30, .color = kGold, .bold = true});
    const std::tuple<int, const char*, float> kReality[] = {
        {0, "OFF", -300}, {30, "30 MIN", 0}, {60, "60 MIN", 300}};
    for (const auto& [minutes, text, x] : kReality)
        button(settings, "btnReality" + std::to_string(minutes), "common/btn_gray", text, {x, -40}, {270, 96},
               callWith<MenuScript>(r, [minutes](MenuScript& m, Node&) { m.onRealityCheck(minutes); }));
    label(settings, "realityNote", "A pause between rounds with the time played and this visit's net.",
          {0, -120}, {900, 40}, {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    label(settings, "coachCaption", "COACH", {-330, -205}, {260, 44},
          {.fontSize = 30, .color = kGold, .bold = true});
    // The braced list needs both tuples to have the same type, so each x is written as a float.
    for (const auto& [on, text, x] : {std::tuple{false, "OFF", -90.0f}, std::tuple{true, "ON", 150.0f}})
        button(settings, on ? "btnCoachOn" : "btnCoachOff", "common/btn_gray", text, {x, -205}, {220, 84},
               callWith<MenuScript>(r, [on](MenuScript& m, Node&) { m.onCoach(on); }));
    label(
        settings, "coachNote",
        "At Blackjack, Three Card Poker, Caribbean Stud, Casino Hold'em and Video Poker: each choice's exact "
        "value, and what a mistake cost.",
        {0, -280}, {960, 60}, {.fontSize = 21, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    button(settings, "btnSettingsClose", "common/btn_green", "CLOSE", {0, -390}, {260, 90},
           call(r, &MenuScript::onSettingsClose));

    root->setController<MenuScript>(app);
    // Fetched after setController, which is what puts the MenuScript on the root.
    auto* menu = root->controller<MenuScript>();
    menu->iapTemplate = app.storeTemplate();
    return root;
}

}  // namespace chipstack
