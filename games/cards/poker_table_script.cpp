/*
 * Plays a poker round on the table's nodes as a chain of timed states. dealRound deals and enters
 * STATE_PLAYER_OPEN; when its ticks run out, doRaiseFold names the player's hand, settles the pair
 * bet and waits in STATE_RAISE_FOLD for doRaise or onBtnFold. Either one leads to
 * doGiveBankerCard, then by tickState to doPayment, which compares the hands and hands the total
 * to enterPayment. anteBet, isFold and pairWin_ carry the round's facts between these steps, and
 * resetForBet clears the last two.
 */
#include "games/cards/poker_table_script.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/round_outcome.h"
#include "games/cards/hand_names.h"
#include "table/hand_caption.h"

namespace chipstack {

using namespace poker;

namespace {
// Tint for cards that neither shown hand uses; resetForBet sets the default colour again before
// the next bets.
constexpr Color kUnusedCard = {0.55f, 0.55f, 0.55f, 1};
}  // namespace

// Runs while the base class is being constructed, before poker_ exists, so it works from its
// argument alone. The check for missing rules has to be here, ahead of the first use of them; the
// constructor's body then relies on it.
ChipTableConfig PokerTableScript::tableConfig(const PokerTableConfig& poker) {
    if (!poker.rules) throw std::logic_error(std::string(poker.screenName) + ": poker table without rules");
    ChipTableConfig c;
    c.chipParent = "BG";
    c.anchors = {{kAnteArea, "btnAnte"}, {kRaiseArea, "raise"}};
    if (poker.rules->hasPairBet) c.anchors.emplace_back(kPairBetArea, "btnPair");
    c.offsetX = 40;
    c.offsetY = 30;
    c.focusAfterPick = "btnAnte";
    c.autoBetType = kAnteArea;
    c.countUpSoundPeriod = 2;
    c.paymentTickFocus = "btnRebet";
    c.paymentState = STATE_PAYMENT;
    c.dealRepeatsRound = true;
    c.lockedButtons = {"btnAnte"};
    if (poker.rules->hasPairBet) c.lockedButtons.emplace_back("btnPair");
    return c;
}

PokerTableScript::PokerTableScript(App& app, PokerTableConfig config)
    : ChipTableScript(app, tableConfig(config)), poker_(std::move(config)) {
    // With a board, each side's own cards and the board must make the seven that getHighCardList
    // takes, and both sides must hold equally many. Without one, a side's cards are the whole
    // hand: three for ThreeCard, five for the other variants.
    const int hand = handSize(poker_.rules->variant);
    const bool holdem = poker_.boardCards > 0;
    if ((holdem ? poker_.boardCards + poker_.playerCards != 7 || poker_.bankerCards != poker_.playerCards
                : poker_.playerCards != hand || poker_.bankerCards != hand) ||
        poker_.openTicks <= 0)
        throw std::logic_error(std::string(poker_.screenName) +
                               ": poker table config does not fit its hands");
}

void PokerTableScript::bindGame() {
    auto cards = [this](const char* prefix, int count) {
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) {
            Node& card = need(prefix + std::to_string(i));
            dataOf(card);  // a card without a record throws
            nodes.push_back(&card);
        }
        return nodes;
    };
    playerCard = cards("playerCard", poker_.playerCards);
    bankerCard = cards("bankerCard", poker_.bankerCards);
    middleCard = cards("middleCard", poker_.boardCards);
    // Every step is checked once here, so dealRound and doGiveBankerCard can index the rows
    // without a test of their own. The rows must be filled before this loop.
    for (const auto* steps : {&poker_.deal, &poker_.bankerTurn})
        for (const CardStep& s : *steps)
            if (s.index < 0 || s.index >= static_cast<int>(row(s.row).size()))
                throw std::logic_error(std::string(screenName()) + ": a card step names no card");
    playerRibbon = &need("playerRibbon");
    bankerRibbon = &need("bankerRibbon");
    btnAnte = &needButton("btnAnte");
    ante = &need("ante");
    raise = &need("raise");
    arrow1 = &need("arrow1");
    btnRaise = &needButton("btnRaise");
    btnFold = &needButton("btnFold");
    playerCaption = findCaption(node(), "playerHandName");
    bankerCaption = findCaption(node(), "bankerHandName");
    pairNote = findCaption(node(), "pairNote");
    std::vector<Node*> images = {playerRibbon, bankerRibbon, ante, raise, arrow1};
    // The pair bet's nodes are bound only at a table that offers it, so code shared by all tables
    // must test pair and arrow2, or hasPairBet, before using them.
    if (rules().hasPairBet) {
        btnPair = &needButton("btnPair");
        pair = &need("pair");
        arrow2 = &need("arrow2");
        images.insert(images.end(), {pair, arrow2});
    }
    // The round's methods switch these images on and off without testing for them, so a node
    // lacking one stops the binding instead.
    for (Node* n : images)
        if (!n->image)
            throw std::logic_error(std::string(screenName()) + ": node '" + n->name + "' needs an image");
    coach.bind(node(), "payTable");
}

