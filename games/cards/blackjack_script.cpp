/*
 * Runs one Blackjack round on the table: the deal, the insurance question, the player's choices, a
 * split, the dealer's draws and the payment. The cards on the felt are held in cardList, cut into
 * rows of kRowSlots slots for the dealer, the hand in play, the card waiting after a split and the
 * finished first hand. dealRound and the button handlers put cards down and enter a timed state;
 * when its time is up tickState calls doPlay or doDealerGiveCard, which pick the next state.
 * Decisions about totals, options and payouts go to the functions of blackjack_rules.h, fed with
 * values read off the rows.
 */
#include "games/cards/blackjack_script.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/coach_setting.h"
#include "core/round_outcome.h"
#include "games/cards/hand_names.h"
#include "table/card_display.h"
#include "table/cards.h"
#include "table/chip_sprite.h"
#include "table/hand_caption.h"

namespace chipstack {

namespace bj = blackjack;

namespace {

constexpr std::string_view kNotEnoughChips = "Not enough chips!";

// A hand as the result banner names it: BLACKJACK, BUST or its total.
std::string handWord(const blackjack::Hand& hand) {
    // The natural is tested first because its total is 21 too; a two-card 21 made from split aces
    // fails the test and reads "21".
    if (blackjack::isNatural(hand)) return "BLACKJACK";
    return hand.total > 21 ? "BUST" : std::to_string(hand.total);
}

}  // namespace

// Called for the base constructor's argument, before this class's members exist, so it must not
// read any of them. Both kinds of double can share doubleSpot because doShiftRight moves the first
// hand's double away before the second hand is played.
ChipTableConfig BlackjackScript::tableConfig() {
    ChipTableConfig c;
    c.chipParent = "CoinGroup";
    // A double lies beside the stake it doubles; the split-off hand's stake under that hand until it is
    // played, when the hands shift and their chips with them; insurance on the insurance line.
    c.anchors = {{bj::kBetType, "btnBet"},
                 {bj::kDoubleType, "doubleSpot"},
                 {bj::kSplitType, "splitSpot"},
                 {bj::kSplitDoubleType, "doubleSpot"},
                 {bj::kInsuranceType, "insuranceSpot"}};
    c.offsetX = 40;
    c.offsetY = 30;
    c.focusAfterPick = "btnBet";
    c.autoBetType = bj::kBetType;
    c.countUpSoundPeriod = 2;
    c.paymentTickFocus = "btnRebet";
    c.chipMessage = "Press Deal to start.";
    c.paymentState = STATE_PAYMENT;
    c.dealRepeatsRound = true;
    c.dimLosers = false;
    c.lockedButtons = {"btnBet"};
    return c;
}

BlackjackScript::BlackjackScript(App& app) : ChipTableScript(app, tableConfig()) {}

// --- Binding and creation ------------------------------------------------------------------------------

void BlackjackScript::bindGame() {
    playerRibbon1 = &need("playerRibbon1");
    playerRibbon2 = &need("playerRibbon2");
    btnBet = &needButton("btnBet");
    bet = &need("bet");
    arrow1 = &need("arrow1");
    btnHit = &needButton("btnHit");
    btnStand = &needButton("btnStand");
    btnDouble = &needButton("btnDouble");
    btnSplit = &needButton("btnSplit");
    // The panels follow the order of the totals in setCardCount: 0 dealer, 1 hand in play, 2
    // waiting card, 3 first hand of a split.
    for (std::size_t i = 0; i < countList.size(); ++i) {
        const std::string panel = "count" + std::to_string(i);
        countList[i] = &need(panel);
        txtNumList[i] = &needLabel(panel + "/txtNum");
    }
    for (std::size_t i : {0u, 1u, 3u})
        handNameList[i] = findCaption(node(), "count" + std::to_string(i) + "/handName");
    insurance = &need("insurance");
    needButton("insurance/btnYes");
    needButton("insurance/btnNo");
    insuranceCard = &need("insurance/dealerCard");
    txtInsuranceCost = &needLabel("insurance/txtCost");
    splitSpot = &need("splitSpot");
    card = &need("card");
    shoeOnTable = &need("shoe");
    cardGroup = &need("cardGroup");
    dataOf(*card);  // a template without a record throws
    // Later code uses these images with no null check (ribbons, arrow, the card in the insurance
    // box), so a scene without one is stopped here instead of in the middle of a round.
    for (Node* n : {playerRibbon1, playerRibbon2, arrow1, card, insuranceCard})
        if (!n->image) throw std::logic_error("blackjack: node '" + n->name + "' needs an image");
    coach.bind(node());
}

void BlackjackScript::createGame() {
    // The template stays hidden; addCard switches each clone on.
    card->setActive(false);
    shuffleCard();
    // The coach's dealer hands are listed once, with the screen, rather than in a deal's tick.
    if (coach::isOn(app().prefs())) bj::dealerOdds(bj::fullShoe(4), bj::kTen);
}

void BlackjackScript::resetForBet() {
    clearCard();
    insurance->setActive(false);
    for (Node* panel : countList) panel->setActive(false);
    for (Node* plate : handNameList) setCaption(plate, "");
    hidePlayButtons();
    arrow1->image->enabled = true;
    isSplitAce = isCheckInsurance = isInsurance = isShiftRight = isSplit = false;
    playerRibbon1->image->enabled = false;
    playerRibbon2->image->enabled = false;
    // The coach's work is keyed only by the number of cards and the split flags, so every opening
    // hand has the key 2. Without this reset the figures of the last round's opening hand could be
    // taken for the new one's.
    coachWork_.reset();
    coach.newRound();
    coach.setOn(coach::isOn(app().prefs()));
    if (coach.isOn()) coach.say("Each play's exact value", "over the cards in the shoe");
}

void BlackjackScript::clearCard() {
    for (Node*& c : cardList) {
        if (!c) continue;
        // The card's parent is the holder made by addCard. Destroying the holder takes the card
        // with it, where destroying the card alone would leave an empty node in cardGroup.
        app().scene().destroy(c->parent());
        c = nullptr;
    }
}

// --- Shoe and cards ------------------------------------------------------------------------------------

void BlackjackScript::shuffleCard() {
    shoe.shuffleCard(app().random());
}

void BlackjackScript::setNextCard(Node& cardNode) {
    shoe.setNextCard(dataOf(cardNode));
}

// Draws the shoe's next card into `slot`, so the order of calls is the order of the draw, while
// `delay` sets when each card turns. The slot's old pointer is overwritten, so the slot must be
// empty.
void BlackjackScript::addCard(int slot, Node& anchor, float xOffset, int delay, bool faceDown) {
    // The holder carries the card's place on the table and the card sits at its origin. That
    // leaves the card's own position free for the slide, and moveCard can shift the holder alone.
    Node& holder = cardGroup->addChild(
        makeNode("cardHolder", {anchor.position.x + xOffset, anchor.position.y + kCardRaise, 0}));
    Node& copy = holder.addChild(card->clone());
    copy.position = {};
    copy.scale = {1, 1, 1};
    copy.setActive(true);
    dealCard(copy, shoe, delay, faceDown);
    // Each card leaves the shoe just before its flip; cards dealt one at a time slide as they turn.
    const Vec3 mouth{shoeOnTable->position.x + kShoeMouthX - holder.position.x,
                     shoeOnTable->position.y - holder.position.y, 0};
    // The slide's delay is one less than the flip's: 3 gives 2, and 0 stays 0 instead of going
    // negative.
    slideCardIn(copy, mouth, std::max(delay - 1, 0));
    cardList[static_cast<std::size_t>(slot)] = &copy;
}

// Empty slots and face-down cards stay 0, which handTotal does not count. With a ten up and an ace
// still covered the dealer's row gives 10, not 21.
int BlackjackScript::countCardNum(int firstSlot) const {
    std::array<int, kRowSlots> nums{};
    for (int i = 0; i < kRowSlots; ++i) {
        Node* c = cardList[static_cast<std::size_t>(firstSlot + i)];
        if (c && !dataOf(*c).isCover) nums[static_cast<std::size_t>(i)] = dataOf(*c).cardNum;
    }
    return bj::handTotal(nums);
}

// Counts face-down cards as well, unlike countCardNum.
int BlackjackScript::cardsInRow(int firstSlot) const {
    int n = 0;
    for (int i = 0; i < kRowSlots; ++i) n += cardList[static_cast<std::size_t>(firstSlot + i)] ? 1 : 0;
    return n;
}

std::string BlackjackScript::rowName(int firstSlot, bool natural) const {
    std::vector<int> nums;
    for (int i = 0; i < kRowSlots; ++i)
        if (Node* c = cardList[static_cast<std::size_t>(firstSlot + i)]; c && !dataOf(*c).isCover)
            nums.push_back(dataOf(*c).cardNum);
    // A plain total is on the badge already; the plate speaks only when there is more to say.
    std::string name = poker::blackjackName(nums, natural);
    // A name made of digits alone, such as "17", is dropped; one with any other character is kept.
    const bool plain = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    return plain ? std::string() : name;
}

// Refreshes totals and name plates from the rows, so it has to run after cards are added, turned
// or moved between rows.
void BlackjackScript::setCardCount() {
    const std::array<int, 4> totals = {countCardNum(kDealerRow), countCardNum(kHandRow),
                                       countCardNum(kWaitingRow), countCardNum(kFirstHandRow)};
    // The player's hands are named as they grow; the dealer's once it has played (doPayment).
    setCaption(handNameList[1], rowName(kHandRow, bj::isNatural(handAt(kHandRow))));
    setCaption(handNameList[3], rowName(kFirstHandRow, bj::isNatural(handAt(kFirstHandRow))));
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // The dealer's and the hand in play's panels keep what they showed until there is a total.
        if (totals[i] > 0) {
            countList[i]->setActive(true);
            txtNumList[i]->label->text = std::to_string(totals[i]);
        } else if (i >= 2) {
            // The waiting and first-hand rows are empty unless there was a split, and the waiting
            // row empties again at the shift, so their panels must be able to vanish.
            countList[i]->setActive(false);
        }
    }
}

