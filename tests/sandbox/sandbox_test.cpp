/*
 * Drives the sandbox versions of the purchase, advert and review services through their on-screen
 * overlay and checks what their callbacks report. Rig joins the services, a bare scene and a
 * preference store, and time passes only when a test calls frames(), 1/60 second at a time, so
 * delays are counted in frames. A typical test starts a request, steps until a panel shows, clicks
 * by node name, steps again and compares the recorded events in order. Buyer turns delivered
 * purchases into chips in the same store the service uses, which lets the kill test look for a
 * lost or doubled credit.
 */
#include "platform/sandbox/sandbox.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/pref_keys.h"
#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/scene.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "platform/temp_dir.h"
#include "screens/sandbox_screen.h"

namespace chipstack {
namespace {

// The services on a bare scene with the overlay, driven frame by frame.
struct Rig {
    // The overlay is built with a reference to this Rig's own sandbox, so the Rig has to stay
    // where it was constructed while the scene runs.
    Rig(Prefs& p, SandboxSettings s = {}) : prefs(p), sandbox(p, log, std::move(s)) {
        scene.instantiate([this] { return buildSandboxOverlay(sandbox); });
    }
    void frames(int n) {
        // One turn is creation, then update, then removal. Nodes waiting to be created exist
        // before the update runs, and nodes destroyed during it are gone before the test looks
        // again. With 1/60 second a turn, frames(31) is just over half a second and frames(90) is
        // one and a half.
        for (int i = 0; i < n; ++i) {
            scene.runPendingCreation();
            scene.frame(1.0 / 60);
            scene.flushDestroyed();
        }
    }
    // False if there is no node of that name or the scene does not accept the click, so wrap it in
    // ASSERT_TRUE where later checks depend on the press.
    bool click(std::string_view name) {
        Node* n = scene.find(name);
        return n && scene.click(*n);
    }
    // A missing node and a hidden one both give false, so a misspelt name would satisfy an
    // EXPECT_FALSE. Pair such a check with one that expects the same name to show.
    bool showing(std::string_view name) {
        Node* n = scene.find(name);
        return n && n->activeInHierarchy();
    }
    std::string text(std::string_view name) {
        Node* n = scene.find(name);
        return n && n->label ? n->label->text : "<none>";
    }

    // Declaration order matters here: members are initialised in this order, whatever the
    // constructor lists. The scene takes audio and log, and the sandbox takes log, so both must
    // come first.
    RecordingAudio audio;
    MemoryLog log;
    Scene scene{audio, log};
    Prefs& prefs;
    SandboxServices sandbox;
};

// Credits like the store does: the pack's chips added to "balance" and saved at once.
struct Buyer : PurchaseListener {
    // The controller stays null until onInitialized arrives, which is how the tests tell that the
    // service is ready.
    explicit Buyer(Prefs& p) : prefs(p) {}
    void onInitialized(PurchaseController& c, PurchaseExtensions&) override { controller = &c; }
    void onInitializeFailed(InitializationFailureReason r) override {
        events.push_back("initFailed:" + std::string(initializationFailureName(r)));
    }
    // Records nothing, so a failure reported through both overloads still leaves a single event.
    void onInitializeFailed(InitializationFailureReason, const std::string&) override {}
    bool processPurchase(const Product& p, const std::string& txn) override {
        events.push_back("purchased:" + p.id + ":" + txn);
        // stoi reads the leading digits and stops at the first letter, so "1000coins" adds 1000. A
        // product id without a leading number would throw.
        prefs.setInt("balance", prefs.getInt("balance") + std::stoi(p.id));
        prefs.save();
        // Runs when the credit is already saved but the service has not yet been told so by the
        // return value. The kill test uses this gap.
        if (afterCredit) afterCredit();
        return true;
    }
    void onPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        events.push_back("failed:" + p.id + ":" + std::string(purchaseFailureName(r)));
    }
    // Needs a finished initialisation and an id from the product list, since both the controller
    // and the product are dereferenced unchecked.
    void buy(const std::string& id) { controller->initiatePurchase(*controller->productWithId(id)); }

