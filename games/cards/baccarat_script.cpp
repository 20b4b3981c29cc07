/*
 * Plays a baccarat round on top of the chip-table base class, which supplies betting, state
 * changes and the payment phase. The hands live in the card nodes' own records: dealing fills
 * them, and totals, captions and the winner are worked out from them again whenever needed, so no
 * separate total can go stale. A timed tick moves the round through the third-card decisions, and
 * each path ends in doPayment, which settles history, ribbons, captions and chips together.
 * bindGame has to run first, because the other methods use the node pointers without checking
 * them.
 */
#include "games/cards/baccarat_script.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/round_outcome.h"
#include "games/cards/baccarat_rules.h"
#include "games/cards/hand_names.h"
#include "table/hand_caption.h"

namespace chipstack {

namespace {

constexpr int kRibbonWin = 1;
constexpr int kRibbonLose = 2;
constexpr int kRibbonDraw = 3;

// Sums all three slots whether dealt or not, which works because an empty slot holds cardNum 0: a
// 7, an 8 and no third card give 15, so 5.
int totalOf(const std::array<Node*, 3>& cards) {
    std::array<int, 3> nums{};
    for (std::size_t i = 0; i < cards.size(); ++i) nums[i] = dataOf(*cards[i]).cardNum;
    return baccarat::handTotal(nums);
}

}  // namespace

// Static because the constructor passes the result to the base class before this object's own
// members exist.
ChipTableConfig BaccaratScript::tableConfig() {
    ChipTableConfig c;
    c.chipParent = "BG";
    c.anchors = {
        {baccarat::kTie, "btnTie"}, {baccarat::kBanker, "btnBanker"}, {baccarat::kPlayer, "btnPlayer"}};
    c.offsetX = 40;
    c.offsetY = 20;
    c.stackOffset = {205, -8, 0};  // by the diamond at the right end, clear of the title
    c.focusAfterPick = "btnPlayer";
    // bindGame copies these into btnList by index, so at least three names are needed, in the
    // order Tie, Banker, Player.
    c.previews = {"previewTie", "previewBanker", "previewPlayer"};
    c.countUpSoundPeriod = 4;
    c.chipMessage = "Press Deal to start.";
    c.paymentState = STATE_PAYMENT;
    c.lockedButtons = {"btnTie", "btnBanker", "btnPlayer"};
    return c;
}

BaccaratScript::BaccaratScript(App& app) : ChipTableScript(app, tableConfig()) {}

void BaccaratScript::bindGame() {
    for (std::size_t i = 0; i < 3; ++i) {
        playerCard[i] = &need(numbered("playerCard", static_cast<long long>(i)));
        bankerCard[i] = &need(numbered("bankerCard", static_cast<long long>(i)));
        for (Node* card : {playerCard[i], bankerCard[i]}) dataOf(*card);  // a card without a record throws
    }
    const auto& previews = config().previews;
    for (std::size_t i = 0; i < btnList.size(); ++i) btnList[i] = &need(previews[i]);
    playerRibbon = &need("playerRibbon");
    bankerRibbon = &need("bankerRibbon");
    btnTie = &needButton("btnTie");
    btnBanker = &needButton("btnBanker");
    btnPlayer = &needButton("btnPlayer");
    tie = &need("tie");
    banker = &need("banker");
    player = &need("player");
    bankerNum = &need("bankerNum");
    playerNum = &need("playerNum");
    txtBankerNum = &needLabel("txtBankerNum");
    txtPlayerNum = &needLabel("txtPlayerNum");
    playerCaption = findCaption(node(), "playerHandName");
    bankerCaption = findCaption(node(), "bankerHandName");
    // resetForBet, doPayment and setRibbon use these images without a null check, so a missing one
    // has to stop the screen here.
    for (Node* n : {playerRibbon, bankerRibbon, tie, banker, player})
        if (!n->image) throw std::logic_error("baccarat: node '" + n->name + "' needs an image");
    // The label names count from 1 and the arrays from 0: B1 and P1 land in slot 0, the newest
    // round.
    for (int i = 1; i <= kHistoryLength; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        historyBList[at] = &needLabel(numbered("B", i, "/txtNum"));
        historyPList[at] = &needLabel(numbered("P", i, "/txtNum"));
    }
}

void BaccaratScript::createGame() {
    // Twelve made-up rounds, so the board never starts empty.
    for (int i = 0; i < kHistoryLength; ++i) {
        // The cast drops the fraction, so 0.73 becomes a total of 7. Equal draws are kept and show
        // as a tie.
        const int p = static_cast<int>(10 * app().random().fraction());
        const int b = static_cast<int>(10 * app().random().fraction());
        setHistory(p, b);
    }
}

void BaccaratScript::resetForBet() {
    for (Node* n : {tie, player, banker, playerRibbon, bankerRibbon}) n->image->enabled = false;
    playerNum->setActive(false);
    bankerNum->setActive(false);
    setCaption(playerCaption, "");
    setCaption(bankerCaption, "");
    for (const auto* side : {&playerCard, &bankerCard})
        for (Node* card : *side) {
            resetCard(*card);
            // The zero carries meaning later: totalOf adds every slot, and doGiveBankerCard reads
            // a zero in the Player's third slot as a Player who stood. A value left from the last
            // round would spoil both.
            dataOf(*card).cardNum = 0;
        }
}

void BaccaratScript::onTie() {
    addChip(baccarat::kTie, selectedCount);
}
void BaccaratScript::onBanker() {
    addChip(baccarat::kBanker, selectedCount);
}
void BaccaratScript::onPlayer() {
    addChip(baccarat::kPlayer, selectedCount);
}

void BaccaratScript::shuffleCard() {
    shoe.shuffleCard(app().random());
}

void BaccaratScript::setNextCard(Node& card) {
    shoe.setNextCard(dataOf(card));
}

// Keeps the tick value that enterState returns; tickState holds the next step back until gameCount
// has passed it.
void BaccaratScript::enterDealState(int dealState, int ticks) {
    giveCardDelay = enterState(dealState, ticks);
}

void BaccaratScript::dealRound() {
    shuffleCard();
    // Drawn Player, Banker, Player, Banker; turned Player 1, Player 2, Banker 1, Banker 2.
    dealCard(*playerCard[0], shoe, 0);
    dealCard(*bankerCard[0], shoe, 2);
    dealCard(*playerCard[1], shoe, 1);
    dealCard(*bankerCard[1], shoe, 3);
    enterDealState(STATE_GIVE_CARD_START, kFirstCardsTicks);
}

void BaccaratScript::tickState() {
    // The comparison is strict in effect: nothing happens on the tick where gameCount equals the
    // delay, only on the one after.
    if (giveCardDelay >= gameCount) return;
    switch (state()) {
        case STATE_GIVE_CARD_START:
            doGivePlayerCard();
            break;
        case STATE_GIVE_CARD_PLAYER:
            doGiveBankerCard();
            break;
        case STATE_GIVE_CARD_BANKER:
            doPayment();
            break;
        default:
            break;
    }
}

void BaccaratScript::doGivePlayerCard() {
    showCardCount();
    const int p = playerTotal();
    const int b = bankerTotal();
    // Must be tested before the drawing rules: with Player 3 and Banker 8 the Player would
    // otherwise draw to a finished round.
    if (baccarat::isNatural(p, b)) {
        doPayment();
    } else if (!baccarat::playerDraws(p)) {
        // Called directly, without a delay, since no card was dealt to wait for. The Player's
        // third slot is still 0, so a Banker on 5 draws and one on 6 stands.
        doGiveBankerCard();
    } else {
        dealCard(*playerCard[2], shoe, 0);
        // Shown a second time so that the total on the table takes in the card just dealt.
        showCardCount();
        enterDealState(STATE_GIVE_CARD_PLAYER, kThirdCardTicks);
    }
}

void BaccaratScript::doGiveBankerCard() {
    showCardCount();
    const int b = bankerTotal();
    // Passed on unreduced, because 10 and 0 differ here. With the Banker on 4, a ten-value third
    // card gives a limit of 3 and the Banker stands, while 0 (no third card) gives a limit of 5
    // and the Banker draws.
    const int playerThird = dataOf(*playerCard[2]).cardNum;
    if (!baccarat::bankerDraws(b, playerThird)) {
        doPayment();
        return;
    }
    dealCard(*bankerCard[2], shoe, 0);
    showCardCount();
    enterDealState(STATE_GIVE_CARD_BANKER, kThirdCardTicks);
}

int BaccaratScript::playerTotal() const {
    return totalOf(playerCard);
}
int BaccaratScript::bankerTotal() const {
    return totalOf(bankerCard);
}

void BaccaratScript::showCardCount() {
    playerNum->setActive(true);
    bankerNum->setActive(true);
    txtPlayerNum->label->text = std::to_string(playerTotal());
    txtBankerNum->label->text = std::to_string(bankerTotal());
}

void BaccaratScript::doPayment() {
    showCardCount();
    const int p = playerTotal();
    const int b = bankerTotal();
    // Shifts the whole board by one entry, so this may run only once per round.
    setHistory(p, b);

    const int won = baccarat::winner(p, b);
    switch (won) {
        case baccarat::kTie:
            tie->image->enabled = true;
            setRibbon(*playerRibbon, kRibbonDraw);
            setRibbon(*bankerRibbon, kRibbonDraw);
            break;
        case baccarat::kBanker:
            banker->image->enabled = true;
            setRibbon(*playerRibbon, kRibbonLose);
            setRibbon(*bankerRibbon, kRibbonWin);
            break;
        default:
            player->image->enabled = true;
            setRibbon(*playerRibbon, kRibbonWin);
            setRibbon(*bankerRibbon, kRibbonLose);
            break;
    }

    for (auto [plate, cards] :
         {std::pair{playerCaption, &playerCard}, std::pair{bankerCaption, &bankerCard}}) {
        std::vector<int> dealt;
        // Takes only cards that are visible and face up, so a side that stood passes two IDs to
        // the caption instead of three.
        for (Node* card : *cards)
            if (card->image->enabled && !dataOf(*card).isCover) dealt.push_back(dataOf(*card).cardID);
        setCaption(plate, poker::baccaratCaption(dealt));
    }

    std::vector<baccarat::PlacedChip> chips;
    // Losing chips are collected too and simply add 0. The list is paid as a whole because
    // totalReturn rounds down once: 100 on Banker and 50 on Tie, with Banker winning, make 19500
    // hundredths, so 195.
    forEachChip([&](Node& chip, CustomData& data) {
        chips.push_back({data.typeID, data.count});
        if (baccarat::chipLoses(data.typeID, won)) loseChip(chip);
    });
    const std::string score = std::to_string(p) + "-" + std::to_string(b);
    // The winner's total comes first. Player 4 against Banker 7 makes the score "4-7", so the
    // Banker headline builds its own "7-4".
    const std::string headline = won == baccarat::kTie ? "TIE " + score
                                 : won == baccarat::kBanker
                                     ? "BANKER WINS " + std::to_string(b) + "-" + std::to_string(p)
                                     : "PLAYER WINS " + score;
    enterPayment(baccarat::totalReturn(chips, won), headline);
}

// p: the Player's cards, b: the Banker's, in dealing order.
std::string BaccaratScript::describeRound() const {
    // drawRecall reads the hands back under these same keys, so the two must change together.
    return RoundOutcome().add("p", dealtCardIds(playerCard)).add("b", dealtCardIds(bankerCard)).text();
}

void BaccaratScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    drawRecalledHands(art, {{"PLAYER", o.field("p")}, {"BANKER", o.field("b")}}, area);
}

