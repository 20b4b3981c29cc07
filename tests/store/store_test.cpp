// The store screen over the sandbox services, driven through the harness by node name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "core/game_screen.h"
#include "lobby/menu_script.h"
#include "platform/temp_dir.h"
#include "store/ads_check.h"
#include "store/iap_script.h"

namespace chipstack {
namespace {

// Frames until the services have answered at start: purchases ready, a primary advert held and the
// secondary placement loaded.
constexpr int kSettle = 130;

// Starts the app on construction but lets no frames pass, so the purchase and advert services have
// not answered yet. A test that needs them runs kSettle frames itself. The store also stays hidden
// until open(), because some tests depend on what happens while it is hidden.
struct Store {
    explicit Store(HeadlessOptions options = {}) : app(std::move(options)) {
        app.start();
        iap = app.screen<IAPScript>();
    }
    // The ASSERT leaves only this helper when the press fails. The failure is recorded, but the
    // calling test carries on with its next line.
    void open() { ASSERT_TRUE(app.click("btnShop")); }
    bool showing(std::string_view name) { return app.find(name) != nullptr; }
    int balance() { return app.prefs().getInt("balance"); }
    // Presses a pack and answers the sandbox checkout with `answer`.
    void buy(std::string_view pack, std::string_view answer) {
        ASSERT_TRUE(app.click(pack));
        // The message comes from the press itself, before any frame has run. The 31 frames after
        // it give the sandbox time to put up its checkout.
        EXPECT_EQ(app.label("txtAlert"), "Connecting to server...");
        app.frames(31);
        ASSERT_TRUE(showing("sandboxCheckout"));
        ASSERT_TRUE(app.click(answer));
        // The outcome also needs frames to arrive. After them the callers read it from txtAlert,
        // which no longer holds the connecting message.
        app.frames(31);
        EXPECT_FALSE(showing("sandboxCheckout"));
    }
    // Asks for a video through the free-chip question.
    void askForVideo() {
        ASSERT_TRUE(app.click("btnFreeChip"));
        EXPECT_EQ(app.label("txtRewardAlert"), "Do you want to watch Rewarded Video to get 300 chips?");
        ASSERT_TRUE(app.click("btnRewardOK"));
        // No frame has run since the press, so a caller can check what OK did at once or ask a
        // second time in the same frame, as TwoQuickOksWithOnlyAPrimaryAdvertReady does.
        EXPECT_FALSE(showing("rewardAlert"));
    }
    std::string advertKind() { return showing("sandboxAdvert") ? app.label("txtAdvertKind") : "none"; }

