#pragma once

// The store screen. Created once by the lobby; its start-up reads the edition table, sets the device to
// never sleep, waits for the platform's services, then hides itself (drawing order 3, 60 frames a second).
// Any screen opens it by setting backCanvas and showing it; Back shows backCanvas again.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/screen_script.h"
#include "core/store_screen.h"

namespace chipstack {

class IAPScript : public ScreenScript, public StoreScreen {
public:
    explicit IAPScript(App& app) : ScreenScript(app) {}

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
    Node* rewardAlert = nullptr;
    Node* txtRewardAlert = nullptr;
    bool isStart = false;

    std::map<std::string, std::array<std::string, 4>> gameInfoDic;
    const std::array<std::string, 4>* gameInfo = nullptr;
    std::string iapName;
    std::string videoAdsId;
    std::string rewardedAdUnitId;

    void onAttached() override;
    void onCreate() override;

    void onBtn1000() { onPack("1000coins"); }
    void onBtn2200() { onPack("2200coins"); }
    void onBtn5600() { onPack("5600coins"); }
    void onBtn12000() { onPack("12000coins"); }
    void onBtn25000() { onPack("25000coins"); }
    void onBtn50000() { onPack("50000coins"); }
    void onBtn100000() { onPack("100000coins"); }
    void onBtn300000() { onPack("300000coins"); }
    void onBtnBack();
    void onBtnOK();
    void onBtnFreeChip();

    void BuyProductID(const std::string& productId);
    void ShowRewardedVideo() override;

protected:
    std::string_view screenName() const override { return "store"; }

private:
    void buildEditionTable();
    void finishStartUp();
    void onPack(std::string_view suffix);
    void showMessage(const std::string& text);
    bool purchasingReady() const { return false; }  // no purchase service is wired in yet

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace chipstack