std::vector<Node*>& PokerTableScript::row(CardRow r) {
    return r == CardRow::Player ? playerCard : (r == CardRow::Banker ? bankerCard : middleCard);
}

std::vector<Node*> PokerTableScript::allCards() const {
    std::vector<Node*> all = playerCard;
    all.insert(all.end(), bankerCard.begin(), bankerCard.end());
    all.insert(all.end(), middleCard.begin(), middleCard.end());
    return all;
}

// Puts the table back to betting: result lights, tints and captions go, the bet arrows return, and
// the fold and pair win of the last round are forgotten. The closing coachDeal drops any Hold'em
// count still held from that round.
void PokerTableScript::resetForBet() {
    btnFold->setActive(false);
    btnRaise->setActive(false);
    arrow1->image->enabled = true;
    for (Node* n : {ante, raise, playerRibbon, bankerRibbon}) n->image->enabled = false;
    if (pair) pair->image->enabled = false;
    if (arrow2) arrow2->image->enabled = true;
    for (Node* card : allCards()) {
        resetCard(*card);
        card->image->color = {};
    }
    isFold = false;
    pairWin_ = 0;
    for (Node* plate : {playerCaption, bankerCaption, pairNote}) setCaption(plate, "");
    coachDeal();
}

void PokerTableScript::onAnte() {
    addChip(kAnteArea, selectedCount);
}

void PokerTableScript::shuffleCard() {
    shoe.shuffleCard(app().random());
}

void PokerTableScript::setNextCard(Node& card) {
    shoe.setNextCard(dataOf(card));
}

// Keeps enterState's result as the tick limit of the new state: tickState acts only once gameCount
// has gone past it.
void PokerTableScript::enterCardState(int cardState, int ticks) {
    giveCardDelay = enterState(cardState, ticks);
}

void PokerTableScript::dealRound() {
    // The stake step has laid the automatic ante, when there was one, so the ante is known now.
    anteBet = chipTotal(kAnteArea);
    shuffleCard();
    for (const CardStep& s : poker_.deal)
        dealCard(*row(s.row)[static_cast<std::size_t>(s.index)], shoe, s.order, s.faceDown);
    arrow1->image->enabled = false;
    if (arrow2) arrow2->image->enabled = false;
    // The state is entered before coachDeal, which starts Hold'em's count only in
    // STATE_PLAYER_OPEN, and after the deal, because that count reads the ids of the own cards and
    // the flop.
    enterCardState(STATE_PLAYER_OPEN, poker_.openTicks);
    coachDeal();
}

void PokerTableScript::tickState() {
    // Comes before the delay test so that Hold'em's count advances while the cards are still being
    // dealt. STATE_RAISE_FOLD has no branch below: that state ends by a button, not by time.
    coachTick();
    if (giveCardDelay >= gameCount) return;
    if (state() == STATE_PLAYER_OPEN)
        doRaiseFold();
    else if (state() == STATE_BANKER_OPEN)
        doPayment();
}

