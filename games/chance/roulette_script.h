#pragma once

// Single-zero roulette on the chip-betting table.
//
// States: STATE_BET (1) → Spin with chips down (stake taken, pocket drawn, wheel set to rest on it) →
// STATE_SPIN (2): wheel −4°, ball +4° and the running light each tick → the first tick past spinDelay
// (the 181st) runs doPayment → STATE_PAYMENT (4) → doBet after 600 ticks, or at once on Spin, Clear,
// Rebet or Undo. STATE_SPIN_FINISH (3) is declared and never entered.
//
// Bet nodes are the direct children of "btn": the 49 areas "btn/btn0".."btn/btn48" and every inside bet,
// each with a CustomData record whose typeList holds the numbers it covers (outside areas end with their
// own index, which lights their overlay and never wins). A bet node's typeID is its index in betNodes,
// which is also what the rebet log keeps.

#include <array>
#include <vector>

#include "core/round_outcome.h"
#include "games/chance/roulette_rules.h"
#include "table/bet_areas.h"
#include "table/chip_table_script.h"

namespace chipstack {

class RouletteScript : public ChipTableScript {
public:
    static constexpr int STATE_SPIN = 2;
    static constexpr int STATE_SPIN_FINISH = 3;
    static constexpr int STATE_PAYMENT = 4;
    static constexpr int kSpinTicks = 180;
    static constexpr float kWheelStep = -4;
    static constexpr float kBallStep = 4;
    static constexpr int kHistory = 10;

    static ChipTableConfig tableConfig();

    explicit RouletteScript(App& app) : ChipTableScript(app, tableConfig()) {}

    Node* soundRoulette = nullptr;
    int spinDelay = 0;
    BetAreas areas;  // "btn/btn0".."btn/btn48" with their overlays "show/btn0".."show/btn48"
    const std::vector<Node*>& betArea = areas.areas;
    const std::vector<Node*>& showArea = areas.overlays;
    std::array<Node*, kHistory> historyNumList{};
    std::vector<Node*> betNodes;  // the 49 areas first, then the inside bets in template order
    Node* lastSelectObject = nullptr;
    Node* wheel = nullptr;
    Node* ball = nullptr;
    int result = -1;
    std::array<int, kHistory> historyList{};
    const std::array<bool, roulette::kPockets> blackList = roulette::makeBlackList();
    const std::array<std::array<int, roulette::kListLength>, roulette::kReferenceRows> typeList =
        roulette::makeTypeList();
    const std::array<int, roulette::kPockets>& resultList = roulette::resultList;

    // Bet nodes.
    void onBet(Node& betNode);
    void showSelectedSprite(Node& betNode);
    // The pointer or focus on a bet node: its highlight and its tooltip.
    void onBetHover(Node& betNode);
    using ChipTableScript::addChip;
    void addChip(Node& betNode, int count);

    void showWinBetArea(int number);
    void showRunningLight(int number);
    static constexpr float kRunningLightAlpha = 0.45f;
    static bool checkWin(const CustomData& chip, int number);
    void setHistory();
    void hideAllSprite();
    void doPayment();

protected:
    std::string_view screenName() const override { return "roulette"; }
    // n: the pocket the ball fell in.
    std::string describeRound() const override { return RoundOutcome().add("n", result).text(); }
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindGame() override;
    void createGame() override;
    void resetForBet() override;
    void onTableCleared() override { hideAllSprite(); }
    void dealRound() override;
    void tickState() override;
    Node* anchorFor(int typeID) const override;
    Vec3 stackOffsetFor(int typeID) const override;
    std::string tooltipFor(const Node& area) const override;
    void areaHoverEnded(Node& area) override;
    void decorateChip(CustomData& chip, int typeID) override;
};

}  // namespace chipstack
