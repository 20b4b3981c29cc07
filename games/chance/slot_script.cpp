/*
 * Runs the slot machine's two screens: a chooser that locks levels the balance cannot pay for, and
 * the machine itself. The chooser stores the picked level in the preferences, opens the machine
 * and destroys itself; the machine reads that level back when it is created. A round then goes
 * from doBet to doDeal to doPayment and back to doBet, with tickScreen making the timed steps by
 * comparing gameCount with a deadline. The strips are settled when the stake is taken, so the spin
 * only shows a result already held in itemtList, which doPayment evaluates.
 */
#include "games/chance/slot_script.h"

#include <algorithm>
#include <stdexcept>

#include "core/app.h"
#include "core/balance.h"
#include "core/pref_keys.h"
#include "core/recall.h"
#include "core/round_outcome.h"
#include "table/chip_table_script.h"
#include "table/custom_data.h"

namespace chipstack {

// --- Level chooser ---------------------------------------------------------------------------------------

void SlotMenuScript::onAttached() {
    txtBalance = &needLabel("txtBalance");
    txtAlert = &needLabel("txtAlert");
    for (int level = 1; level <= slot::kLevels; ++level) {
        const std::string card = "btnLevel" + std::to_string(level);
        levelLocks[std::size_t(level - 1)] = &need(card + "/lock");
        // The result is dropped: the label is looked up here because setLocks later uses it
        // without a null test.
        needLabel(card + "/lock/txtLock");
    }
}

void SlotMenuScript::setCurrentBet() {
    txtBalance->label->text = std::to_string(balance::read(app().prefs()));
    setLocks();
}

// The limit is a five-line spin at the level's lowest stake. Level 3 needs 5 x 30 = 150 chips, so
// 149 is locked and 150 is open.
bool SlotMenuScript::isLocked(int level) const {
    return balance::read(app().prefs()) < slot::leastSpin(level);
}

void SlotMenuScript::setLocks() {
    // Remembers the balance the badges are drawn for; onTick compares it with the stored one and
    // redraws only on a difference.
    locksShownFor_ = balance::read(app().prefs());
    for (int level = 1; level <= slot::kLevels; ++level) {
        Node& lock = *levelLocks[std::size_t(level - 1)];
        lock.setActive(isLocked(level));
        lock.findPath("txtLock")->label->text = "needs " + std::to_string(slot::leastSpin(level));
    }
}

void SlotMenuScript::onSlot(int level) {
    // The least spin grows with the level, so level 1 being locked means all are, and the text
    // then leaves out the advice to go lower.
    if (isLocked(level)) {
        // Said here, before the machine opens, rather than by the no-chips alert at its first spin.
        // A lower level is worth naming only when one is open.
        txtAlert->label->text = "Level " + std::to_string(level) + " needs " +
                                std::to_string(slot::leastSpin(level)) + " chips a spin. " +
                                (isLocked(1) ? "Get free chips in the lobby."
                                             : "Pick a lower level, or get free chips in the lobby.");
        return;
    }
    // Stored before the machine is instantiated, because createScreen takes its level from this
    // preference.
    app().prefs().setInt(prefkeys::kSlotLevel, level);
    Node* machine = app().scene().instantiate(slotCanvas);
    // The machine inherits the way back and the iap reference from the chooser, which is destroyed
    // just below and cannot supply them later.
    if (auto* script = machine->controller<ScreenScript>()) {
        script->backCanvas = backCanvas;
        script->iap = iap;
    }
    app().scene().destroy(&node());
}

void SlotMenuScript::onBtnHome() {
    if (backCanvas) backCanvas->setActive(true);
    app().scene().destroy(&node());
}

void SlotMenuScript::onCreate() {
    // Keys and remotes start on the first machine.
    app().scene().selectByName("btnLevel1");
}

void SlotMenuScript::onTick() {
    // A reward claimed on this screen changes the balance under the badges.
    if (balance::read(app().prefs()) != locksShownFor_) setLocks();
    // Each press of the back key counts, even one shorter than a tick.
    if (takeCancelPress() && backCanvas) onBtnHome();
}

// --- Machine ---------------------------------------------------------------------------------------------

std::string SlotScript::symbolSprite(int level, int symbol) {
    // Level 2, symbol 5 gives "slot_machine/slot_lv2_5".
    return "slot_machine/slot_lv" + std::to_string(level) + "_" + std::to_string(symbol);
}

void SlotScript::bindScreen() {
    txtAlert = &needLabel("txtAlert");
    btnBet = &needButton("btnBet");
    btnBetMax = &needButton("btnBetMax");
    btnAuto = &needButton("btnAuto");
    btnDeal = &needButton("btnDeal");
    // onAuto writes to this image without a test, so a missing one is reported while the screen is
    // being bound.
    if (!btnAuto->image) throw std::logic_error("slot machine: btnAuto needs an image");
    for (int i = 0; i < slot::kLines; ++i) {
        winLine[std::size_t(i)] = &need("winLine" + std::to_string(i));
        if (slot::hasRightMarker(i)) winLineRight[std::size_t(i)] = &need("winLineRight" + std::to_string(i));
    }
    for (int r = 0; r < slot::kReels; ++r) {
        Node& reel = need("reel" + std::to_string(r));
        if (!reel.record<CustomData>())
            throw std::logic_error("slot machine: reel" + std::to_string(r) + " needs a CustomData record");
        // Starts at 1 because strip position 0 is unused. setSlotImage follows these same paths
        // unchecked on every spin and relies on this test.
        for (int p = 1; p < slot::kStripLength; ++p)
            if (!reel.findPath("item" + std::to_string(p)) ||
                !reel.findPath("item" + std::to_string(p))->image)
                throw std::logic_error("slot machine: reel" + std::to_string(r) + " needs an image item" +
                                       std::to_string(p));
        rollList[std::size_t(r)] = &reel;
    }
    for (int i = 0; i < slot::kSymbols; ++i) infoList[std::size_t(i)] = &need("infoItem" + std::to_string(i));
    txtCredit = &needLabel("txtCredit");
    txtLine = &needLabel("txtLine");
    txtBet = &needLabel("txtBet");
    txtTotal = &needLabel("txtTotal");
    txtWin = &needLabel("txtWin");
}

void SlotScript::createScreen() {
    // A level outside the chooser's range (an old or edited store) plays the nearest one.
    level = std::clamp(app().prefs().getInt(prefkeys::kSlotLevel, 1), 1, slot::kLevels);
    // Draws strips just to have symbols on the reels before the first spin. They come after the
    // level is set, since the pictures depend on it, and do not enter the running figures.
    genItemID();
    setSlotImage();
    for (int i = 0; i < slot::kSymbols; ++i)
        if (infoList[std::size_t(i)]->image)
            infoList[std::size_t(i)]->image->sprite = symbolSprite(level, i + 1);
    // The machine's theme follows its level: the wall, the cabinet and the reels' faces.
    const std::string lv = std::to_string(level);
    // A theme node that is absent or has no image is skipped, so a layout may leave any of them
    // out.
    auto theme = [&](std::string_view name, const std::string& key) {
        if (Node* n = node().findDescendant(name); n && n->image) n->image->sprite = key;
    };
    theme("BG", "slot_machine/bg_" + lv);
    theme("cabinet", "slot_machine/cabinet_" + lv);
    for (int r = 0; r < slot::kReels; ++r) theme("reelBg" + std::to_string(r), "slot_machine/reel_" + lv);
    // Scales the starting stake per line to the level. It multiplies in place, so it must run once
    // per machine.
    betCount *= level;
    doBet();
}

void SlotScript::genItemID() {
    itemtList = slot::genItemID([this] { return app().random().fraction(); });
}

void SlotScript::setSlotImage() {
    for (int r = 0; r < slot::kReels; ++r)
        for (int p = 1; p < slot::kStripLength; ++p) {
            Image& image = *rollList[std::size_t(r)]->findPath("item" + std::to_string(p))->image;
            image.sprite = symbolSprite(level, itemtList[std::size_t(r)][std::size_t(p)]);
            image.overrideSprite.clear();
        }
}

void SlotScript::setCurrentBet() {
    // doDeal charges currentBet, so a change to betCount or lineCount must be followed by this
    // method or the old stake would be taken.
    currentBet = lineCount * betCount;
    const std::string balance = std::to_string(storedBalance());
    txtBalance->label->text = balance;
    txtCredit->label->text = balance;
    txtLine->label->text = std::to_string(lineCount);
    txtBet->label->text = std::to_string(betCount);
    txtTotal->label->text = std::to_string(currentBet);
    txtWin->label->text = std::to_string(currentWin);
}

void SlotScript::onShown() {
    setCurrentBet();
    if (state_ == STATE_BET && !isAuto) focus("btnDeal");
}

void SlotScript::onChipsCredited(std::int64_t amount) {
    // The base class goes first, because the line below copies the text of txtBalance.
    GameScreenScript::onChipsCredited(amount);
    txtCredit->label->text = txtBalance->label->text;  // the machine's second balance meter
}

void SlotScript::onBet() {
    betCount = slot::nextBet(betCount, level);
    setCurrentBet();
}

void SlotScript::onBetMax() {
    // The balance is not consulted here; a stake beyond it is turned down by doDeal.
    betCount = slot::maxBet(level);
    setCurrentBet();
}

int SlotScript::affordableBet() const {
    // Two integer divisions round down, first to chips per line and then to a whole step. With
    // 1234 chips, five lines and level 2: 1234 / 5 = 246, 246 / 20 = 12, so 240. Less than one
    // step per line gives 0, which lowerBet takes as nothing to offer.
    const int perLine = lineCount > 0 ? storedBalance() / lineCount : 0;
    return std::min(slot::maxBet(level), perLine / slot::minBet(level) * slot::minBet(level));
}

void SlotScript::lowerBet() {
    if (state_ != STATE_BET || affordableBet() <= 0) return;
    betCount = affordableBet();
    setCurrentBet();
}

void SlotScript::onAuto() {
    isAuto = !isAuto;
    btnAuto->image->sprite = isAuto ? kAutoOn : kAutoOff;
    // Switched on between rounds, auto deals at once; during a spin or payment the next doBet
    // picks it up. Switching it off lets the current round finish.
    if (isAuto && state_ == STATE_BET) doDeal();
}

void SlotScript::doDeal() {
    // Guards against a second stake while a round is running, whichever path the call comes from.
    if (state_ != STATE_BET) return;
    if (!stakesAllowed()) {
        txtAlert->label->text = ChipTableScript::kCannotSave;
        return;
    }
    if (storedBalance() < currentBet) {
        // Offers the largest total the balance covers at the current number of lines; the cast
        // makes the product 64-bit.
        showLowerBetAlert(currentBet, static_cast<std::int64_t>(lineCount) * affordableBet());
        return;
    }
    txtAlert->label->text.clear();
    // The stake leaves the stored balance before setCurrentBet, so the meters already show the
    // reduced amount.
    balance::take(app().prefs(), currentBet);
    setCurrentBet();
    // btnAuto is left out of the list, so auto play can still be stopped during the spin. The
    // others stay off so that the stake cannot change before it is paid.
    setInteractable({btnBet, btnBetMax, btnDeal, btnHome, btnInfo, btnShop}, false);
    for (Node* n : winLine) n->setActive(false);
    for (Node* n : winLineRight)
        if (n) n->setActive(false);

    // The ratio covers the spins before this one, as recordSpin runs only at payment. Below 0.98
    // it allows up to 20 draws, otherwise 8.
    const slot::Draw draw =
        slot::drawWithRetries(figures.playRatio, [this] { return app().random().fraction(); });
    itemtList = draw.strips;
    lastDraws = draw.draws;
    setSlotImage();
    for (int r = 0; r < slot::kReels; ++r) rollList[std::size_t(r)]->playAnimation("slotAnim", 0.5 - 0.1 * r);
    state_ = STATE_SPIN;
    spinDelay = gameCount + kSpinTicks;
}

std::string SlotScript::describeRound() const {
    std::vector<int> window;
    // Keeps strip positions 1 to 3 of each reel, reel after reel, which makes 15 numbers.
    // drawRecall depends on exactly this order.
    for (const auto& reel : itemtList) window.insert(window.end(), reel.begin() + 1, reel.begin() + 4);
    return RoundOutcome().add("w", window).add("l", level).text();
}

void SlotScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    // The reel window as it stopped: five reels of three, in the level's own symbols.
    const std::vector<int>& window = o.field("w");
    const int lv = o.value("l", 1);
    const float side = std::min(area.height / 3.f, area.width / 5.4f);
    recall::picture(art, "slot_machine/reel_" + std::to_string(lv), {0, 0}, {side * 5.2f, side * 3.1f});
    // Undoes that order: entry 7 is reel 7 / 3 = 2 and row 7 % 3 = 1, the centre of the window.
    // The bound of 15 ignores extra entries, and a shorter list leaves cells undrawn.
    for (std::size_t i = 0; i < window.size() && i < 15; ++i) {
        const float reel = static_cast<float>(i / 3), row = static_cast<float>(i % 3);
        recall::picture(art, symbolSprite(lv, window[i]), {(reel - 2) * side * 1.02f, (1 - row) * side},
                        {side * 0.94f, side * 0.94f});
    }
}

