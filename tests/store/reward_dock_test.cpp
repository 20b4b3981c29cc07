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

// The dock follows, in the very next frame, the screen shown (its "rewardSpot" or the default corner) and
// the rules panel opened over it (hidden) or closed (shown again).
TEST(RewardDock, FollowsTheShownScreenAndItsRulesPanelAtOnce) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    const Node& dock = *app.find("rewardDock");
    const auto at = [&] { return std::pair{dock.position.x, dock.position.y}; };
    EXPECT_EQ(at(), std::pair(TimeReward::kDefaultSpot.x, TimeReward::kDefaultSpot.y));
    app.app().lobby()->controller<MenuScript>()->openGame("baccarat");
    app.frames(1);
    const Node* spot = app.find("rewardSpot");
    ASSERT_TRUE(spot);
    EXPECT_EQ(at(), std::pair(spot->world().x, spot->world().y));
    for (bool open : {true, false, true, false}) {
        SCOPED_TRACE(open ? "rules open" : "rules closed");
        ASSERT_TRUE(app.click(open ? "btnInfo" : "info"));
        app.frames(1);
        EXPECT_EQ(dock.activeSelf(), !open);
    }
    ASSERT_TRUE(app.click("btnHome"));
    app.ticks(2);
    app.frames(2);
    EXPECT_EQ(at(), std::pair(TimeReward::kDefaultSpot.x, TimeReward::kDefaultSpot.y));
}

}  // namespace
}  // namespace chipstack