    Prefs& prefs;
    PurchaseController* controller = nullptr;
    std::vector<std::string> events;
    std::function<void()> afterCredit;
};

// The ids begin with the number of chips, which Buyer relies on. "5600coins" is left out, and a
// test checks that looking it up finds nothing.
const std::vector<ProductDefinition> kProducts{{"1000coins"}, {"2200coins"}};

TEST(SandboxPurchases, CheckoutOutcomesArriveLaterAndCreditOnlyOnConfirm) {
    // (The cases hold the one setting that differs, not whole settings: copying an aggregate with a
    // std::function member out of an initializer list draws a false -Wmaybe-uninitialized from GCC 12.)
    struct Case {
        const char* name;
        bool declinePayments;
        const char* press;  // the checkout button, or nullptr to press none
        // Only the events that follow the refused second purchase, which is common to all three
        // cases and put in front below.
        std::vector<std::string> events;
        int balance;
    };
    const std::vector<Case> cases{
        {"confirm", false, "btnCheckoutConfirm", {"purchased:1000coins:sandbox-1"}, 1000},
        {"cancel", false, "btnCheckoutCancel", {"failed:1000coins:UserCancelled"}, 0},
        {"declined", true, "btnCheckoutConfirm", {"failed:1000coins:PaymentDeclined"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPrefs prefs;
        Rig rig(prefs, {.declinePayments = c.declinePayments});
        Buyer buyer(prefs);
        rig.sandbox.purchases().initialize(buyer, kProducts);
        EXPECT_FALSE(buyer.controller) << "ready must not be reported inside initialize";
        rig.frames(31);
        ASSERT_TRUE(buyer.controller);
        EXPECT_EQ(buyer.controller->productWithId("2200coins")->title, "2,200 chips");
        EXPECT_FALSE(buyer.controller->productWithId("5600coins"));

        buyer.buy("1000coins");
        rig.frames(31);
        ASSERT_TRUE(rig.showing("sandboxCheckout"));
        EXPECT_EQ(rig.text("txtCheckoutTitle"), "SANDBOX - no money is charged");
        EXPECT_EQ(rig.text("txtCheckoutProduct"), "1,000 chips");
        EXPECT_EQ(rig.scene.selected(), rig.scene.find("btnCheckoutConfirm"));
        // The refusal must leave the open checkout alone: the button pressed afterwards still
        // decides the first purchase, and in the confirm case that one is delivered as sandbox-1.
        buyer.buy("1000coins");  // a second purchase while one is open
        rig.frames(31);
        EXPECT_EQ(buyer.events, std::vector<std::string>{"failed:1000coins:ExistingPurchasePending"});
        ASSERT_TRUE(rig.click(c.press));
        rig.frames(61);
        EXPECT_FALSE(rig.showing("sandboxCheckout"));
        std::vector<std::string> expected{"failed:1000coins:ExistingPurchasePending"};
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(buyer.events, expected);
        EXPECT_EQ(prefs.getInt("balance"), c.balance);
        // Declined and cancelled purchases must not stay pending either, or a later start could
        // deliver chips for them.
        EXPECT_TRUE(rig.sandbox.purchases().pending().empty());
    }
}

TEST(SandboxPurchases, UnavailableServiceFailsToInitialise) {
    MemoryPrefs prefs;
    Rig rig(prefs, {.purchasesUnavailable = true});
    Buyer buyer(prefs);
    rig.sandbox.purchases().initialize(buyer, kProducts);
    rig.frames(40);
    EXPECT_FALSE(buyer.controller);
    EXPECT_EQ(buyer.events, std::vector<std::string>{"initFailed:PurchasingUnavailable"});
}

TEST(SandboxPurchases, DetachedListenerHearsNothingAndThePurchaseWaits) {
    MemoryPrefs prefs;
    Rig rig(prefs);
    Buyer buyer(prefs);
    rig.sandbox.purchases().initialize(buyer, kProducts);
    rig.frames(31);
    buyer.buy("2200coins");
    rig.frames(31);
    rig.click("btnCheckoutConfirm");
    // Detaching comes after the confirm but before any frame has run, so the outcome falls due
    // with nobody listening. It must be kept as pending, not dropped.
    rig.sandbox.purchases().detach(buyer);
    rig.frames(61);
    EXPECT_TRUE(buyer.events.empty());
    EXPECT_EQ(rig.sandbox.purchases().pending().size(), 1u);

    // Initialising with another listener delivers the waiting purchase under its first transaction
    // id. The balance of 2200 shows it was credited once.
    Buyer next(prefs);
    rig.sandbox.purchases().initialize(next, kProducts);
    rig.frames(31);
    EXPECT_EQ(next.events, std::vector<std::string>{"purchased:2200coins:sandbox-1"});
    EXPECT_EQ(prefs.getInt("balance"), 2200);
}

// A purchase confirmed in a child process that dies by SIGKILL at `point`; the parent restarts on the same
// file and must find the pack credited exactly once.
TEST(SandboxPurchases, CreditedExactlyOnceWhenKilledAroundTheCredit) {
    // "recorded" dies with the purchase stored but no chips given; "credited" dies with the chips
    // saved but processPurchase not yet returned. They are the two sides of the credit, where a
    // pack could be lost or given twice.
    for (const std::string point : {"recorded", "credited"}) {
        SCOPED_TRACE(point);
        test::TempDir dir;
        {
            // This block closes the store before the fork, because an SQLite connection must not
            // be carried into a child process. Child and parent each open their own.
            MemoryLog log;
            auto prefs = SqlitePrefs::open(dir.path(), log);
            prefs->setInt("balance", 500);
            prefs->save();
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            MemoryLog log;
            auto prefs = SqlitePrefs::open(dir.path(), log);
            SandboxSettings settings;
            settings.faultPoint = [&](std::string_view at) {
                // SIGKILL cannot be caught and runs no destructors, so only what already reached
                // the file survives, as in a real crash.
                if (at == point) raise(SIGKILL);
            };
            Rig rig(*prefs, settings);
            Buyer buyer(*prefs);
            buyer.afterCredit = [&] {
                if (point == "credited") raise(SIGKILL);
            };
            rig.sandbox.purchases().initialize(buyer, kProducts);
            rig.frames(31);
            buyer.buy("1000coins");
            rig.frames(31);
            rig.click("btnCheckoutConfirm");
            rig.frames(61);
            // _exit also stops a surviving child from running on into the parent's checks. Its
            // status of 3 would then fail the signal assertion below.
            _exit(3);  // not reached: the kill comes first
        }
        int status = 0;
        // Waiting first makes sure the child is gone, and its file locks with it, before the
        // parent opens the same store.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        // The first restart settles whatever the kill left; the second shows that nothing is
        // delivered again. For "recorded", restart 0 delivers the purchase and 500 + 1000 gives
        // 1500, then restart 1 is silent. For "credited", the 1500 is already on disk and both
        // restarts are silent.
        for (int restart = 0; restart < 2; ++restart) {
            SCOPED_TRACE(restart);
            MemoryLog log;
            auto prefs = SqlitePrefs::open(dir.path(), log);
            Rig rig(*prefs);
            Buyer buyer(*prefs);
            rig.sandbox.purchases().initialize(buyer, kProducts);
            rig.frames(31);
            const bool redelivered = point == "recorded" && restart == 0;
            EXPECT_EQ(buyer.events.size(), redelivered ? 1u : 0u);
            EXPECT_EQ(prefs->getInt("balance"), 1500);
            EXPECT_TRUE(rig.sandbox.purchases().pending().empty());
            // Delivering again does not count as a new purchase, so the counter stays at 1.
            EXPECT_EQ(prefs->getInt(std::string(SandboxPurchases::kCountKey)), 1);
        }
    }
}

// Load, advert and reward callbacks all write to one list, so their order relative to each other
// can be compared.
struct AdLog {
    std::vector<std::string> lines;
    void operator()(std::string s) { lines.push_back(std::move(s)); }
};

TEST(SandboxPrimaryAds, AdvertRaisesItsEventsInOrderAndRewardsOnlyWhenPlayedThrough) {
    MemoryPrefs prefs;
    Rig rig(prefs);
    AdLog events;
    std::shared_ptr<RewardedAdvert> advert;
    rig.sandbox.primaryAds().loadRewarded("unit", {{"rewarded"}}, [&](auto ad, auto error) {
        advert = ad;
        events(error ? "error" : "loaded");
    });
    // Pins the load time to the frame: nothing after 89, loaded on the 90th, which is 1.5 seconds.
    rig.frames(89);
    EXPECT_TRUE(events.lines.empty());
    rig.frames(1);
    ASSERT_TRUE(advert);
    EXPECT_TRUE(advert->canShowAd());
    EXPECT_NE(advert->responseInfo().find("unit"), std::string::npos);
    advert->onAdFullScreenContentOpened.add([&] { events("opened"); });
    advert->onAdImpressionRecorded.add([&] { events("impression"); });
    advert->onAdPaid.add(
        [&](AdValue v) { events("paid " + std::to_string(v.value) + " " + v.currencyCode); });
    advert->onAdClicked.add([&] { events("clicked"); });
    advert->onAdFullScreenContentClosed.add([&] { events("closed"); });
    // A second handler on the same event: both must run, in the order they were added.
    advert->onAdFullScreenContentClosed.add([&] { events("closed again"); });
    advert->show([&](const AdReward&) { events("reward"); });
    // An advert can be shown once; show() uses it up at once, before any frame runs.
    EXPECT_FALSE(advert->canShowAd());
    // This second reference keeps the advert object alive through the reset below.
    std::shared_ptr<RewardedAdvert> held = advert;
    advert.reset();  // the app forgets the advert it shows
    ASSERT_TRUE(rig.showing("sandboxAdvert"));
    EXPECT_FALSE(rig.showing("btnAdvertClose"));
    // One second in, 4 remain; the 240 frames after the tap are those 4 seconds. The close button
    // appears only then, and the expected list has the reward before the close.
    rig.frames(60);
    EXPECT_EQ(rig.text("txtAdvertCountdown"), "Reward in 4");
    rig.click("advertTap");
    rig.frames(240);
    EXPECT_TRUE(rig.showing("btnAdvertClose"));
    rig.click("btnAdvertClose");
    EXPECT_FALSE(rig.showing("sandboxAdvert"));
    // XTS is the ISO 4217 currency code reserved for testing.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"loaded", "opened", "impression", "paid 0 XTS",
                                                      "clicked", "reward", "closed", "closed again"}));
}