void PokerTableScript::doRaiseFold() {
    // The hand as it stands: the own cards, at Hold'em with the flop (the last two board cards are unseen).
    std::vector<int> open;
    // Two own cards and three of the flop make five at Hold'em, so getType below gets a hand of a
    // size it accepts at every table.
    for (Node* card : playerCard) open.push_back(dataOf(*card).cardID);
    for (std::size_t i = 0; i < middleCard.size() && i < 3; ++i)
        open.push_back(dataOf(*middleCard[i]).cardID);
    setCaption(playerCaption, handCaption(open, rules().variant));
    if (poker_.playerRibbonAtOpen) {
        const int type = getType(open, rules().variant);
        setPlayerRibbon(open, type);
        if (rules().hasPairBet) {
            // The pair bet is settled on the player's hand alone; it is credited with the rest at payment.
            const int pays = pairReturn(rules(), type);
            std::int64_t win = 0;
            // A pair bet of 10 on a pair in Three Card Poker adds 2 * 10 = 20 to the win. Losing
            // chips go at once, while winning ones stay down; doPayment leaves pair chips alone
            // because they are settled here.
            forEachChip([&](Node& chip, CustomData& data) {
                if (data.typeID != kPairBetArea) return;
                win += static_cast<std::int64_t>(pays) * data.count;
                if (pays == 0) loseChip(chip);
            });
            if (pays > 0) pair->image->enabled = true;
            pairWin_ = win;
            txtCurrentWin->label->text = std::to_string(win);
            // The win shows now but reaches the balance with the rest: say so, so it is not counted on.
            if (win > 0 && anteBet > 0)
                setCaption(pairNote, "PAIR PLUS WINS " + std::to_string(win) + ": PAID AT THE END");
        }
    }
    if (anteBet > 0) {
        showMessage("Please select Raise or Fold.");
        btnFold->setActive(true);
        btnRaise->setActive(true);
        focus("btnRaise");
        enterCardState(STATE_RAISE_FOLD, 0);
        // When the ticks have not finished Hold'em's count, coachAsk runs the rest of it in this
        // call before showing the values.
        coachAsk();
    } else {
        // Nothing to raise: a round with only a pair bet turns the dealer's cards at once.
        isFold = true;
        doGiveBankerCard();
    }
}

void PokerTableScript::doRaise() {
    // The state test lets a second press do nothing, so the raise is staked once. A refused stake
    // returns with the state unchanged, leaving the choice open, and the coach judges only a raise
    // that was accepted.
    if (state() != STATE_RAISE_FOLD) return;
    // The raise lies as copies of the ante's chips, or as fewer chips of its sum when the table is full.
    if (!takeExtraStake(kRaiseArea, raiseChipValues(rules(), chipsOn(kAnteArea)), kRaiseRefusal)) return;
    coachJudge("RAISE");
    doGiveBankerCard();
}

void PokerTableScript::onBtnFold() {
    if (state() != STATE_RAISE_FOLD) return;
    coachJudge("FOLD");
    // Must be set before the payment: showdown then gives the dealer the win whatever the cards
    // are. The dealer's cards are still drawn and turned after a fold.
    isFold = true;
    doGiveBankerCard();
}

void PokerTableScript::doGiveBankerCard() {
    showMessage("");
    btnFold->setActive(false);
    btnRaise->setActive(false);
    // The dealer's hidden cards come from the shoe now, after the decision; the ids they were dealt with
    // never show.
    for (const CardStep& s : poker_.bankerTurn) {
        // The step's row may be the board as well as the dealer's, so one list can turn both. The
        // new id is drawn before the card is revealed.
        Node& card = *row(s.row)[static_cast<std::size_t>(s.index)];
        setNextCard(card);
        revealCard(card, s.order);
    }
    enterCardState(STATE_BANKER_OPEN, kBankerOpenTicks);
}

