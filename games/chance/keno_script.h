#pragma once

// Keno: mark one to ten of the numbers 1..80, set the stake per number, and twenty balls are drawn one
// by one. Keno has its own stake controls (Bet One, Bet Max) rather than the chip table.
//
// States: STATE_BET (1) → Start with marks and enough balance (the stake is taken, the draw shuffled) →
// STATE_SHOW_BALL (2): a ball on the first tick past showBallDelay, every 11 ticks, hits lit yellow and
// the winTag marker on the row of the hit count → 11 ticks after the twentieth ball doPayment pays the
// win → STATE_PAYMENT (3): the balance label counts up → doBet after 300 ticks, or on the tick after
// Start is pressed; a board number, Clear, Quick Pick, Bet One or Bet Max pressed then opens betting at
// once and does what it says. Marks carry over into the next game; the first game starts with a quick pick.
//
// Template contract (besides the shared game-screen nodes): buttons btnBetOne, btnBetMax, btnClear,
// btnQuick, btnDeal; under "BG" the board button pick1 (a button with an image and a CustomData record),
// the first ball image ball1, the marker image winTag and the bottom pay-table cells txtHit1, txtWin1,
// txtBet1 (labels); labels txtWin, txtBet and txtAlert. The other 79 numbers, 19 balls and 27 cells are
// cloned from these on creation.

#include <array>

#include "core/game_screen.h"
#include "games/chance/keno_rules.h"

namespace chipstack {

class KenoScript : public GameScreenScript {
public:
    static constexpr int STATE_BET = 1;
    static constexpr int STATE_SHOW_BALL = 2;
    static constexpr int STATE_PAYMENT = 3;
    static constexpr int kBallTicks = 10;  // a ball comes on the first tick past this wait
    static constexpr int kPaymentTicks = 300;
    static constexpr int kCountUpSoundPeriod = 4;
    // The board's grid and the drawn balls' grid, in the units of "BG".
    static constexpr float kPickStepX = 143, kPickStepY = -106;
    static constexpr float kBallStep = 60;
    static constexpr float kRowStep = 45;
    static constexpr const char* kSelectMessage = "Select numbers and press Start.";
    static constexpr const char* kNoMarkMessage = "Please select a number first.";

    explicit KenoScript(App& app) : GameScreenScript(app, kCountUpSoundPeriod) {}

    Node* btnBetOne = nullptr;
    Node* btnBetMax = nullptr;
    Node* btnClear = nullptr;
    Node* btnQuick = nullptr;
    Node* btnDeal = nullptr;
    Node* pick1 = nullptr;
    Node* ball1 = nullptr;
    Node* winTag = nullptr;
    Node* txtHit1 = nullptr;
    Node* txtWin1 = nullptr;
    Node* txtBet1 = nullptr;
    Node* txtWin = nullptr;
    Node* txtBet = nullptr;
    Node* txtAlert = nullptr;
    std::array<Node*, keno::kMaxMarks> selectHistoryList{};
    std::array<Node*, keno::kNumbers> selectList{};
    std::array<Node*, keno::kDrawn> ballList{};
    std::array<Node*, keno::kMaxMarks> txtHitList{}, txtWinList{}, txtBetList{};
    int currentBet = 0;
    int gameCount = 0;
    int paymentDelay = 0;
    int showBallDelay = 0;
    std::array<int, keno::kNumbers> ballNumList{};
    int showBallCount = 0;
    int hitCount = 0;
    int betCount = keno::kMinBet;
    const keno::PayTable& paymentList = keno::paymentList;

    int state() const { return state_; }

    // Bound to controls.
    void onPick(Node& pick);
    void onBetOne();
    void onBetMax();
    void onQuick();
    void onClear();
    void doDeal();

    void doBet();
    void doQuick();
    void doPayment();
    int countSelect() const;
    void shuffleBallNum();
    void setTable();
    void setPick(Node& pick);
    void setCurrentBet();

    // Board number n (1..80) and back.
    Node& pickOf(int number) const { return *selectList[static_cast<std::size_t>(number - 1)]; }
    int numberOf(const Node& pick) const;
    bool isMarked(const Node& pick) const;

    void onShown() override;

protected:
    std::string_view screenName() const override { return "keno"; }
    // k: the numbers marked, n: the twenty balls in drawing order, b: the bet per number.
    std::string describeRound() const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindScreen() override;
    void createScreen() override;
    void tickScreen() override;
    // The stake is taken at Start and the win paid only at the end of the draw.
    bool roundAtStake() const override { return state_ == STATE_SHOW_BALL; }
    // "Lower the bet": the largest stake per number the balance covers for every mark.
    void lowerBet() override;

private:
    // The largest stake per number whose game the balance covers at the current marks; 0 when none does.
    int affordableBetCount() const;
    void showBall();
    // A betting control pressed during the result display opens betting first.
    void endPaymentDisplay();
    void showMessage(std::string_view text);
    void playClick() { playChipSound(); }
    void setBoardInteractable(bool on);
    void unmarkAll();
    keno::MarkHistory historyNumbers() const;
    void setHistory(const keno::MarkHistory& numbers);

    int state_ = 0;
};

}  // namespace chipstack