TEST(SandboxPrimaryAds, LoadAndOpenFailures) {
    MemoryPrefs prefs;
    // A chance of 1 makes every otherwise valid load fail. The empty unit id is reported with its
    // own message instead, so the two causes can be told apart.
    Rig rig(prefs, {.adLoadFailureChance = 1, .advertFailsToOpen = true});
    std::vector<std::string> errors;
    auto record = [&](std::shared_ptr<RewardedAdvert> ad, std::optional<AdError> e) {
        errors.push_back(ad ? "advert" : e->message);
    };
    rig.sandbox.primaryAds().loadRewarded("", {}, record);
    rig.sandbox.primaryAds().loadRewarded("unit", {}, record);
    rig.frames(90);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ad unit ID is empty"), std::string::npos);
    EXPECT_NE(errors[1].find("No fill"), std::string::npos);

    // Settings can be changed while the services run and apply to later loads. Opening is still
    // set to fail, so this advert loads, then reports the failure from show() and gives no reward.
    rig.sandbox.settings().adLoadFailureChance = 0;
    std::shared_ptr<RewardedAdvert> advert;
    rig.sandbox.primaryAds().loadRewarded("unit", {}, [&](auto ad, auto) { advert = ad; });
    rig.frames(90);
    ASSERT_TRUE(advert);
    std::string failed;
    advert->onAdFullScreenContentFailed.add([&](const AdError& e) { failed = e.message; });
    bool rewarded = false;
    advert->show([&](const AdReward&) { rewarded = true; });
    rig.frames(30);
    EXPECT_FALSE(failed.empty());
    EXPECT_FALSE(rig.showing("sandboxAdvert"));
    EXPECT_FALSE(rewarded);
}

