/*
 * Runs the five-hand machine: the bet, deal and hold handlers check the current state, and
 * tickScreen moves the timed states on once gameCount passes their stored delay. shuffleCardList
 * is the round's deck, its first five cards being the deal shared by every hand and the rest
 * supplying replacements. Which positions are kept is stored in the records of the playerHold
 * buttons, where covering, drawing, the trainer and the round's record read it. A round takes its
 * stake in startDeal and is paid in doCheckWin, with the bet locked in between so that both use
 * the same currentBet.
 */
#include "games/cards/video_poker_script.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/balance.h"
#include "core/coach_setting.h"
#include "core/pref_keys.h"
#include "core/round_outcome.h"
#include "games/cards/poker_rank.h"
#include "games/cards/video_poker_hints.h"
#include "platform/text.h"
#include "table/card_display.h"
#include "table/card_shoe.h"
#include "table/chip_table_script.h"
#include "table/custom_data.h"

namespace chipstack {

namespace {

using namespace videopoker;

// A pay row keeps the won colour through the payment and the next bet; startDeal sets the resting
// colour back.
constexpr Color kPayRowColor = Color::rgb(0xf6ecd2);
constexpr Color kPayRowWonColor = Color::rgb(0xffd84a);

std::string chips(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

}  // namespace

// A card id is 13 × suit + rank with the ace as rank 0, so id 36 gives rank 10 and suit 2, the
// jack of clubs. Bit i of the mask stands for screen position i.
std::string holdText(const videopoker::Hand& dealt, unsigned mask) {
    using namespace videopoker;
    static constexpr std::array<std::string_view, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                                "8", "9", "10", "J", "Q", "K"};
    static constexpr std::array<std::string_view, 4> kSuits = {"\u2660", "\u2665", "\u2663", "\u2666"};
    if (mask == 0) return "draw five";
    if (mask == 31) return "all five";
    std::string out;
    for (int i = 0; i < kCardsPerHand; ++i) {
        if (!(mask >> i & 1u)) continue;
        if (!out.empty()) out += ' ';
        const int id = dealt[static_cast<std::size_t>(i)];
        out += kRanks[static_cast<std::size_t>(id % 13)];
        out += kSuits[static_cast<std::size_t>(id / 13)];
    }
    return out;
}

namespace {
using namespace videopoker;
}  // namespace

VideoPokerScript::VideoPokerScript(App& app) : GameScreenScript(app, 4) {}

// Returns the member itself, not a copy, so the node pointers are those filled in by bindScreen.
// An index outside 0..4 throws.
const VideoPokerScript::HandNodes& VideoPokerScript::hand(int index) const {
    switch (index) {
        case 0:
            return playerCard1;
        case 1:
            return playerCard2;
        case 2:
            return playerCard3;
        case 3:
            return playerCard4;
        case 4:
            return playerCard5;
        default:
            throw std::out_of_range("videopoker: hands are numbered 0..4");
    }
}

// The button's record is the single source for a hold. It stays readable after doCheckWin hides
// the buttons, until startDeal clears it.
bool VideoPokerScript::isHeld(int position) const {
    return dataOf(*playerHold.at(static_cast<std::size_t>(position))).isSelect;
}

bool VideoPokerScript::trainerOn() const {
    return coach::isOn(app().prefs());
}

// Resolves the nodes once, before other methods use the pointers. Pay rows, hands and ribbons are
// numbered from 1 in the scene, while cards within a hand and hold buttons are numbered from 0.
void VideoPokerScript::bindScreen() {
    txtAlert = &needLabel("txtAlert");
    btnBetOne = &needButton("btnBetOne");
    btnBetMax = &needButton("btnBetMax");
    btnDeal = &needButton("btnDeal");
    // The result is dropped on purpose: this looks up the caption that setDealCaption later
    // dereferences without a check.
    needLabel("btnDeal/txt");
    txtBet = &needLabel("txtBet");
    txtWin = &needLabel("txtWin");
    txtNum1 = &needLabel("txtNum1");
    txtColumn = &needLabel("txtColumn");
    for (int k = 0; k < 9; ++k) {
        txtNumList[static_cast<std::size_t>(k)] = &needLabel(numbered("txtNum", k + 1));
        payRows[static_cast<std::size_t>(k)] = &needLabel(numbered("txtHand", k + 1));
    }
    // Pointers to the members, because hand() only gives read access and the loop below has to
    // fill them.
    std::array<HandNodes*, kHands> hands = {&playerCard1, &playerCard2, &playerCard3, &playerCard4,
                                            &playerCard5};
    for (int h = 0; h < kHands; ++h) {
        for (int i = 0; i < kCardsPerHand; ++i) {
            Node& card = need(numbered("hand", h + 1, "card" + std::to_string(i)));
            dataOf(card);  // a card without a record throws
            (*hands[static_cast<std::size_t>(h)])[static_cast<std::size_t>(i)] = &card;
        }
        Node& ribbon = need(numbered("ribbon", h + 1));
        if (!ribbon.image) throw std::logic_error("videopoker: node '" + ribbon.name + "' needs an image");
        playerRibbon[static_cast<std::size_t>(h)] = &ribbon;
    }
    for (int i = 0; i < kCardsPerHand; ++i) {
        Node& hold = needButton(numbered("hold", i));
        dataOf(hold);
        playerHold[static_cast<std::size_t>(i)] = &hold;
    }
    btnTrainer = &needButton("btnTrainer");
    needLabel("btnTrainer/txt");
    trainer = &need("trainer");
    txtTrainerHold = &needLabel("txtTrainerHold");
    txtTrainerBest = &needLabel("txtTrainerBest");
    txtTrainerVerdict = &needLabel("txtTrainerVerdict");
    txtTrainerNote = &needLabel("txtTrainerNote");
    marquee = &need("marquee");
    coach.bind(node(), {}, "btnTrainer");
    btnPractice = &needButton("coach/btnPractice");
    needLabel("coach/btnPractice/txt");
}

// Puts the table in its idle look before the first bet: no holds, no ribbons, every card face
// down. doBet comes last and opens betting at lastBet, which starts as the lowest stake.
void VideoPokerScript::createScreen() {
    for (Node* hold : playerHold) hold->setActive(false);
    for (Node* ribbon : playerRibbon) ribbon->image->enabled = false;
    for (int h = 0; h < kHands; ++h)
        for (Node* card : hand(h)) {
            dataOf(*card).isCover = true;
            redrawCard(*card);
        }
    setText(txtWin->label->text, "0");
    setTrainer();
    doBet();
}

void VideoPokerScript::onShown() {
    focus("btnDeal");
    setCurrentBet();
}

// Returns the tick count at which the new state's wait ends, for the caller to store. Entered at
// gameCount 100 with a delay of 80 it gives 180, and since the tick tests for greater than, the
// state ends on tick 181.
int VideoPokerScript::enterState(int newState, int delayTicks) {
    state_ = newState;
    return gameCount + delayTicks;
}

void VideoPokerScript::showMessage(std::string_view text) {
    txtAlert->label->text = std::string(text);
}

void VideoPokerScript::setDealCaption(std::string_view text) {
    btnDeal->findPath("txt")->label->text = std::string(text);
}

// Despite its name this writes the stored balance to its label; the stake is shown by
// updateBetPanel.
void VideoPokerScript::setCurrentBet() {
    txtBalance->label->text = std::to_string(storedBalance());
}

void VideoPokerScript::updateBetPanel() {
    txtBet->label->text = std::to_string(currentBet);
    const auto column = payColumn(currentBet);
    for (std::size_t k = 0; k < txtNumList.size(); ++k)
        txtNumList[k]->label->text = std::to_string(column[k]);
    txtColumn->label->text = "BET " + std::to_string(currentBet);
}

// The stake may be raised beyond the balance here; startDeal is where it is compared.
void VideoPokerScript::onBetOne() {
    if (state_ != STATE_BET) return;
    currentBet = betOne(currentBet);
    playChipSound();
    updateBetPanel();
}

void VideoPokerScript::onBetMax() {
    if (state_ != STATE_BET) return;
    currentBet = kMaxBet;
    playChipSound();
    updateBetPanel();
}

// Rounds the balance down to a stake step: 1230 / 50 × 50 gives 1200, and 9999 is capped at 2500.
// Below 50 chips no stake fits and the bet stays as it was.
void VideoPokerScript::lowerBet() {
    const int fits = std::min(kMaxBet, storedBalance() / kBetStep * kBetStep);
    if (state_ != STATE_BET || fits < kMinBet) return;
    currentBet = fits;
    updateBetPanel();
}

// Opens betting with the stake of the last deal. It also ends a payment: setCurrentBet overwrites
// whatever the counting-up balance label had reached with the stored amount.
void VideoPokerScript::doBet() {
    showMessage("Please press Deal to start.");
    setInteractable({btnBetOne, btnBetMax, btnDeal, btnHome, btnInfo, btnShop}, true);
    setDealCaption("DEAL");
    currentBet = lastBet;
    updateBetPanel();
    setCurrentBet();
    enterState(STATE_BET, 0);
    focus("btnDeal");
}

// One button serves three states. During a payment doBet first returns the screen to STATE_BET, so
// the last test then deals again in the same press.
void VideoPokerScript::doDeal() {
    if (state_ == STATE_PAYMENT) doBet();
    if (state_ == STATE_HOLD_SELECT) {
        doDrawCard();
        return;
    }
    if (state_ == STATE_BET) startDeal();
}

// Both refusals come before anything is changed, so a refused deal leaves the balance, the bet and
// the last round's cards alone.
void VideoPokerScript::startDeal() {
    if (!stakesAllowed()) {
        showMessage(ChipTableScript::kCannotSave);
        return;
    }
    if (storedBalance() < currentBet) {
        showLowerBetAlert(currentBet, std::min(kMaxBet, storedBalance() / kBetStep * kBetStep));
        return;
    }
    showMessage("");
    // From here the stake is out, so the bet buttons are locked below and currentBet holds until
    // doCheckWin uses it for the pay.
    balance::take(app().prefs(), currentBet);
    setCurrentBet();
    setText(txtWin->label->text, "0");
    setInteractable({btnBetOne, btnBetMax, btnDeal, btnHome, btnInfo, btnShop}, false);
    lastBet = currentBet;
    for (Node* row : payRows) row->label->color = kPayRowColor;
    // The order matters: countHolds reads the top of the new shuffle, and it does nothing while an
    // old analysis is still stored.
    shuffleCard();
    analysis_.reset();
    if (trainerOn()) countHolds();
    // The state is still STATE_BET here, so the trainer shows its waiting text and not the result
    // just counted.
    setTrainer();
    for (int h = 0; h < kHands; ++h)
        for (Node* card : hand(h)) {
            dataOf(*card).isCover = true;
            redrawCard(*card);
        }
    for (int i = 0; i < kCardsPerHand; ++i) {
        const auto at = static_cast<std::size_t>(i);
        playerHold[at]->setActive(false);
        dataOf(*playerHold[at]).isSelect = false;
        playerRibbon[at]->image->enabled = false;
        // All five hands get the same card at the same position; only hand 1 passes false as the
        // last argument.
        for (int h = 0; h < kHands; ++h) showCard(*hand(h)[at], shuffleCardList[at], i, h > 0);
    }
    dealDelay = enterState(STATE_DEAL, kDealTicks);
}

// Every hold's exact return, counted by the ranks drawn: a fraction of a millisecond, so it is done at once.
void VideoPokerScript::countHolds() {
    // Counts at most once per deal. It also gives the right result when called later, because the
    // redraw shuffles leave the first five cards in place.
    if (!analysis_) analysis_ = analyseHolds(handTypes_, dealtCards());
}

Hand VideoPokerScript::dealtCards() const {
    Hand dealt{};
    std::copy_n(shuffleCardList.begin(), dealt.size(), dealt.begin());
    return dealt;
}

// Once doDrawCard has replaced cards in hand 1 this no longer gives the deal, which is why a copy
// is kept in dealtHand_.
Hand VideoPokerScript::dealtHand() const {
    Hand dealt{};
    for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] = dataOf(*playerCard1[i]).cardID;
    return dealt;
}

