#pragma once

// The chip-betting table shared by the eight table games. A game derives from ChipTableScript, passes
// its row of differences (ChipTableConfig) and fills in its bet areas, dealing states and payment
// through the hooks below.
//
// States: STATE_BET (1) → Deal/Spin with chips down (the stake step, then the game's dealRound) → the
// game's own states → enterPayment → the payment state (config.paymentState) → STATE_BET again by doBet,
// after 600 ticks or at once on Deal, Clear, Rebet or Undo. Every state is entered through enterState,
// which also stamps its delay; doBet is the only way into STATE_BET and enterPayment the only way into
// the payment state.
//
// Template contract (names the controller binds on attach, failing loudly when one is missing): those of
// GameScreenScript; labels txtAlert, txtCurrentBet, txtCurrentWin, txtLastBet, txtLastWin; buttons
// btnDeal, btnRebet, btnClear (and btnUndo when config.hasUndo); six selector chips
// "selectChip0".."selectChip5", each a button with a CustomData record whose count is its value; the chip
// parent node and every node the config names.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_screen.h"
#include "table/custom_data.h"

namespace chipstack {

// One game's row of differences. Checked when the screen is attached to its template; a bad row throws.
struct ChipTableConfig {
    // Name of the node (below the screen root) that receives placed chips.
    std::string chipParent = "BG";
    // Bet-area type ID → the node whose local position anchors its chips. Games that resolve anchors
    // themselves (anchorFor) leave this empty.
    std::vector<std::pair<int, std::string>> anchors;
    // Chips on one area form a stack at the anchor plus stackOffset (stackOffsetFor may vary it by area),
    // each chip stackStep higher than the one below, up to kStackLevels visible steps. The random x from
    // [-offsetX, offsetX) and y from [-offsetY, offsetY) drawn for every chip only nudge it a few units, so
    // the stack looks laid by hand and the draws (and so the shuffles after them) stay as they were.
    int offsetX = 40;
    int offsetY = 20;
    Vec3 stackOffset = {};
    float stackStep = 7;
    // Placed chips are drawn kChipSize wide at this scale.
    float chipScale = 0.8f;
    // The tag with the area's total: a small dark pill on the top chip of the stack (its offset from the
    // chip's centre and its size in canvas units).
    Vec3 tagOffset = {0, -4, 0};
    Size tagSize = {66, 28};
    // The alpha of the chip previews on empty areas: ghosted, so they never read as bets.
    float previewAlpha = 0.4f;