struct VideoLog : VideoAdListener {
    std::vector<std::string> lines;
    void onInitializationComplete() override { lines.push_back("init"); }
    void onInitializationFailed(VideoAdError, const std::string&) override { lines.push_back("initFailed"); }
    void onAdLoaded(const std::string& p) override { lines.push_back("loaded " + p); }
    void onAdFailedToLoad(const std::string& p, VideoAdError, const std::string&) override {
        lines.push_back("loadFailed " + p);
    }
    void onShowFailure(const std::string& p, VideoAdError, const std::string&) override {
        lines.push_back("showFailed " + p);
    }
    void onShowStart(const std::string& p) override { lines.push_back("start " + p); }
    void onShowClick(const std::string& p) override { lines.push_back("click " + p); }
    void onShowComplete(const std::string& p, ShowCompletionState s) override {
        // Any state other than Skipped is written as "completed".
        lines.push_back(std::string(s == ShowCompletionState::Skipped ? "skipped " : "completed ") + p);
    }
};

TEST(SandboxVideoAds, LoadShowSkipOrWatch) {
    MemoryPrefs prefs;
    Rig rig(prefs);
    VideoLog l;
    VideoAdService& ads = rig.sandbox.videoAds();
    // Shown before initialize, so the failure comes first in the expected list, ahead of "init".
    ads.show("rewardedVideo", l);
    ads.initialize("4100204", false, l);
    rig.frames(30);
    EXPECT_TRUE(ads.isInitialized());
    ads.load("rewardedVideo", l);
    rig.frames(90);
    ads.show("rewardedVideo", l);
    rig.frames(1);
    // The first show used up the loaded video, so this one fails while that video keeps playing.
    ads.show("rewardedVideo", l);  // nothing loaded any more
    // With the frame before it this makes 149, and skipping is still closed. The next frame, the
    // 150th or 2.5 seconds, opens it.
    rig.frames(148);
    EXPECT_FALSE(rig.showing("btnAdvertSkip"));
    rig.frames(1);
    EXPECT_TRUE(rig.showing("btnAdvertSkip"));
    rig.click("btnAdvertSkip");

    ads.load("rewardedVideo", l);
    rig.frames(90);
    ads.show("rewardedVideo", l);
    rig.frames(2);
    rig.click("advertTap");
    // Past the end of the video the skip button gives way to the close button, and the show is
    // reported as completed instead of skipped.
    rig.frames(360);
    EXPECT_FALSE(rig.showing("btnAdvertSkip"));
    rig.click("btnAdvertClose");
    EXPECT_EQ(l.lines, (std::vector<std::string>{
                           "showFailed rewardedVideo", "init", "loaded rewardedVideo", "start rewardedVideo",
                           "showFailed rewardedVideo", "skipped rewardedVideo", "loaded rewardedVideo",
                           "start rewardedVideo", "click rewardedVideo", "completed rewardedVideo"}));

    rig.sandbox.settings().adLoadFailureChance = 1;
    // This load is bound to fail, so without the detach a "loadFailed" line would follow.
    ads.load("rewardedVideo", l);
    ads.detach(l);
    rig.frames(90);
    EXPECT_EQ(l.lines.back(), "completed rewardedVideo") << "a detached listener hears nothing";
}