// Hands a card to another slot without destroying anything: `to` must be empty or its card is lost
// from cardList. Clearing `from` lets doPlayerGiveCard fill that slot again.
void BlackjackScript::moveCard(int from, int to, float dx) {
    Node*& src = cardList[static_cast<std::size_t>(from)];
    src->parent()->position.x += dx;
    cardList[static_cast<std::size_t>(to)] = src;
    src = nullptr;
}

// --- The round -----------------------------------------------------------------------------------------

void BlackjackScript::onBet() {
    addChip(bj::kBetType, selectedCount);
}

std::string BlackjackScript::tooltipFor(const Node& area) const {
    return &area == btnBet ? bj::betTooltip() : std::string();
}

void BlackjackScript::dealRound() {
    // Insurance, doubles and splits add stakes later in the round, so the opening stake is kept
    // apart; their costs and every settlement are worked out from startBet.
    startBet = currentBet;
    // The shoe is only reshuffled here, between rounds, so no card on the felt can come out of it
    // a second time.
    if (shoe.shuffleCardID > kReshuffleAfter) shuffleCard();
    // Drawn dealer, dealer (the hole card), player, player; the player's cards turn first.
    addCard(kDealerRow, *countList[0], 0, 3, false);
    addCard(kDealerRow + 1, *countList[0], static_cast<float>(cardShiftX), 4, true);
    addCard(kHandRow, *countList[1], 0, 1, false);
    addCard(kHandRow + 1, *countList[1], static_cast<float>(cardShiftX), 2, false);
    arrow1->image->enabled = false;
    enterPlayerCardState(kDealTicks);
}