    // Focus after a chip is picked; empty leaves the focus where it is.
    std::string focusAfterPick;
    // Nodes whose images show the picked chip's selector sprite as an override.
    std::vector<std::string> previews;
    // Deal on an empty table: with a type here, one chip of 10 of that type is laid when the stored
    // balance is above 9 (below that nothing is dealt: the player is asked for a chip the balance covers,
    // or the no-chips alert opens when it covers none); without, a message is shown.
    std::optional<int> autoBetType;
    // Undo button "btnUndo" and doUndo.
    bool hasUndo = false;
    // In the payment count-up the chip sound plays when gameCount is a multiple of this.
    int countUpSoundPeriod = 4;
    // Focus set on every payment tick; empty sets none.
    std::string paymentTickFocus;
    // Message once a chip is down.
    std::string chipMessage = "Press Deal to start.";
    // The message of the payment state, telling the player the result display can be skipped.
    std::string nextRoundMessage = "Press Deal for the next round.";
    // Number of the game's payment state.
    int paymentState = 5;
    // Losing chips are dimmed to alpha 0.3 by loseChip.
    bool dimLosers = true;
    // Deal on the last result repeats the round: the last bet laid again and dealt when the balance covers
    // it (as Rebet then Deal), rather than only opening the betting state.
    bool dealRepeatsRound = false;
    // Buttons beyond the shared ones that the stake step locks and doBet unlocks (the card games' bet areas).
    std::vector<std::string> lockedButtons;
};

// The outcome of a round for the result banner: "YOU WIN 40 (+30)", "PUSH: 315 BACK" when the return
// is just the stake, or "NO WIN (-10)", the net against everything staked in the round.
std::string outcomeText(std::int64_t totalReturn, std::int64_t staked);

// A box on the canvas by its centre and drawn size.
struct CanvasBox {
    float x = 0, y = 0, width = 0, height = 0;
};
CanvasBox canvasBox(const Node& node);

// What a tooltip keeps off: boxes it must never cover (the title, the balance and the stat panels) and
// boxes it covers as little as it can (the other bet areas).
struct TooltipSurroundings {
    std::vector<CanvasBox> keepClear;
    std::vector<CanvasBox> areas;
};

// Where a bet area's tooltip of `tipSize` stands (its centre): whole on the canvas, beside the area and
// never over it nor over a keep-clear box; above, below, right or left, whichever covers the least of
// the other areas (the earlier on a tie).
Vec3 tooltipSpot(const Node::WorldPlacement& area, Size areaSize, Size tipSize,
                 const TooltipSurroundings& around = {});

class ChipTableScript : public GameScreenScript {
public:
    static constexpr int STATE_BET = 1;
    static constexpr int kMaxChips = 2000;
    static constexpr int kSelectorCount = 6;
    static constexpr int kPaymentTicks = 600;
    static constexpr float kChipSize = 80;
    static constexpr int kStackLevels = 12;
    static constexpr float kUnaffordableAlpha = 0.45f;
    // Shown on Deal (and a mid-round stake) while the chips cannot be saved.
    static constexpr std::string_view kCannotSave = "Your chips cannot be saved yet. Please wait.";
    // Shown when a mid-round stake would need more chips than the table holds.
    static constexpr std::string_view kTableFull = "The table cannot hold that many chips.";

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
    int gameCount = 0;
    int paymentDelay = 0;
    Node* txtAlert = nullptr;
    Node* txtCurrentBet = nullptr;
    Node* txtCurrentWin = nullptr;
    Node* txtLastBet = nullptr;
    Node* txtLastWin = nullptr;
    Node* btnDeal = nullptr;
    Node* btnRebet = nullptr;
    Node* btnClear = nullptr;
    Node* btnUndo = nullptr;  // only with config.hasUndo
    Node* chipParent = nullptr;
    // The result banner of the payment state, when the template has one ("resultPanel/txtResult").
    Node* resultPanel = nullptr;
    Node* txtResult = nullptr;

    // The current state; it changes only through enterState (and doBet, enterPayment).
    int state() const { return state_; }

    // Lifecycle (final: games extend through the hooks).
    void onShown() final;
    // While chips are being placed, the label and the chips' affordability are worked out again.
    void onChipsCredited(std::int64_t amount) final;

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

    bool inPayment() const { return state_ == config_.paymentState; }

    // Hover and focus on a bet area: its tooltip (name and payout, from tooltipFor) while the pointer or
    // the focus is on it; the template binds these to each area's onHover and onHoverEnd.
    void onAreaHover(Node& area);
    void onAreaHoverEnd(Node& area);
    Node* tooltip = nullptr;  // optional: "tooltip" with the label "tooltip/txtTooltip"
    // The chips staked on bet area `typeID`.
    int chipTotal(int typeID) const;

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
    // The tooltip text of a bet area; empty shows none.
    virtual std::string tooltipFor(const Node& area) const {
        (void)area;
        return {};
    }
    // The short name of a bet area in the round's record ("player", "17"); the type ID unless the game names
    // it.
    virtual std::string stakeAreaName(int typeID) const { return std::to_string(typeID); }
    // The boxes the tooltip keeps off, taken from the screen once it is laid out: the header, and every
    // area with a tooltip; a game adds the areas that have none (a raise spot).
    virtual TooltipSurroundings tooltipSurroundings() const;
    // The pointer and the focus have left a bet area (drop its highlight).
    virtual void areaHoverEnded(Node& area) { (void)area; }
    // "Lower the bet" in the no-chips alert: the largest selector chip that fits, on the area refused.
    void lowerBet() override;
    // A stake is at risk from the Deal until the payment.
    bool roundAtStake() const override { return state_ != STATE_BET && !inPayment(); }
    // Where the stack of this area sits from its anchor (so chips never hide the area's number or title).
    virtual Vec3 stackOffsetFor(int typeID) const {
        (void)typeID;
        return config_.stackOffset;
    }
    // Completes a freshly laid chip's record (Roulette: ratio and covered numbers).
    virtual void decorateChip(CustomData& chip, int typeID) {
        (void)chip;
        (void)typeID;
    }

