#include "store/iap_script.h"

#include "core/app.h"
#include "store/editions.h"

namespace chipstack {

void IAPScript::onAttached() {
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
    rewardAlert = &need("rewardAlert");
    txtRewardAlert = &needLabel("rewardAlert/txtRewardAlert");
}

void IAPScript::buildEditionTable() {
    for (const EditionRow& row : editionTable())
        gameInfoDic.emplace(std::string(row.identifier),
                            std::array<std::string, 4>{std::string(row.iapPrefix), std::string(row.videoAdsId),
                                                       std::string(row.rewardedAdUnitId), std::string(row.adAppId)});
    auto it = gameInfoDic.find(app().identifier());
    if (it == gameInfoDic.end()) return;
    gameInfo = &it->second;
    iapName = (*gameInfo)[0];
    videoAdsId = (*gameInfo)[1];
    rewardedAdUnitId = (*gameInfo)[2];
}

void IAPScript::onCreate() {
    buildEditionTable();
    System* system = app().system();
    if (!system) {
        finishStartUp();
        return;
    }
    system->setSleepTimeout(-1);
    std::weak_ptr<bool> alive = alive_;
    system->initializeServices("production", [this, alive](bool ok) {
        if (alive.expired()) return;
        if (!ok) app().log().warn("platform services failed to initialise; carrying on");
        finishStartUp();
    });
}

void IAPScript::finishStartUp() {
    node().setActive(false);
    node().sortingOrder = 3;
    if (System* system = app().system()) system->setTargetFrameRate(60);
    isStart = true;
}

void IAPScript::onPack(std::string_view suffix) {
    if (app().scene().cancelHeld() || alert->activeInHierarchy()) return;
    BuyProductID(iapName + std::string(suffix));
}

void IAPScript::BuyProductID(const std::string& productId) {
    (void)productId;
    if (!purchasingReady()) {
        app().log().info("BuyProductID FAIL. Not initialized.");
        showMessage("Purchase Fail, please try again later.");
        return;
    }
}

void IAPScript::ShowRewardedVideo() { showMessage("Rewarded video is not ready at the moment! Please try again later!"); }

void IAPScript::onBtnFreeChip() { ShowRewardedVideo(); }

void IAPScript::showMessage(const std::string& text) {
    txtAlert->label->text = text;
    alert->setActive(true);
    app().scene().selectByName("btnOK");
}

void IAPScript::onBtnOK() { alert->setActive(false); }

void IAPScript::onBtnBack() {
    if (backCanvas) backCanvas->setActive(true);
    node().setActive(false);
}

}  // namespace chipstack