// enterState returns the mark that gameCount must pass before tickState acts on the state.
void BlackjackScript::enterPlayerCardState(int ticks) {
    playerGiveCardDelay = enterState(STATE_PLAYER_GIVE_CARD, ticks);
}

void BlackjackScript::enterDealerCardState() {
    dealerGiveCardDelay = enterState(STATE_DEALER_GIVE_CARD, kCardTicks);
}

// Every branch of doPlay and doDealerGiveCard enters a state afresh, so each wait is acted on
// once. The else-if keeps a state entered by doPlay from being handled in the same tick.
void BlackjackScript::tickState() {
    coachTick();
    if (state() == STATE_PLAYER_GIVE_CARD && playerGiveCardDelay < gameCount)
        doPlay();
    else if (state() == STATE_DEALER_GIVE_CARD && dealerGiveCardDelay < gameCount)
        doDealerGiveCard();
}

// Decides what follows once the player's cards have landed: after the deal, a hit, a double, a
// split or the shift to the second hand. answerInsurance also calls it directly, to go on from
// where the question interrupted it.
void BlackjackScript::doPlay() {
    Node* first = cardList[kHandRow];
    const bj::PlayerView view{.handTotal = countCardNum(kHandRow),
                              .dealerUp = dataOf(*cardList[kDealerRow]).cardNum,
                              .dealerHole = dataOf(*cardList[kDealerRow + 1]).cardNum,
                              .insuranceAnswered = isCheckInsurance,
                              .splitAces = isSplitAce,
                              .doubled = first && dataOf(*first).isDouble};
    switch (bj::afterPlayerCard(view)) {
        case bj::Next::OfferInsurance:
            doInsurance();
            // Leaves before the totals and the focus on btnStand below; the second pass, after the
            // answer, reaches them.
            return;
        case bj::Next::DealerTurn:
            // Also the way to a dealer blackjack: the covered hole card is not counted, so the up
            // card alone (10 or 11) makes the dealer "draw", which turns the hole card over.
            doDealerGiveCard();
            break;
        case bj::Next::HandOver:
            finishHand();
            break;
        case bj::Next::PlayerDecides: {
            const int cards = cardsInRow(kHandRow);
            btnSplit->setActive(bj::canSplit(dataOf(*cardList[kHandRow]).cardNum,
                                             dataOf(*cardList[kHandRow + 1]).cardNum, cards, isSplit));
            btnDouble->setActive(bj::canDouble(cards));
            markStakeButtons();
            btnStand->setActive(true);
            btnHit->setActive(true);
            // Must come before coachAsk, which reads the state to choose its question: straight
            // after an insurance answer the state would still be STATE_INSURANCE and the coach
            // would ask that again.
            enterState(STATE_PLAY, 0);
            coachAsk();
            break;
        }
    }
    setCardCount();
    focus("btnStand");
}

