/*
 * Runs the rounds of a chip betting table. In STATE_BET chips are only laid: the bet is summed
 * from them and the stored balance stays untouched until stakeStep takes the stake and locks the
 * controls for dealRound. enterPayment credits the return and sets a deadline, and paymentTick
 * moves the chips until that tick passes and doBet opens the next betting state. The table buttons
 * cut a payment short by calling doBet themselves. The Rebet log is kept apart from the chips, so
 * it survives clearing the table.
 */
#include "table/chip_table_script.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "platform/text.h"
#include "table/chip_sprite.h"

namespace chipstack {

// The wording follows the return and the bracket follows the net: 50 back on a stake of 100 reads
// "YOU WIN 50 (-50)", and 0 back reads "NO WIN (-100)".
std::string outcomeText(std::int64_t totalReturn, std::int64_t staked) {
    const std::int64_t net = totalReturn - staked;
    const std::string signedNet = concat(net >= 0 ? "+" : "", net);
    if (totalReturn <= 0) return "NO WIN (" + signedNet + ")";
    return "YOU WIN " + std::to_string(totalReturn) + " (" + signedNet + ")";
}

// Places the tip's centre. For an unscaled area 40 high at y 0 and a tip 20 high, y is 0 + 20 + 6
// + 10 = 36.
Vec3 tooltipSpot(const Node::WorldPlacement& area, Size areaSize, Size tipSize) {
    constexpr float kGap = 6;
    const float halfW = tipSize.width / 2, halfH = tipSize.height / 2;
    const float top = kCanvasHeight / 2, areaHalfH = areaSize.height * area.scaleY / 2;
    // Above the area; below it where the canvas ends first (the top row of a felt), so it never hides
    // the area it names. An area taller than the canvas leaves no clear side: then it keeps to the top.
    float y = area.y + areaHalfH + kGap + halfH;
    if (y + halfH > top) {
        const float below = area.y - areaHalfH - kGap - halfH;
        y = below - halfH >= -top ? below : top - halfH;
    }
    // The clamp keeps the full width of the tip on the canvas sideways; it needs a tip no wider
    // than the canvas, or its lower bound would pass its upper one.
    return {std::clamp(area.x, -kCanvasWidth / 2 + halfW, kCanvasWidth / 2 - halfW), y, 0};
}

// The base gets 1 in place of a period of zero or less, while config_ keeps the value given, so
// checkConfig can still reject it with a message.
ChipTableScript::ChipTableScript(App& app, ChipTableConfig config)
    : GameScreenScript(app, config.countUpSoundPeriod > 0 ? config.countUpSoundPeriod : 1),
      config_(std::move(config)) {}

// --- Lifecycle -----------------------------------------------------------------------------------------

void ChipTableScript::bindScreen() {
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
    btnDeal = &needButton("btnDeal");
    btnRebet = &needButton("btnRebet");
    btnClear = &needButton("btnClear");
    if (config_.hasUndo) btnUndo = &needButton("btnUndo");
    // The tooltip and the result panel are optional, but a screen that has one must also have its
    // label, since later code writes to the label without checking it.
    if (Node* tip = node().findPath("tooltip")) {
        tooltip = tip;
        needLabel("tooltip/txtTooltip");
    }
    if (Node* panel = node().findPath("resultPanel")) {
        resultPanel = panel;
        txtResult = &needLabel("resultPanel/txtResult");
    }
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
        // anchorFor returns the first match, so a second anchor for the same type ID would never
        // be used.
        if (!types.insert(type).second) fail("type ID " + std::to_string(type) + " has two anchors");
        need(name);
    }
    // Without an anchor layChip skips the placing step and the automatic chip would stay at its
    // parent's origin.
    if (config_.autoBetType && !anchorFor(*config_.autoBetType))
        fail("the automatic bet's type ID " + std::to_string(*config_.autoBetType) + " has no anchor");
    if (!config_.focusAfterPick.empty()) need(config_.focusAfterPick);
    if (!config_.paymentTickFocus.empty()) need(config_.paymentTickFocus);
    previews_.clear();
    for (const auto& name : config_.previews) {
        Node& n = need(name);
        if (!n.image) fail("preview node '" + name + "' has no image");
        n.image->color.a = config_.previewAlpha;
        previews_.push_back(&n);
    }
    lockedButtons_.clear();
    for (const auto& name : config_.lockedButtons) lockedButtons_.push_back(&needButton(name));
}

void ChipTableScript::onShown() {
    focus("btnDeal");
    setCurrentBet();
}

// The game is created first because doBet calls its hooks. doBet leaves the focus on btnRebet, so
// the last line moves it to btnDeal for the first round.
void ChipTableScript::createScreen() {
    createGame();
    setSelectChip(*selectChipList[0]);
    doBet();
    focus("btnDeal");
}