void SlotScript::doPayment() {
    // Leaving and the info panel are allowed again already; the stake and spin buttons wait for
    // doBet.
    setInteractable({btnHome, btnInfo}, true);
    const slot::Payout payout = slot::payLines(itemtList, betCount, lineCount);
    for (int i = 0; i < slot::kLines; ++i) {
        if (!payout.lit[std::size_t(i)]) continue;
        winLine[std::size_t(i)]->setActive(true);
        // Lights the frames of the matching reels only: a run of 4 shows frames 0 to 3 and hides
        // frame 4.
        const int run = slot::evaluateLine(itemtList, i).run;
        for (int reel = 0; reel < slot::kReels; ++reel)
            if (Node* frame = winLine[std::size_t(i)]->findPath("path/frame" + std::to_string(reel)))
                frame->setActive(reel < run);
        if (Node* right = winLineRight[std::size_t(i)]) right->setActive(true);
    }
    currentWin = payout.currentWin;
    // The round is reported as one equal stake per played line, "line1" upwards, which together
    // make currentBet: five lines at 20 are 100.
    std::vector<std::pair<std::string, std::int64_t>> stakes;
    for (int line = 1; line <= lineCount; ++line)
        stakes.emplace_back("line" + std::to_string(line), betCount);
    payRound(currentWin, std::move(stakes));
    txtWin->label->text = std::to_string(currentWin);
    // Feeds the next spin's number of draws. If the first spin of a run stakes 100 and wins 20,
    // the ratio becomes 0.2 and the next spin gets up to 20 draws.
    slot::recordSpin(figures, currentBet, currentWin);
    if (currentWin > 0) {
        const auto lines = std::count(payout.lit.begin(), payout.lit.end(), true);
        txtAlert->label->text = "WIN " + std::to_string(currentWin) +
                                (lines > 1 ? " ON " + std::to_string(lines) + " LINES" : "");
        playWinSound();
    }
    paymentDelay = gameCount + (currentWin > 0 ? kWinDelay : kLoseDelay);
    state_ = STATE_PAYMENT;
}