// Only fades the buttons; they can still be pressed, and takePlayStake then refuses. A balance
// equal to the stake is enough: with a stake of 100, 100 shows them in full and 99 faded.
void BlackjackScript::markStakeButtons() {
    const bool short_ = storedBalance() < startBet;
    const float alpha = short_ ? kUnaffordableAlpha : 1.0f;
    for (Node* b : {btnDouble, btnSplit}) {
        if (b->image) b->image->color.a = alpha;
        for (const auto& part : b->children())  // the key badge fades with its button
            if (part->image) part->image->color.a = alpha;
    }
}

void BlackjackScript::doInsurance() {
    showMessage("Please select Yes or No.");
    insuranceCard->image->overrideSprite = cardSpriteKey(dataOf(*cardList[kDealerRow]).cardID);
    txtInsuranceCost->label->text =
        "Insurance costs " + std::to_string(bj::insuranceCost(startBet)) + ". It pays 2 to 1.";
    insurance->setActive(true);
    enterState(STATE_INSURANCE, 0);
    coachAsk();
    focus("btnNo");
}

// The question counts as answered only once the chips are taken; if they are refused, the method
// returns and No can still be chosen. A stake of 25 costs 12 to insure and makes the insured bet
// 37, both rounded down.
void BlackjackScript::onYes() {
    // The round's bet becomes the insured bet, the stake and a half.
    if (state() != STATE_INSURANCE ||
        !takeExtraStake(bj::kInsuranceType, fewestChips(bj::insuranceCost(startBet)), kNotEnoughChips, true))
        return;
    answerInsurance(true);
}

