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
        void (TimeReward::*claim)();
    };
    const Reward kRewards[] = {
        {"timeRewardGroup", "timeRewardBG", "btnTimeReward", "common/btn_reward_time", "txtTime",
         &TimeReward::onBtnTimeReward},
        {"dailyRewardGroup", "dailyRewardBG", "btnDailyReward", "common/btn_reward_daily", "txtDaily",
         &TimeReward::onBtnDailyReward},
    };
    // The dock goes where the shown screen's "rewardSpot" is, laid out along its longer side
    // (TimeReward::placeDock); each group is a round button over a label, 124 x 150.
    Node& dock = r.addChild(makeNode("rewardDock", TimeReward::kDefaultSpot));
    for (const Reward& w : kRewards) {
        Node& g = dock.addChild(makeNode(w.group));
        sprite(g, w.bg, "common/reward_glow", {0, 16}, {180, 180}).setActive(false);
        pictureButton(g, w.btn, w.art, {0, 16}, {112, 112}, call(r, w.claim));
        sprite(g, std::string(w.txt) + "Back", "common/reward_label", {0, -52}, {124, 40});
        label(g, w.txt, "", {0, -51}, {112, 36}, {.fontSize = 24, .bold = true, .oneLine = true});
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
