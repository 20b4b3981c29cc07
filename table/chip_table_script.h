#pragma once

// The chip-betting table shared by the eight table games. A game derives from ChipTableScript, passes
// its row of differences (ChipTableConfig) and fills in its bet areas, dealing states and payment
// through the hooks below.
//
// States: STATE_BET (1) → Deal/Spin with chips down (the stake step, then the game's dealRound) → the
// game's own states → enterPayment → the payment state (config.paymentState) → STATE_BET again by doBet,
// after 600 ticks or at once on Deal, Clear, Rebet or Undo. doBet is the only way into STATE_BET and
// enterPayment the only way into the payment state; each stamps its own delay.
//
// Template contract (names the controller binds on attach, failing loudly when one is missing): labels
// txtAlert, txtCurrentBet, txtCurrentWin, txtLastBet, txtLastWin, txtBalance; buttons btnDeal, btnRebet,
// btnClear, btnHome, btnInfo, btnShop (and btnUndo when config.hasUndo); the rules panel "info" (a button
// with an image); the no-chips panel "alert" with buttons "btnOK" and "btnCancel"; six selector chips
// "selectChip0".."selectChip5", each a button with a CustomData record whose count is its value; the chip
// parent node and every node the config names.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screen_script.h"
#include "table/custom_data.h"

namespace chipstack {

// One game's row of differences. Checked when the screen is attached to its template; a bad row throws.
struct ChipTableConfig {
    // Name of the node (below the screen root) that receives placed chips.
    std::string chipParent = "BG";
    // Bet-area type ID → the node whose local position anchors its chips. Games that resolve anchors
    // themselves (anchorFor) leave this empty.
    std::vector<std::pair<int, std::string>> anchors;
    // A placed chip lands at the anchor plus x from [-offsetX, offsetX) and then y from [-offsetY, offsetY).
    int offsetX = 40;
    int offsetY = 20;
    // Focus after a chip is picked; empty leaves the focus where it is.
    std::string focusAfterPick;
    // Nodes whose images show the picked chip's selector sprite as an override.
    std::vector<std::string> previews;
    // Deal on an empty table: with a type here, one chip of 10 of that type is laid when the stored
    // balance is above 9 (and the round goes on with no stake otherwise); without, a message is shown.
    std::optional<int> autoBetType;
    // Undo button "btnUndo" and doUndo.
    bool hasUndo = false;
    // In the payment count-up the chip sound plays when gameCount is a multiple of this.
    int countUpSoundPeriod = 4;
    // Focus set on every payment tick; empty sets none.
    std::string paymentTickFocus;
    // Message once a chip is down.
    std::string chipMessage = "Press Deal to start.";
    // Number of the game's payment state.
    int paymentState = 5;
    // Losing chips are dimmed to alpha 0.3 by loseChip.
    bool dimLosers = true;
    // Buttons beyond the shared ones that the stake step locks and doBet unlocks (the card games' bet areas).
    std::vector<std::string> lockedButtons;
};

// The count-up of a balance label: the shown value moves a twentieth of the way to the stored one, and by
// at least one, so it always arrives.
int countUpStep(int shown, int stored);

class ChipTableScript : public ScreenScript {
public:
    static constexpr int STATE_BET = 1;
    static constexpr int kMaxChips = 2000;
    static constexpr int kSelectorCount = 6;
    static constexpr int kPaymentTicks = 600;
    static constexpr float kChipSize = 80;
    static constexpr float kChipScale = 0.8f;

    ChipTableScript(App& app, ChipTableConfig config);

    const ChipTableConfig& config() const { return config_; }