// Turns the finished deal into a choice. The hold flags are set before setHoldCard, which shows
// the held cards in the other hands, and the state is entered before setTrainer, which shows
// returns only in STATE_HOLD_SELECT.
void VideoPokerScript::doHold() {
    showMessage("Please press Draw.");
    const Hand dealt = dealtHand();
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        CustomData& data = dataOf(*playerCard1[i]);
        data.cardNum = dealt[i] % 13;
        data.cardFlush = dealt[i] / 13;
    }
    // In the coach's practice mode the player holds by hand; otherwise the hint's hold is preselected.
    const HoldMarks marks = coach::practiceOn(app().prefs()) ? HoldMarks{} : doCheckHint(dealt);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        dataOf(*playerHold[i]).isSelect = marks[i];
        setHoldButton(*playerHold[i]);
        playerHold[i]->setActive(true);
    }
    setHoldCard();
    enterState(STATE_HOLD_SELECT, 0);
    setDealCaption("DRAW");
    setInteractable({btnDeal}, true);
    focus("btnDeal");
    setTrainer();
}

// Flips one position for all five hands at once. The trainer only looks up another mask in the
// stored analysis, so nothing is counted again.
void VideoPokerScript::onHold(Node& holdButton) {
    if (state_ != STATE_HOLD_SELECT) return;
    CustomData& data = dataOf(holdButton);
    data.isSelect = !data.isSelect;
    setHoldCard();
    setTrainer();
}

