#pragma once

// Blackjack: one bet, one hand against the dealer from a four-deck shoe, with Hit, Stand, Double, one
// Split (split aces take one card each) and insurance when the dealer shows an ace.
//
// States: STATE_BET (1) → Deal: two cards each, the dealer's second face down → STATE_PLAYER_GIVE_CARD (2)
// → after 50 ticks doPlay, which leads to one of: the dealer's turn (a peeked blackjack, or 21);
// STATE_INSURANCE (6) → Yes or No → doPlay; the hand is over (21 or more, split aces, a double) → the
// waiting split hand (doShiftRight → STATE_PLAYER_GIVE_CARD) or the dealer's turn; STATE_PLAY (3) →
// Hit, Double or Split → STATE_PLAYER_GIVE_CARD → after 40 ticks doPlay, or Stand → as a finished hand.
// The dealer's turn: STATE_DEALER_GIVE_CARD (4), one card (the hole card first) every 40 ticks until 17
// or more → doPayment → STATE_PAYMENT (5) → STATE_BET after 600 ticks or on Deal, Clear or Rebet.
// Each timed state is entered through enterPlayerCardState or enterDealerCardState, which stamp its
// delay; the tick only checks it.
//
// Cards are copies of the template node "card", each in a holder node under "cardGroup" placed at its
// row's anchor plus (x offset, 80). The card slots: 0-19 dealer, 20-39 the hand in play, 40-59 the
// waiting split hand, 60-79 the finished first hand of a split.

#include <array>
#include <optional>

#include "games/cards/blackjack_coach.h"
#include "games/cards/blackjack_rules.h"
#include "table/card_shoe.h"
#include "table/chip_table_script.h"
#include "table/coach_panel.h"

namespace chipstack {

class BlackjackScript : public ChipTableScript {
public:
    static constexpr int STATE_PLAYER_GIVE_CARD = 2;
    static constexpr int STATE_PLAY = 3;
    static constexpr int STATE_DEALER_GIVE_CARD = 4;
    static constexpr int STATE_PAYMENT = 5;
    static constexpr int STATE_INSURANCE = 6;
    static constexpr int kDealTicks = 50;
    static constexpr int kCardTicks = 40;
    static constexpr int kSlots = 100;
    static constexpr int kRowSlots = 20;
    static constexpr int kDealerRow = 0;
    static constexpr int kHandRow = 20;
    static constexpr int kWaitingRow = 40;
    static constexpr int kFirstHandRow = 60;
    static constexpr float kCardRaise = 80;     // a card's holder sits this far above its row's anchor
    static constexpr float kSplitShift = 530;   // distance between the hand in play and a split hand
    static constexpr float kShoeMouthX = -100;  // where cards leave the shoe, from its picture's centre
    // The shoe is reshuffled at a Deal once more cards than this have been dealt from it.
    static constexpr int kReshuffleAfter = 120;

    // The Blackjack row of the chip-table family.
    static ChipTableConfig tableConfig();

    explicit BlackjackScript(App& app);

    Node* playerRibbon1 = nullptr;  // the hand in play (after a split: the second hand)
    Node* playerRibbon2 = nullptr;  // the finished first hand of a split
    Node* btnBet = nullptr;
    Node* bet = nullptr;
    Node* arrow1 = nullptr;
    Node* btnHit = nullptr;
    Node* btnStand = nullptr;
    Node* btnDouble = nullptr;
    Node* btnSplit = nullptr;
    std::array<Node*, 4> countList{};   // dealer, hand in play, waiting split hand, finished first hand
    std::array<Node*, 4> txtNumList{};  // their totals
    // Optional plates under the dealer's, the hand in play's and the finished first hand's totals naming
    // them ("SOFT 17", "BLACKJACK", "BUST 24"); the waiting hand has none.
    std::array<Node*, 4> handNameList{};
    Node* insurance = nullptr;
    Node* insuranceCard = nullptr;     // the dealer's up card, shown in the insurance question
    Node* txtInsuranceCost = nullptr;  // what insurance costs, beside its question
    Node* splitSpot = nullptr;         // where the split-off hand's stake lies while that hand waits
    Node* card = nullptr;              // the card template, copied for every card dealt
    int playerGiveCardDelay = 0;
    int dealerGiveCardDelay = 0;
    bool isCheckInsurance = false;  // the insurance question has been answered this round
    bool isInsurance = false;       // the player took insurance
    bool isShiftRight = false;      // a split hand is waiting to be played
    bool isSplit = false;
    bool isSplitAce = false;
    int startBet = 0;  // the stake at Deal: doubles, splits and insurance are measured in it
    std::array<Node*, kSlots> cardList{};
    int cardShiftX = 80;
    CardShoe shoe{kFourDeckShoe};  // shuffleCardList, shuffleCardID
    Node* shoeOnTable = nullptr;   // the shoe's picture; cards are dealt in from its mouth
    Node* cardGroup = nullptr;     // holds the cards' holder nodes
    CoachPanel coach;              // blackjack_coaching.cpp

    // Buttons.
    void onBet();
    void onHit();
    void onStand();
    void onDouble() { doDouble(); }
    void onSplit() { doSplitLeft(); }
    void onYes();
    void onNo();
    void onCoach();

    // Steps.
    void shuffleCard();
    void setNextCard(Node& cardNode);
    void doPlay();
    void doInsurance();
    void doPlayerGiveCard();
    void doDealerGiveCard();
    void doDouble();
    void doSplitLeft();
    void doShiftRight();
    void doPayment();
    void addCard(int slot, Node& anchor, float xOffset, int delay, bool faceDown);
    int countCardNum(int firstSlot) const;
    void setCardCount();
    void clearCard();
    void setRibbon(Node& ribbon, int type);

    // The number of cards in the row that starts at `firstSlot`.
    int cardsInRow(int firstSlot) const;

protected:
    void onDestroy() override { coach.reportVisit(backCanvas, "Blackjack"); }
    std::string_view screenName() const override { return "blackjack"; }
    std::string describeRound() const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    std::string stakeAreaName(int) const override { return "bet"; }
    void bindGame() override;
    void createGame() override;
    void resetForBet() override;
    void dealRound() override;
    void tickState() override;
    std::string tooltipFor(const Node& area) const override;

private:
    void enterPlayerCardState(int ticks);
    void enterDealerCardState();
    void hidePlayButtons();
    void answerInsurance(bool taken);
    // A hand is over: the waiting split hand is played next, or the dealer's turn begins.
    void finishHand();
    // The stake of a double or a split, taken while the player decides and laid as chips of `chipType`;
    // false ("Not enough chips!") when it cannot be taken, with nothing changed.
    bool takePlayStake(int chipType);
    // Moves the card of slot `from` to slot `to`, its holder by dx.
    void moveCard(int from, int to, float dx);
    blackjack::Hand handAt(int firstSlot) const;

    // The coach (blackjack_coaching.cpp): the figures of the hand in play are worked out a piece a tick
    // while its cards are dealt, shown at the decision, and the choice judged when it is made.
    blackjack::BlackjackSituation coachSituation() const;
    void coachTick();
    void coachAsk();
    void coachJudge(const char* choice);
    std::optional<blackjack::PlayAnalyser> coachWork_;
    int coachCards_ = -1;  // the cards the hand in play held when coachWork_ began
    // The row's name from its face-up cards beyond its total: BLACKJACK, SOFT 17, BUST 24; else empty.
    std::string rowName(int firstSlot, bool natural) const;
    // Double and Split show whenever the rules allow them, looking unaffordable when the balance is short.
    void markStakeButtons();
};

}  // namespace chipstack