    // Shared fields (bound from the template on attach).
    std::array<Node*, kSelectorCount> selectChipList{};
    int selectedCount = 0;
    std::array<Node*, kMaxChips> chipList{};
    int currentBet = 0;
    int rebetCount = 0;
    std::array<int, kMaxChips> rebetTypeList{};
    std::array<int, kMaxChips> rebetCountList{};
    int state = 0;
    int gameCount = 0;
    int paymentDelay = 0;
    Node* soundClip = nullptr;  // holds the chip sound source; created on creation
    Node* txtAlert = nullptr;
    Node* txtCurrentBet = nullptr;
    Node* txtCurrentWin = nullptr;
    Node* txtLastBet = nullptr;
    Node* txtLastWin = nullptr;
    Node* txtBalance = nullptr;
    Node* btnDeal = nullptr;
    Node* btnRebet = nullptr;
    Node* btnClear = nullptr;
    Node* btnUndo = nullptr;  // only with config.hasUndo
    Node* btnHome = nullptr;
    Node* btnInfo = nullptr;
    Node* btnShop = nullptr;
    Node* info = nullptr;
    Node* alert = nullptr;
    Node* chipParent = nullptr;

    // Lifecycle (final: games extend through the hooks).
    void onAttached() final;
    void onShown() final;
    void onCreate() final;
    void onTick() final;

    // Chips.
    void onChip(Node& selectorChip) { setSelectChip(selectorChip); }
    void setSelectChip(Node& selectorChip);
    // Lays one chip of `count` on bet area `typeID` (affordability is tested against the picked chip).
    void addChip(int typeID, int count);
    void setCurrentBet();

    // Table buttons.
    void onBtnClear();
    void doClear();
    void onBtnRebet();
    void doRebet();
    void onBtnUndo();
    void doUndo();
    void onBtnDeal();
    void doDeal();
    void doBet();

    // Shop, alert, rules, home.
    void onShop();
    void onNoCoinAlertOK();
    void onNoCoinAlertCancel();
    void onBtnInfo();
    void onInfo();
    void onBtnHome();

    int storedBalance() const;
    bool inPayment() const { return state == config_.paymentState; }

protected:
    // --- Hooks for the game ---
    // Bind the game's own nodes (use need*); runs on attach after the shared fields, before the config check.
    virtual void bindGame() {}
    // The game's creation steps; run before the shared ones (chip picked, doBet, focus on "btnDeal").
    virtual void createGame() {}
    // doBet's game part: show areas, reset cards, ribbons and markers (before STATE_BET is entered).
    virtual void resetForBet() {}
    // After doClear has removed the chips (hide the areas' highlights, ...).
    virtual void onTableCleared() {}
    // The game's dealing, after the shared stake step took the stake.
    virtual void dealRound() = 0;
    // Per-tick work of the game's own states (every state but the payment state), after the shared steps.
    virtual void tickState() {}
    // The node whose local position anchors chips of this type; null leaves a chip at the parent's origin.
    virtual Node* anchorFor(int typeID) const;
    // Completes a freshly laid chip's record (Roulette: ratio and covered numbers).
    virtual void decorateChip(CustomData& chip, int typeID) {
        (void)chip;
        (void)typeID;
    }

    // --- Helpers for the game ---
    // The shared stake step; false when Deal must stop (empty table without an automatic bet).
    bool stakeStep();
    // The shared end of a payment: win label, credit, buttons, focus, payment state and its delay.
    void enterPayment(std::int64_t totalReturn);
    // A chip that lost this round: dimmed unless the game keeps losers bright.
    void loseChip(Node& chip) const;
    void showMessage(std::string_view text);
    void setInteractable(std::initializer_list<Node*> buttons, bool on);
    void focus(std::string_view name);
    void playChipSound();
    // Every chip on the table, in slot order.
    template <class F>
    void forEachChip(F&& f) {
        for (Node* chip : chipList)
            if (chip) f(*chip, dataOf(*chip));
    }

private:
    // addChip's steps after the affordability test.
    void layChip(int typeID, int count);
    void checkConfig();
    void paymentTick();
    void setSharedControls(bool on);

    ChipTableConfig config_;
    std::vector<Node*> previews_;
    std::vector<Node*> lockedButtons_;
};

}  // namespace chipstack
