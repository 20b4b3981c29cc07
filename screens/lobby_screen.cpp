#include "app/app.h"
#include "app/menu_script.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {

namespace {

struct Tile {
    const char* name;  // button node name
    const char* art;   // tile picture
    void (MenuScript::*open)();
    Scene::Template ScreenTemplates::*screen;
};

}  // namespace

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

    static constexpr Tile kTiles[] = {
        {"btnBaccarat", "menu/game_baccarat", &MenuScript::onBaccarat, &ScreenTemplates::baccarat},
        {"btnBlackjack", "menu/game_blackjack", &MenuScript::onBlackjack, &ScreenTemplates::blackjack},
        {"btnRoulette", "menu/game_roulette", &MenuScript::onRoulette, &ScreenTemplates::roulette},
        {"btnThreeCardPoker", "menu/game_threecard", &MenuScript::onThreeCardPoker, &ScreenTemplates::threeCardPoker},
        {"btnCaribbean", "menu/game_caribbean", &MenuScript::onCaribbean, &ScreenTemplates::caribbean},
        {"btnHoldem", "menu/game_holdem", &MenuScript::onHoldem, &ScreenTemplates::holdem},
        {"btnVideoPoker", "menu/game_videopoker", &MenuScript::onVideoPoker, &ScreenTemplates::videoPoker},
        {"btnSicbo", "menu/game_sicbo", &MenuScript::onSicbo, &ScreenTemplates::sicbo},
        {"btnFishPrawnCrab", "menu/game_fishprawncrab", &MenuScript::onFishPrawnCrab, &ScreenTemplates::fishPrawnCrab},
        {"btnKeno", "menu/game_keno", &MenuScript::onKeno, &ScreenTemplates::keno},
        {"btnSlot", "menu/game_slot", &MenuScript::onSlot, &ScreenTemplates::slotMenu},
    };
    const ScreenTemplates& templates = app.templates();
    constexpr float kTileW = 264, kTileH = 317, kGap = 26;
    for (std::size_t i = 0; i < std::size(kTiles); ++i) {
        const Tile& t = kTiles[i];
        const int row = i < 6 ? 0 : 1;
        const int col = static_cast<int>(row == 0 ? i : i - 6);
        const int inRow = row == 0 ? 6 : 5;
        const float x = (col - (inRow - 1) / 2.0f) * (kTileW + kGap);
        const float y = row == 0 ? 168 : -190;
        Node& tile = pictureButton(r, t.name, t.art, {x, y}, {kTileW, kTileH}, call(r, t.open));
        if (!(templates.*t.screen)) {
            tile.button->interactable = false;
            Node& soon = sprite(tile, "soon", "common/dim", {0, -8}, {kTileW - 40, 54});
            soon.image->color = {1, 1, 1, 0.7f};
            label(soon, "txt", "COMING SOON", {}, {kTileW - 50, 50}, {.fontSize = 26, .color = kGold, .bold = true});
        }
    }
    label(r, "footer", "Play for fun with virtual chips. No real money.", {0, -505}, {1200, 40},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.6f}});

    root->setController<MenuScript>(app);
    auto* menu = root->controller<MenuScript>();
    menu->iapTemplate = templates.store;
    menu->threeCardPokerCanvas = templates.threeCardPoker;
    menu->baccaratCanvas = templates.baccarat;
    menu->blackjackCanvas = templates.blackjack;
    menu->caribbeanCanvas = templates.caribbean;
    menu->holdemCanvas = templates.holdem;
    menu->kenoCanvas = templates.keno;
    menu->rouletteCanvas = templates.roulette;
    menu->sicboCanvas = templates.sicbo;
    menu->slotMenuCanvas = templates.slotMenu;
    menu->videoPokerCanvas = templates.videoPoker;
    menu->fishPrawnCrabCanvas = templates.fishPrawnCrab;
    return root;
}

}  // namespace chipstack
