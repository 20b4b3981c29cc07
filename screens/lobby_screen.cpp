#include <tuple>

#include "core/app.h"
#include "core/game_registry.h"
#include "lobby/menu_script.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {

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

    const std::vector<GameRow>& games = app.games();
    constexpr float kTileW = 264, kTileH = 317, kGap = 26;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRow& t = games[i];
        const int row = i < 6 ? 0 : 1;
        const int col = static_cast<int>(row == 0 ? i : i - 6);
        const int inRow = row == 0 ? 6 : 5;
        const float x = (col - (inRow - 1) / 2.0f) * (kTileW + kGap);
        const float y = row == 0 ? 168 : -190;
        Node& tile = pictureButton(
            r, std::string(t.lobbyButton), std::string(t.tileArt), {x, y}, {kTileW, kTileH},
            callWith<MenuScript>(r, [id = t.id](MenuScript& menu, Node&) { menu.openGame(id); }));
        if (!t.build) {
            tile.button->interactable = false;
            Node& soon = sprite(tile, "soon", "common/dim", {0, -8}, {kTileW - 40, 54});
            soon.image->color = {1, 1, 1, 0.7f};
            label(soon, "txt", "COMING SOON", {}, {kTileW - 50, 50},
                  {.fontSize = 26, .color = kGold, .bold = true});
        }
    }
    label(r, "footer", "Play for fun with virtual chips. No real money.", {0, -505}, {1200, 40},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.6f}});

    Node& settings = modalPanel(r, "settings", {1120, 540});
    label(settings, "title", "SETTINGS", {0, 190}, {900, 70},
          {.fontSize = 50, .color = kGold, .bold = true, .serif = true});
    label(settings, "speedCaption", "GAME SPEED", {0, 100}, {900, 44},
          {.fontSize = 30, .color = kGold, .bold = true});
    const std::tuple<int, const char*, float> kSpeeds[] = {
        {1, "NORMAL", -300}, {2, "FAST 2x", 0}, {4, "TURBO 4x", 300}};
    for (const auto& [speed, text, x] : kSpeeds)
        button(settings, "btnSpeed" + std::to_string(speed), "common/btn_gray", text, {x, 10}, {270, 96},
               callWith<MenuScript>(r, [speed](MenuScript& m, Node&) { m.onSpeed(speed); }));
    label(settings, "speedNote", "Deals, spins, tumbles and count-ups run faster. Outcomes never change.",
          {0, -80}, {900, 40}, {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    button(settings, "btnSettingsClose", "common/btn_green", "CLOSE", {0, -180}, {260, 90},
           call(r, &MenuScript::onSettingsClose));

    root->setController<MenuScript>(app);
    auto* menu = root->controller<MenuScript>();
    menu->iapTemplate = app.storeTemplate();
    return root;
}

}  // namespace chipstack