    // --- Helpers for the game ---
    // Enters `newState` and returns the tick at which its wait of `delayTicks` ends (the game keeps it in
    // its own delay field: spinDelay = enterState(STATE_SPIN, kSpinTicks)).
    int enterState(int newState, int delayTicks);
    // The shared stake step; false when Deal must stop (empty table without an automatic bet).
    bool stakeStep();
    // A stake taken mid-round (a raise, a double, a split, insurance) and laid on area `toType` as `chips`
    // (the stake is their sum), or, when the table cannot hold that many, as the same sum in the fewest
    // chips, if need be after every area's chips are laid again as the fewest of their sum (a table full
    // to its 2000 chips). Refused before anything is taken or laid: with `refusal` when the stored
    // balance is short, with kTableFull when even that leaves no room, with kCannotSave while saves
    // fail. Otherwise
    // taken and saved, added to currentBet and the labels refreshed. An `aside` stake (insurance) counts
    // in currentBet but not in the BET label, which shows the stake on the hands.
    bool takeExtraStake(int toType, const std::vector<int>& chips, std::string_view refusal,
                        bool aside = false);
    // The values of the chips on area `typeID`, in the order laid.
    std::vector<int> chipsOn(int typeID) const;
    // Moves every chip of area `typeID` by dx, its resting point with it (a hand's stake follows the hand).
    void moveChips(int typeID, float dx);
    // The shared end of a payment: win label, credit, buttons, focus, payment state and its delay, and
    // the result banner: the game's `headline` ("PLAYER WINS 6-2") and the round's outcome with its net.
    void enterPayment(std::int64_t totalReturn, std::string_view headline = {});
    // A chip that lost this round: dimmed unless the game keeps losers bright.
    void loseChip(Node& chip) const;
    // The round's stakes for its record: the chips on each area, and what was taken beyond them.
    std::vector<std::pair<std::string, std::int64_t>> stakesByArea();
    void showMessage(std::string_view text);
    // Every chip on the table, in slot order.
    template <class F>
    void forEachChip(F&& f) {
        for (Node* chip : placedSlots())
            if (chip) f(*chip, dataOf(*chip));
    }
    // The slots of chipList that can hold a chip: those up to the highest filled since the table was
    // last cleared (every slot beyond is empty), so a round's scans do not walk all 2000.
    std::span<Node* const> placedSlots() const { return {chipList.data(), chipSlotsUsed_}; }

private:
    std::size_t chipSlotsUsed_ = 0;
    // The chip and area "Lower the bet" lays, while the alert offers it.
    Node* lowerChip_ = nullptr;
    int lowerType_ = 0;
    int asideStake_ = 0;  // the round's stakes kept out of the BET label
    void bindScreen() final;
    void createScreen() final;
    void tickScreen() final;
    // addChip's steps after the affordability test; false when the chip found no room.
    bool layChip(int typeID, int count);
    int freeChipSlots() const;
    // The chips each area's sum takes as the fewest chips, and the table laid again so: each area where
    // its chips lay, in their look (a dimmed pair bet stays dimmed), with the same sums.
    std::int64_t compactedChipCount() const;
    void compactChips();
    std::vector<std::pair<int, std::int64_t>> areaTotals() const;
    // The tag on the top chip of area typeID shows the area's total; the chips below carry none.
    void setStackTag(int typeID);
    void checkConfig();
    void paymentTick();
    void setSharedControls(bool on);

    ChipTableConfig config_;
    int state_ = 0;
    const Node* tooltipArea_ = nullptr;
    std::vector<Node*> previews_;
    std::vector<Node*> lockedButtons_;
};

}  // namespace chipstack
