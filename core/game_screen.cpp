#include "core/game_screen.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/app.h"
#include "core/balance.h"
#include "platform/text.h"

namespace chipstack {

int countUpStep(int shown, int stored) {
    const std::int64_t diff = static_cast<std::int64_t>(stored) - shown;
    if (diff == 0) return shown;
    // A label above the stored value (the store changed under it) comes down the same way.
    const std::int64_t step = diff >= 20 || diff <= -20 ? diff / 20 : (diff > 0 ? 1 : -1);
    return static_cast<int>(shown + step);
}

GameScreenScript::GameScreenScript(App& app, int countUpSoundPeriod)
    : ScreenScript(app), countUpSoundPeriod_(countUpSoundPeriod) {
    if (countUpSoundPeriod <= 0)
        throw std::logic_error("GameScreenScript: the count-up sound period must be positive");
}

int GameScreenScript::storedBalance() const {
    return balance::read(app().prefs());
}

bool GameScreenScript::stakesAllowed() const {
    return !app().prefs().saveFailing();
}

void GameScreenScript::onAttached() {
    txtBalance = &needLabel("txtBalance");
    btnHome = &needButton("btnHome");
    btnInfo = &needButton("btnInfo");
    btnShop = &needButton("btnShop");
    info = &needButton("info");
    if (!info->image)
        throw std::logic_error(std::string(screenName()) + ": the rules panel 'info' needs an image");
    alert = &need("alert");
    needButton("alert/btnOK");
    needButton("alert/btnCancel");
    btnSpeed = info->findPath("btnSpeed");
    if (Node* q = node().findPath("leaveQuestion")) {
        leaveQuestion = q;
        needButton("leaveQuestion/btnStay");
        needButton("leaveQuestion/btnLeave");
    }
    bindScreen();
}

void GameScreenScript::onCreate() {
    balance::ensureExists(app().prefs(), app().log());
    soundClip = &node().addChild("soundClip");
    soundClip->sounds.push_back(SoundSource{"sound/place_chips", false});
    soundClip->sounds.push_back(SoundSource{"sound/win", false});
    createScreen();
}

void GameScreenScript::onTick() {
    // The back key acts once per press (a tap shorter than a tick counts too); holding it does not close
    // one panel after another.
    if (takeCancelPress() && backCanvas) {
        onBackPressed();
        if (node().destroyed()) return;
    }
    // At a higher game speed the screen takes several steps a tick: the same steps in the same order.
    for (int step = 0; step < app().gameSpeed(); ++step) {
        if (leaveQuestion && leaveQuestion->activeSelf()) return;  // the round waits for the answer
        tickScreen();
        if (node().destroyed() || !node().activeSelf()) return;
    }
}

void GameScreenScript::onBackPressed() {
    if (leaveQuestion && leaveQuestion->activeSelf()) {
        onLeaveStay();
    } else if (alert->activeSelf()) {
        onNoCoinAlertClose();
    } else if (info->activeSelf()) {
        onInfo();
        // Closed by the key, the panel hands the keys back to the game: Enter deals, as the panel says.
        if (Node* deal = node().findDescendant("btnDeal"); deal && Scene::isClickable(*deal))
            app().scene().select(deal);
    } else {
        requestLeave();
    }
}

void GameScreenScript::requestLeave() {
    if (leaveQuestion && roundAtStake()) {
        focusBeforeLeave_ = app().scene().selected();
        leaveQuestion->setActive(true);
        focus("btnStay");
        return;
    }
    onBtnHome();
}

void GameScreenScript::onLeaveStay() {
    leaveQuestion->setActive(false);
    // Back to the control that had the focus, if it still takes a click (the node is found by address
    // among the live ones, so one destroyed meanwhile is never touched); else to Deal, unless a running
    // round has locked it: a locked control must not look focused.
    const Node* before = std::exchange(focusBeforeLeave_, nullptr);
    Scene& scene = app().scene();
    Node* back = before ? scene.findIf([before](const Node& n) { return &n == before; }) : nullptr;
    if (!back || !Scene::isClickable(*back)) back = scene.find("btnDeal");
    scene.select(back && Scene::isClickable(*back) ? back : nullptr);
}

void GameScreenScript::onLeaveConfirm() {
    leaveQuestion->setActive(false);
    onBtnHome();
}

void GameScreenScript::onNoCoinAlertClose() {
    alert->setActive(false);
    // The focus was on the alert's buttons; give it back to the screen's main control.
    const Node* selected = app().scene().selected();
    if (!selected || !Scene::isClickable(*selected)) focus("btnDeal");
}

void GameScreenScript::onBtnHome() {
    if (backCanvas) backCanvas->setActive(true);
    app().scene().destroy(&node());
}

void GameScreenScript::onBtnInfo() {
    info->setActive(true);
    info->image->enabled = true;
    showSpeed();
}

void GameScreenScript::showSpeed() {
    if (!btnSpeed) return;
    if (Node* caption = btnSpeed->findPath("txt"); caption && caption->label)
        caption->label->text = speedCaption(app().gameSpeed());
}

std::string GameScreenScript::speedCaption(int speed) {
    return speed == 4 ? "SPEED: TURBO 4x" : speed == 2 ? "SPEED: FAST 2x" : "SPEED: NORMAL";
}

void GameScreenScript::onSpeedCycle() {
    const int speed = app().gameSpeed();
    app().setGameSpeed(speed == 1 ? 2 : speed == 2 ? 4 : 1);
    showSpeed();
}

void GameScreenScript::onInfo() {
    info->setActive(false);
    info->image->enabled = false;
    focus("btnInfo");
}

void GameScreenScript::onShop() {
    if (!iap) return;  // a screen opened on its own (tests) has no store to go to
    node().setActive(false);
    openStore();
}

void GameScreenScript::onNoCoinAlertOK() {
    alert->setActive(false);
    onShop();
    showRewardedVideo();
}

void GameScreenScript::onNoCoinAlertCancel() {
    alert->setActive(false);
    onShop();
}

void GameScreenScript::onChipsCredited(std::int64_t amount) {
    const std::string& text = txtBalance->label->text;
    std::int64_t shown = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shown);
    const bool readable = !text.empty() && ec == std::errc{} && end == text.data() + text.size();
    txtBalance->label->text = std::to_string(readable ? shown + amount : storedBalance());
}

