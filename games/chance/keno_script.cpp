/*
 * Runs the keno screen through betting, showing the balls and payment, with tickScreen timing the
 * changes by gameCount. The template holds one board button, one ball and one pay-table row, and
 * createScreen clones the rest from them. A mark lives in two places, the button's isSelect flag
 * and selectHistoryList, which keeps the order; a change must update both, then call setPick for
 * the colours and setTable for the amounts. doDeal takes the stake and fixes the whole draw,
 * showBall reveals it ball by ball while counting hits, doPayment pays, and doBet returns to
 * betting with the marks kept.
 */
#include "games/chance/keno_script.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/balance.h"
#include "core/recall.h"
#include "core/round_outcome.h"
#include "table/chip_table_script.h"
#include "table/custom_data.h"

namespace chipstack {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kMarkedGrey{0.7f, 0.7f, 0.7f, 1};

std::string blueSprite(int n) {
    return "keno/keno_blue_" + std::to_string(n);
}

// Clones `source` under `parent` at scale 1, offset from the source's local position.
Node& cloneUnder(Node& parent, const Node& source, std::string name, float dx, float dy) {
    auto copy = source.clone();
    copy->name = std::move(name);
    copy->scale = {1, 1, 1};
    copy->position = {source.position.x + dx, source.position.y + dy, source.position.z};
    return parent.addChild(std::move(copy));
}

}  // namespace

// --- Creation --------------------------------------------------------------------------------------------

void KenoScript::bindScreen() {
    btnBetOne = &needButton("btnBetOne");
    btnBetMax = &needButton("btnBetMax");
    btnClear = &needButton("btnClear");
    btnQuick = &needButton("btnQuick");
    btnDeal = &needButton("btnDeal");
    // The other 79 board buttons are clones of this one, so checking its image and record here
    // covers them all.
    pick1 = &needButton("BG/pick1");
    if (!pick1->image || !pick1->record<CustomData>())
        throw std::logic_error("keno: the board button 'pick1' needs an image and a CustomData record");
    ball1 = &need("BG/ball1");
    winTag = &need("BG/winTag");
    if (!ball1->image || !winTag->image) throw std::logic_error("keno: 'ball1' and 'winTag' need images");
    txtHit1 = &needLabel("BG/txtHit1");
    txtWin1 = &needLabel("BG/txtWin1");
    txtBet1 = &needLabel("BG/txtBet1");
    txtWin = &needLabel("txtWin");
    txtBet = &needLabel("txtBet");
    txtAlert = &needLabel("txtAlert");
}

void KenoScript::createScreen() {
    Node& bg = need("BG");
    // Entry i holds number i + 1, which numberOf and pickOf rely on. Ten numbers make a row: i =
    // 23, number 24, stands three X steps and two Y steps from pick1.
    selectList[0] = pick1;
    for (int i = 1; i < keno::kNumbers; ++i)
        selectList[static_cast<std::size_t>(i)] =
            &cloneUnder(bg, *pick1, "pick" + std::to_string(i + 1), kPickStepX * static_cast<float>(i % 10),
                        kPickStepY * static_cast<float>(i / 10));
    ballList[0] = ball1;
    // Four balls to a row: k = 6 stands two steps across and one row down.
    for (int k = 1; k < keno::kDrawn; ++k) {
        Node& ball =
            cloneUnder(bg, *ball1, "ball" + std::to_string(k + 1), kBallStep * static_cast<float>(k % 4),
                       -kBallStep * static_cast<float>(k / 4));
        ball.image->sprite = "keno/keno_result_" + std::to_string(k + 1);
        ballList[static_cast<std::size_t>(k)] = &ball;
    }
    txtHitList[0] = txtHit1;
    txtWinList[0] = txtWin1;
    txtBetList[0] = txtBet1;
    // Rows are stacked from the template's row upwards, matching tableRows, where entry 0 is the
    // bottom row.
    for (int i = 1; i < keno::kMaxMarks; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float up = kRowStep * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        txtHitList[at] = &cloneUnder(bg, *txtHit1, "txtHit" + n, 0, up);
        txtWinList[at] = &cloneUnder(bg, *txtWin1, "txtWin" + n, 0, up);
        txtBetList[at] = &cloneUnder(bg, *txtBet1, "txtBet" + n, 0, up);
    }
    txtWin->label->text = std::to_string(0);  // a literal here trips a false -Wrestrict in GCC 12 at -O3
    // The clones still carry pick1's picture until doBet gives each its own number; doQuick then
    // marks ten numbers, so the screen opens with a game ready to deal.
    doBet();
    doQuick();
    focus("btnDeal");
}