std::string BaccaratScript::stakeAreaName(int typeID) const {
    // Any ID other than Tie or Banker is named "player".
    return typeID == baccarat::kTie ? "tie" : typeID == baccarat::kBanker ? "banker" : "player";
}

// Matches by node address, and any other node gets an empty text. The odds quoted leave out the
// stake, while returnHundredths includes it: 8 to 1 here is 900 there.
std::string BaccaratScript::tooltipFor(const Node& area) const {
    if (&area == btnPlayer) return "Player   pays 1 to 1";
    if (&area == btnBanker) return "Banker   pays 0.95 to 1";
    if (&area == btnTie) return "Tie   pays 8 to 1";
    return {};
}

void BaccaratScript::setRibbon(Node& ribbon, int type) {
    // Any type other than win or lose gets the draw ribbon.
    ribbon.image->overrideSprite = type == kRibbonWin    ? "common/ribbon_win"
                                   : type == kRibbonLose ? "common/ribbon_lose"
                                                         : "common/ribbon_draw";
    ribbon.image->enabled = true;
}

void BaccaratScript::setHistory(int resultP, int resultB) {
    // Runs from the oldest entry to the newest, so each text is copied before it is overwritten;
    // the other direction would fill the board with the newest entry. The text in the last slot
    // drops out.
    for (int i = kHistoryLength - 2; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        historyBList[at + 1]->label->text = historyBList[at]->label->text;
        historyPList[at + 1]->label->text = historyPList[at]->label->text;
    }
    // The winner's total in parentheses, the loser's bare; a tie keeps both in parentheses.
    historyBList[0]->label->text = numbered("(", resultB, ")");
    historyPList[0]->label->text = numbered("(", resultP, ")");
    // Player 4 and Banker 7 end as "4" and "(7)". Equal totals fail both tests and keep their
    // parentheses.
    if (resultB > resultP) historyPList[0]->label->text = std::to_string(resultP);
    if (resultP > resultB) historyBList[0]->label->text = std::to_string(resultB);
}

}  // namespace chipstack
