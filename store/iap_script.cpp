/*
 * Runs the chip store screen, which sells packs through a purchase service and gives chips for
 * rewarded videos from two advert networks. Start-up picks the edition's product prefix and advert
 * IDs, registers the store with the services, starts loading adverts and then hides the store. A
 * pack button leads through BuyProductID to processPurchase or onPurchaseFailed, which write their
 * result into the alert panel already open. A video request is settled by a random draw against
 * app().adRatio, and both networks' rewards go through creditVideo. Service callbacks can come
 * late, so those that touch the store test a weak pointer to alive_, and onDestroy detaches the
 * store as listener.
 */
#include "store/iap_script.h"

#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "store/ads_check.h"
#include "store/editions.h"

namespace chipstack {

void IAPScript::onAttached() {
    // The balance label is optional: if it is missing, txtBalance is left unset and showBalance
    // does nothing. The nodes below are fetched through the need functions and used later without
    // null checks.
    if (Node* label = node().findPath("balancePanel/txtBalance"); label && label->label) txtBalance = label;
    btn1000 = &needButton("btn1000");
    btn2200 = &needButton("btn2200");
    btn5600 = &needButton("btn5600");
    btn12000 = &needButton("btn12000");
    btn25000 = &needButton("btn25000");
    btn50000 = &needButton("btn50000");
    btn100000 = &needButton("btn100000");
    btn300000 = &needButton("btn300000");
    btnBack = &needButton("btnBack");
    btnFreeChip = &needButton("btnFreeChip");
    alert = &need("alert");
    txtAlert = &needLabel("alert/txtAlert");
    txtAlertDetail = &needLabel("alert/txtAlertDetail");
    rewardAlert = &need("rewardAlert");
    txtRewardAlert = &needLabel("rewardAlert/txtRewardAlert");
}

// Copies the table into gameInfoDic and selects the row whose identifier equals the app's. The
// array order matters, since the lines below read index 0 as the product prefix, 1 as the video ID
// and 2 as the rewarded unit. With an unknown identifier gameInfo and the three IDs are left as
// they were.
void IAPScript::buildEditionTable() {
    for (const EditionRow& row : editionTable())
        gameInfoDic.emplace(
            std::string(row.identifier),
            std::array<std::string, 4>{std::string(row.iapPrefix), std::string(row.videoAdsId),
                                       std::string(row.rewardedAdUnitId), std::string(row.adAppId)});
    auto it = gameInfoDic.find(app().identifier());
    if (it == gameInfoDic.end()) return;
    gameInfo = &it->second;
    iapName = (*gameInfo)[0];
    videoAdsId = (*gameInfo)[1];
    rewardedAdUnitId = (*gameInfo)[2];
}

// The edition is looked up first because startServices uses its IDs for products and adverts.
// Without a System start-up goes on at once; otherwise it waits for the services' callback and
// goes on even if that reports failure.
void IAPScript::onCreate() {
    buildEditionTable();
    System* system = app().system();
    if (!system) {
        startServices();
        return;
    }
    system->setSleepTimeout(-1);
    std::weak_ptr<bool> alive = alive_;
    system->initializeServices("production", [this, alive](bool ok) {
        if (alive.expired()) return;
        if (!ok) app().log().warn("platform services failed to initialise; carrying on");
        startServices();
    });
}

// Each service may be absent and is then passed over. An exception skips the remaining steps and
// is logged here; what was already started stays started, and isStart is not set.
void IAPScript::startServices() {
    try {
        InitializePurchasing();
        const PlatformServices& services = app().platform();
        if (VideoAdService* video = services.videoAds;
            video && !video->isInitialized() && video->isSupported())
            video->initialize(videoAdsId, false, *this);
        if (PrimaryAdNetwork* primary = services.primaryAds) {
            // This is set before the first load because the advert handlers change labels, panels
            // and focus.
            primary->setRaiseAdEventsOnMainThread(true);
            primary->initialize([] {});
        }
        LoadRewardedAd();

        auto checkNode = makeNode("adsCheck");
        // The pointer is taken before the node is moved into the scene, which owns it from then
        // on. AdsCheck also gets alive_, so it can tell when its raw pointer to the store is no
        // longer valid.
        adsCheck = &checkNode->setController<AdsCheck>(*this, alive_);
        app().scene().addScreen(std::move(checkNode));

        node().setActive(false);
        node().sortingOrder = 3;
        if (System* system = app().system()) system->setTargetFrameRate(60);
        // Set last, so that onShown starts no advert loading before start-up has gone through.
        isStart = true;
    } catch (const std::exception& e) {
        app().log().error(std::string("store start-up stopped: ") + e.what());
    }
}

void IAPScript::onTick() {
    // The back key closes the store's own panel first, then leaves; a sandbox panel over the store
    // (checkout, advert, review) takes the key itself.
    const bool pressed = takeCancelPress();
    // The press has already been taken above, so one made while a sandbox panel is open does not
    // reach the store's own buttons.
    const bool sandboxOpen = app().scene().find("sandboxCheckout") || app().scene().find("sandboxAdvert") ||
                             app().scene().find("sandboxReview");
    if (pressed && !sandboxOpen) {
        // The alert is tested before the reward prompt, so with both open one press closes the
        // alert and the next closes the prompt.
        if (alert->activeSelf())
            onBtnOK();
        else if (rewardAlert->activeSelf())
            onBtnRewardCancel();
        else
            onBtnBack();
        return;
    }
    showBalance();
}

void IAPScript::showBalance() {
    if (!txtBalance) return;
    const std::string shown = std::to_string(balance::read(app().prefs()));
    // The label is written only when the text differs, since this runs on nearly every tick.
    if (txtBalance->label->text != shown) txtBalance->label->text = shown;
}

void IAPScript::onShown() {
    // Running a tick here brings the balance up to date at once instead of on the next frame.
    onTick();
    // Arriving in the store puts the key focus on the first pack (the screen left behind is hidden next).
    const Node* top = app().scene().selected();
    while (top && top->parent()) top = top->parent();
    // The loop above climbs to the root of the selected node. If that root is another screen, or
    // nothing is selected, the focus moves; a selection already inside the store is kept.
    if (top != &node()) app().scene().selectByName("btn1000");
    if (!isStart) return;
    if (!primaryReady()) LoadRewardedAd();
    loadVideoAds();
}

// Releases the held advert and detaches the store from both services it was registered with, so
// they do not keep a listener that is gone.
void IAPScript::onDestroy() {
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd.reset();
    const PlatformServices& services = app().platform();
    if (services.purchases) services.purchases->detach(*this);
    if (services.videoAds) services.videoAds->detach(*this);
}

// ---- purchases ----

void IAPScript::InitializePurchasing() {
    // onInitialized sets both pointers together, so once it has run a repeated call does nothing.
    if (storeController && extensionProvider) return;
    PurchaseService* purchases = app().platform().purchases;
    if (!purchases) {
        app().log().warn("no purchase service on this platform");
        return;
    }
    std::vector<ProductDefinition> products;
    // A product ID is the edition's prefix followed by the pack's suffix. onPack and
    // processPurchase build it the same way, so the three must change together.
    for (const Pack& p : kPacks) products.push_back({iapName + std::string(p.suffix), true});
    purchases->initialize(*this, std::move(products));
}

void IAPScript::onInitialized(PurchaseController& controller, PurchaseExtensions& extensions) {
    storeController = &controller;
    extensionProvider = &extensions;
    app().log().info("OnInitialized: PASS");
}

void IAPScript::onInitializeFailed(InitializationFailureReason reason) {
    app().log().info("OnInitializeFailed InitializationFailureReason:" +
                     std::string(initializationFailureName(reason)));
}

void IAPScript::onInitializeFailed(InitializationFailureReason, const std::string&) {}

// The index goes into kPacks unchecked, so the caller must pass a valid one. Presses are ignored
// while an alert is open, which keeps a second purchase from starting behind the first one's
// message.
void IAPScript::onPack(std::size_t index) {
    if (app().scene().cancelHeld() || alert->activeInHierarchy()) return;
    BuyProductID(iapName + std::string(kPacks[index].suffix));
}

void IAPScript::BuyProductID(const std::string& productId) {
    if (!storeController || !extensionProvider) {
        app().log().info("BuyProductID FAIL. Not initialized.");
        showMessage(kPurchaseFail);
        return;
    }
    // A credit that cannot be saved would stay unconsumed; no new purchase starts until saves work again.
    if (app().prefs().saveFailing()) {
        showMessage("Your chips cannot be saved yet. Please wait.");
        return;
    }
    // The panel is opened before the purchase begins because processPurchase and onPurchaseFailed
    // only replace its text. Were it opened afterwards, a result arriving during initiatePurchase
    // would be overwritten.
    showMessage("Connecting to server...");
    const Product* product = storeController->productWithId(productId);
    if (product && product->availableToPurchase) {
        app().log().info("Purchasing product asychronously: '" + product->id + "'");
        storeController->initiatePurchase(*product);
    } else {
        txtAlert->label->text = kPurchaseFail;
        app().log().info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
}

// Finds the pack by comparing full product IDs, credits its coins and then reports success. An ID
// that matches no pack credits nothing and is only logged.
bool IAPScript::processPurchase(const Product& product, const std::string&) {
    app().log().info("ProcessPurchase: PASS. Product: '" + product.id + "'");
    bool known = false;
    for (const Pack& p : kPacks) {
        if (product.id == iapName + std::string(p.suffix)) {
            creditChips(p.coins, "pack " + product.id);
            txtAlert->label->text = "Purchase Success.";
            known = true;
            break;
        }
    }
    if (!known) app().log().info("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
    return true;  // consumed at once: nothing stays pending
}

void IAPScript::onPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    app().log().info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                     "', PurchaseFailureReason: " + std::string(purchaseFailureName(reason)));
    txtAlert->label->text = kPurchaseFail;
    // A line below the failure says what became of the checkout, where the player's own answer decided it.
    txtAlertDetail->label->text =
        reason == PurchaseFailureReason::UserCancelled     ? "Checkout cancelled. Nothing was charged."
        : reason == PurchaseFailureReason::PaymentDeclined ? "The payment was declined. Nothing was charged."
                                                           : "";
}

// Restoring needs an initialised store and one of the two platform names below. Without a System
// the name is "Unknown", so the call ends in the log line for unsupported platforms.
void IAPScript::RestorePurchases() {
    if (!storeController || !extensionProvider) {
        app().log().info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string platform = app().system() ? app().system()->platformName() : "Unknown";
    if (platform == "IPhonePlayer" || platform == "OSXPlayer") {
        app().log().info("RestorePurchases started ...");
        std::weak_ptr<bool> alive = alive_;
        extensionProvider->restoreTransactions([this, alive](bool result) {
            if (alive.expired()) return;
            app().log().info(std::string("RestorePurchases continuing: ") + (result ? "true" : "false") +
                             ". If no further messages, no purchases available to restore.");
        });
        return;
    }
    app().log().info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
}

// ---- rewarded videos ----

void IAPScript::LoadRewardedAd() {
    app().log().info("====> Called LoadRewardedAd");
    if (isLoadRewardedAd) return;
    if (rewardedAd) {
        if (rewardedAd->canShowAd()) return;
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    PrimaryAdNetwork* primary = app().platform().primaryAds;
    if (!primary) return;
    app().log().info("====> Do LoadRewardedAd");
    AdRequest request;
    request.keywords.push_back("rewarded");
    // Set before the request, because the callback clears it and could run before loadRewarded
    // returns.
    isLoadRewardedAd = true;
    std::weak_ptr<bool> alive = alive_;
    primary->loadRewarded(rewardedAdUnitId, request,
                          [this, alive](std::shared_ptr<RewardedAdvert> ad, std::optional<AdError> error) {
                              if (alive.expired()) {
                                  // An advert that arrives after the store is gone has no owner to
                                  // release it, so it is destroyed here.
                                  if (ad) ad->destroy();
                                  return;
                              }
                              // Cleared before the result is examined, since LoadRewardedAd
                              // returns at once while the flag is set.
                              isLoadRewardedAd = false;
                              if (!ad || error) {
                                  app().log().error("Rewarded ad failed to load an ad with error : " +
                                                    (error ? error->message : std::string("no advert")));
                                  LoadRewardedAd();
                                  return;
                              }
                              app().log().info("Rewarded ad loaded with response : " + ad->responseInfo());
                              rewardedAd = ad;
                              RegisterEventHandlers(*ad);
                              RegisterReloadHandler(*ad);
                          });
}

// These handlers only log. They test alive first because an advert being shown has left
// rewardedAd, so onDestroy does not destroy it and its events can come after the store is gone.
void IAPScript::RegisterEventHandlers(RewardedAdvert& ad) {
    app().log().info("RegisterEventHandlers");
    Log& log = app().log();
    std::weak_ptr<bool> alive = alive_;
    auto say = [&log, alive](LogLevel level, std::string text) {
        if (!alive.expired()) log.write(level, text);
    };
    ad.onAdPaid.add([say](AdValue v) {
        say(LogLevel::Info, "Rewarded ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    });
    ad.onAdImpressionRecorded.add([say] { say(LogLevel::Info, "Rewarded ad recorded an impression."); });
    ad.onAdClicked.add([say] { say(LogLevel::Info, "Rewarded ad was clicked."); });
    ad.onAdFullScreenContentOpened.add(
        [say] { say(LogLevel::Info, "Rewarded ad full screen content opened."); });
    ad.onAdFullScreenContentClosed.add(
        [say] { say(LogLevel::Info, "Rewarded ad full screen content closed."); });
    ad.onAdFullScreenContentFailed.add([say](const AdError& e) {
        say(LogLevel::Error, "Rewarded ad failed to open full screen content with error : " + e.message);
    });
}

// Closing only logs, since ShowRewardedVideo asked for the next advert before showing this one. A
// failed show tells the player and calls LoadRewardedAd, which does nothing if that next advert is
// loading or ready.
void IAPScript::RegisterReloadHandler(RewardedAdvert& ad) {
    std::weak_ptr<bool> alive = alive_;
    ad.onAdFullScreenContentClosed.add([this, alive] {
        if (!alive.expired()) app().log().info("Rewarded Ad full screen content closed.");
    });
    ad.onAdFullScreenContentFailed.add([this, alive](const AdError& e) {
        if (alive.expired()) return;
        app().log().error("Rewarded ad failed to open full screen content with error : " + e.message);
        showMessage(kCouldNotPlay);
        LoadRewardedAd();
    });
}

// The result comes back through onAdLoaded or onAdFailedToLoad. Before the service is initialised
// this does nothing, and onInitializationComplete makes the call again.
void IAPScript::loadVideoAds() {
    VideoAdService* video = app().platform().videoAds;
    if (video && video->isInitialized()) video->load(std::string(kPlacement), *this);
}

void IAPScript::ShowRewardedVideo() {
    if (primaryReady()) {
        const double r = app().random().fraction();
        // With a ratio of 0.3, a draw of 0.25 shows the primary advert and a draw of 0.6 goes on
        // to the video service. The draw is made only when a primary advert is ready.
        if (r <= app().adRatio) {
            // The advert is moved out first so that rewardedAd is empty; otherwise LoadRewardedAd
            // would find a showable advert and not fetch the next one.
            std::shared_ptr<RewardedAdvert> ad = std::move(rewardedAd);
            rewardedAd.reset();
            LoadRewardedAd();
            std::weak_ptr<bool> alive = alive_;
            ad->show([this, alive](const AdReward&) {
                if (!alive.expired()) creditVideo();
            });
            return;
        }
    }
    LoadRewardedAd();
    VideoAdService* video = app().platform().videoAds;
    if (isVideoAdLoaded && video) {
        // Cleared before showing because a loaded video serves one show; onAdLoaded sets it again
        // after the next load.
        isVideoAdLoaded = false;
        video->show(std::string(kPlacement), *this);
    } else {
        showMessage(kNotReady);
    }
    loadVideoAds();
}

// Both networks end here: the primary through its show callback, the video service through
// onShowComplete.
void IAPScript::creditVideo() {
    creditChips(kVideoReward, "video");
    showMessage(kEarned);
}

void IAPScript::onInitializationComplete() {
    loadVideoAds();
}
void IAPScript::onInitializationFailed(VideoAdError, const std::string&) {}
void IAPScript::onAdLoaded(const std::string&) {
    isVideoAdLoaded = true;
}
// This can happen while the store is hidden; the alert is then set active but the focus stays
// where it is.
void IAPScript::onAdFailedToLoad(const std::string&, VideoAdError, const std::string&) {
    showMessage(kNotReady);
}
void IAPScript::onShowFailure(const std::string&, VideoAdError, const std::string&) {}
void IAPScript::onShowStart(const std::string&) {}
void IAPScript::onShowClick(const std::string&) {}

void IAPScript::onShowComplete(const std::string&, ShowCompletionState) {
    creditVideo();
    loadVideoAds();
}

void IAPScript::onBtnFreeChip() {
    // The 300 is plain text, separate from the kVideoReward that creditVideo pays, so a change to
    // one needs the other.
    txtRewardAlert->label->text = "Do you want to watch Rewarded Video to get 300 chips?";
    rewardAlert->setActive(true);
    if (node().activeInHierarchy()) app().scene().selectByName("btnRewardOK");
}

void IAPScript::onBtnRewardOK() {
    // The prompt is closed first because ShowRewardedVideo may open the alert and move the focus
    // to its button.
    rewardAlert->setActive(false);
    ShowRewardedVideo();
}

void IAPScript::onBtnRewardCancel() {
    rewardAlert->setActive(false);
}

// ---- panel and leaving ----

void IAPScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
    // Cleared so that a line such as "Nothing was charged." does not stay under an unrelated
    // message.
    txtAlertDetail->label->text.clear();
    alert->setActive(true);
    // A message raised by a background load while the store is hidden must not take another screen's focus.
    if (node().activeInHierarchy()) app().scene().selectByName("btnOK");
}

void IAPScript::onBtnOK() {
    alert->setActive(false);
}

void IAPScript::onBtnBack() {
    // The screen to return to is shown before the store is hidden; with no backCanvas the store is
    // just hidden.
    if (backCanvas) backCanvas->setActive(true);
    node().setActive(false);
}

// ---- ad check ----

void AdsCheck::onFrame() {
    // Counts from 0, so the 1802nd call sees taken == 1801, passes the test and starts the count
    // again. At 60 frames a second that is about every 30 seconds.
    const int taken = gameCount++;
    if (taken < kPeriodFrames - 1) return;
    gameCount = 0;
    // iap is a raw pointer, so the weak pointer must be tested before it is used.
    if (storeAlive_.expired() || !iap) return;
    // While the store is visible the check is skipped, and the next one comes a full period later.
    if (!iap->node().activeInHierarchy() && !iap->primaryReady()) iap->LoadRewardedAd();
}

}  // namespace chipstack