void BlackjackScript::onNo() {
    if (state() == STATE_INSURANCE) answerInsurance(false);
}

void BlackjackScript::answerInsurance(bool taken) {
    // Judged first, because doPlay below may put the coach's next question in place of this one.
    coachJudge(taken ? "YES" : "NO");
    showMessage("");
    // Has to be set before doPlay: it stops the question being offered again and lets an ace-up
    // blackjack be acted on.
    isCheckInsurance = true;
    isInsurance = taken;
    insurance->setActive(false);
    doPlay();
}

void BlackjackScript::hidePlayButtons() {
    for (Node* b : {btnHit, btnStand, btnDouble, btnSplit}) b->setActive(false);
}

void BlackjackScript::onHit() {
    if (state() != STATE_PLAY) return;
    showMessage("");  // a refused double's "Not enough chips!" goes with the next action
    coachJudge("HIT");
    hidePlayButtons();
    doPlayerGiveCard();
    enterPlayerCardState(kCardTicks);
}

// Puts one card in the first free slot of the hand in play, shifted right by its index. Hits,
// doubles and both hands of a split all draw through here.
void BlackjackScript::doPlayerGiveCard() {
    for (int i = 0; i < kRowSlots; ++i) {
        if (cardList[static_cast<std::size_t>(kHandRow + i)]) continue;
        addCard(kHandRow + i, *countList[1], static_cast<float>(cardShiftX * i), 0, false);
        break;
    }
    setCardCount();
}

void BlackjackScript::onStand() {
    if (state() != STATE_PLAY) return;
    showMessage("");
    coachJudge("STAND");
    hidePlayButtons();
    finishHand();
}

// isShiftRight is true from the split until the first hand ends, so that hand passes play to the
// waiting card and any other passes it to the dealer. The dealer plays even when the player has
// bust.
void BlackjackScript::finishHand() {
    if (isShiftRight)
        doShiftRight();
    else
        doDealerGiveCard();
}

// The state is tested before takeExtraStake, so a late press takes no chips. On a refusal the
// buttons stay up and the hand goes on, and callers must change nothing before this returns true.
bool BlackjackScript::takePlayStake(int chipType) {
    // The hand's new stake copies the chips of the bet.
    if (state() != STATE_PLAY || !takeExtraStake(chipType, chipsOn(bj::kBetType), kNotEnoughChips))
        return false;
    hidePlayButtons();
    showMessage("");
    return true;
}

void BlackjackScript::doDouble() {
    // After a split has shifted, the hand in play is the split-off one.
    if (!takePlayStake(isSplit && !isShiftRight ? bj::kSplitDoubleType : bj::kDoubleType)) return;
    coachJudge("DOUBLE");
    // The mark sits on the hand's first card, so it travels with the hand when the row shifts.
    // doPlay reads it after the next card to end the hand, and handAt reads it to settle on twice
    // the stake.
    dataOf(*cardList[kHandRow]).isDouble = true;
    doPlayerGiveCard();
    enterPlayerCardState(kCardTicks);
}

