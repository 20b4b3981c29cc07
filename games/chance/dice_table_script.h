#pragma once

// The dice table on the chip-betting family, shared by Sic Bo and Fish-Prawn-Crab: numbered bet areas with
// highlight overlays and chip previews, a bet laid on the focused area, three dice that tumble for 120
// ticks, every winning area lit and paid, and a history of throws. A game supplies only its areas' tests
// and ratios, its dice pictures and its history shape.
//
// States: STATE_BET (1) → Spin with chips down (stake taken, areas hidden, dice shown) → STATE_SPIN (2):
// each tick draws three faces, shows their pictures and lights the areas they win (only the overlays whose
// state changed are touched) → the first tick past
// spinDelay (the 121st) pays with the faces it drew → STATE_PAYMENT (4) → doBet after 600 ticks, or at once
// on Spin, Clear, Rebet or Undo. STATE_SPIN_FINISH (3) is declared and never entered.
//
// Template contract, beyond the chip table's: areas "btn/btn<i>" (buttons; chips are laid under "btn"),
// overlays "show/btn<i>" and chip previews "preview/btnChip<i>" (images, each standing where its area's
// stack of chips will, since only the template knows which part of its art a stack may cover) for i below
// the game's area count; dice "dice1".."dice3" (images); history dice "d1".."d<3 x games>" (images) and, with
// marks, labels "txtH1".."txtH<games>"; the glass cover "cover" shown over the empty dish while betting; the
// result banner "resultPanel" (the throw in words and the round's outcome).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/chance/dice_rules.h"
#include "table/bet_areas.h"
#include "table/chip_table_script.h"

namespace chipstack {

struct DiceTableShape {
    int areas = 0;
    int historyGames = 0;
    bool historyMarks = false;  // a big/small mark per history game
};

class DiceTableScript : public ChipTableScript {
public:
    static constexpr int STATE_SPIN = 2;
    static constexpr int STATE_SPIN_FINISH = 3;
    static constexpr int STATE_PAYMENT = 4;
    static constexpr int kSpinTicks = 120;
    static constexpr int kBetRefreshTicks = 60;
    // The areas lit while the dice still tumble are dimmer, so a passing face never reads as the result.
    static constexpr float kTumbleLightAlpha = 0.45f;

    // The chip table's row shared by the dice games; the offsets are each game's.
    static ChipTableConfig tableConfig(int areas, int offsetX, int offsetY, float chipScale, Size tagSize);

    DiceTableScript(App& app, DiceTableShape shape, ChipTableConfig config, std::vector<int> initialRatio);

    const DiceTableShape& shape() const { return shape_; }

    Node* soundDice = nullptr;
    int spinDelay = 0;
    int currentBetDelay = 0;
    BetAreas areas;
    const std::vector<Node*>& betArea = areas.areas;
    const std::vector<Node*>& showArea = areas.overlays;
    const std::vector<Node*>& betChip = areas.previews;
    Node* lastSelectObject = nullptr;  // the focused control seen on the previous tick
    std::array<Node*, dice::kDice> diceList{};
    int currentType = 0;  // the area doSelect found; the area count when none
    std::vector<int> winRatio;
    std::vector<Node*> historyList;  // three per game, 0..2 the newest
    std::vector<Node*> historyText;  // one mark per game (Sic Bo)
    Node* cover = nullptr;

    // The bet goes on the bet area that has the focus; nothing is placed when none has.
    void onBet();
    // Pointer over an area while betting: it takes the focus, so the pointer and the keys agree, and shows
    // the area's tooltip.
    void onHoverArea(Node& area);
    void doSelect();
    void showSprite(int area);
    // Lights exactly the areas the faces win: those lit already stay, the rest go out.
    void lightWinners(const dice::Faces& faces);
    bool areaWins(int area, const dice::Faces& faces) const { return (winMask(faces) >> area & 1) != 0; }
    int checkDice(int face) const;
    void setHistory(const dice::Faces& faces);
    void hideAllSprite();
    void doPayment();
    // The faces the three dice show.
    dice::Faces faces() const;
    // d: the three dice faces as thrown.
    std::string describeRound() const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    // The faces of history game g (0 the newest).
    dice::Faces historyFaces(int game) const;

protected:
    // --- The game's part ---
    // The areas the throw wins, bit i for area i (the game's tabled rule).
    virtual dice::AreaMask winMask(const dice::Faces& faces) const = 0;
    // The payment's update of winRatio for the throw.
    virtual void setWinRatios(const dice::Faces& faces) = 0;
    // The picture of a die showing `face` (may draw a random variant); a key built once, as the dice show
    // a new one every tick of a tumble.
    virtual const std::string& dieSprite(int face) = 0;
    // The picture of a history die: the face alone, flat, so a row reads at a glance.
    virtual const std::string& historySprite(int face) = 0;
    // The six sprite keys `prefix` followed by each face 1..6, for a game's static key tables.
    static std::array<std::string, dice::kFaces> faceKeys(std::string_view prefix);
    // The throw in words for the result line.
    virtual std::string resultText(const dice::Faces& faces) const = 0;
    // The tooltip of area `area`: its name and what it pays.
    virtual std::string areaTooltip(int area) const = 0;
    // The mark of a history game, with shape().historyMarks.
    virtual std::string_view historyMark(const dice::Faces& faces) const {
        (void)faces;
        return {};
    }

private:
    void bindGame() final;
    void createGame() final;
    void resetForBet() final;
    void onTableCleared() final { hideAllSprite(); }
    void dealRound() final;
    void tickState() final;
    Node* anchorFor(int typeID) const final;
    Vec3 stackOffsetFor(int typeID) const final;
    std::string tooltipFor(const Node& area) const final;
    // Draws and shows the faces of one tick of the throw.
    dice::Faces tumble();
    void showPreview(int area);

    DiceTableShape shape_;
    bool tumbling_ = false;
    dice::AreaMask lit_ = 0;  // the overlays showSprite lit since the last hideAllSprite
    std::array<Vec3, dice::kDice> diceHome_{};
};

}  // namespace chipstack
