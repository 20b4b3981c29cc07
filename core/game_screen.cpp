/*
 * Runs what game screens share around their own play: balance label, alerts, rules, round history,
 * reality check and leaving. onAttached() finds the controls, onCreate() repairs the balance and
 * adds the sounds, and then onTick() handles the back key and calls tickScreen() once per speed
 * step. A finished round goes through payRound(), which stores chips and record together, while
 * countUpBalance() walks the label to the stored value. The leave question and the reality check
 * hold the steps back while they are open.
 */
#include "core/game_screen.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/app.h"
#include "core/balance.h"
#include "core/pref_keys.h"
#include "core/recall.h"
#include "platform/text.h"
#include "platform/timing.h"

namespace chipstack {

// Moves a twentieth of the gap at a time, so a count slows down near its end: from 0 to 1000 the
// first step is 50 and the next 950 / 20 = 47, giving 97. Below a gap of 20 the division would
// give 0 and the label would stall, so the step is one chip.
int countUpStep(int shown, int stored) {
    const std::int64_t diff = static_cast<std::int64_t>(stored) - shown;
    if (diff == 0) return shown;
    // A label above the stored value (the store changed under it) comes down the same way.
    const std::int64_t step = diff >= 20 || diff <= -20 ? diff / 20 : (diff > 0 ? 1 : -1);
    return static_cast<int>(shown + step);
}

GameScreenScript::GameScreenScript(App& app, int countUpSoundPeriod)
    : ScreenScript(app), countUpSoundPeriod_(countUpSoundPeriod) {
    // countUpBalance() takes a remainder by this period to time the sound, so zero must not get
    // through.
    if (countUpSoundPeriod <= 0)
        throw std::logic_error("GameScreenScript: the count-up sound period must be positive");
}

int GameScreenScript::storedBalance() const {
    return balance::read(app().prefs());
}

void GameScreenScript::payRound(std::int64_t returned,
                                std::vector<std::pair<std::string, std::int64_t>> stakes) {
    RoundRecord record{.game = std::string(gameId()),
                       .edition = app().identifier(),
                       .time = app().clock().now(),
                       .stakes = std::move(stakes),
                       .outcome = describeRound(),
                       .seconds = ticksSinceRound_ / timing::kTicksPerSecond};
    // Reset only after the record above has taken its seconds; the next round is timed from here.
    ticksSinceRound_ = 0;
    balance::pay(app().prefs(), app().log(), returned, std::move(record));

    // The reality check pauses here, between this round and the next.
    const int minutes = app().prefs().getInt(prefkeys::kRealityCheck, 0);
    if (!realityCheck || (minutes != 30 && minutes != 60)) return;
    const LocalDateTime now = app().clock().now();
    // With 30 minutes set, anything under 1800 seconds since the last answer or the start of the
    // visit passes without a question.
    if (app().realityCheckFrom.secondsUntil(now) < std::int64_t{minutes} * 60) return;
    std::int64_t net = 0;
    // Stopping at the first older number relies on the list running from newest to oldest. The
    // round just paid is already in the book, so it counts in the net.
    for (const RoundRecord* r : app().prefs().rounds().latestRounds(SIZE_MAX)) {
        if (r->seq < app().visitStartSeq) break;
        net += r->returned - r->staked();
    }
    realityCheck->findPath("txtRealityCheck")->label->text =
        realityCheckText(app().visitStartTime.secondsUntil(now), net);
    realityCheck->setActive(true);
    focus("btnRealityContinue");
}

std::string GameScreenScript::realityCheckText(std::int64_t seconds, std::int64_t net) {
    // Whole minutes, rounded down: 3725 seconds give h = 1 and m = 62 % 60 = 2, so "1 hour 2
    // minutes", and 59 seconds give "0 minutes".
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60;
    std::string played = h > 0 ? std::to_string(h) + (h == 1 ? " hour " : " hours ") + std::to_string(m) +
                                     (m == 1 ? " minute" : " minutes")
                               : std::to_string(m) + (m == 1 ? " minute" : " minutes");
    const std::string chips = recall::withThousands(net < 0 ? -net : net);
    return "You have played for " + played + ".\n" +
           (net > 0   ? "This visit you are up " + chips + " chips."
            : net < 0 ? "This visit you are down " + chips + " chips."
                      : "This visit you are even.");
}

void GameScreenScript::onRealityContinue() {
    // The next interval runs from the answer, not from when the question appeared, so time spent
    // on the panel does not count towards it.
    app().realityCheckFrom = app().clock().now();
    realityCheck->setActive(false);
    focus("btnDeal");
}

void GameScreenScript::onRealityLeave() {
    app().realityCheckFrom = app().clock().now();
    realityCheck->setActive(false);
    onBtnHome();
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
    // onBtnInfo() and onInfo() use this image without testing it.
    if (!info->image)
        throw std::logic_error(std::string(screenName()) + ": the rules panel 'info' needs an image");
    alert = &need("alert");
    needButton("alert/btnOK");
    needButton("alert/btnCancel");
    // The speed button, the history, the reality check and the leave question are optional; code
    // that reaches for them from outside their own buttons tests the pointers first.
    btnSpeed = info->findPath("btnSpeed");
    if (Node* h = node().findPath("btnHistory")) {
        btnHistory = h;
        recall = &need("recall");
        needLabel("recall/txtEmpty");
        needButton("recall/btnRecallClose");
    }
    if (Node* c = node().findPath("realityCheck")) {
        realityCheck = c;
        needLabel("realityCheck/txtRealityCheck");
        needButton("realityCheck/btnRealityContinue");
        needButton("realityCheck/btnRealityLeave");
    }
    if (Node* q = node().findPath("leaveQuestion")) {
        leaveQuestion = q;
        needButton("leaveQuestion/btnStay");
        needButton("leaveQuestion/btnLeave");
    }
    bindScreen();
}

void GameScreenScript::onCreate() {
    // Runs before createScreen(), so a screen that reads the balance there gets a repaired value
    // and not the 0 of a missing key.
    balance::ensureExists(app().prefs(), app().log());
    soundClip = &node().addChild("soundClip");
    soundClip->sounds.push_back(SoundSource{"sound/place_chips", false});
    soundClip->sounds.push_back(SoundSource{"sound/win", false});
    createScreen();
}

void GameScreenScript::onTick() {
    // Counted once per tick and outside the step loop, so the recorded seconds are real time at
    // speed 4 just as at speed 1. The cap stops the count on a screen left open.
    if (ticksSinceRound_ < kLongestRoundTicks) ++ticksSinceRound_;
    // The back key acts once per press (a tap shorter than a tick counts too); holding it does not close
    // one panel after another.
    if (takeCancelPress() && backCanvas) {
        onBackPressed();
        // The key may have led to onBtnHome(), after which no step may run on this node.
        if (node().destroyed()) return;
    }
    // At a higher game speed the screen takes several steps a tick: the same steps in the same order.
    for (int step = 0; step < app().gameSpeed(); ++step) {
        // Tested before each step and not once per tick, because a step can end a round and open
        // the reality check: if the second of four steps does so, the third and fourth are not
        // run.
        if (leaveQuestion && leaveQuestion->activeSelf()) return;  // the round waits for the answer
        if (realityCheck && realityCheck->activeSelf()) return;
        tickScreen();
        if (node().destroyed() || !node().activeSelf()) return;
    }
}

// Closes one thing per press. The two questions that hold the round come first, then the history
// with its detail before its list, then the alert, which draws over the rules. With nothing open
// the key asks to leave.
void GameScreenScript::onBackPressed() {
    if (leaveQuestion && leaveQuestion->activeSelf()) {
        onLeaveStay();
    } else if (realityCheck && realityCheck->activeSelf()) {
        onRealityContinue();
    } else if (recall && recall->activeSelf()) {
        if (recallDetail_ && recallDetail_->activeSelf())
            onRecallBack();
        else
            onRecallClose();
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
        // Read before focus() moves the selection, so that onLeaveStay() can put it back.
        focusBeforeLeave_ = app().scene().selected();
        leaveQuestion->setActive(true);
        focus("btnStay");
        return;
    }
    onBtnHome();
}

// Hiding the question is enough to let onTick() go on with the round. The remembered focus is
// cleared as it is read, so its address is used for one return only.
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

// Shows what lies behind, then gives up this screen. Code that may have come through here must
// test destroyed() before going on, as onTick() does.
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

// Goes 1, 2, 4 and back to 1. The loop in onTick() reads the speed before each step, so the choice
// takes effect without reopening the screen.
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

// Raises the label by the credit instead of jumping to the stored balance, so a count-up under way
// keeps its distance. With 300 shown and 500 stored, a credit of 100 gives 400 shown and 600
// stored: still 200 to go. An unreadable label takes the stored balance.
void GameScreenScript::onChipsCredited(std::int64_t amount) {
    const std::string& text = txtBalance->label->text;
    std::int64_t shown = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shown);
    const bool readable = !text.empty() && ec == std::errc{} && end == text.data() + text.size();
    txtBalance->label->text = std::to_string(readable ? shown + amount : storedBalance());
}