void BlackjackScript::doSplitLeft() {
    if (!takePlayStake(bj::kSplitType)) return;
    coachJudge("SPLIT");
    isShiftRight = true;
    isSplit = true;
    // Has to look at both cards before moveCard empties the second slot.
    if (dataOf(*cardList[kHandRow]).cardNum == bj::kAce &&
        dataOf(*cardList[kHandRow + 1]).cardNum == bj::kAce)
        isSplitAce = true;
    // With the second slot free, doPlayerGiveCard deals the first hand its new second card there.
    moveCard(kHandRow + 1, kWaitingRow, kSplitShift);
    doPlayerGiveCard();
    enterPlayerCardState(kCardTicks);
}

// Turns play to the split-off hand. The finished hand must leave the row first, since the waiting
// card takes its first slot and moveCard would overwrite what is there.
void BlackjackScript::doShiftRight() {
    isShiftRight = false;
    for (int i = 0; i < kRowSlots; ++i)
        if (cardList[static_cast<std::size_t>(kHandRow + i)])
            moveCard(kHandRow + i, kFirstHandRow + i, -kSplitShift);
    // The waiting card was dealt cardShiftX to the right and then moved by kSplitShift, so taking
    // off both brings it to the place of a hand's first card.
    moveCard(kWaitingRow, kHandRow, -(kSplitShift + static_cast<float>(cardShiftX)));
    // The stakes follow their hands: the first hand's to the left, the waiting hand's into the circle.
    moveChips(bj::kBetType, -kSplitShift);
    moveChips(bj::kDoubleType, -kSplitShift);
    moveChips(bj::kSplitType, btnBet->position.x - splitSpot->position.x);
    doPlayerGiveCard();
    enterPlayerCardState(kCardTicks);
}

// Takes one step of the dealer's turn per call: pay if the total is 17 or more, else turn the hole
// card or draw. A lone up card counts at most 11, so the first call turns the hole card; with 10
// up and 6 under it, the next call sees 16 and draws.
void BlackjackScript::doDealerGiveCard() {
    const int total = countCardNum(kDealerRow);
    setCardCount();
    if (!bj::dealerDraws(total)) {
        doPayment();
        return;
    }
    for (int slot = kDealerRow; slot < kDealerRow + kRowSlots; ++slot) {
        Node* c = cardList[static_cast<std::size_t>(slot)];
        if (!c) {
            addCard(slot, *countList[0], static_cast<float>(cardShiftX * slot), 0, false);
            break;
        }
        if (dataOf(*c).isCover) {
            revealCard(*c);
            break;
        }
    }
    setCardCount();
    enterDealerCardState();
}

// --- Payment -------------------------------------------------------------------------------------------

bj::Hand BlackjackScript::handAt(int firstSlot) const {
    Node* first = cardList[static_cast<std::size_t>(firstSlot)];
    return {.total = countCardNum(firstSlot),
            .cards = cardsInRow(firstSlot),
            .doubled = first && dataOf(*first).isDouble,
            .splitAces = isSplitAce};
}

