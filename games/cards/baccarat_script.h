#pragma once

// Baccarat: chips on Tie, Banker and Player, two cards each from a fresh single deck, third cards by the
// fixed drawing rules, payment and a twelve-round history of the totals.
//
// States: STATE_BET (1) → Deal with chips down: four cards dealt face up → STATE_GIVE_CARD_START (2)
// → after 100 ticks doGivePlayerCard: a natural goes straight to payment; a Player on 6 or 7 stands and
// the Banker decides at once; otherwise the Player's third card → STATE_GIVE_CARD_PLAYER (3) → after 50
// ticks doGiveBankerCard: the Banker stands (payment) or takes a third card → STATE_GIVE_CARD_BANKER (4)
// → after 50 ticks doPayment → STATE_PAYMENT (5) → STATE_BET after 600 ticks or on Deal, Clear, Rebet.
// Each dealing state is entered only through enterDealState, which stamps giveCardDelay; the tick only
// checks that delay.

#include <array>

#include "table/card_shoe.h"
#include "table/chip_table_script.h"

namespace chipstack {

class BaccaratScript : public ChipTableScript {
public:
    static constexpr int STATE_GIVE_CARD_START = 2;
    static constexpr int STATE_GIVE_CARD_PLAYER = 3;
    static constexpr int STATE_GIVE_CARD_BANKER = 4;
    static constexpr int STATE_PAYMENT = 5;
    static constexpr int kFirstCardsTicks = 100;
    static constexpr int kThirdCardTicks = 50;
    static constexpr int kHistoryLength = 12;

    // The Baccarat row of the chip-table family.
    static ChipTableConfig tableConfig();

    explicit BaccaratScript(App& app);

    std::array<Node*, 3> playerCard{};  // in dealing order
    std::array<Node*, 3> bankerCard{};
    std::array<Node*, 3> btnList{};  // the chip previews on Tie, Banker and Player
    Node* playerRibbon = nullptr;
    Node* bankerRibbon = nullptr;
    Node* btnTie = nullptr;
    Node* btnBanker = nullptr;
    Node* btnPlayer = nullptr;
    Node* tie = nullptr;  // highlight of the winning area
    Node* banker = nullptr;
    Node* player = nullptr;
    Node* bankerNum = nullptr;
    Node* playerNum = nullptr;
    Node* txtBankerNum = nullptr;
    Node* txtPlayerNum = nullptr;
    // Optional plates under the ribbons naming each side's hand ("NATURAL 9  K-9").
    Node* playerCaption = nullptr;
    Node* bankerCaption = nullptr;
    int giveCardDelay = 0;
    CardShoe shoe{kCountingSingleDeck};                // shuffleCardList, shuffleCardID
    std::array<Node*, kHistoryLength> historyBList{};  // newest first
    std::array<Node*, kHistoryLength> historyPList{};

    void onTie();
    void onBanker();
    void onPlayer();

    void shuffleCard();
    void setNextCard(Node& card);
    void doGivePlayerCard();
    void doGiveBankerCard();
    void doPayment();
    void showCardCount();
    void setRibbon(Node& ribbon, int type);
    void setHistory(int resultP, int resultB);

    int playerTotal() const;
    int bankerTotal() const;

protected:
    std::string_view screenName() const override { return "baccarat"; }
    std::string describeRound() const override;
    std::string stakeAreaName(int typeID) const override;
    void drawRecall(Node& art, const RoundOutcome& outcome, Size area) override;
    void bindGame() override;
    void createGame() override;
    void resetForBet() override;
    void dealRound() override;
    std::string tooltipFor(const Node& area) const override;
    void tickState() override;

private:
    void enterDealState(int dealState, int ticks);
};

}  // namespace chipstack
