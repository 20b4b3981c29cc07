#pragma once

// The store screen: eight coin packs through the platform's purchase service and free chips for rewarded
// videos from two advert services. Created once by the lobby; its start-up reads the edition table, sets
// the device to never sleep, waits for the platform's services, starts purchases and adverts, makes the
// ad-check node, then hides itself (drawing order 3, 60 frames a second) and lives for the whole run.
// Any screen opens it by setting backCanvas and showing it; Back shows backCanvas again.
//
// Purchases: not ready -> ready when the service reports it (a failed start leaves it not ready). A pack
// press shows "Connecting to server..." and the outcome replaces the text in the still-open panel.
// Primary advert: none -> loading -> held -> taken for showing (forgotten, a new load starts), or
// destroyed once it cannot be shown. Secondary video: not loaded -> loaded -> shown -> loading again.
// Every service callback arrives on the main thread.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/screen_script.h"
#include "core/store_screen.h"
#include "platform/adverts.h"
#include "platform/purchases.h"

namespace chipstack {

class AdsCheck;

class IAPScript : public ScreenScript, public StoreScreen, PurchaseListener, VideoAdListener {
public:
    explicit IAPScript(App& app) : ScreenScript(app) {}

    // One coin pack: its product-ID suffix and chips, in table order (the order of the btn1000... buttons).
    struct Pack {
        std::string_view suffix;
        int coins;
    };
    static constexpr std::array<Pack, 8> kPacks{{{"1000coins", 1000},
                                                 {"2200coins", 2200},
                                                 {"5600coins", 5600},
                                                 {"12000coins", 12000},
                                                 {"25000coins", 25000},
                                                 {"50000coins", 50000},
                                                 {"100000coins", 100000},
                                                 {"300000coins", 300000}}};
    static constexpr int kVideoReward = 300;
    static constexpr std::string_view kPlacement = "rewardedVideo";
    static constexpr std::string_view kNotReady =
        "Rewarded video is not ready at the moment! Please try again later!";
    static constexpr std::string_view kEarned = "You earned 300 chips reward!";
    static constexpr std::string_view kPurchaseFail = "Purchase Fail, please try again later.";
    // An advert that was ready but could not open: said at once, since no video follows.
    static constexpr std::string_view kCouldNotPlay = "The video could not be played. No chips were taken.";

    Node* btn1000 = nullptr;
    Node* btn2200 = nullptr;
    Node* btn5600 = nullptr;
    Node* btn12000 = nullptr;
    Node* btn25000 = nullptr;
    Node* btn50000 = nullptr;
    Node* btn100000 = nullptr;
    Node* btn300000 = nullptr;
    Node* btnBack = nullptr;
    Node* btnFreeChip = nullptr;
    Node* alert = nullptr;
    Node* txtAlert = nullptr;
    Node* txtAlertDetail = nullptr;  // a line below the message: what became of a failed checkout
    Node* rewardAlert = nullptr;
    Node* txtRewardAlert = nullptr;
    bool isStart = false;
    AdsCheck* adsCheck = nullptr;

    std::map<std::string, std::array<std::string, 4>> gameInfoDic;
    const std::array<std::string, 4>* gameInfo = nullptr;
    std::string iapName;
    std::string videoAdsId;
    std::string rewardedAdUnitId;

    // The purchase service's handles, empty until it reports that it is ready.
    PurchaseController* storeController = nullptr;
    PurchaseExtensions* extensionProvider = nullptr;

    std::shared_ptr<RewardedAdvert> rewardedAd;
    bool isLoadRewardedAd = false;
    bool isVideoAdLoaded = false;

    void onAttached() override;
    void onCreate() override;
    void onShown() override;
    // Keeps the balance label true to the stored balance while the store is open (packs, videos and
    // rewards credit it).
    void onTick() override;
    void onChipsCredited(std::int64_t) override { showBalance(); }
    Node* txtBalance = nullptr;
    void onDestroy() override;

    void onBtn1000() { onPack(0); }
    void onBtn2200() { onPack(1); }
    void onBtn5600() { onPack(2); }
    void onBtn12000() { onPack(3); }
    void onBtn25000() { onPack(4); }
    void onBtn50000() { onPack(5); }
    void onBtn100000() { onPack(6); }
    void onBtn300000() { onPack(7); }
    void onBtnBack();
    void onBtnOK();
    void onBtnFreeChip();
    void onBtnRewardOK();
    void onBtnRewardCancel();

    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    void ShowRewardedVideo() override;
    void LoadRewardedAd();
    void RegisterEventHandlers(RewardedAdvert& ad);
    void RegisterReloadHandler(RewardedAdvert& ad);
    void loadVideoAds();

    // The held primary advert can be shown.
    bool primaryReady() const { return rewardedAd && rewardedAd->canShowAd(); }

protected:
    std::string_view screenName() const override { return "store"; }

private:
    void buildEditionTable();
    void startServices();
    void onPack(std::size_t index);
    void showMessage(std::string_view text);
    void creditVideo();
    void showBalance();

    // Purchase service listener.
    void onInitialized(PurchaseController& controller, PurchaseExtensions& extensions) override;
    void onInitializeFailed(InitializationFailureReason reason) override;
    void onInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    bool processPurchase(const Product& product, const std::string& transactionId) override;
    void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    // Secondary advert service listener.
    void onInitializationComplete() override;
    void onInitializationFailed(VideoAdError error, const std::string& message) override;
    void onAdLoaded(const std::string& placement) override;
    void onAdFailedToLoad(const std::string& placement, VideoAdError error,
                          const std::string& message) override;
    void onShowFailure(const std::string& placement, VideoAdError error, const std::string& message) override;
    void onShowStart(const std::string& placement) override;
    void onShowClick(const std::string& placement) override;
    void onShowComplete(const std::string& placement, ShowCompletionState state) override;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace chipstack