// An unheld button is drawn transparent instead of being deactivated, so the position can still be
// picked. Using one colour for all three states keeps focus or disabling from looking like a
// change of hold.
void VideoPokerScript::setHoldButton(Node& holdButton) {
    const Color shown = dataOf(holdButton).isSelect ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
    ColorBlock& colors = holdButton.button->colors;
    colors.normal = shown;
    colors.selected = shown;
    colors.disabled = shown;
}

void VideoPokerScript::setHoldCard() {
    for (Node* hold : playerHold) setHoldButton(*hold);
    // Starts at hand 2: hand 1 keeps all its cards face up so that the player can see what is
    // being given up.
    for (int h = 1; h < kHands; ++h)
        for (int i = 0; i < kCardsPerHand; ++i) {
            Node& card = *hand(h)[static_cast<std::size_t>(i)];
            dataOf(card).isCover = !isHeld(i);
            redrawCard(card);
        }
}

void VideoPokerScript::shuffleCard() {
    // Refilling with 0..51 first guarantees each card exactly once, whatever the previous round
    // left behind.
    for (std::size_t i = 0; i < shuffleCardList.size(); ++i) shuffleCardList[i] = static_cast<int>(i);
    swapShuffle(shuffleCardList, app().random(), kSwaps);
}

void VideoPokerScript::shuffleCardAgain() {
    // Only the 47 cards not dealt move, so every hand draws from the same cards.
    swapShuffle(std::span(shuffleCardList).subspan(kCardsPerHand), app().random(), kSwaps);
}