bool GameScreenScript::countUpBalance(int gameCount) {
    const std::string& text = txtBalance->label->text;
    const int stored = storedBalance();
    int shown = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shown);
    const bool readable = ec == std::errc{} && end == text.data() + text.size();
    if (readable && shown == stored) return false;
    const int next = readable ? countUpStep(shown, stored) : stored;
    txtBalance->label->text = std::to_string(next);
    if (gameCount % countUpSoundPeriod_ == 0) playChipSound();
    return next != stored;
}

void GameScreenScript::showNoChipsAlert() {
    layOutAlert(false);
    if (Node* text = alert->findPath("txtMessage"); text && text->label)
        text->label->text = std::string(kNoChipsText);
    alert->setActive(true);
    focus(alertDefault_);
}

void GameScreenScript::showLowerBetAlert(std::int64_t asked, std::int64_t lowered) {
    Node* lower = alert->findPath("btnLower");
    if (!lower || lowered <= 0 || lowered >= asked) {
        showNoChipsAlert();
        return;
    }
    layOutAlert(true);
    if (Node* text = alert->findPath("txtMessage"); text && text->label)
        text->label->text =
            concat("This bet needs ", asked, " chips; you have ", storedBalance(), ".\nLower the bet to ",
                   lowered, ", watch a video for free chips, or visit the shop.");
    alert->setActive(true);
    focus(alertDefault_);
}

void GameScreenScript::layOutAlert(bool withLower) {
    // Two buttons share the row, or three with "Lower the bet" first.
    Node* lower = alert->findPath("btnLower");
    if (lower) lower->setActive(withLower);
    const bool three = lower && withLower;
    alert->findPath("btnOK")->position.x = three ? 0.0f : -kAlertButtonGap / 2;
    alert->findPath("btnCancel")->position.x = three ? kAlertButtonGap : kAlertButtonGap / 2;
    if (three) lower->position.x = -kAlertButtonGap;
    alertDefault_ = three ? "btnLower" : "btnCancel";
}

void GameScreenScript::onNoCoinAlertLower() {
    alert->setActive(false);
    lowerBet();
    focus("btnDeal");
}

void GameScreenScript::keepFocusOnOpenPanel() {
    if (info->activeInHierarchy()) focus("info");
    // The alert draws over the rules; its default lets the player play on and never starts an advert.
    if (alert->activeInHierarchy()) focus(alertDefault_);
}

void GameScreenScript::focus(std::string_view name) {
    app().scene().selectByName(name);
}

void GameScreenScript::setInteractable(std::initializer_list<Node*> buttons, bool on) {
    for (Node* b : buttons)
        if (b && b->button) b->button->interactable = on;
}

void GameScreenScript::playChipSound() {
    if (soundClip) soundClip->playSound("sound/place_chips");
}

void GameScreenScript::playWinSound() {
    if (soundClip) soundClip->playSound("sound/win");
}

}  // namespace chipstack
