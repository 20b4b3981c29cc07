#include "screens/screens.h"
#include "screens/widgets.h"
#include "store/time_reward.h"

namespace chipstack {

std::shared_ptr<Node> buildTimeRewardScreen(App& app) {
    using namespace widgets;
    // No image on the root: only the two buttons and the prompt catch taps.
    auto root = makeNode("timeRewardPanel", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    struct Reward {
        const char* group;
        const char* bg;
        const char* btn;
        const char* art;
        const char* txt;
        const char* caption;
        float x;
        void (TimeReward::*claim)();
    };
    const Reward kRewards[] = {
        {"timeRewardGroup", "timeRewardBG", "btnTimeReward", "common/btn_reward_time", "txtTime",
         "FREE CHIPS", -105, &TimeReward::onBtnTimeReward},
        {"dailyRewardGroup", "dailyRewardBG", "btnDailyReward", "common/btn_reward_daily", "txtDaily",
         "DAILY BONUS", 105, &TimeReward::onBtnDailyReward},
    };
    Node& dock = r.addChild(makeNode("rewardDock", {730, -478}));
    for (const Reward& w : kRewards) {
        Node& g = dock.addChild(makeNode(w.group, {w.x, 0}));
        sprite(g, w.bg, "common/reward_glow", {}, {250, 130}).setActive(false);
        pictureButton(g, w.btn, w.art, {}, {200, 96}, call(r, w.claim));
        label(g, w.txt, "", {36, 0}, {132, 44}, {.fontSize = 24, .bold = true, .shadow = true});
        label(g, std::string(w.txt) + "Caption", w.caption, {0, 62}, {176, 26},
              {.fontSize = 18, .color = kGold, .bold = true, .shadow = true});
    }

    Node& review = modalPanel(r, "reviewPanel", {900, 500});
    label(review, "txtReviewTitle", "Enjoying Chipstack?", {0, 150}, {800, 70},
          {.fontSize = 52, .color = kGold, .bold = true, .serif = true});
    sprite(review, "reviewStars", "sandbox/stars", {0, 40}, {440, 88});
    label(review, "txtReviewAsk", "Would you rate the game? It takes a moment.", {0, -50}, {800, 50},
          {.fontSize = 32});
    button(review, "btnReviewOK", "common/btn_green", "OK", {-170, -160}, {280, 90},
           call(r, &TimeReward::onBtnReviewOK));
    button(review, "btnReviewCancel", "common/btn_gray", "CANCEL", {170, -160}, {280, 90},
           call(r, &TimeReward::onBtnReviewCancel));

    root->setController<TimeReward>(app);
    return root;
}

}  // namespace chipstack