// Replacements are taken by position, not by count: with positions 0 and 3 unheld the hand gets
// deck entries 5 and 8. Entries stay within 5..9, so a hand cannot receive a dealt card or the
// same card twice. k numbers only the replaced cards, here 1 and 2.
void VideoPokerScript::drawHand(const HandNodes& cards) {
    int k = 0;
    for (int i = 0; i < kCardsPerHand; ++i) {
        if (isHeld(i)) continue;
        Node& card = *cards[static_cast<std::size_t>(i)];
        dataOf(card).isCover = true;
        redrawCard(card);
        showCard(card, shuffleCardList[static_cast<std::size_t>(kCardsPerHand + i)], ++k);
    }
}

// Judging the hold and copying the deal both come first, because drawHand overwrites the cards of
// hand 1. Hand 1 draws from the shuffle as dealt, and each later hand reshuffles the undealt cards
// before drawing.
void VideoPokerScript::doDrawCard() {
    coachJudge();
    showMessage("");
    setInteractable({btnDeal}, false);
    const videopoker::Hand dealt = dealtHand();
    std::copy(dealt.begin(), dealt.end(), dealtHand_.begin());
    drawHand(playerCard1);
    for (int h = 1; h < kHands; ++h) {
        shuffleCardAgain();
        drawHand(hand(h));
    }
    int replaced = 0;
    for (int i = 0; i < kCardsPerHand; ++i) replaced += isHeld(i) ? 0 : 1;
    // Three replaced cards wait 60 ticks. With all five held the delay is 0 and the hands are
    // checked on the next tick.
    drawDelay = enterState(STATE_DRAW, kTicksPerDrawnCard * replaced);
}

