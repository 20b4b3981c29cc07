#include "table/chip_table_script.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

#include "app/app.h"
#include "app/balance.h"
#include "table/chip_sprite.h"

namespace chipstack {

int countUpStep(int shown, int stored) {
    const std::int64_t diff = static_cast<std::int64_t>(stored) - shown;
    if (diff == 0) return shown;
    // A label above the stored value (the store changed under it) comes down the same way.
    const std::int64_t step = diff >= 20 || diff <= -20 ? diff / 20 : (diff > 0 ? 1 : -1);
    return static_cast<int>(shown + step);
}

ChipTableScript::ChipTableScript(App& app, ChipTableConfig config)
    : ScreenScript(app), config_(std::move(config)) {}

int ChipTableScript::storedBalance() const {
    return balance::read(app().prefs());
}

// --- Lifecycle -----------------------------------------------------------------------------------------

void ChipTableScript::onAttached() {
    for (int i = 0; i < kSelectorCount; ++i) {
        Node& chip = needButton("selectChip" + std::to_string(i));
        if (!chip.record<CustomData>())
            throw std::logic_error(std::string(screenName()) + ": selector chip '" + chip.name +
                                   "' needs a CustomData record carrying its value");
        selectChipList[static_cast<std::size_t>(i)] = &chip;
    }
    txtAlert = &needLabel("txtAlert");
    txtCurrentBet = &needLabel("txtCurrentBet");
    txtCurrentWin = &needLabel("txtCurrentWin");
    txtLastBet = &needLabel("txtLastBet");
    txtLastWin = &needLabel("txtLastWin");
    txtBalance = &needLabel("txtBalance");
    btnDeal = &needButton("btnDeal");
    btnRebet = &needButton("btnRebet");
    btnClear = &needButton("btnClear");
    btnHome = &needButton("btnHome");
    btnInfo = &needButton("btnInfo");
    btnShop = &needButton("btnShop");
    if (config_.hasUndo) btnUndo = &needButton("btnUndo");
    info = &needButton("info");
    if (!info->image)
        throw std::logic_error(std::string(screenName()) + ": the rules panel 'info' needs an image");
    alert = &need("alert");
    needButton("alert/btnOK");
    needButton("alert/btnCancel");
    bindGame();
    checkConfig();
}

void ChipTableScript::checkConfig() {
    const std::string where = std::string(screenName()) + ": chip table config: ";
    auto fail = [&](const std::string& what) { throw std::logic_error(where + what); };
    if (config_.chipParent.empty()) fail("chipParent is empty");
    chipParent = &need(config_.chipParent);
    if (config_.offsetX <= 0 || config_.offsetY <= 0) fail("random offsets must be positive");
    if (config_.countUpSoundPeriod <= 0) fail("countUpSoundPeriod must be positive");
    if (config_.paymentState <= STATE_BET) fail("paymentState must differ from STATE_BET and be above it");
    if (config_.chipMessage.empty()) fail("chipMessage is empty");
    std::set<int> types;
    for (const auto& [type, name] : config_.anchors) {
        if (!types.insert(type).second) fail("type ID " + std::to_string(type) + " has two anchors");
        need(name);
    }
    if (config_.autoBetType && !anchorFor(*config_.autoBetType))
        fail("the automatic bet's type ID " + std::to_string(*config_.autoBetType) + " has no anchor");
    if (!config_.focusAfterPick.empty()) need(config_.focusAfterPick);
    if (!config_.paymentTickFocus.empty()) need(config_.paymentTickFocus);
    previews_.clear();
    for (const auto& name : config_.previews) {
        Node& n = need(name);
        if (!n.image) fail("preview node '" + name + "' has no image");
        previews_.push_back(&n);
    }
    lockedButtons_.clear();
    for (const auto& name : config_.lockedButtons) lockedButtons_.push_back(&needButton(name));
}

void ChipTableScript::onShown() {
    focus("btnDeal");
    setCurrentBet();
}

void ChipTableScript::onCreate() {
    balance::ensureExists(app().prefs());
    soundClip = &node().addChild("soundClip");
    soundClip->sounds.push_back(SoundSource{"sound/place_chips", false});
    soundClip->sounds.push_back(SoundSource{"sound/win", false});
    createGame();
    setSelectChip(*selectChipList[0]);
    doBet();
    focus("btnDeal");
}

void ChipTableScript::onTick() {
    if (backCanvas && app().scene().cancelHeld()) {
        onBtnHome();
        return;
    }
    ++gameCount;
    if (state == STATE_BET) {
        if (info->activeInHierarchy()) focus("info");
        if (alert->activeInHierarchy()) focus("btnOK");
    }
    if (inPayment())
        paymentTick();
    else
        tickState();
}

// --- Chips ---------------------------------------------------------------------------------------------

void ChipTableScript::setSelectChip(Node& mc) {
    for (Node* chip : selectChipList) {
        const float s = chip == &mc ? 1.0f : 0.8f;
        chip->scale = {s, s, 1};
    }
    selectedCount = dataOf(mc).count;
    if (!config_.focusAfterPick.empty()) focus(config_.focusAfterPick);
    const std::string key = chipSpriteKey(selectedCount, ChipLook::Selector);
    if (!key.empty())
        for (Node* preview : previews_) preview->image->overrideSprite = key;
}

Node* ChipTableScript::anchorFor(int typeID) const {
    for (const auto& [type, name] : config_.anchors)
        if (type == typeID) return node().findDescendant(name);
    return nullptr;
}

void ChipTableScript::addChip(int typeID, int count) {
    if (state == STATE_BET && static_cast<std::int64_t>(storedBalance()) - currentBet < selectedCount) {
        alert->setActive(true);
        return;
    }
    layChip(typeID, count);
}

void ChipTableScript::layChip(int typeID, int count) {
    if (rebetCount >= kMaxChips) return;
    // Chips laid outside the betting state (raises) are not logged, so the table can fill first.
    auto slot = std::find(chipList.begin(), chipList.end(), nullptr);
    if (slot == chipList.end()) return;

    showMessage(config_.chipMessage);
    if (currentBet == 0) rebetCount = 0;
    playChipSound();

    Node& chip = chipParent->addChild(makeNode("chip", {}, {kChipSize, kChipSize}));
    chip.image = Image{.sprite = chipSpriteKey(count, ChipLook::Placed), .catchesTaps = false};
    if (Node* anchor = anchorFor(typeID)) {
        const int dx = app().random().range(-config_.offsetX, config_.offsetX);
        const int dy = app().random().range(-config_.offsetY, config_.offsetY);
        chip.position = {anchor->position.x + static_cast<float>(dx),
                         anchor->position.y + static_cast<float>(dy), anchor->position.z};
    }
    CustomData& data = chip.setRecord<CustomData>(&app());
    data.targetX = chip.position.x;
    data.targetY = chip.position.y;
    data.count = count;
    data.typeID = typeID;
    decorateChip(data, typeID);
    chip.scale = {kChipScale, kChipScale, 1};
    *slot = &chip;

    if (state == STATE_BET) {
        rebetTypeList[static_cast<std::size_t>(rebetCount)] = typeID;
        rebetCountList[static_cast<std::size_t>(rebetCount)] = count;
        ++rebetCount;
        setCurrentBet();
    }
}

void ChipTableScript::setCurrentBet() {
    std::int64_t sum = 0;
    for (Node* chip : chipList)
        if (chip) sum += dataOf(*chip).count;
    currentBet = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    txtCurrentBet->label->text = std::to_string(currentBet);
    txtBalance->label->text = std::to_string(static_cast<std::int64_t>(storedBalance()) - currentBet);
}

// --- Table buttons -------------------------------------------------------------------------------------

void ChipTableScript::onBtnClear() {
    if (inPayment())
        doBet();
    else
        doClear();
}

void ChipTableScript::doClear() {
    for (Node*& chip : chipList) {
        if (!chip) continue;
        app().scene().destroy(chip);
        chip = nullptr;
    }
    setCurrentBet();
    onTableCleared();
}

void ChipTableScript::onBtnRebet() {
    if (inPayment()) {
        paymentDelay = 0;
        doBet();
    }
    doRebet();
}

void ChipTableScript::doRebet() {
    doClear();
    const int entries = rebetCount;
    for (int i = 0; i < entries; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (static_cast<std::int64_t>(storedBalance()) - currentBet < rebetCountList[at]) break;
        addChip(rebetTypeList[at], rebetCountList[at]);
    }
    focus("btnDeal");
}

void ChipTableScript::onBtnUndo() {
    if (inPayment())
        doBet();
    else
        doUndo();
}

void ChipTableScript::doUndo() {
    // Never below zero: a second Undo on an empty log has nothing to take back.
    rebetCount = std::max(0, rebetCount - 1);
    doRebet();
    focus("btnUndo");
}

void ChipTableScript::onBtnDeal() {
    if (inPayment())
        doBet();
    else
        doDeal();
}

void ChipTableScript::doDeal() {
    if (!stakeStep()) return;
    dealRound();
}

bool ChipTableScript::stakeStep() {
    if (currentBet == 0) {
        if (!config_.autoBetType) {
            showMessage("Please place your bet first.");
            return false;
        }
        if (storedBalance() > 9) {
            setSelectChip(*selectChipList[0]);
            // The automatic chip is 10 and the balance covers it, whatever the first selector chip is worth.
            layChip(*config_.autoBetType, 10);
        }
    }
    for (Node* chip : selectChipList) chip->setActive(false);
    showMessage("");
    txtBalance->label->text = std::to_string(balance::take(app().prefs(), currentBet));
    setSharedControls(false);
    btnShop->button->interactable = false;
    return true;
}

void ChipTableScript::doBet() {
    showMessage("Please place your bet.");
    txtLastBet->label->text = txtCurrentBet->label->text;
    txtLastWin->label->text = txtCurrentWin->label->text;
    currentBet = 0;
    txtCurrentBet->label->text = "0";
    txtCurrentWin->label->text = "0";
    doClear();
    setSharedControls(true);
    btnShop->button->interactable = true;
    for (Node* b : lockedButtons_) b->button->interactable = true;
    resetForBet();
    for (Node* chip : selectChipList) chip->setActive(true);
    state = STATE_BET;
    focus("btnRebet");
}

void ChipTableScript::setSharedControls(bool on) {
    setInteractable({btnClear, btnRebet, btnDeal, btnHome, btnInfo}, on);
    if (btnUndo) btnUndo->button->interactable = on;
    if (!on)
        for (Node* b : lockedButtons_) b->button->interactable = false;
}

// --- Payment -------------------------------------------------------------------------------------------

void ChipTableScript::enterPayment(std::int64_t totalReturn) {
    setSharedControls(true);  // Shop and the bet areas stay locked until the next betting state
    txtCurrentWin->label->text = std::to_string(totalReturn);
    balance::credit(app().prefs(), app().log(), totalReturn);
    if (totalReturn > 0) soundClip->playSound("sound/win");
    focus("btnRebet");
    state = config_.paymentState;
    paymentDelay = gameCount + kPaymentTicks;
}

void ChipTableScript::loseChip(Node& chip) const {
    if (config_.dimLosers && chip.image) chip.image->color.a = 0.3f;
}

void ChipTableScript::paymentTick() {
    forEachChip([](Node& chip, CustomData& data) {
        chip.position.x += (data.targetX - chip.position.x) / 10;
        chip.position.y += (data.targetY - chip.position.y) / 10;
    });
    const std::string& text = txtBalance->label->text;
    const int stored = storedBalance();
    int shown = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shown);
    const bool readable = ec == std::errc{} && end == text.data() + text.size();
    if (!readable || shown != stored) {
        txtBalance->label->text = std::to_string(readable ? countUpStep(shown, stored) : stored);
        if (gameCount % config_.countUpSoundPeriod == 0) playChipSound();
    }
    if (paymentDelay < gameCount) doBet();
    if (!config_.paymentTickFocus.empty()) focus(config_.paymentTickFocus);
}

