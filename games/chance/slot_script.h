#pragma once

// The five-reel slot machine and its level chooser.
//
// The chooser (SlotMenuScript) stores the picked level under "slotlevel" and opens the machine from its
// template, handing on the lobby and the store; the machine's Home returns to the lobby.
//
// The machine (SlotScript): STATE_BET (1) → Spin (stake of five lines taken and saved, strips drawn with
// retries, reels turned by "slotAnim", left reel first) → STATE_SPIN (2) for 100 ticks → doPayment (lines
// paid, win saved, running figures updated) → STATE_PAYMENT (3): the balance counts up; after 60 ticks
// (a win) or 20 (none) doBet, which spins again at once while auto play is on.
//
// Template contract: reels "reel0".."reel4", each with images "item1".."item9" and a CustomData record;
// lit markers "winLine0".."winLine4" and "winLineRight3", "winLineRight4"; pay-table pictures
// "infoItem0".."infoItem5"; buttons btnBet, btnBetMax, btnAuto, btnDeal; labels txtAlert, txtCredit,
// txtLine, txtBet, txtTotal, txtWin; plus the shared game-screen nodes.

#include <array>
#include <string>

#include "core/game_screen.h"
#include "games/chance/slot_rules.h"
#include "platform/scene.h"

namespace chipstack {

class SlotMenuScript : public ScreenScript {
public:
    // `slotCanvas`: the machine's screen template.
    SlotMenuScript(App& app, Scene::Template slotCanvas)
        : ScreenScript(app), slotCanvas(std::move(slotCanvas)) {}

    Scene::Template slotCanvas;
    Node* txtBalance = nullptr;
    Node* txtAlert = nullptr;
    // Each level card's lock badge ("lock", with the label "txtLock"), shown while the balance cannot pay
    // the level's least spin.
    std::array<Node*, slot::kLevels> levelLocks{};

    // A level button: stores the level (no save of its own), opens the machine, closes the chooser.
    void onSlot(int level);
    // Back to the lobby (the Home button and the back key).
    void onBtnHome();
    void setCurrentBet();
    // Shows the lock badge on every level whose least spin is above the balance.
    void setLocks();
    bool isLocked(int level) const;

    void onAttached() override;
    void onShown() override { setCurrentBet(); }
    void onChipsCredited(std::int64_t) override { setCurrentBet(); }
    void onCreate() override;
    void onTick() override;

protected:
    std::string_view screenName() const override { return "slot level chooser"; }

private:
    int locksShownFor_ = -1;  // the balance the badges were last set for
};

class SlotScript : public GameScreenScript {
public:
    static constexpr int STATE_BET = 1;
    static constexpr int STATE_SPIN = 2;
    static constexpr int STATE_PAYMENT = 3;
    static constexpr int kSpinTicks = 100;
    static constexpr int kWinDelay = 60;
    static constexpr int kLoseDelay = 20;
    static constexpr const char* kAutoOn = "slot_machine/slot_btn_auto_spin";
    static constexpr const char* kAutoOff = "slot_machine/slot_btn_auto_spin_dim";

    explicit SlotScript(App& app) : GameScreenScript(app, 4) {}

    Node* txtAlert = nullptr;
    int currentBet = 0;
    int gameCount = 0;
    int paymentDelay = 0, spinDelay = 0;
    bool isAuto = false;
    int currentWin = 0;
    int lineCount = slot::kLines;
    int betCount = 10;
    Node *btnBet = nullptr, *btnBetMax = nullptr, *btnAuto = nullptr, *btnDeal = nullptr;
    std::array<Node*, slot::kLines> winLine{};
    std::array<Node*, slot::kLines> winLineRight{};  // only lines 4 and 5 have one
    std::array<Node*, slot::kReels> rollList{};
    std::array<Node*, slot::kSymbols> infoList{};
    Node *txtCredit = nullptr, *txtLine = nullptr, *txtBet = nullptr, *txtTotal = nullptr, *txtWin = nullptr;
    const std::array<std::array<int, 3>, slot::kSymbols + 1>& payoutList = slot::payoutList;
    slot::Strips itemtList{};
    int level = 1;
    slot::RunningFigures figures;  // playTotalBet, playProfit, playRatio, playCount
    int lastDraws = 0;             // draws the last spin took

    int state() const { return state_; }

    void onBet();
    void onBetMax();
    void onAuto();
    void doDeal();

    void doBet();
    void doPayment();
    void genItemID();
    void setSlotImage();
    void setCurrentBet();
    static std::string symbolSprite(int level, int symbol);

    // Back from the store: the labels show the stored balance, and keys land on Spin again.
    void onShown() override;
    void onChipsCredited(std::int64_t amount) override;

protected:
    std::string_view screenName() const override { return "slot machine"; }
    std::string_view gameId() const override { return "slot"; }
    // w: the reel window, reel by reel, top to bottom (five reels of three); l: the level.
    std::string describeRound() const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindScreen() override;
    void createScreen() override;
    void tickScreen() override;
    // The stake of a spin is at risk from Spin until the payment.
    bool roundAtStake() const override { return state_ == STATE_SPIN; }
    // "Lower the bet": the largest stake per line the balance covers for all the lines.
    void lowerBet() override;

private:
    // The largest stake per line (a step of the level) whose spin the balance covers; 0 when none does.
    int affordableBet() const;
    int state_ = 0;
};

}  // namespace chipstack
