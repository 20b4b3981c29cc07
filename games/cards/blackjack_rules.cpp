#include "games/cards/blackjack_rules.h"

namespace chipstack::blackjack {

namespace {

struct Count {
    int hard = 0;
    bool ace = false;
};

Count count(std::span<const int> cardNums) {
    Count c;
    for (int v : cardNums) {
        c.hard += v;
        c.ace = c.ace || v == kAce;
    }
    return c;
}

}  // namespace

int handTotal(std::span<const int> cardNums) {
    const Count c = count(cardNums);
    return c.ace && c.hard < 12 ? c.hard + 10 : c.hard;
}

bool isSoft(std::span<const int> cardNums) {
    const Count c = count(cardNums);
    return c.ace && c.hard < 12;
}

Next afterPlayerCard(const PlayerView& v) {
    if (dealerPeeksBlackjack(v.dealerUp, v.dealerHole, v.insuranceAnswered)) return Next::DealerTurn;
    // No insurance is offered against a player's 21: the dealer plays at once.
    if (v.dealerUp == kAce && !v.insuranceAnswered)
        return v.handTotal == 21 ? Next::DealerTurn : Next::OfferInsurance;
    if (v.handTotal > 20 || v.splitAces || v.doubled) return Next::HandOver;
    return Next::PlayerDecides;
}

Settlement settleHand(std::int64_t startBet, const Hand& hand, const Dealer& dealer, bool insured) {
    if (insured && dealer.aceUpTenInHole) return {kRibbonDraw, insuredBet(startBet)};
    const std::int64_t stake = hand.doubled ? 2 * startBet : startBet;
    const std::int64_t threeToTwo = stake * 5 / 2;
    if (hand.total > 21) return {kRibbonLose, 0};
    if (hand.total == dealer.total) {
        if (dealer.total == 21 && isNatural(hand) && !isBlackjack(dealer)) return {kRibbonWin, threeToTwo};
        return {kRibbonDraw, stake};
    }
    if (dealer.total <= 21 && dealer.total > hand.total) return {kRibbonLose, 0};
    if (isNatural(hand)) return {kRibbonWin, threeToTwo};
    return {kRibbonWin, 2 * stake};
}

}  // namespace chipstack::blackjack