void KenoScript::onShown() {
    focus("btnDeal");
    setCurrentBet();
}

// --- Marks -----------------------------------------------------------------------------------------------

int KenoScript::numberOf(const Node& pick) const {
    // The number comes from the button's place in the list, not from its name or picture.
    const auto at = std::find(selectList.begin(), selectList.end(), &pick);
    if (at == selectList.end()) throw std::logic_error("keno: '" + pick.name + "' is not a board number");
    return static_cast<int>(at - selectList.begin()) + 1;
}

bool KenoScript::isMarked(const Node& pick) const {
    const auto* data = pick.record<CustomData>();
    return data && data->isSelect;
}

int KenoScript::countSelect() const {
    return static_cast<int>(std::count_if(selectList.begin(), selectList.end(),
                                          [this](const Node* pick) { return pick && isMarked(*pick); }));
}

// Turns the remembered buttons into plain numbers for the history functions of the rules; an empty
// entry becomes 0. The private setHistory makes the way back.
keno::MarkHistory KenoScript::historyNumbers() const {
    keno::MarkHistory numbers{};
    for (std::size_t i = 0; i < selectHistoryList.size(); ++i)
        if (selectHistoryList[i]) numbers[i] = numberOf(*selectHistoryList[i]);
    return numbers;
}

// Stores the order only; the callers set the isSelect flags themselves.
void KenoScript::setHistory(const keno::MarkHistory& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        selectHistoryList[i] = numbers[i] ? &pickOf(numbers[i]) : nullptr;
}

// Reads the isSelect flag, so the flag must be changed before this call.
void KenoScript::setPick(Node& pick) {
    ColorBlock& colors = pick.button->colors;
    // A marked number keeps its mark under the pointer and under key focus; an unmarked one shows a
    // faint preview there, so the board always tells which numbers are marked.
    if (isMarked(pick)) {
        colors.normal = kMarkedGrey;
        colors.disabled = kMarkedGrey;
        colors.highlighted = {0.85f, 0.85f, 0.85f, 1};
        colors.selected = {0.92f, 0.92f, 0.92f, 1};
    } else {
        // Alpha 0 hides the picture of an unmarked number at rest, whether the button is enabled
        // or not.
        colors.normal = {1, 1, 1, 0};
        colors.disabled = {0.7f, 0.7f, 0.7f, 0};
        colors.highlighted = {1, 1, 1, 0.3f};
        colors.selected = {1, 1, 1, 0.22f};
    }
}

void KenoScript::onPick(Node& pick) {
    // Has to come first: doBet writes its own message and would wipe out the one about a replaced
    // mark.
    endPaymentDisplay();
    showMessage(kSelectMessage);
    playClick();
    const int n = numberOf(pick);
    keno::MarkHistory history = historyNumbers();
    if (isMarked(pick)) {
        dataOf(pick).isSelect = false;
        keno::removeMark(history, n);
    } else {
        // pushMark returns 0 while there is a free entry. Otherwise the number pushed out must
        // lose its flag and colours here, or eleven buttons would be marked with only ten in the
        // history.
        if (const int dropped = keno::pushMark(history, n)) {
            dataOf(pickOf(dropped)).isSelect = false;
            setPick(pickOf(dropped));
            showMessage(keno::replacedMarkMessage(dropped, n));
        }
        dataOf(pick).isSelect = true;
    }
    setHistory(history);
    setPick(pick);
    setTable();
}