// Depends on dealtHand_, the hold flags and the final card ids, which all belong to the same round
// from the draw until the next deal. Holding the first and fourth card is stored as 1 + 8 = 9.
std::string VideoPokerScript::describeRound() const {
    RoundOutcome o;
    o.add("d", std::vector<int>(dealtHand_.begin(), dealtHand_.end()));
    int held = 0;
    for (int i = 0; i < kCardsPerHand; ++i) held |= isHeld(i) ? 1 << i : 0;
    o.add("k", held);
    for (int h = 0; h < kHands; ++h) {
        std::vector<int> ids;
        for (Node* card : hand(h)) ids.push_back(dataOf(*card).cardID);
        o.add(concat("h", h + 1), ids);
    }
    coach.recordRound(o);
    return o.text();
}

void VideoPokerScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    std::vector<RecalledHand> hands;
    for (int h = 1; h <= kHands; ++h) hands.push_back({std::to_string(h), o.field(concat("h", h))});
    if (area.width < 1000) {
        drawRecalledHands(art, hands, area);
        return;
    }
    // Drawn large: the deal and its holds above, the five hands it became below.
    std::string held;
    // Turns the stored bits back into positions counted from 1: a value of 9 reads as 1,4.
    for (int i = 0; i < kCardsPerHand; ++i)
        if (o.value("k") >> i & 1) held += concat(held.empty() ? "" : ",", i + 1);
    const Size half{area.width, area.height / 2 - 10};
    drawRecalledHands(art.addChild(makeNode("dealt", {0, area.height / 4})),
                      {{"DEALT, HELD " + (held.empty() ? std::string("NONE") : held), o.field("d")}}, half);
    drawRecalledHands(art.addChild(makeNode("hands", {0, -area.height / 4})), hands, half);
}

// The win is reset before the loop because checkWinType adds to it. At a stake of 100, or two
// units, one full house and one pair of jacks give 180 + 20, credited as a single 200.
void VideoPokerScript::doCheckWin() {
    for (Node* hold : playerHold) hold->setActive(false);
    currentWin = 0;
    for (int h = 0; h < kHands; ++h) checkWinType(hand(h), h);
    payRound(currentWin, {{"hands", currentBet}});
    if (currentWin > 0) playWinSound();
    txtWin->label->text = std::to_string(currentWin);
    setDealCaption("DEAL");
    setInteractable({btnDeal}, true);
    paymentDelay = enterState(STATE_PAYMENT, kPaymentTicks);
}