// The hand that is compared and paid. Without a board it is the own cards as they lie; with one it
// is the best five of seven, which needs exactly two own cards and five on the board.
std::vector<int> PokerTableScript::handOf(const std::vector<Node*>& own) const {
    std::vector<int> ids;
    for (Node* card : own) ids.push_back(dataOf(*card).cardID);
    if (middleCard.empty()) return ids;
    std::array<int, 5> board{};
    for (std::size_t i = 0; i < board.size(); ++i) board[i] = dataOf(*middleCard[i]).cardID;
    const std::array<int, 2> two{ids[0], ids[1]};
    const auto best = bestHoldemFive(board, two);
    return {best.begin(), best.end()};
}

// The hand as named on screen, never the one paid. With A K 9 7 4 of mixed suits on the board and
// 2 2 in hand, handOf keeps the board, while this gives 2 2 A K 9.
std::vector<int> PokerTableScript::shownHand(const std::vector<Node*>& own,
                                             const std::vector<int>& hand) const {
    if (middleCard.empty()) return hand;
    std::array<int, 5> board{};
    for (std::size_t i = 0; i < board.size(); ++i) board[i] = dataOf(*middleCard[i]).cardID;
    const std::array<int, 2> two{dataOf(*own[0]).cardID, dataOf(*own[1]).cardID};
    const auto five = shownHoldemFive(board, two);
    return {five.begin(), five.end()};
}

std::vector<int> PokerTableScript::playerHand() const {
    return handOf(playerCard);
}

std::vector<int> PokerTableScript::bankerHand() const {
    return handOf(bankerCard);
}

// p: the player's cards, b: the dealer's, m: the board (Hold'em), f: 1 when the player folded.
std::string PokerTableScript::describeRound() const {
    // drawRecall reads these same field letters back, so the two must change together. A round
    // with only a pair bet is written as a fold too, since doRaiseFold sets isFold for it.
    RoundOutcome o;
    o.add("p", dealtCardIds(playerCard)).add("b", dealtCardIds(bankerCard));
    if (!middleCard.empty()) o.add("m", dealtCardIds(middleCard));
    if (isFold) o.add("f", 1);
    coach.recordRound(o);
    return o.text();
}

void PokerTableScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    std::vector<RecalledHand> hands{{"DEALER", o.field("b")}};
    if (o.has("m")) hands.push_back({"BOARD", o.field("m")});
    hands.push_back({o.value("f") ? "YOU (FOLD)" : "YOU", o.field("p")});
    drawRecalledHands(art, hands, area);
}

std::string PokerTableScript::stakeAreaName(int typeID) const {
    return typeID == kPairBetArea ? "pair"
           : typeID == kAnteArea  ? "ante"
           : typeID == kRaiseArea ? "raise"
                                  : std::to_string(typeID);
}

// Two versions of each hand are used: handOf's five decide the result and the money, and
// shownHand's give the captions and, at tables that set it only now, the player's ribbon.
void PokerTableScript::doPayment() {
    const std::vector<int> player = playerHand(), banker = bankerHand();
    const Showdown s = showdown(rules(), player, banker, isFold);
    if (!middleCard.empty() && !isFold) shadeUnplayedCards();
    if (!isFold || poker_.bankerRibbonAfterFold) setRibbon(*bankerRibbon, s.bankerType);
    // Named by what each side shows: at Hold'em a pair of twos is still a pair, though below the line.
    const std::vector<int> playerNamed = shownHand(playerCard, player);
    const std::vector<int> bankerNamed = shownHand(bankerCard, banker);
    if (!poker_.playerRibbonAtOpen) {
        if (isFold)
            setRibbon(*playerRibbon, 0);
        else
            setPlayerRibbon(playerNamed, s.playerType);
    }
    setCaption(playerCaption, handCaption(playerNamed, rules().variant));
    setCaption(bankerCaption, handCaption(bankerNamed, rules().variant));
    setCaption(pairNote, "");

    // Each chip is noted before it can be lost, so the return and the headline still count the
    // chips of a lost or folded round.
    std::vector<PlacedChip> chips;
    forEachChip([&](Node& chip, CustomData& data) {
        chips.push_back({data.typeID, data.count});
        if (s.result == kDealerWins && data.typeID != kPairBetArea) loseChip(chip);
    });
    if (s.result == kPlayerWins) {
        ante->image->enabled = true;
        raise->image->enabled = true;
    }
    // A Three Card straight against a qualifying dealer, with 10 on the ante, 10 on the raise and
    // 5 on the pair bet, comes to 35 from pairWin_, 30 for the ante and 20 for the raise: 85,
    // stakes included.
    enterPayment(pairWin_ + anteAndRaiseReturn(rules(), chips, s), headline(s, player, banker, chips));
}