// --- Shop, alert, rules, home --------------------------------------------------------------------------

void ChipTableScript::onShop() {
    if (!iap) return;  // a screen opened on its own (tests) has no store to go to
    node().setActive(false);
    openStore();
}

void ChipTableScript::onNoCoinAlertOK() {
    alert->setActive(false);
    onShop();
    showRewardedVideo();
}

void ChipTableScript::onNoCoinAlertCancel() {
    alert->setActive(false);
    onShop();
}

void ChipTableScript::onBtnInfo() {
    info->setActive(true);
    info->image->enabled = true;
}

void ChipTableScript::onInfo() {
    info->setActive(false);
    info->image->enabled = false;
    focus("btnInfo");
}

void ChipTableScript::onBtnHome() {
    if (backCanvas) backCanvas->setActive(true);
    app().scene().destroy(&node());
}

// --- Helpers -------------------------------------------------------------------------------------------

void ChipTableScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
}

void ChipTableScript::setInteractable(std::initializer_list<Node*> buttons, bool on) {
    for (Node* b : buttons)
        if (b && b->button) b->button->interactable = on;
}

void ChipTableScript::focus(std::string_view name) {
    app().scene().selectByName(name);
}

void ChipTableScript::playChipSound() {
    if (soundClip) soundClip->playSound("sound/place_chips");
}

}  // namespace chipstack
