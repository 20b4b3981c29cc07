#pragma once

// Video Poker: five hands of Jacks or Better on one stake. The five dealt cards are copied into every
// hand; on Draw each hand replaces its unheld cards from its own shuffle of the 47 cards not dealt.
//
// States: STATE_BET (1) → Deal with enough balance: the stake is taken, hand 1 turns face up and hands
// 2-5 show their backs → STATE_DEAL (2) → after 80 ticks doHold: the hint preselects the holds →
// STATE_HOLD_SELECT (3) → Draw → STATE_DRAW (4) → after 20 ticks per replaced card doCheckWin: every hand
// is ranked and paid in one credit → STATE_PAYMENT (5), the balance counting up → STATE_BET after 40 ticks,
// or at once on Deal, which then deals again. Every state is entered through enterState, which stamps its
// delay; the tick only checks it.
//
// The trainer (a toggle kept in the preference store) shows, for the dealt hand, the exact expected
// return of the current hold and of the best of all 32 holds; it only informs, the hint still preselects.

#include <array>
#include <optional>
#include <string_view>

#include "core/game_screen.h"
#include "games/cards/video_poker_rules.h"
#include "games/cards/video_poker_trainer.h"
#include "table/coach_panel.h"

namespace chipstack {

// "J♠ Q♠": the cards a hold keeps, in screen order ("draw five", "all five"). Suit indexes 0..3 show as
// spades, hearts, clubs and diamonds on the card faces.
std::string holdText(const videopoker::Hand& dealt, unsigned mask);

class VideoPokerScript : public GameScreenScript {
public:
    static constexpr int STATE_BET = 1;
    static constexpr int STATE_DEAL = 2;
    static constexpr int STATE_HOLD_SELECT = 3;
    static constexpr int STATE_DRAW = 4;
    static constexpr int STATE_PAYMENT = 5;
    static constexpr int kDealTicks = 80;
    static constexpr int kTicksPerDrawnCard = 20;
    static constexpr int kPaymentTicks = 40;
    static constexpr int kSwaps = 2000;

    using HandNodes = std::array<Node*, videopoker::kCardsPerHand>;

    explicit VideoPokerScript(App& app);

    Node* txtAlert = nullptr;
    Node* btnBetOne = nullptr;
    Node* btnBetMax = nullptr;
    Node* btnDeal = nullptr;
    Node* txtBet = nullptr;
    Node* txtWin = nullptr;
    Node* txtNum1 = nullptr;
    std::array<Node*, 9> txtNumList{};  // the pay-table column at the stake, royal flush first
    Node* txtColumn = nullptr;          // the lit column's caption
    std::array<Node*, 9> payRows{};     // the hand names beside the column, lit for a hand just won
    int currentBet = videopoker::kMinBet;
    int lastBet = videopoker::kMinBet;
    int currentWin = 0;
    int gameCount = 0;
    int dealDelay = 0;
    int drawDelay = 0;
    int paymentDelay = 0;
    std::array<int, 52> shuffleCardList{};
    HandNodes playerCard1{}, playerCard2{}, playerCard3{}, playerCard4{}, playerCard5{};
    std::array<Node*, videopoker::kHands> playerRibbon{};
    std::array<Node*, videopoker::kCardsPerHand> playerHold{};
    // The trainer's toggle and read-out.
    Node* btnTrainer = nullptr;
    Node* trainer = nullptr;
    Node* txtTrainerHold = nullptr;
    Node* txtTrainerBest = nullptr;
    Node* txtTrainerVerdict = nullptr;
    Node* txtTrainerNote = nullptr;
    Node* marquee = nullptr;  // the machine's name, shown where the trainer would be
    // The coach (video_poker_coaching.cpp): every hold best first, the hold judged at the draw, and the
    // practice mode in which the hint holds nothing for the player.
    CoachPanel coach;
    Node* btnPractice = nullptr;

    int state() const { return state_; }
    const HandNodes& hand(int index) const;  // 0..4: playerCard1 .. playerCard5
    bool isHeld(int position) const;
    bool trainerOn() const;
    // The trainer's analysis of the hand being held, when it is on.
    const std::optional<videopoker::HoldAnalysis>& analysis() const { return analysis_; }

    void onBetOne();
    void onBetMax();
    void doDeal();
    void onHold(Node& holdButton);
    void onTrainer();
    void onPractice();

    void doBet();
    void doHold();
    void doDrawCard();
    void doCheckWin();
    void checkWinType(const HandNodes& hand, int ribbonID);
    void setRibbon(Node& ribbon, int type);
    void setHoldButton(Node& holdButton);
    void setHoldCard();
    void updateBetPanel();
    void setCurrentBet();
    void shuffleCard();
    void shuffleCardAgain();

    void onShown() override;

protected:
    void onDestroy() override { coach.reportVisit(backCanvas, "Video Poker"); }
    std::string_view screenName() const override { return "videopoker"; }
    // d: the five cards dealt; k: the held positions as bits (first card 1); h1..h5: each hand's final cards.
    std::string describeRound() const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindScreen() override;
    void createScreen() override;
    void tickScreen() override;
    // From the deal until the hands are paid the stake is out and unpaid.
    bool roundAtStake() const override {
        return state_ == STATE_DEAL || state_ == STATE_HOLD_SELECT || state_ == STATE_DRAW;
    }
    // "Lower the bet": the largest stake step the balance covers.
    void lowerBet() override;

private:
    std::array<int, videopoker::kCardsPerHand> dealtHand_{};  // hand 1 as dealt, kept for the round's record
    int enterState(int newState, int delayTicks);
    void startDeal();
    void drawHand(const HandNodes& hand);
    videopoker::Hand dealtHand() const;   // hand 1's cards as shown
    videopoker::Hand dealtCards() const;  // the top of the shuffle, before the cards have turned
    void countHolds();
    void setTrainer();
    void setCoach();
    void coachJudge();
    void showMessage(std::string_view text);
    void setDealCaption(std::string_view text);

    int state_ = STATE_BET;
    videopoker::HandTypeTable handTypes_;
    std::optional<videopoker::HoldAnalysis> analysis_;
};

}  // namespace chipstack