    HeadlessApp app;
    // Points at a script owned by app, so it must not be used after this struct is gone.
    IAPScript* iap = nullptr;
};

// Starting from 1000 chips, the first round must end at 13000 and the second at 25000. Buying the
// same pack again only works if the first purchase was fully finished, which the empty pending
// list confirms at the end.
TEST(Store, KenoEditionBuysItsPackUnderItsPrefixAndTwoPurchasesCreditTwice) {
    Store s({.edition = "com.chipstack.keno"});
    s.open();
    s.app.frames(kSettle);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        s.buy("btn12000", "btnCheckoutConfirm");
        EXPECT_EQ(s.app.label("txtAlert"), "Purchase Success.");
        EXPECT_EQ(s.balance(), 1000 + 12000 * round);
        // Closes the result message. A pack press is ignored while that panel is open, so the
        // second round would never reach the checkout without this.
        ASSERT_TRUE(s.app.click("btnOK"));
    }
    EXPECT_TRUE(s.app.log().contains("Purchasing product asychronously: 'com.chipstack.keno.12000coins'"));
    EXPECT_TRUE(s.app.log().contains("ProcessPurchase: PASS. Product: 'com.chipstack.keno.12000coins'"));
    EXPECT_TRUE(s.app.sandbox().purchases().pending().empty());
}

// Chips credited while another screen is shown (a purchase left unconsumed by a crash and delivered at
// the next start, a reward claimed over a game) show at once on every balance label of that screen.
TEST(Store, ACreditMadeBehindTheShownScreenShowsOnItsBalanceLabels) {
    struct Case {
        const char* edition;
        std::function<void(HeadlessApp&)> then;  // after the start-up has settled
        std::vector<const char*> labels;
        // The balance expected both in the prefs and on each listed label: 1000 saved plus 1000
        // from the pending purchase makes 2000, and the claimed time reward brings the last case
        // to 2050.
        int balance;
    };
    const auto none = [](HeadlessApp&) {};
    for (const Case& c : {
             Case{"com.chipstack.casino", none, {"txtBalance"}, 2000},  // the lobby
             Case{"com.chipstack.slots", none, {"txtBalance"}, 2000},   // the level chooser
             Case{"com.chipstack.baccarat", none, {"txtBalance"}, 2000},
             Case{"com.chipstack.videopoker", none, {"txtBalance"}, 2000},
             Case{"com.chipstack.slots",
                  [](HeadlessApp& app) {
                      // Opens a level before claiming, so that the 50 chips are credited while the
                      // game is the shown screen and both of its labels have to follow.
                      ASSERT_TRUE(app.click("btnLevel1"));
                      app.frames(3);
                      ASSERT_TRUE(app.click("btnTimeReward"));
                      app.frames(3);
                  },
                  {"txtBalance", "txtCredit"},
                  2050},
         }) {
        SCOPED_TRACE(c.edition + std::string(" ") + std::to_string(c.balance));
        HeadlessApp app({.edition = c.edition});
        app.prefs().setInt("balance", 1000);
        // One pending record is an identifier, a tab, the product and a line end. It has to be in
        // the prefs before start(), since it stands for a purchase left over from an earlier run.
        app.prefs().setString("sandbox.purchases.pending",
                              std::string("sandbox-1\t") + c.edition + ".1000coins\n");
        app.start();
        app.frames(kSettle);
        c.then(app);
        // Settles first that the credit was made, so a mismatch in the loop below can only mean a
        // label that did not follow the balance.
        ASSERT_EQ(app.prefs().getInt("balance"), c.balance);
        EXPECT_TRUE(app.sandbox().purchases().pending().empty());
        for (const char* label : c.labels) EXPECT_EQ(app.label(label), std::to_string(c.balance)) << label;
    }
}

TEST(Store, CancelledAndDeclinedPurchasesCreditNothing) {
    for (const bool declined : {false, true}) {
        SCOPED_TRACE(declined);
        Store s({.sandbox = {.declinePayments = declined}});
        s.open();
        s.app.frames(kSettle);
        // A declined payment still goes through the confirm button and is then refused by the
        // sandbox, while a cancelled one never gets that far. The two must differ in detail text
        // and logged reason, but neither may change the balance.
        s.buy("btn1000", declined ? "btnCheckoutConfirm" : "btnCheckoutCancel");
        EXPECT_EQ(s.app.label("txtAlert"), "Purchase Fail, please try again later.");
        EXPECT_EQ(s.app.label("txtAlertDetail"), declined ? "The payment was declined. Nothing was charged."
                                                          : "Checkout cancelled. Nothing was charged.");
        EXPECT_EQ(s.balance(), 1000);
        EXPECT_TRUE(s.app.log().contains(
            std::string("OnPurchaseFailed: FAIL. Product: 'sandbox:com.chipstack.casino.1000coins', "
                        "PurchaseFailureReason: ") +
            (declined ? "PaymentDeclined" : "UserCancelled")));
    }
}

TEST(Store, PackPressesThatAreIgnoredOrRefused) {
    Store s;
    s.open();
    // Before the service is ready.
    ASSERT_TRUE(s.app.click("btn5600"));
    // The store was opened without waiting for the services, so this press is refused with a
    // message instead of reaching the checkout.
    EXPECT_EQ(s.app.label("txtAlert"), "Purchase Fail, please try again later.");
    EXPECT_TRUE(s.app.log().contains("BuyProductID FAIL. Not initialized."));
    // Makes the service ready, so that the next two presses cannot be turned away for the same
    // reason as the first. The message from that first press is still open.
    s.app.frames(kSettle);
    // With the message panel still open, and with the back input held.
    ASSERT_TRUE(s.app.click("btn5600"));
    // With the message closed, the held back input is the one thing left that can make the next
    // press do nothing.
    s.app.click("btnOK");
    s.app.holdBack(true);
    ASSERT_TRUE(s.app.click("btn5600"));
    s.app.holdBack(false);
    // As many frames as buy() allows for the checkout to appear, so its absence here means that no
    // purchase was started.
    s.app.frames(31);
    EXPECT_FALSE(s.showing("sandboxCheckout"));
    EXPECT_FALSE(s.app.log().contains("Purchasing product"));
    EXPECT_EQ(s.balance(), 1000);
}

TEST(Store, NoPurchaseStartsWhileChipsCannotBeSaved) {
    Store s;
    s.open();
    s.app.frames(kSettle);
    // Without a data directory the prefs are held in memory. The cast to a reference throws if
    // that ever changes, which ends the test instead of leaving it running without the failure
    // switch.
    auto& prefs = dynamic_cast<MemoryPrefs&>(s.app.prefs());
    prefs.failSaves = true;
    // The failure is switched on after a normal start. The change and the save then bring the
    // prefs into the failing state, which saveFailing() confirms before the pack is pressed.
    prefs.setInt("Sound", 0);
    prefs.save();
    ASSERT_TRUE(prefs.saveFailing());
    ASSERT_TRUE(s.app.click("btn1000"));
    EXPECT_EQ(s.app.label("txtAlert"), "Your chips cannot be saved yet. Please wait.");
    s.app.frames(31);
    EXPECT_FALSE(s.showing("sandboxCheckout"));
}

TEST(Store, AFailedServiceStartLeavesPurchasesRefused) {
    Store s({.sandbox = {.purchasesUnavailable = true}});
    s.open();
    s.app.frames(kSettle);
    EXPECT_TRUE(s.app.log().contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    // Unlike a press made too early, this one comes after the usual settling time, so waiting does
    // not help once the service has failed to start.
    ASSERT_TRUE(s.app.click("btn1000"));
    EXPECT_EQ(s.app.label("txtAlert"), "Purchase Fail, please try again later.");
    s.iap->RestorePurchases();
    // The check for a started service comes before the one for the platform: the same call with
    // the service ready logs the platform message instead, as the next test shows.
    EXPECT_TRUE(s.app.log().contains("RestorePurchases FAIL. Not initialized."));
}

TEST(Store, RestoreIsNotSupportedOnThisPlatform) {
    Store s;
    // Without these frames the call would stop at the not-initialized check and never reach the
    // platform one.
    s.app.frames(kSettle);
    s.iap->RestorePurchases();
    EXPECT_TRUE(
        s.app.log().contains("RestorePurchases FAIL. Not supported on this platform. Current = Headless"));
}

// The app dies by SIGKILL after the sandbox has recorded a completed purchase and before the store has
// credited it; the next start credits it once, and the one after does not again.
TEST(Store, APurchaseInterruptedByAKillIsCreditedOnceAtTheNextStart) {
    // Shared by the child and both restarts. The files in it are what carries the purchase across
    // the kill.
    test::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must not return from the test body, or it would go on to run the remaining tests
    // as a second process. It therefore uses plain clicks without ASSERT and ends either at the
    // fault point or in _exit.
    if (child == 0) {
        SandboxSettings settings;
        settings.faultPoint = [](std::string_view at) {
            // SIGKILL cannot be caught, so no destructor or late save runs and the disk keeps just
            // what had been written at this point.
            if (at == "recorded") raise(SIGKILL);
        };
        Store s({.dataDir = dir.path(), .sandbox = settings});
        s.app.click("btnShop");
        s.app.frames(kSettle);
        s.app.click("btn2200");
        s.app.frames(31);
        s.app.click("btnCheckoutConfirm");
        s.app.frames(31);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that missed the fault point ends with exit code 3 and fails here, so the restarts
    // below are never checked against a purchase that was not interrupted.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        Store s({.dataDir = dir.path()});
        // The first restart still shows 1000, because the purchase is delivered in the frames that
        // follow, giving 1000 + 2200 = 3200. The second restart begins with the saved 3200 and
        // must not process it again.
        EXPECT_EQ(s.balance(), restart == 0 ? 1000 : 3200);
        s.app.frames(31);
        EXPECT_EQ(s.balance(), 3200);
        EXPECT_EQ(s.app.log().contains("ProcessPurchase: PASS"), restart == 0);
    }
}

// A draw up to and including the ratio picks the rewarded advert, and a higher one picks the
// video. With a ratio of 0.25, a draw of 0.25 gives the advert and 0.3 the video. Even a ratio of
// 0 gives the advert when the draw is exactly 0.
TEST(Store, TheDrawAgainstAdRatioPicksTheService) {
    struct Case {
        double adRatio;
        double draw;
        const char* kind;
    };
    for (const Case c : {
             Case{1, 0.999, "SANDBOX REWARDED ADVERT - no real adverts"},
             Case{0.25, 0.25, "SANDBOX REWARDED ADVERT - no real adverts"},
             Case{0.25, 0.3, "SANDBOX VIDEO - no real adverts"},
             Case{0, 0, "SANDBOX REWARDED ADVERT - no real adverts"},
             Case{0, 0.001, "SANDBOX VIDEO - no real adverts"},
         }) {
        SCOPED_TRACE(testing::Message() << c.adRatio << " " << c.draw);
        Store s;
        s.app.app().adRatio = c.adRatio;
        s.open();
        s.app.frames(kSettle);
        // Both services must be ready, so that the draw alone decides and not which of them
        // happens to have something loaded.
        ASSERT_TRUE(s.iap->primaryReady() && s.iap->isVideoAdLoaded);
        s.app.random().pushFraction(c.draw);
        s.askForVideo();
        s.app.frames(2);
        EXPECT_EQ(s.advertKind(), c.kind);
        s.app.frames(360);
        ASSERT_TRUE(s.app.click("btnAdvertClose"));
        EXPECT_EQ(s.app.label("txtAlert"), "You earned 300 chips reward!");
        EXPECT_EQ(s.balance(), 1300);
        // An empty queue shows that the choice really used the pushed draw. Otherwise the expected
        // kind could have come up by chance.
        EXPECT_EQ(s.app.random().pendingFractions(), 0u);
    }
}

TEST(Store, ASkippedSecondaryVideoStillCredits) {
    Store s;
    s.app.app().adRatio = 0;
    s.open();
    s.app.frames(kSettle);
    // Any draw above the ratio of 0 leads to the secondary video, the one with the skip button.
    s.app.random().pushFraction(0.5);
    s.askForVideo();
    s.app.frames(150);
    ASSERT_TRUE(s.app.click("btnAdvertSkip"));
    EXPECT_EQ(s.app.label("txtAlert"), "You earned 300 chips reward!");
    EXPECT_EQ(s.balance(), 1300);
    EXPECT_TRUE(s.iap->isVideoAdLoaded) << "the next video loaded while this one played";
}

// No draw is pushed because the ratio is 1 when no rate page is set, which always picks the
// primary advert.
TEST(Store, PrimaryAdvertEventsAreLoggedByBothHandlers) {
    Store s;
    s.open();
    s.app.frames(kSettle);
    s.askForVideo();
    s.app.frames(300);
    ASSERT_TRUE(s.app.click("btnAdvertClose"));
    // The two lines about closed content differ only in the capital letter of "Ad" and are
    // separate entries, one for each handler. The last line shows that a new load follows the
    // close.
    for (const char* line : {"Rewarded ad loaded with response : ", "RegisterEventHandlers",
                             "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                             "Rewarded ad paid 0 XTS.", "Rewarded ad full screen content closed.",
                             "Rewarded Ad full screen content closed.", "====> Do LoadRewardedAd"})
        EXPECT_TRUE(s.app.log().contains(line)) << line;
    EXPECT_EQ(s.balance(), 1300);
}

// An advert that is ready but cannot open says so at once, credits nothing and a new one is loaded.
TEST(Store, AnAdvertThatCannotOpenSaysSo) {
    Store s({.sandbox = {.advertFailsToOpen = true}});
    s.open();
    s.app.frames(kSettle);
    // The advert has to be loaded at this point, so that the failure below comes from opening it
    // and not from a missing advert.
    ASSERT_TRUE(s.iap->primaryReady());
    s.askForVideo();
    s.app.frames(31);
    EXPECT_EQ(s.app.label("txtAlert"), "The video could not be played. No chips were taken.");
    EXPECT_EQ(s.app.label("txtAlertDetail"), "");
    EXPECT_EQ(s.advertKind(), "none");
    EXPECT_EQ(s.balance(), 1000);
    EXPECT_TRUE(s.app.log().contains("[error] Rewarded ad failed to open full screen content with error : "));
    // After 31 frames the replacement may still be loading or may already be held, so either state
    // is accepted.
    EXPECT_TRUE(s.iap->isLoadRewardedAd || s.iap->primaryReady()) << "a new advert is on its way";
}

TEST(Store, TwoQuickOksWithOnlyAPrimaryAdvertReady) {
    Store s;
    s.open();
    s.app.frames(100);  // the primary advert is held; the secondary placement is still loading
    ASSERT_TRUE(s.iap->primaryReady());
    ASSERT_FALSE(s.iap->isVideoAdLoaded);
    s.askForVideo();
    EXPECT_EQ(s.advertKind(), "SANDBOX REWARDED ADVERT - no real adverts");
    // The first OK has used up the only advert, so the second finds nothing to play. It gets the
    // message and a new load is under way, with no credit because the first advert has not been
    // watched to its end.
    s.askForVideo();
    EXPECT_EQ(s.app.label("txtAlert"), "Rewarded video is not ready at the moment! Please try again later!");
    EXPECT_TRUE(s.iap->isLoadRewardedAd);
    EXPECT_EQ(s.balance(), 1000);
}

TEST(Store, NoAdvertAnywhereSaysSoAndAFailedSecondaryLoadSpeaksUp) {
    Store s({.sandbox = {.adLoadFailureChance = 1}});
    s.app.frames(kSettle);
    // The secondary failure shows the message even though nobody asked (the store is hidden).
    EXPECT_EQ(s.app.label("txtAlert"), "<no node txtAlert>");
    s.open();
    EXPECT_EQ(s.app.label("txtAlert"), "Rewarded video is not ready at the moment! Please try again later!");
    EXPECT_TRUE(s.app.log().contains("[error] Rewarded ad failed to load an ad with error : No fill"));
    // Clears the message left by the failed load, so the one checked next can only come from
    // asking for a video.
    s.app.click("btnOK");
    s.askForVideo();
    EXPECT_EQ(s.app.label("txtAlert"), "Rewarded video is not ready at the moment! Please try again later!");
    EXPECT_EQ(s.advertKind(), "none");
}

TEST(Store, TheAdCheckFiresOnFrame1802WhileTheStoreIsHidden) {
    // Loads that never finish: every call after the first only logs its arrival.
    Store s({.sandbox = {.loadFrames = 1 << 30}});
    // Counts the log lines that report a call, adding one for each line that contains the text.
    // The start itself makes the first call.
    auto calls = [&] {
        int n = 0;
        for (const std::string& l : s.app.log().lines())
            n += l.find("====> Called LoadRewardedAd") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(s.iap->adsCheck);
    EXPECT_EQ(calls(), 1);
    // The check fires on the 1802nd frame and then counts afresh, so the third call comes after
    // 3604 frames in all. Testing one frame short each time pins the exact frame.
    s.app.frames(1801);
    EXPECT_EQ(calls(), 1);
    s.app.frames(1);
    EXPECT_EQ(calls(), 2);
    s.app.frames(1801);
    EXPECT_EQ(calls(), 2);
    s.app.frames(1);
    EXPECT_EQ(calls(), 3);
    // Not while the store is showing.
    s.open();
    // Taken after opening, so that a call made by the opening itself would not count. The 1802
    // frames that follow would be enough for another call if the store were hidden.
    const int shown = calls();
    s.app.frames(1802);
    EXPECT_EQ(calls(), shown);
}

TEST(Store, TheNoChipsAlertOfAGameOpensTheStoreAndAsksForAVideo) {
    Store s;
    s.app.prefs().setInt("balance", 0);
    s.app.frames(kSettle);
    ASSERT_TRUE(s.app.click("btnRoulette"));
    s.app.ticks(1);
    auto* game = s.app.screen<GameScreenScript>();
    ASSERT_TRUE(game);
    game->alert->setActive(true);  // as an unaffordable chip does
    // This OK belongs to the game's alert. It opens the store and starts the advert directly,
    // without the free-chip question that askForVideo() answers.
    ASSERT_TRUE(s.app.click("btnOK"));
    EXPECT_TRUE(s.iap->node().activeSelf());
    EXPECT_EQ(s.advertKind(), "SANDBOX REWARDED ADVERT - no real adverts");
    s.app.frames(300);
    s.app.click("btnAdvertClose");
    EXPECT_EQ(s.balance(), 300);
    // Closes the reward message before going back. The game's label must then show the 300 chips
    // credited while the store covered it.
    s.app.click("btnOK");
    ASSERT_TRUE(s.app.click("btnBack"));
    EXPECT_TRUE(game->node().activeSelf());
    EXPECT_EQ(s.app.label("txtBalance"), "300");
}

// The share is the number between the first "****" and the next "|", so "text****0.25|more****end"
// gives 0.25. Without the bar or without a host the ratio stays 1. A share outside 0..1 is moved
// to the nearer end with a warning: -3 becomes 0 and 1e308 becomes 1.
TEST(Store, TheAdRatePageSetsTheRatioOnce) {
    struct Case {
        const char* host;
        const char* body;
        double ratio;
        const char* logged = "";
    };
    for (const Case c : {
             Case{"rates.example.test", "text****0.25|more****end", 0.25},
             Case{"rates.example.test", "text****0.25 no bar****end", 1},
             Case{"", "", 1},
             Case{"rates.example.test", "****-3|****", 0,
                  "[warning] ad-rate page: the share -3 is outside 0..1"},
             Case{"rates.example.test", "****1e308|****", 1,
                  "[warning] ad-rate page: the share 1e+308 is outside"},
         }) {
        SCOPED_TRACE(c.body);
        HeadlessApp app;
        app.prefs().setString("adRateHost", c.host);
        app.http().answer("https://rates.example.test/site/brindlecove/home/adrate2024",
                          {true, 200, c.body, ""});
        app.start();
        app.frames(3);
        EXPECT_DOUBLE_EQ(app.app().adRatio, c.ratio);
        // One request with a host and none without, even though several frames have run.
        EXPECT_EQ(app.http().requested.size(), *c.host ? 1u : 0u);
        if (*c.logged) {
            EXPECT_TRUE(app.log().contains(c.logged)) << testing::PrintToString(app.log().lines());
        }
    }
}

}  // namespace
}  // namespace chipstack