void KenoScript::unmarkAll() {
    for (Node* pick : selectList) {
        dataOf(*pick).isSelect = false;
        setPick(*pick);
    }
}

void KenoScript::onClear() {
    endPaymentDisplay();
    unmarkAll();
    // unmarkAll clears flags and colours but not the order. Entries left here would fill the
    // history, and a later pick could push out a number that is no longer marked.
    selectHistoryList.fill(nullptr);
    setTable();
}

void KenoScript::doQuick() {
    unmarkAll();
    const keno::MarkHistory picks = keno::quickPick([this] { return app().random().fraction(); });
    // The first number drawn counts as the newest mark, so an eleventh mark made by hand replaces
    // the last one drawn.
    setHistory(picks);
    for (int n : picks) {
        dataOf(pickOf(n)).isSelect = true;
        setPick(pickOf(n));
    }
    setTable();
}

void KenoScript::onQuick() {
    endPaymentDisplay();
    playClick();
    doQuick();
}

// --- Stake -----------------------------------------------------------------------------------------------

void KenoScript::onBetOne() {
    endPaymentDisplay();
    betCount = keno::nextBetCount(betCount);
    setTable();
}

void KenoScript::onBetMax() {
    endPaymentDisplay();
    betCount = keno::kMaxBet;
    setTable();
}

// The highest stake per number that the balance covers for the present marks, or 0 when there are
// no marks or even the lowest stake is too much.
int KenoScript::affordableBetCount() const {
    const int marks = countSelect();
    if (marks == 0) return 0;
    // Both divisions round down: a balance of 500 with 7 marks gives 71, then 70, for a total of
    // 490. The return above keeps zero marks out of the division.
    const int fits = storedBalance() / marks / keno::kBetStep * keno::kBetStep;
    return fits >= keno::kMinBet ? std::min(fits, keno::kMaxBet) : 0;
}

void KenoScript::lowerBet() {
    // Once the balls are running, betCount also decides the payout, so it may change only while
    // betting.
    if (state_ != STATE_BET || affordableBetCount() == 0) return;
    betCount = affordableBetCount();
    setTable();
}

void KenoScript::setTable() {
    const int marks = countSelect();
    const auto rows = keno::tableRows(marks, betCount);
    for (std::size_t e = 0; e < rows.size(); ++e) {
        txtHitList[e]->label->text = rows[e].hits;
        txtWinList[e]->label->text = rows[e].win;
        txtBetList[e]->label->text = rows[e].bet;
    }
    // The total grows with the marks as well as the stake: 4 marks at 20 show 80.
    txtBet->label->text = std::to_string(keno::totalStake(marks, betCount));
}

void KenoScript::setCurrentBet() {
    // Shows the stored balance rather than the stake; doDeal calls it right after taking the stake
    // so the label drops at once.
    txtBalance->label->text = std::to_string(storedBalance());
}

// --- The game --------------------------------------------------------------------------------------------

void KenoScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
}

void KenoScript::setBoardInteractable(bool on) {
    for (Node* pick : selectList) pick->button->interactable = on;
}

void KenoScript::endPaymentDisplay() {
    // The betting controls call this before their own work, so that work starts from a reset
    // board. In the other states it does nothing.
    if (state_ == STATE_PAYMENT) doBet();
}

void KenoScript::doBet() {
    showMessage(kSelectMessage);
    setInteractable({btnBetOne, btnBetMax, btnClear, btnQuick, btnDeal, btnHome, btnInfo, btnShop}, true);
    winTag->image->enabled = false;
    // Clears the red pictures and yellow tints of the last draw. The isSelect flags are left alone
    // and setPick rebuilds the colours from them, so the same numbers can be dealt again.
    for (int n = 1; n <= keno::kNumbers; ++n) {
        Node& pick = pickOf(n);
        pick.button->interactable = true;
        pick.image->sprite = blueSprite(n);
        pick.image->color = kWhite;
        setPick(pick);
    }
    // Puts the full balance on the label even when a control cut the count-up short.
    setCurrentBet();
    setTable();
    state_ = STATE_BET;
}