void SlotScript::doBet() {
    txtAlert->label->text = "Please press Spin to start.";
    setInteractable({btnBet, btnBetMax, btnAuto, btnDeal, btnHome, btnInfo, btnShop}, true);
    // Writes the stored balance to both meters, so they end on the exact amount wherever the
    // count-up had got to.
    setCurrentBet();
    // Must come before doDeal, which returns at once in any other state and would leave auto play
    // standing still.
    state_ = STATE_BET;
    if (isAuto)
        doDeal();
    else
        focus("btnDeal");
}

void SlotScript::tickScreen() {
    ++gameCount;
    switch (state_) {
        case STATE_BET:
            keepFocusOnOpenPanel();
            // doBet and onAuto deal at once when auto is on, so a tick that still finds this state
            // follows a refused deal; focus then rests on the button that stops auto.
            if (isAuto) focus("btnAuto");
            break;
        case STATE_SPIN:
            // The comparison is strict, so payment comes on the first tick past the deadline,
            // kSpinTicks + 1 ticks after the deal.
            if (gameCount > spinDelay) doPayment();
            break;
        case STATE_PAYMENT:
            countUpBalance(gameCount);
            // Copied after each count-up step so that the two balance meters stay equal.
            txtCredit->label->text = txtBalance->label->text;
            if (gameCount > paymentDelay) doBet();
            break;
        default:
            break;
    }
}

}  // namespace chipstack