void PokerTableScript::shadeUnplayedCards() {
    std::array<int, 5> board{};
    for (std::size_t i = 0; i < board.size(); ++i) board[i] = dataOf(*middleCard[i]).cardID;
    const auto shown = [&](const std::vector<Node*>& own) {
        const std::array<int, 2> two{dataOf(*own[0]).cardID, dataOf(*own[1]).cardID};
        return shownHoldemFive(board, two);
    };
    // Takes the shown five rather than the paid five, so the lit cards match the captions: a pair
    // of twos in hand stays lit although the paid hand is the board.
    const std::array<int, 5> playerFive = shown(playerCard), bankerFive = shown(bankerCard);
    const auto in = [](const std::array<int, 5>& five, Node* card) {
        return std::find(five.begin(), five.end(), dataOf(*card).cardID) != five.end();
    };
    // A side's own cards by its own five; a board card lit while either side plays it.
    for (Node* card : playerCard)
        if (!in(playerFive, card)) card->image->color = kUnusedCard;
    for (Node* card : bankerCard)
        if (!in(bankerFive, card)) card->image->color = kUnusedCard;
    for (Node* card : middleCard)
        if (!in(playerFive, card) && !in(bankerFive, card)) card->image->color = kUnusedCard;
}

std::string PokerTableScript::headline(const Showdown& s, std::span<const int> player,
                                       std::span<const int> banker, std::span<const PlacedChip> chips) const {
    // The order of the tests matters. A round with only a pair bet also has isFold set, so it must
    // be caught first, and a fold is reported as one even when the dealer would not have
    // qualified.
    if (anteBet == 0) return {};  // only a pair bet: nothing was played against the dealer
    if (isFold) return foldText(netHadRaised(rules(), chips, player, banker));
    if (!s.dealerQualifies) return "NO QUALIFIER";  // the outcome says the rest
    const std::string why = deciderText(player, banker, rules().variant, s.result);
    switch (s.result) {
        case kPlayerWins:
            return why;
        case kTie:
            return why.empty() ? "TIE" : "TIE: " + why;
        default:
            return why.empty() ? "DEALER WINS" : "DEALER WINS: " + why;
    }
}

TooltipSurroundings PokerTableScript::tooltipSurroundings() const {
    TooltipSurroundings around = ChipTableScript::tooltipSurroundings();
    around.areas.push_back(canvasBox(*raise));  // the raise spot takes chips too
    return around;
}

// Unlike setRibbon, passes the cards along with the type, because sideRibbonKey takes both to
// choose the player's sprite.
void PokerTableScript::setPlayerRibbon(std::span<const int> cards, int type) {
    playerRibbon->image->overrideSprite =
        std::string(sideRibbonKey(cards, type, rules().variant, Side::Player));
    playerRibbon->image->enabled = true;
}

std::string PokerTableScript::tooltipFor(const Node& area) const {
    if (&area == btnAnte) return std::string(poker_.anteTooltip);
    if (&area == btnPair) return std::string(poker_.pairTooltip);
    return {};
}

// ribbonKey gives a view of the key, which is copied into a string for the sprite override.
void PokerTableScript::setRibbon(Node& ribbon, int type) {
    ribbon.image->overrideSprite = std::string(ribbonKey(type, rules().variant));
    ribbon.image->enabled = true;
}

}  // namespace chipstack