void KenoScript::doDeal() {
    if (state_ == STATE_PAYMENT) {
        paymentDelay = 0;  // the payment display ends on the next tick; a new game needs another press
        return;
    }
    if (state_ != STATE_BET) return;
    const int marks = countSelect();
    if (marks == 0) {
        showMessage(kNoMarkMessage);
        return;
    }
    // This refusal and the others return before balance::take, so the balance is untouched and
    // betting goes on.
    if (!stakesAllowed()) {
        showMessage(ChipTableScript::kCannotSave);
        return;
    }
    currentBet = keno::totalStake(marks, betCount);
    if (storedBalance() < currentBet) {
        // The second amount is 0 when not even the lowest stake fits, because affordableBetCount
        // then returns 0.
        showLowerBetAlert(currentBet, keno::totalStake(marks, affordableBetCount()));
        return;
    }
    showMessage("");
    txtWin->label->text = std::to_string(0);  // a literal here trips a false -Wrestrict in GCC 12 at -O3
    showBallCount = 0;
    hitCount = 0;
    setInteractable({btnBetOne, btnBetMax, btnClear, btnQuick, btnDeal, btnHome, btnInfo, btnShop}, false);
    setBoardInteractable(false);
    for (Node* ball : ballList) ball->image->enabled = false;
    // The store changes first because setCurrentBet reads the label's value back from it. The full
    // order of balls is drawn straight after, so the coming ticks only reveal it.
    balance::take(app().prefs(), currentBet);
    setCurrentBet();
    shuffleBallNum();
    state_ = STATE_SHOW_BALL;
    // tickScreen waits until gameCount is greater than this, so the first ball comes when the
    // count has risen by kBallTicks + 1.
    showBallDelay = gameCount + kBallTicks;
}

void KenoScript::shuffleBallNum() {
    ballNumList = keno::shuffleBallNum([this] { return app().random().fraction(); });
}

void KenoScript::showBall() {
    // Reached on the twenty-first call, one ball delay after the last ball, so that ball is seen
    // before the payment.
    if (showBallCount == keno::kDrawn) {
        doPayment();
        return;
    }
    playClick();
    const int n = ballNumList[static_cast<std::size_t>(showBallCount)];
    Node& pick = pickOf(n);
    Node& ball = *ballList[static_cast<std::size_t>(showBallCount)];
    pick.image->sprite = "keno/keno_red_" + std::to_string(n);
    // Both colours are needed: the buttons are disabled during the draw and enabled again for the
    // payment display, and the alpha of 0 on an unmarked number would hide the red picture in
    // either case.
    pick.button->colors.normal = kWhite;
    pick.button->colors.disabled = kWhite;
    ball.image->enabled = true;
    ball.image->sprite = "keno/keno_result_" + std::to_string(n);
    if (isMarked(pick)) {
        ++hitCount;
        pick.image->color = kYellow;
        ball.image->color = kYellow;
        winTag->image->enabled = true;
        // The tag moves to the row for the hits so far: the third hit points at entry 7.
        const Node& row = *txtHitList[static_cast<std::size_t>(keno::rowEntryForHits(hitCount))];
        winTag->position.y = row.position.y + 5;
    } else {
        ball.image->color = kWhite;
    }
    ++showBallCount;
    showBallDelay = gameCount + kBallTicks;
    // Shows what the hits so far would pay, which can still be 0: one hit with ten marks pays
    // nothing.
    if (hitCount > 0) txtWin->label->text = std::to_string(keno::win(countSelect(), hitCount, betCount));
}