// Moves the label one step and returns whether more are needed; the label text itself is the state
// of the count. From 998 to 1000 the first call shows 999 and returns true, the second shows 1000
// and returns false. Text that is not a number jumps straight to the stored value.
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
    // Must come before focus(), because layOutAlert() also chooses alertDefault_. The message is
    // written on each showing, as showLowerBetAlert() uses the same label.
    layOutAlert(false);
    if (Node* text = alert->findPath("txtMessage"); text && text->label)
        text->label->text = std::string(kNoChipsText);
    alert->setActive(true);
    focus(alertDefault_);
}

void GameScreenScript::showLowerBetAlert(std::int64_t asked, std::int64_t lowered) {
    Node* lower = alert->findPath("btnLower");
    // The offer must be a real reduction: asked 500 and lowered 100 pass, while lowered 0 or 500
    // falls back to the plain alert, as does a template without the button.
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
    // Two buttons sit half a gap either side of the centre; three sit at minus one gap, zero and
    // plus one gap, so neighbours are one gap apart in both layouts.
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

namespace chipstack {

namespace {

constexpr float kRowWidth = 860;
constexpr float kRowHeight = 80;
constexpr float kArtWidth = 470;

std::string shortTime(const std::string& stored) {
    // "YYYY-MM-DD HH:MM:SS" → "MM-DD HH:MM"
    return stored.size() >= 16 ? stored.substr(5, 11) : stored;
}

}  // namespace

void GameScreenScript::onBtnHistory() {
    if (!recall) return;
    if (recallRows_) {
        recallRows_->setActive(false);
        app().scene().destroy(recallRows_);
    }
    if (recallDetail_) {
        recallDetail_->setActive(false);
        app().scene().destroy(recallDetail_);
        // recallRows_ gets a new node just below, but nothing here replaces this pointer, so it
        // must be cleared or later handlers would reach a destroyed node.
        recallDetail_ = nullptr;
    }
    recallRows_ = &recall->addChild(makeNode("rows"));
    const std::vector<const RoundRecord*> rounds = app().prefs().rounds().latest(gameId(), recall::kRounds);
    recall->findPath("txtEmpty")->setActive(rounds.empty());
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const RoundRecord& r = *rounds[i];
        // Ten rows go down the left column, the rest down the right. Index 12 lands at x = 440 and
        // y = 362 - 2 * 86 = 190.
        const float x = i < 10 ? -kRowWidth / 2 - 10 : kRowWidth / 2 + 10;
        const float y = 362 - static_cast<float>(i % 10) * (kRowHeight + 6);
        Node& row =
            recallRows_->addChild(makeNode("round" + std::to_string(i), {x, y}, {kRowWidth, kRowHeight}));
        row.image = Image{.sprite = "common/panel"};
        // The click handler keeps the index and not the record pointer; onRecallRow() reads the
        // list again and checks the index against it, so no pointer into the round book outlives
        // this call.
        const int index = static_cast<int>(i);
        row.button = Button{.onClick = [this, index](Node&) { onRecallRow(index); }};
        recall::text(row, concat("#", r.seq), {-kRowWidth / 2 + 70, 14}, {120, 30}, 22, recall::kGold,
                     TextAlign::Center, true);
        recall::text(row, shortTime(r.time.format()), {-kRowWidth / 2 + 70, -16}, {130, 26}, 18);
        Node& art = row.addChild(makeNode("art", {-kRowWidth / 2 + 150 + kArtWidth / 2, 0}));
        drawRecall(art, RoundOutcome::parse(r.outcome), {kArtWidth, kRowHeight - 14});
        const std::int64_t net = r.returned - r.staked();
        const float figuresX = kRowWidth / 2 - 120;
        recall::text(row, "BET " + recall::withThousands(r.staked()), {figuresX, 22}, {220, 26}, 20);
        recall::text(row, "WON " + recall::withThousands(r.returned), {figuresX, 0}, {220, 26}, 20);
        recall::text(row, recall::signedThousands(net), {figuresX, -24}, {220, 28}, 24,
                     net > 0   ? recall::kWinGreen
                     : net < 0 ? recall::kLossRed
                               : recall::kCream,
                     TextAlign::Center, true);
    }
    recall->setActive(true);
    focus(rounds.empty() ? "btnRecallClose" : "round0");
}

void GameScreenScript::onRecallRow(int index) {
    const std::vector<const RoundRecord*> rounds = app().prefs().rounds().latest(gameId(), recall::kRounds);
    if (index < 0 || static_cast<std::size_t>(index) >= rounds.size()) return;
    const RoundRecord& r = *rounds[static_cast<std::size_t>(index)];
    if (recallDetail_) app().scene().destroy(recallDetail_);
    // The rows are hidden and not destroyed, because onRecallBack() shows them again.
    recallRows_->setActive(false);
    recallDetail_ = &recall->addChild(makeNode("detail"));
    Node& d = *recallDetail_;
    recall::text(d, "ROUND #" + std::to_string(r.seq) + "   " + r.time.format(), {0, 330}, {1600, 50}, 34,
                 recall::kGold, TextAlign::Center, true);
    Node& art = d.addChild(makeNode("art", {0, 90}));
    const RoundOutcome outcome = RoundOutcome::parse(r.outcome);
    drawRecall(art, outcome, {1500, 300});
    std::string stakes;
    for (const auto& [area, amount] : r.stakes)
        stakes += (stakes.empty() ? "" : "    ") + area + " " + recall::withThousands(amount);
    recall::text(d, "STAKES   " + (stakes.empty() ? std::string("none") : stakes), {0, -130}, {1600, 40}, 28);
    const std::int64_t net = r.returned - r.staked();
    recall::text(d,
                 "STAKED " + recall::withThousands(r.staked()) + "     RETURNED " +
                     recall::withThousands(r.returned) + "     NET " + recall::signedThousands(net),
                 {0, -190}, {1600, 44}, 32,
                 net > 0   ? recall::kWinGreen
                 : net < 0 ? recall::kLossRed
                           : recall::kCream,
                 TextAlign::Center, true);
    std::string after =
        "BALANCE AFTER " + recall::withThousands(r.balanceAfter) + "     EDITION " + r.edition;
    // The loss is kept in hundredths of a chip: 205 gives 2 and 5, and the added zero makes it
    // "2.05" rather than "2.5". Rounds without a loss get no such text.
    if (const int lost = outcome.value(kCoachLossField); lost > 0)
        after +=
            concat("     MISTAKES COST ", lost / 100, ".", lost % 100 < 10 ? "0" : "", lost % 100, " CHIPS");
    recall::text(d, after, {0, -245}, {1600, 36}, 24);
    Node& back = d.addChild(makeNode("btnRecallBack", {0, -360}, {300, 84}));
    back.image = Image{.sprite = "common/btn_blue"};
    back.button = Button{.onClick = [this](Node&) { onRecallBack(); }};
    recall::text(back, "BACK", {0, 0}, {280, 70}, 34, recall::kCream, TextAlign::Center, true);
    focus("btnRecallBack");
}

// Also called by onRecallClose() when no detail is open, hence the tests on both pointers.
void GameScreenScript::onRecallBack() {
    if (recallDetail_) {
        recallDetail_->setActive(false);
        app().scene().destroy(recallDetail_);
        recallDetail_ = nullptr;
    }
    if (recallRows_) recallRows_->setActive(true);
    focus("round0");
}

void GameScreenScript::onRecallClose() {
    if (!recall) return;
    // Drops an open detail and shows the rows again before the panel closes. The focus this puts
    // on the first row is moved on to Deal below, so the order matters.
    onRecallBack();
    recall->setActive(false);
    focus("btnDeal");
}

}  // namespace chipstack
