// The chip table's lifecycle and its stake steps: binding, the shared buttons (Clear, Rebet, Undo, Deal),
// taking the stake and any mid-round stake.

#include "table/chip_table_script.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "platform/text.h"
#include "table/chip_sprite.h"

namespace chipstack {

// The base class is initialised before config_, so the sound period is read before the move
// empties config. A period of 0 or less is passed on as 1 to let construction finish; checkConfig
// then rejects the row at attach.
ChipTableScript::ChipTableScript(App& app, ChipTableConfig config)
    : GameScreenScript(app, config.countUpSoundPeriod > 0 ? config.countUpSoundPeriod : 1),
      config_(std::move(config)) {}

// --- Lifecycle -----------------------------------------------------------------------------------------

void ChipTableScript::bindScreen() {
    // A selector chip's value lives in its CustomData record, and the affordability tests read it
    // from there. A chip without one stops the attach here instead of failing in the middle of a
    // round.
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
    // The tooltip and the result panel are optional, but a template that has one must also have
    // its label. The later code therefore tests just the panel pointer.
    if (Node* tip = node().findPath("tooltip")) {
        tooltip = tip;
        needLabel("tooltip/txtTooltip");
    }
    if (Node* panel = node().findPath("resultPanel")) {
        resultPanel = panel;
        txtResult = &needLabel("resultPanel/txtResult");
    }
    // bindGame runs first because checkConfig calls the virtual anchorFor, which a game may answer
    // from nodes it binds there.
    bindGame();
    checkConfig();
}

// Throws std::logic_error with the screen's name on the first bad entry, and resolves the nodes
// the config names as it goes: chipParent, previews_ and lockedButtons_ are filled here, so
// nothing may use them earlier.
void ChipTableScript::checkConfig() {
    const std::string where = std::string(screenName()) + ": chip table config: ";
    auto fail = [&](const std::string& what) { throw std::logic_error(where + what); };
    if (config_.chipParent.empty()) fail("chipParent is empty");
    chipParent = &need(config_.chipParent);
    if (config_.offsetX <= 0 || config_.offsetY <= 0) fail("random offsets must be positive");
    if (config_.countUpSoundPeriod <= 0) fail("countUpSoundPeriod must be positive");
    // inPayment compares state_ with this number. A payment state of 1 would make it true while
    // bets are placed, and Clear would then run doBet instead of doClear.
    if (config_.paymentState <= STATE_BET) fail("paymentState must differ from STATE_BET and be above it");
    if (config_.chipMessage.empty()) fail("chipMessage is empty");
    std::set<int> types;
    for (const auto& [type, name] : config_.anchors) {
        if (!types.insert(type).second) fail("type ID " + std::to_string(type) + " has two anchors");
        need(name);
    }
    // Asked through anchorFor and not looked up in config_.anchors, so a game that resolves its
    // own anchors and leaves that list empty still passes.
    if (config_.autoBetType && !anchorFor(*config_.autoBetType))
        fail("the automatic bet's type ID " + std::to_string(*config_.autoBetType) + " has no anchor");
    if (!config_.focusAfterPick.empty()) need(config_.focusAfterPick);
    if (!config_.paymentTickFocus.empty()) need(config_.paymentTickFocus);
    // Both node lists are emptied before they are filled, so a second run does not leave the same
    // node in them twice.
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

// The bet label and the chips are worked out again on every showing, but the message is replaced
// only in STATE_BET: during a round it belongs to the game.
void ChipTableScript::onShown() {
    focus("btnDeal");
    setCurrentBet();
    // Back from the shop with a new balance, a refusal said before it may no longer be true.
    if (state_ == STATE_BET) showMessage("Please place your bet.");
}

void ChipTableScript::onChipsCredited(std::int64_t amount) {
    if (state_ == STATE_BET)
        setCurrentBet();
    else
        GameScreenScript::onChipsCredited(amount);
}

// state_ starts at 0, and doBet is what first brings the table into STATE_BET. The last focus call
// replaces the one doBet sets on Rebet.
void ChipTableScript::createScreen() {
    createGame();
    setSelectChip(*selectChipList[0]);
    doBet();
    focus("btnDeal");
}

// gameCount is the clock that enterState's delays are measured on, so it advances before any state
// looks at it. A tick goes either to the payment or to the game's tickState, never to both;
// tickState also runs while bets are placed.
void ChipTableScript::tickScreen() {
    ++gameCount;
    if (state_ == STATE_BET) {
        keepFocusOnOpenPanel();
    }
    if (inPayment())
        paymentTick();
    else
        tickState();
}

// --- Table buttons -------------------------------------------------------------------------------------

void ChipTableScript::onBtnClear() {
    // In the payment state the button ends the result display. doBet calls doClear itself, so the
    // table is emptied either way.
    if (inPayment())
        doBet();
    else
        doClear();
}

// Walks only the slots used since the last clear and skips empty ones. The slot count goes back to
// 0 before setCurrentBet and the game's hook run, so they find a table without chips. The rebet
// log is not touched here, which is what lets doRebet clear first and replay afterwards.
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
    // Summed before doRebet, so the message compares against the whole logged bet even if the
    // replay lays only part of it. The sum is 64-bit because up to 2000 int values are added.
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

// Replays the log in the order laid and stops at the first chip the balance cannot cover. Placed
// chips are not yet taken from the stored balance, so currentBet is subtracted: with 100 stored
// and a log of 50, 40, 25, the third test is 100 - 90 = 10 < 25, and 90 stays on the table.
void ChipTableScript::doRebet() {
    doClear();
    // The length is fixed before the loop, so the replay does not depend on what laying a chip
    // does to rebetCount.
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

// Undo shortens the log by one entry and replays the rest: a log of 10, 10, 50 is laid again as
// 10, 10. The focus is set last because doRebet moves it to Deal.
void ChipTableScript::doUndo() {
    // Never below zero: a second Undo on an empty log has nothing to take back.
    rebetCount = std::max(0, rebetCount - 1);
    doRebet();
    focus("btnUndo");
}

void ChipTableScript::onBtnDeal() {
    if (!inPayment()) {
        doDeal();
        return;
    }
    // The result display ends in any case. If the round cannot be repeated, the player is left in
    // STATE_BET with an empty table and can bet anew.
    doBet();
    if (!config_.dealRepeatsRound || rebetCount == 0) return;
    std::int64_t last = 0;
    for (int i = 0; i < rebetCount; ++i) last += rebetCountList[static_cast<std::size_t>(i)];
    // All or nothing, unlike Rebet: a bet the balance covers only in part is not laid at all.
    if (last > storedBalance()) {
        showMessage("The last bet of " + std::to_string(last) + " is more than your chips. Place a bet.");
        return;
    }
    // The whole bet is covered, so it is laid as it was, whichever chip is picked now.
    doClear();
    const int entries = rebetCount;
    for (int i = 0; i < entries; ++i)
        layChip(rebetTypeList[static_cast<std::size_t>(i)], rebetCountList[static_cast<std::size_t>(i)]);
    doDeal();
}

void ChipTableScript::doDeal() {
    if (!stakeStep()) return;
    dealRound();
}

// Each refusal returns before balance::take, so a false result has cost the player nothing and the
// table stays open for betting.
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
        // The automatic chip is 10, so a balance of 9 or less cannot pay for it. With 7 stored, a
        // selector chip worth 5 leads to the message; if the cheapest is worth 10, the alert
        // opens.
        if (storedBalance() <= 9) {
            // No round without a stake: a chip the balance covers is asked for, else the alert opens.
            const bool anyAffordable =
                std::any_of(selectChipList.begin(), selectChipList.end(),
                            [&](Node* chip) { return dataOf(*chip).count <= storedBalance(); });
            if (anyAffordable)
                showMessage("Please place your bet first.");
            else
                showNoChipsAlert();
            return false;
        }
        setSelectChip(*selectChipList[0]);
        // The automatic chip is 10 and the balance covers it, whatever the first selector chip is worth.
        layChip(*config_.autoBetType, 10);
    }
    for (Node* chip : selectChipList) chip->setActive(false);
    if (tooltip) tooltip->setActive(false);  // the areas are locked for the round
    tooltipArea_ = nullptr;
    showMessage("");
    // take returns the balance left after the stake, and that figure goes straight into the label.
    // The shop button is locked separately below because setSharedControls does not cover it.
    txtBalance->label->text = std::to_string(balance::take(app().prefs(), currentBet));
    setSharedControls(false);
    btnShop->button->interactable = false;
    return true;
}

void ChipTableScript::doBet() {
    showMessage("Please place your bet.");
    // The finished round's bet and win are copied to the "last" labels before the current ones are
    // set to 0; in the other order both would read 0.
    txtLastBet->label->text = txtCurrentBet->label->text;
    txtLastWin->label->text = txtCurrentWin->label->text;
    currentBet = 0;
    asideStake_ = 0;
    setText(txtCurrentBet->label->text, "0");
    setText(txtCurrentWin->label->text, "0");
    doClear();
    setSharedControls(true);
    btnShop->button->interactable = true;
    // Unlocked here by hand, since setSharedControls(true) leaves these buttons as they are.
    for (Node* b : lockedButtons_) b->button->interactable = true;
    if (resultPanel) resultPanel->setActive(false);
    resetForBet();
    for (Node* chip : selectChipList) chip->setActive(true);
    enterState(STATE_BET, 0);
    focus("btnRebet");
}

// The result is an absolute tick: entered at gameCount 1200 with a delay of 600 it is 1800.
// Nothing fires by itself; the caller must keep the value and compare it with gameCount.
int ChipTableScript::enterState(int newState, int delayTicks) {
    state_ = newState;
    return gameCount + delayTicks;
}

bool ChipTableScript::takeExtraStake(int toType, const std::vector<int>& chips, std::string_view refusal,
                                     bool aside) {
    if (!stakesAllowed()) {
        showMessage(kCannotSave);
        return false;
    }
    std::int64_t amount = 0;
    for (int v : chips) amount += v;
    // The sum is 64-bit, so a long chip list cannot wrap round and pass this test. A negative sum
    // is refused like one that is too large.
    if (amount < 0 || amount > storedBalance()) {
        showMessage(refusal);
        return false;
    }
    // The whole stake lies on the table, or none of it is taken: as the chips given, else as the fewest
    // chips of its sum, else after the table's chips are laid again as the fewest of each area's sum.
    const std::vector<int> laid =
        static_cast<std::int64_t>(chips.size()) <= freeChipSlots() ? chips : fewestChips(amount);
    // True when even the fewest chips do not fit the free slots. The stake is then accepted only
    // if the compacted table has room: 1990 chips after compacting plus 12 new ones make 2002,
    // over the 2000 limit, and it is refused.
    const bool compact = static_cast<std::int64_t>(laid.size()) > freeChipSlots();
    if (compact && static_cast<std::int64_t>(laid.size()) + compactedChipCount() > kMaxChips) {
        showMessage(kTableFull);
        return false;
    }
    // Taken only after the last refusal, so chips never leave the balance for a stake that is not
    // laid. The table is compacted after that and before laying, to free the slots.
    const int left = balance::take(app().prefs(), static_cast<int>(amount));
    if (compact) compactChips();
    for (int v : laid) layChip(toType, v);
    // Added in 64 bits and capped at INT32_MAX, so the int field cannot overflow. With 150 staked,
    // 50 of it aside, the label shows 100.
    currentBet = static_cast<int>(std::min<std::int64_t>(currentBet + amount, INT32_MAX));
    if (aside) asideStake_ = static_cast<int>(std::min<std::int64_t>(asideStake_ + amount, INT32_MAX));
    txtCurrentBet->label->text = std::to_string(currentBet - asideStake_);
    txtBalance->label->text = std::to_string(left);
    return true;
}

// Works unevenly on purpose of the lock: switching off also locks the config's extra buttons,
// switching on does not release them. That is left to doBet.
void ChipTableScript::setSharedControls(bool on) {
    setInteractable({btnClear, btnRebet, btnDeal, btnHome, btnInfo}, on);
    if (btnUndo) btnUndo->button->interactable = on;
    if (!on)
        for (Node* b : lockedButtons_) b->button->interactable = false;
}

// --- Helpers -------------------------------------------------------------------------------------------

void ChipTableScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
}

}  // namespace chipstack