std::string KenoScript::describeRound() const {
    std::vector<int> marked;
    for (int n = 1; n <= keno::kNumbers; ++n)
        if (Node* pick = selectList[static_cast<std::size_t>(n - 1)]; pick && isMarked(*pick))
            marked.push_back(n);
    // The list holds all 80 numbers in shuffled order; only the first kDrawn of them were drawn.
    // The keys "k" and "n" below must match those drawRecall reads.
    const std::vector<int> balls(ballNumList.begin(), ballNumList.begin() + keno::kDrawn);
    return RoundOutcome().add("k", marked).add("n", balls).add("b", betCount).text();
}

void KenoScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    // The twenty balls in two rows of ten; the balls that hit a marked number bright, the others dimmed.
    const std::vector<int>& marked = o.field("k");
    const std::vector<int>& balls = o.field("n");
    // The tighter of height and width sets the size, and every offset below is a multiple of it,
    // so the picture scales as a whole.
    const float side = std::min(area.height / 2.1f, area.width / 14.5f);
    // Hits are not stored in the outcome; they are counted again from the marks and the balls.
    int hits = 0;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const bool hit = std::find(marked.begin(), marked.end(), balls[i]) != marked.end();
        hits += hit ? 1 : 0;
        // The shift of 1.5 sides to the left makes room for the hit count: the balls of a row run
        // from -6.225 to 3.225 sides, and the text stands at 5.3.
        const Vec3 at{(static_cast<float>(i % 10) - 4.5f) * side * 1.05f - side * 1.5f,
                      i < 10 ? side * 0.53f : -side * 0.53f};
        recall::picture(art, "keno/keno_result_" + std::to_string(balls[i]), at, {side, side},
                        hit ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.6f, 0.75f});
    }
    recall::text(art, std::to_string(hits) + " OF " + std::to_string(marked.size()),
                 {side * 5.3f, side * 0.3f}, {side * 3, side * 0.8f}, side * 0.55f, recall::kGold,
                 TextAlign::Center, true);
    recall::text(art, hits == 1 ? "HIT" : "HITS", {side * 5.3f, -side * 0.45f}, {side * 3, side * 0.7f},
                 side * 0.45f);
}

// Enables the controls again, pays and starts the result display. btnShop is not in the list and
// stays disabled until doBet.
void KenoScript::doPayment() {
    // Every betting control works during the result display: it ends the display, then does its job.
    setInteractable({btnBetOne, btnBetMax, btnClear, btnQuick, btnHome, btnInfo, btnDeal}, true);
    setBoardInteractable(true);
    // The board and the stake buttons were locked from the deal until this call, so the marks and
    // betCount are still those the stake was taken for.
    const int won = keno::win(countSelect(), hitCount, betCount);
    payRound(won, {{"marks", currentBet}});  // written and saved even when nothing is won
    if (won > 0) playWinSound();
    txtWin->label->text = std::to_string(won);
    // The round's outcome while the balance counts up, worded as on the tables.
    std::string outcome = std::to_string(hitCount);
    outcome += hitCount == 1 ? " HIT   " : " HITS   ";
    outcome += outcomeText(won, currentBet);
    showMessage(outcome);
    state_ = STATE_PAYMENT;
    // Set after the payment is made; a press of Deal sets it to 0 to end the display early, which
    // changes nothing about the amount paid.
    paymentDelay = gameCount + kPaymentTicks;
}

void KenoScript::tickScreen() {
    ++gameCount;
    switch (state_) {
        case STATE_BET:
            keepFocusOnOpenPanel();
            break;
        case STATE_SHOW_BALL:
            if (gameCount > showBallDelay) showBall();
            break;
        case STATE_PAYMENT:
            // Runs before the end test, so on the last tick doBet writes the balance label after
            // it and the final amount stays.
            countUpBalance(gameCount);
            if (gameCount > paymentDelay) doBet();
            // Repeated on each tick of the display, the last one included, so the focus rests on
            // btnDeal when betting resumes.
            focus("btnDeal");
            break;
        default:
            break;
    }
}

}  // namespace chipstack
