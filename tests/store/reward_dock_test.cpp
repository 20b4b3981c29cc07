// The reward buttons lie over every screen: none of a screen's own buttons may end up underneath them.
#include <gtest/gtest.h>

#include "app/headless_app.h"
#include "lobby/menu_script.h"
#include "store/time_reward.h"

namespace chipstack {
namespace {

// The names of the screen's clickable buttons whose centre the reward dock covers.
std::vector<std::string> coveredButtons(HeadlessApp& app, Node& screen) {
    std::vector<std::string> covered;
    std::function<void(Node&)> walk = [&](Node& n) {
        if (!n.activeSelf()) return;
        if (n.button && Scene::isClickable(n)) {
            const auto w = n.world();
            if (Node* top = app.scene().buttonAt(w.x, w.y);
                top && top->root() == app.screen<TimeReward>()->node().root())
                covered.push_back(n.name);
        }
        for (const auto& c : n.children()) walk(*c);
    };
    walk(screen);
    return covered;
}

TEST(RewardDock, CoversNoButtonOfTheLobbyOrAnyGame) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    EXPECT_EQ(coveredButtons(app, *app.app().lobby()), std::vector<std::string>{}) << "lobby";
    for (const GameRow& row : app.app().games()) {
        if (!row.build) continue;
        SCOPED_TRACE(std::string(row.id));
        HeadlessApp game;
        game.start();
        game.app().lobby()->controller<MenuScript>()->openGame(row.id);
        game.frames(2);
        Node* screen = nullptr;
        for (Node* s : game.scene().screensInDrawingOrder())
            if (s->activeSelf() && s->controller<ScreenScript>() &&
                s->controller<ScreenScript>()->backCanvas == game.app().lobby())
                screen = s;
        ASSERT_TRUE(screen);
        EXPECT_EQ(coveredButtons(game, *screen), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace chipstack
