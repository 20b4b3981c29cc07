#pragma once

// The controller the three poker tables share (Three Card Poker, Caribbean Stud, Casino Hold'em): an
// ante (and at three cards a pair bet), the player's cards face up and the dealer's face down, a raise
// or a fold, the dealer's cards turned, both hands ranked and the bets paid. The games differ only in
// their PokerTableConfig: the rules row, the card rows, the order and faces of the deal and of the
// dealer's turn, the deal's wait and when the ribbons show.
//
// States: STATE_BET (1) → Deal (the stake step; the cards dealt) → STATE_PLAYER_OPEN (2) → after the
// deal's wait, doRaiseFold (the player's ribbon and the pair bet where the game settles them then):
// with an ante → STATE_RAISE_FOLD (3), which waits for Raise (the raise taken and its chips laid) or
// Fold; without an ante the round goes on as a fold → doGiveBankerCard → STATE_BANKER_OPEN (4) → after
// 60 ticks doPayment → STATE_PAYMENT (5) → STATE_BET after 600 ticks or on Deal, Clear or Rebet. Each
// card state is entered in one place that stamps giveCardDelay; the tick only checks it.
//
// Template contract, beyond the chip table's: card nodes "playerCard<i>", "bankerCard<i>" and
// "middleCard<i>" (the board) with CustomData records; images "playerRibbon", "bankerRibbon", "ante",
// "raise" (which anchors the raise chips) and "arrow1"; buttons "btnAnte", "btnRaise", "btnFold"; with a
// pair bet also the button "btnPair" and the images "pair" and "arrow2".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_coach.h"
#include "games/cards/poker_table_rules.h"
#include "table/card_shoe.h"
#include "table/chip_table_script.h"
#include "table/coach_panel.h"

namespace chipstack {

enum class CardRow { Player, Banker, Board };

// One card of a deal or of the dealer's turn: its row and place, and its flip's place in the sequence.
struct CardStep {
    CardRow row = CardRow::Player;
    int index = 0;
    int order = 0;
    bool faceDown = false;
};

struct PokerTableConfig {
    std::string_view screenName;
    const poker::TableRules* rules = nullptr;
    int playerCards = 0;
    int bankerCards = 0;
    int boardCards = 0;          // Hold'em: each side plays its best five of the board and its own cards
    std::vector<CardStep> deal;  // in shoe order
    std::vector<CardStep> bankerTurn;  // turned face up with the shoe's next cards, in shoe order
    int openTicks = 0;                 // from the deal to the raise-or-fold decision
    // The player's ribbon shows when the decision opens (otherwise at payment, a loss after a fold).
    bool playerRibbonAtOpen = true;
    // The dealer's ribbon also shows after a fold.
    bool bankerRibbonAfterFold = true;
    // What the spots pay, shown while the pointer or the focus rests on them.
    std::string_view anteTooltip;
    std::string_view pairTooltip;
};

class PokerTableScript : public ChipTableScript {
public:
    static constexpr int STATE_PLAYER_OPEN = 2;
    static constexpr int STATE_RAISE_FOLD = 3;
    static constexpr int STATE_BANKER_OPEN = 4;
    static constexpr int STATE_PAYMENT = 5;
    static constexpr int kBankerOpenTicks = 60;
    static constexpr std::string_view kRaiseRefusal = "You don't have enoguh chips to raise.";

    PokerTableScript(App& app, PokerTableConfig config);

    const PokerTableConfig& pokerConfig() const { return poker_; }
    const poker::TableRules& rules() const { return *poker_.rules; }

    std::vector<Node*> playerCard;
    std::vector<Node*> bankerCard;
    std::vector<Node*> middleCard;
    Node* playerRibbon = nullptr;
    Node* bankerRibbon = nullptr;
    Node* btnAnte = nullptr;
    Node* btnPair = nullptr;  // with a pair bet
    Node* ante = nullptr;     // win highlights
    Node* raise = nullptr;
    Node* pair = nullptr;  // with a pair bet
    Node* arrow1 = nullptr;
    Node* arrow2 = nullptr;  // with a pair bet
    Node* btnRaise = nullptr;
    Node* btnFold = nullptr;
    // Optional plates naming each side's hand beside its ribbon, and the note on a pair-bet win.
    Node* playerCaption = nullptr;
    Node* bankerCaption = nullptr;
    Node* pairNote = nullptr;
    bool isFold = false;  // folded, or dealt without an ante
    int anteBet = 0;      // the ante chips, fixed at the deal
    int giveCardDelay = 0;
    CardShoe shoe{kSingleDeck};
    CoachPanel coach;  // poker_table_coaching.cpp

    void onAnte();
    void onCoach();
    void onBtnRaise() { doRaise(); }
    void onBtnFold();

    void shuffleCard();
    void setNextCard(Node& card);
    void doRaiseFold();
    void doRaise();
    void doGiveBankerCard();
    void doPayment();
    void setRibbon(Node& ribbon, int type);

    // The cards each side plays: its own, or at Hold'em the best five of the board and its own two.
    std::vector<int> playerHand() const;
    std::vector<int> bankerHand() const;

protected:
    std::string_view screenName() const override { return poker_.screenName; }
    void onDestroy() override;
    std::string describeRound() const override;
    std::string stakeAreaName(int typeID) const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindGame() override;
    void resetForBet() override;
    void dealRound() override;
    void tickState() override;
    std::string tooltipFor(const Node& area) const override;
    TooltipSurroundings tooltipSurroundings() const override;

private:
    static ChipTableConfig tableConfig(const PokerTableConfig& poker);
    std::vector<Node*>& row(CardRow r);
    std::vector<int> handOf(const std::vector<Node*>& own) const;
    // The five a side shows: at Hold'em shownHoldemFive of the board and its own two; elsewhere `hand`.
    std::vector<int> shownHand(const std::vector<Node*>& own, const std::vector<int>& hand) const;
    std::vector<Node*> allCards() const;
    void enterCardState(int cardState, int ticks);
    // Hold'em's showdown: each side's cards outside the five it shows are shaded, and the board cards
    // neither side plays.
    void shadeUnplayedCards();
    // The result banner's headline of a showdown: what decided it, or what a fold gave away.
    std::string headline(const poker::Showdown& s, std::span<const int> player, std::span<const int> banker,
                         std::span<const poker::PlacedChip> chips) const;
    // The player's ribbon: the type's, but never "not qualified" of the player's own hand.
    void setPlayerRibbon(std::span<const int> cards, int type);

    // The coach (poker_table_coaching.cpp): Hold'em's count is spread over the deal's ticks; the other
    // tables' take a few ms at the decision.
    void coachDeal();
    void coachTick();
    void coachAsk();
    void coachJudge(const char* choice);
    std::optional<poker::HoldemChooser> holdemWork_;

    PokerTableConfig poker_;
    std::int64_t pairWin_ = 0;  // the pair bet's return, credited with the rest at payment
};

}  // namespace chipstack