// Runs when the dealer's total has reached 17, with the hole card face up and so counted. Each
// hand is settled on its own against the same dealer, and the returns are added up for one
// payment.
void BlackjackScript::doPayment() {
    const int up = dataOf(*cardList[kDealerRow]).cardNum;
    const int hole = dataOf(*cardList[kDealerRow + 1]).cardNum;
    const bj::Dealer dealer{.total = countCardNum(kDealerRow),
                            .cards = cardsInRow(kDealerRow),
                            .aceUpTenInHole = up == bj::kAce && hole == bj::kTen};
    const bj::Hand hand = handAt(kHandRow);
    const bj::Settlement inPlay = bj::settleHand(startBet, hand, dealer, isInsurance);
    setRibbon(*playerRibbon1, inPlay.ribbon);
    std::int64_t total = inPlay.returned;
    std::string headline = handWord(hand);
    // The first-hand row is filled only by doShiftRight, so a total there means the round was
    // split. Insurance is left out of this settlement because it goes with the hand in play.
    if (countCardNum(kFirstHandRow) > 0) {
        const bj::Hand first = handAt(kFirstHandRow);
        const bj::Settlement firstHand = bj::settleHand(startBet, first, dealer);
        setRibbon(*playerRibbon2, firstHand.ribbon);
        total += firstHand.returned;
        headline = handWord(first) + " & " + headline;  // in their order on the table, left to right
    }
    headline += " v DEALER ";
    headline += bj::isBlackjack(dealer) ? "BLACKJACK"
                : dealer.total > 21     ? "BUST"
                                        : std::to_string(dealer.total);
    // With a stake of 100 and a hand of 18 against an ace-up blackjack, the insured hand returns
    // 150, the bare hand 0 and insurance cost 50: net +100. With no dealer blackjack both
    // settlements are equal and the net is -50; to_string brings the minus sign, so only the win
    // adds a plus.
    if (isInsurance) {
        // What insurance itself did: the insured hand's return beyond the hand's own, less its cost.
        const std::int64_t net =
            inPlay.returned - bj::settleHand(startBet, hand, dealer).returned - bj::insuranceCost(startBet);
        headline = (net > 0 ? "INSURANCE WINS (+" + std::to_string(net)
                            : "INSURANCE LOSES (" + std::to_string(net)) +
                   ")\n" + headline;  // a line of its own, over the hands
    }
    setCaption(handNameList[0], rowName(kDealerRow, bj::isBlackjack(dealer)));
    hidePlayButtons();
    enterPayment(total, headline);
}

// d: the dealer's cards; h: the hand in play; s: the first hand of a split; x: 1 when the hand in play was
// doubled, 2 when the split hand was, 3 both; i: 1 when insured.
std::string BlackjackScript::describeRound() const {
    auto row = [this](int first) {
        return std::span<Node* const>(cardList.data() + first, static_cast<std::size_t>(kRowSlots));
    };
    const auto doubled = [this](int first) {
        Node* c = cardList[static_cast<std::size_t>(first)];
        return c && dataOf(*c).isDouble;
    };
    RoundOutcome o;
    o.add("d", dealtCardIds(row(kDealerRow))).add("h", dealtCardIds(row(kHandRow)));
    if (cardsInRow(kFirstHandRow) > 0) o.add("s", dealtCardIds(row(kFirstHandRow)));
    if (const int x = (doubled(kHandRow) ? 1 : 0) + (doubled(kFirstHandRow) ? 2 : 0)) o.add("x", x);
    if (isInsurance) o.add("i", 1);
    coach.recordRound(o);
    return o.text();
}

void BlackjackScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    // Bit 1 is the hand in play and bit 2 the first hand of a split. A split round with x = 2
    // reads "FIRST x2" and "SECOND"; an unsplit doubled hand has x = 1 and reads "YOU x2".
    const int doubled = o.value("x");
    std::vector<RecalledHand> hands{{"DEALER", o.field("d")}};
    if (o.has("s")) hands.push_back({doubled & 2 ? "FIRST x2" : "FIRST", o.field("s")});
    hands.push_back({std::string(o.has("s") ? "SECOND" : "YOU") + (doubled & 1 ? " x2" : ""), o.field("h")});
    if (o.value("i")) hands.front().caption += " (INSURED)";
    drawRecalledHands(art, hands, area);
}

// Shows the ribbon as well as choosing its picture; it stays up until resetForBet hides it.
void BlackjackScript::setRibbon(Node& ribbon, int type) {
    switch (type) {
        case bj::kRibbonDraw:
            ribbon.image->overrideSprite = "common/ribbon_draw";
            break;
        case bj::kRibbonLose:
            ribbon.image->overrideSprite = "common/ribbon_lose";
            break;
        case bj::kRibbonWin:
            ribbon.image->overrideSprite = "common/ribbon_win";
            break;
        default:
            break;
    }
    ribbon.image->enabled = true;
}

}  // namespace chipstack