// Ranks one finished hand, shows its ribbon and adds its pay to currentWin, so it must run once
// per hand in a round.
void VideoPokerScript::checkWinType(const HandNodes& cards, int ribbonID) {
    Hand ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = dataOf(*cards[i]).cardID;
    const int type = handType(ids);
    Node& ribbon = *playerRibbon.at(static_cast<std::size_t>(ribbonID));
    ribbon.image->enabled = true;
    // Type 0 pays nothing and has no pay row, but it still gets a ribbon, asked for under number
    // 10.
    setRibbon(ribbon, type == 0 ? 10 : type);
    currentWin += handWin(type, currentBet);
    if (type > 0 && type <= static_cast<int>(payRows.size()))
        payRows[static_cast<std::size_t>(type - 1)]->label->color = kPayRowWonColor;
}

void VideoPokerScript::setRibbon(Node& ribbon, int type) {
    ribbon.image->overrideSprite = std::string(poker::ribbonKey(type, poker::Variant::JacksOrBetter));
    ribbon.image->enabled = true;
}

void VideoPokerScript::onTrainer() {
    coach::setOn(app().prefs(), !trainerOn());
    setTrainer();
}

// Called after each change that affects the read-out. The coach is refreshed before the early
// return, so it is updated with the trainer off as well.
void VideoPokerScript::setTrainer() {
    const bool on = trainerOn();
    const bool holding = state_ == STATE_HOLD_SELECT;
    trainer->setActive(on);
    marquee->setActive(!on);
    setCoach();
    if (!on) return;
    txtTrainerNote->label->text =
        "a hand staking " + std::to_string(currentBet / kHands) + ", exact over every draw";
    if (!holding) {
        txtTrainerHold->label->text = "Deal: each hold's exact return";
        txtTrainerBest->label->text = "over every draw is shown here.";
        txtTrainerVerdict->label->text = "";
        return;
    }
    const Hand dealt = dealtHand();
    // Has to precede the reads of analysis_ below, which is empty if the trainer was off at the
    // deal.
    countHolds();  // switched on while holding
    unsigned mask = 0;
    for (int i = 0; i < kCardsPerHand; ++i)
        if (isHeld(i)) mask |= 1u << i;
    // Returns are stored per stake unit, so they are scaled here: at a stake of 100 a unit return
    // of 12.5 is shown as 25.00.
    const int units = unitCount(currentBet);
    const HoldValue& mine = analysis_->holds[mask];
    const HoldValue& best = analysis_->bestHold();
    txtTrainerHold->label->text = "Your hold returns " + chips(mine.unitReturn() * units) + " a hand";
    txtTrainerBest->label->text =
        "Best: " + holdText(dealt, best.mask) + ", " + chips(best.unitReturn() * units);
    txtTrainerVerdict->label->text =
        best.betterThan(mine) ? "Costs " + chips(analysis_->lossPerHand(mask, currentBet)) + " chips a hand"
                              : "Your hold is the best.";
    // Overwrites the two lines that would give away the answer and leaves the return of the
    // player's own hold visible.
    if (coach::practiceOn(app().prefs())) {
        // Practice: what the best hold is waits for the draw.
        txtTrainerBest->label->text = "Best hold: shown at the draw";
        txtTrainerVerdict->label->text = "";
    }
}

// The counter advances before the tests and is never reset, so the delays are absolute tick
// counts. STATE_HOLD_SELECT has no case of its own: it waits for the player without a time limit.
void VideoPokerScript::tickScreen() {
    ++gameCount;
    switch (state_) {
        case STATE_BET:
            keepFocusOnOpenPanel();
            break;
        case STATE_DEAL:
            if (gameCount > dealDelay) doHold();
            break;
        case STATE_DRAW:
            if (gameCount > drawDelay) doCheckWin();
            break;
        case STATE_PAYMENT:
            countUpBalance(gameCount);
            if (gameCount > paymentDelay) doBet();
            focus("btnDeal");
            break;
        default:
            break;
    }
}

}  // namespace chipstack