void ChipTableScript::tickScreen() {
    // This count is the clock for state deadlines: enterState adds a delay to it and paymentTick
    // compares against it.
    ++gameCount;
    if (state_ == STATE_BET) {
        keepFocusOnOpenPanel();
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
    // A value with no picture leaves the previews showing the chip picked before.
    if (!key.empty())
        for (Node* preview : previews_) preview->image->overrideSprite = key;
}

Node* ChipTableScript::anchorFor(int typeID) const {
    for (const auto& [type, name] : config_.anchors)
        if (type == typeID) return node().findDescendant(name);
    return nullptr;
}

void ChipTableScript::addChip(int typeID, int count) {
    if (state_ == STATE_BET && static_cast<std::int64_t>(storedBalance()) - currentBet < selectedCount) {
        showNoChipsAlert();
        return;
    }
    layChip(typeID, count);
}

void ChipTableScript::layChip(int typeID, int count) {
    // The first chip of a round starts a new Rebet log, before the cap is checked: a full log from the
    // round before must not refuse it.
    if (state_ == STATE_BET && currentBet == 0) rebetCount = 0;
    if (rebetCount >= kMaxChips) return;
    // Chips laid outside the betting state (raises) are not logged, so the table can fill first.
    auto slot =
        std::find(chipList.begin(), chipList.begin() + static_cast<std::ptrdiff_t>(chipSlotsUsed_), nullptr);
    // A gap left among the used slots is filled before a new slot is opened: with chips in slots 0
    // and 2 of 3 used, the new one goes into slot 1. When the table is full the chip is dropped
    // without a message.
    if (slot == chipList.begin() + static_cast<std::ptrdiff_t>(chipSlotsUsed_)) {
        if (chipSlotsUsed_ == chipList.size()) return;
        ++chipSlotsUsed_;
    }

    showMessage(config_.chipMessage);
    playChipSound();

    // Counted before the new chip enters chipList, so the first chip of a stack has level 0 and no
    // lift. The lift stops growing at kStackLevels.
    int level = 0;
    for (Node* c : placedSlots())
        if (c && dataOf(*c).typeID == typeID) ++level;
    Node& chip = chipParent->addChild(makeNode("chip", {}, {kChipSize, kChipSize}));
    chip.image = Image{.sprite = chipSpriteKey(count, ChipLook::Placed), .catchesTaps = false};
    if (Node* anchor = anchorFor(typeID)) {
        // The random offset is scaled down with integer division to at most 3 units sideways and 2
        // up or down: with offsetX 10, a dx of 7 gives 21 / 10 = 2. checkConfig has ruled out a
        // zero divisor.
        const int dx = app().random().range(-config_.offsetX, config_.offsetX);
        const int dy = app().random().range(-config_.offsetY, config_.offsetY);
        const Vec3 at = stackOffsetFor(typeID);
        const float lift = config_.stackStep * static_cast<float>(std::min(level, kStackLevels));
        chip.position = {anchor->position.x + at.x + static_cast<float>(dx * 3 / config_.offsetX),
                         anchor->position.y + at.y + lift + static_cast<float>(dy * 2 / config_.offsetY),
                         anchor->position.z};
    }
    CustomData& data = chip.setRecord<CustomData>(&app());
    // paymentTick pulls the chip towards this target, so a chip stays where it was laid until its
    // target or position changes.
    data.targetX = chip.position.x;
    data.targetY = chip.position.y;
    data.count = count;
    data.typeID = typeID;
    decorateChip(data, typeID);
    chip.scale = {config_.chipScale, config_.chipScale, 1};
    // The area's total rides on its top chip, drawn at the size it would have unscaled.
    const float unscale = 1 / config_.chipScale;
    // The tag is a child and inherits the chip's scale, so its offset, size and scale are set
    // against it: at chipScale 0.5, unscale is 2 and the tag comes out at its configured size.
    Node& tag = chip.addChild(
        makeNode("tag", {config_.tagOffset.x * unscale, config_.tagOffset.y * unscale, config_.tagOffset.z},
                 config_.tagSize));
    tag.scale = {unscale, unscale, 1};
    tag.image = Image{.sprite = "common/panel", .color = {1, 1, 1, 0.92f}, .catchesTaps = false};
    tag.label = Label{
        .text = "", .fontSize = config_.tagSize.height * 0.78f, .color = Color::rgb(0xf5d77a), .bold = true};
    *slot = &chip;
    // The chip has to be in its slot by now, because setStackTag finds the stack through the
    // slots.
    setStackTag(typeID);

    // Outside betting the stake has already left the stored balance, and setCurrentBet would
    // subtract it a second time from the balance label.
    if (state_ == STATE_BET) {
        rebetTypeList[static_cast<std::size_t>(rebetCount)] = typeID;
        rebetCountList[static_cast<std::size_t>(rebetCount)] = count;
        ++rebetCount;
        setCurrentBet();
    }
}

// Hides the tag of each chip in the stack, then shows the total on the last one in slot order.
void ChipTableScript::setStackTag(int typeID) {
    Node* top = nullptr;
    for (Node* c : placedSlots()) {
        if (!c || dataOf(*c).typeID != typeID) continue;
        if (Node* tag = c->findPath("tag")) tag->setActive(false);
        top = c;
    }
    if (!top) return;
    if (Node* tag = top->findPath("tag")) {
        tag->label->text = std::to_string(chipTotal(typeID));
        tag->setActive(true);
    }
}

// Derives the bet from the chips on the table and shows what would be left: 500 stored with 120
// laid shows 380. The sum is 64-bit and clamped, so many large chips cannot overflow the int.
void ChipTableScript::setCurrentBet() {
    std::int64_t sum = 0;
    for (Node* chip : placedSlots())
        if (chip) sum += dataOf(*chip).count;
    currentBet = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    txtCurrentBet->label->text = std::to_string(currentBet);
    const std::int64_t available = static_cast<std::int64_t>(storedBalance()) - currentBet;
    txtBalance->label->text = std::to_string(available);
    // A chip worth more than what is left looks it; picking it still opens the no-chips alert.
    for (Node* chip : selectChipList)
        if (chip && chip->image)
            chip->image->color.a = dataOf(*chip).count > available ? kUnaffordableAlpha : 1.0f;
}

void ChipTableScript::onAreaHover(Node& area) {
    if (!tooltip) return;
    const std::string text = tooltipFor(area);
    if (text.empty()) return;
    tooltipArea_ = &area;
    tooltip->findPath("txtTooltip")->label->text = text;
    tooltip->position = tooltipSpot(area.world(), area.size, tooltip->size);
    tooltip->setActive(true);
}

void ChipTableScript::onAreaHoverEnd(Node& area) {
    // When the pointer moves straight to another area, that area's hover may arrive before this
    // end; comparing the areas keeps the new tip open.
    if (tooltip && tooltipArea_ == &area) {
        tooltip->setActive(false);
        tooltipArea_ = nullptr;
    }
    areaHoverEnded(area);
}

// --- Table buttons -------------------------------------------------------------------------------------

void ChipTableScript::onBtnClear() {
    if (inPayment())
        doBet();
    else
        doClear();
}

// The Rebet log is left alone here, which is what lets doRebet clear the table and then lay the
// logged chips again. onTableCleared runs last and so sees a bet of 0.
void ChipTableScript::doClear() {
    for (std::size_t i = 0; i < chipSlotsUsed_; ++i) {
        Node*& chip = chipList[i];
        if (!chip) continue;
        app().scene().destroy(chip);
        chip = nullptr;
    }
    chipSlotsUsed_ = 0;
    setCurrentBet();
    onTableCleared();
}

void ChipTableScript::onBtnRebet() {
    if (inPayment()) {
        paymentDelay = 0;
        doBet();
    }
    // Summed before doRebet, which rewrites the log while it lays chips and may leave it shorter.
    std::int64_t wanted = 0;
    for (int i = 0; i < rebetCount; ++i) wanted += rebetCountList[static_cast<std::size_t>(i)];
    doRebet();
    // Say what Rebet did when it could not lay the whole last bet.
    if (wanted == 0)
        showMessage("Nothing to rebet yet.");
    else if (currentBet < wanted)
        showMessage("Rebet " + std::to_string(currentBet) + " of " + std::to_string(wanted) +
                    ": not enough chips.");
}

void ChipTableScript::doRebet() {
    doClear();
    // The first chip laid resets rebetCount to 0 and logging starts over, so the length is copied
    // first. Each entry is read before its slot is written again, which makes replaying the log
    // over itself work.
    const int entries = rebetCount;
    for (int i = 0; i < entries; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Stops at the first entry the balance cannot cover; cheaper entries after it are not
        // tried, so the bets keep their order.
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

// Takes back the last chip by shortening the log and laying the rest again, so the table, tags and
// bet are rebuilt together. Focus returns to btnUndo because doRebet moves it to btnDeal.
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

// A false result means that nothing was taken and no control was locked, so the table stays open
// for betting.
bool ChipTableScript::stakeStep() {
    if (!stakesAllowed()) {
        showMessage(kCannotSave);
        return false;
    }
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
    if (tooltip) tooltip->setActive(false);  // the areas are locked for the round
    tooltipArea_ = nullptr;
    showMessage("");
    txtBalance->label->text = std::to_string(balance::take(app().prefs(), currentBet));
    setSharedControls(false);
    btnShop->button->interactable = false;
    return true;
}

void ChipTableScript::doBet() {
    showMessage("Please place your bet.");
    // The last bet and win are copied from the labels, so this has to come before they are set to
    // 0.
    txtLastBet->label->text = txtCurrentBet->label->text;
    txtLastWin->label->text = txtCurrentWin->label->text;
    currentBet = 0;
    setText(txtCurrentBet->label->text, "0");
    setText(txtCurrentWin->label->text, "0");
    doClear();
    setSharedControls(true);
    btnShop->button->interactable = true;
    // setSharedControls(true) does not unlock these, so that they stay locked through payment;
    // this is where they open again.
    for (Node* b : lockedButtons_) b->button->interactable = true;
    if (resultPanel) resultPanel->setActive(false);
    resetForBet();
    for (Node* chip : selectChipList) chip->setActive(true);
    enterState(STATE_BET, 0);
    focus("btnRebet");
}

// Returns the tick at which the delay ends, for the caller to keep: at gameCount 100 a delay of 30
// gives 130.
int ChipTableScript::enterState(int newState, int delayTicks) {
    state_ = newState;
    return gameCount + delayTicks;
}

bool ChipTableScript::takeExtraStake(int amount, std::string_view refusal) {
    if (!stakesAllowed()) {
        showMessage(kCannotSave);
        return false;
    }
    if (amount < 0 || storedBalance() < amount) {
        showMessage(refusal);
        return false;
    }
    const int left = balance::take(app().prefs(), amount);
    // Raised directly, as chips laid outside betting do not change the bet. The payment text then
    // nets against the whole stake: 50 plus a raise of 50 counts as 100.
    currentBet =
        static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(currentBet) + amount, INT32_MAX));
    txtCurrentBet->label->text = std::to_string(currentBet);
    txtBalance->label->text = std::to_string(left);
    return true;
}

int ChipTableScript::chipTotal(int typeID) const {
    std::int64_t sum = 0;
    for (Node* chip : placedSlots())
        if (chip) {
            const CustomData& data = dataOf(*chip);
            if (data.typeID == typeID) sum += data.count;
        }
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

void ChipTableScript::copyChips(int fromType, int toType, int copies) {
    // Values are collected first because layChip fills slots of the same list; copying a type onto
    // itself would otherwise pick up the new chips too.
    std::vector<int> values;
    for (Node* chip : placedSlots())
        if (chip && dataOf(*chip).typeID == fromType) values.push_back(dataOf(*chip).count);
    for (int value : values)
        for (int i = 0; i < copies; ++i) layChip(toType, value);
}

void ChipTableScript::setSharedControls(bool on) {
    setInteractable({btnClear, btnRebet, btnDeal, btnHome, btnInfo}, on);
    if (btnUndo) btnUndo->button->interactable = on;
    if (!on)
        for (Node* b : lockedButtons_) b->button->interactable = false;
}

// --- Payment -------------------------------------------------------------------------------------------

void ChipTableScript::enterPayment(std::int64_t totalReturn, std::string_view headline) {
    setSharedControls(true);  // Shop and the bet areas stay locked until the next betting state
    txtCurrentWin->label->text = std::to_string(totalReturn);
    if (txtResult) {
        std::string text(headline);
        if (!text.empty()) text += "   ";
        text += outcomeText(totalReturn, currentBet);
        txtResult->label->text = std::move(text);
        resultPanel->setActive(true);
    }
    showMessage(config_.nextRoundMessage);
    // Credited on entry rather than at the end of the count-up, so a button that cuts the payment
    // short does not lose the win.
    balance::credit(app().prefs(), app().log(), totalReturn);
    if (totalReturn > 0) playWinSound();
    focus("btnRebet");
    paymentDelay = enterState(config_.paymentState, kPaymentTicks);
}

void ChipTableScript::loseChip(Node& chip) const {
    if (config_.dimLosers && chip.image) chip.image->color.a = 0.3f;
}

void ChipTableScript::paymentTick() {
    forEachChip([](Node& chip, CustomData& data) {
        // Each tick covers a tenth of the distance left: 100 units away moves 10, then 9, so the
        // chip slows as it arrives.
        chip.position.x += (data.targetX - chip.position.x) / 10;
        chip.position.y += (data.targetY - chip.position.y) / 10;
    });
    countUpBalance(gameCount);
    // The test is strict, so a deadline of 130 ends the payment on tick 131. doBet destroys the
    // chips and moves the focus, so it comes after the glide and before the configured focus.
    if (paymentDelay < gameCount) doBet();
    if (!config_.paymentTickFocus.empty()) focus(config_.paymentTickFocus);
}

// --- Helpers -------------------------------------------------------------------------------------------

void ChipTableScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
}

}  // namespace chipstack