TEST(SandboxStage, TheBackKeyDismissesTheTopmostPanel) {
    MemoryPrefs prefs;
    Rig rig(prefs);
    Buyer buyer(prefs);
    rig.sandbox.purchases().initialize(buyer, kProducts);
    rig.frames(31);
    buyer.buy("1000coins");
    rig.frames(31);
    ASSERT_TRUE(rig.showing("sandboxCheckout"));
    // A press takes three frames: two held and one released, so that the next press counts as a
    // new one.
    auto press = [&] {
        rig.scene.setCancelHeld(true);
        rig.frames(2);  // held over two frames still counts once
        rig.scene.setCancelHeld(false);
        rig.frames(1);
    };
    press();
    EXPECT_FALSE(rig.showing("sandboxCheckout"));
    rig.frames(10);
    // Dismissing the checkout with the back key is reported just as its cancel button is.
    EXPECT_EQ(buyer.events, std::vector<std::string>{"failed:1000coins:UserCancelled"});

    VideoLog l;
    rig.sandbox.videoAds().initialize("4100204", false, l);
    rig.frames(30);
    rig.sandbox.videoAds().load("rewardedVideo", l);
    rig.frames(90);
    rig.sandbox.videoAds().show("rewardedVideo", l);
    // Only three frames into the video, well short of the 150 after which it may be skipped, so
    // the key must do nothing. After 150 more the same press skips it.
    press();
    EXPECT_TRUE(rig.showing("sandboxAdvert")) << "not before the video may be skipped";
    rig.frames(150);
    press();
    EXPECT_FALSE(rig.showing("sandboxAdvert"));
    EXPECT_EQ(l.lines.back(), "skipped rewardedVideo");
}

TEST(SandboxReview, RequestThenLaunchOrFail) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        MemoryPrefs prefs;
        Rig rig(prefs, {.reviewFails = fails});
        std::optional<ReviewTicket> ticket;
        std::string error = "<none>";
        rig.sandbox.review().requestReviewFlow([&](std::optional<ReviewTicket> t, const std::string& e) {
            ticket = t;
            error = e;
        });
        rig.frames(30);
        EXPECT_EQ(ticket.has_value(), !fails);
        EXPECT_EQ(error.empty(), !fails);
        // Without a ticket there is nothing to launch, so the failing case ends here.
        if (fails) continue;
        std::string launched = "<none>";
        rig.sandbox.review().launchReviewFlow(*ticket, [&](const std::string& e) { launched = e; });
        rig.frames(30);
        ASSERT_TRUE(rig.showing("sandboxReview"));
        rig.click("btnReviewSubmit");
        rig.frames(1);
        EXPECT_EQ(launched, "");
        EXPECT_FALSE(rig.showing("sandboxReview"));
    }
}

// The service names its keys itself (it lies below the key list); the list must name the same ones.
static_assert(SandboxPurchases::kPendingKey == prefkeys::kSandboxPurchasesPending);
// A mismatch stops the build. The count key is also the one the kill test reads back from the
// store.
static_assert(SandboxPurchases::kCountKey == prefkeys::kSandboxPurchasesCount);

}  // namespace
}  // namespace chipstack
