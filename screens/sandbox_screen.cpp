/*
 * Builds a single overlay root with three separate panels, for checkout, advert and review, and
 * hands the sandbox's stage to the controller set on that root. The builder fixes only layout and
 * constant text. Product, status, headline and countdown labels start blank, and the buttons are
 * created without a handler, so the panels do nothing by themselves.
 */
#include "screens/sandbox_screen.h"

#include "platform/sandbox/sandbox.h"
#include "screens/widgets.h"

namespace chipstack {

std::shared_ptr<Node> buildSandboxOverlay(SandboxServices& sandbox) {
    using namespace widgets;
    // No image on the root: the overlay catches taps only where a panel is showing.
    auto root = makeNode("sandbox", {}, {kCanvasWidth, kCanvasHeight});
    root->sortingOrder = 9;  // under the save guard, which must stay readable
    Node& r = *root;

    // Within a panel, order is depth: the badge and price tag are added before the labels that are
    // printed over them. Child positions count from the panel's centre.
    Node& checkout = modalPanel(r, "sandboxCheckout", {1000, 660});
    sprite(checkout, "badge", "sandbox/badge", {0, 262}, {860, 86});
    label(checkout, "txtCheckoutTitle", "SANDBOX - no money is charged", {0, 266}, {660, 60},
          {.fontSize = 31, .color = kDarkText, .bold = true});
    sprite(checkout, "imgCheckoutPack", "store/pack_1000", {-230, 40}, {340, 268});
    label(checkout, "txtCheckoutProduct", "", {190, 100}, {440, 70},
          {.fontSize = 50, .color = kGold, .bold = true});
    sprite(checkout, "priceTag", "sandbox/price_tag", {190, 10}, {300, 84});
    label(checkout, "txtCheckoutPrice", "SANDBOX", {200, 10}, {260, 60},
          {.fontSize = 34, .color = kDarkText, .bold = true});
    label(checkout, "txtCheckoutNote", "No real money and no real store.", {190, -60}, {460, 40},
          {.fontSize = 22, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    label(checkout, "txtCheckoutStatus", "", {0, -140}, {860, 50}, {.fontSize = 30});
    // nullptr leaves the button without an action; a tap has no effect until a handler is put on
    // the node.
    button(checkout, "btnCheckoutConfirm", "common/btn_green", "CONFIRM", {-180, -240}, {300, 96}, nullptr);
    button(checkout, "btnCheckoutCancel", "common/btn_gray", "CANCEL", {180, -240}, {300, 96}, nullptr);

    Node& advert = r.addChild(makeNode("sandboxAdvert"));
    // The advert is a plain node, not a modalPanel, so it has to be switched off here or it would
    // cover the canvas from the start.
    advert.setActive(false);
    // The background is itself one canvas-sized button. It goes in first so that the close and
    // skip buttons added later lie above it and can take their own taps.
    pictureButton(advert, "advertTap", "sandbox/advert_bg", {}, {kCanvasWidth, kCanvasHeight}, nullptr);
    Node& tiles = advert.addChild(makeNode("advertTiles", {0, -40}));
    // One more tile than fits, so the row can drift by one tile's pitch and start again without a gap.
    constexpr const char* kTiles[] = {"roulette",  "baccarat", "keno",      "slot",
                                      "blackjack", "sicbo",    "videopoker"};
    // The count must match kTiles. Subtracting 3 centres the seven: at a pitch of 330 the first
    // sits at x = -990, the last at 990, with 60 between neighbours.
    for (int i = 0; i < 7; ++i)
        sprite(tiles, "tile" + std::to_string(i), "menu/game_" + std::string(kTiles[i]),
               {static_cast<float>(i - 3) * 330, 0}, {270, 324});
    sprite(advert, "advertChip", "common/chip_1000", {0, -300}, {150, 150});
    sprite(advert, "advertLogo", "menu/logo", {0, 330}, {640, 143});
    label(advert, "txtAdvertHeadline", "", {0, 200}, {1500, 80},
          {.fontSize = 54, .color = kGold, .bold = true, .shadow = true});
    sprite(advert, "advertBar", "sandbox/advert_bar", {0, -470}, {1920, 140});
    label(advert, "txtAdvertKind", "", {-380, -470}, {1000, 50}, {.fontSize = 30, .bold = true});
    label(advert, "txtAdvertCountdown", "", {560, 470}, {420, 60},
          {.fontSize = 34, .bold = true, .shadow = true});
    label(advert, "txtAdvertNote", "No real money and no real adverts", {600, -470}, {600, 40},
          {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.8f}});
    // CLOSE and SKIP have the same place and size, so only one can be usable at a time; with both
    // active, SKIP would cover CLOSE.
    button(advert, "btnAdvertClose", "common/btn_red", "CLOSE", {840, 470}, {200, 80}, nullptr);
    button(advert, "btnAdvertSkip", "common/btn_gray", "SKIP", {840, 470}, {200, 80}, nullptr);

    Node& review = modalPanel(r, "sandboxReview", {900, 560});
    sprite(review, "badge", "sandbox/badge", {0, 220}, {620, 80});
    label(review, "txtReviewTitle", "SANDBOX review", {0, 220}, {600, 56},
          {.fontSize = 34, .color = kDarkText, .bold = true});
    label(review, "txtReviewAsk", "Enjoying Chipstack? Rate it below.", {0, 110}, {800, 60},
          {.fontSize = 38});
    // The stars are one picture, not buttons, so this sheet offers no choice of rating, just the
    // two buttons below.
    sprite(review, "stars", "sandbox/stars", {0, 10}, {520, 104});
    label(review, "txtReviewNote", "Nothing is sent anywhere.", {0, -80}, {800, 40},
          {.fontSize = 24, .color = {0.96f, 0.92f, 0.82f, 0.75f}});
    button(review, "btnReviewSubmit", "common/btn_green", "SUBMIT", {-170, -190}, {280, 90}, nullptr);
    button(review, "btnReviewNotNow", "common/btn_gray", "NOT NOW", {170, -190}, {280, 90}, nullptr);

    // Comes after all three panels, so the controller finds the whole tree built.
    root->setController<SandboxStageController>(sandbox.stage());
    return root;
}

}  // namespace chipstack
