/*
 * Decides blackjack questions from plain card values, with no table state of its own. Both total
 * functions rest on one count of the cards with aces as 1, and settleHand applies its rules in
 * order, so an earlier match hides the later ones.
 */
#include "games/cards/blackjack_rules.h"

#include <numeric>

namespace chipstack::blackjack {

namespace {

struct Count {
    int hard = 0;
    bool ace = false;
};

// "3 to 2": the win on `stake`, in lowest terms.
std::string oddsText(std::int64_t win, std::int64_t stake) {
    // The two amounts must not both be 0, or the divisor would be 0.
    const std::int64_t d = std::gcd(win, stake);
    return std::to_string(win / d) + " to " + std::to_string(stake / d);
}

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
    // At most one ace is raised, since two would already make 22: ace and 6 count 7 and become 17,
    // while ace, 5 and 10 stay at 16.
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
    // Reached only when no insurance question is open, so a 21 against a dealer's ten ends here.
    if (v.handTotal > 20 || v.splitAces || v.doubled) return Next::HandOver;
    return Next::PlayerDecides;
}

Settlement settleHand(std::int64_t startBet, const Hand& hand, const Dealer& dealer, bool insured) {
    if (insured && dealer.aceUpTenInHole) return {kRibbonDraw, insuredBet(startBet)};
    const std::int64_t stake = hand.doubled ? 2 * startBet : startBet;
    // Stake included and rounded down: 10 returns 25, and 5 returns 12.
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

std::string betTooltip() {
    // An even stake, so the 3 to 2 is whole; a 20 beats an 18, a natural beats a 20.
    constexpr std::int64_t stake = 2;
    const Dealer eighteen{.total = 18, .cards = 2}, twenty{.total = 20, .cards = 2};
    const std::int64_t win = settleHand(stake, {.total = 20, .cards = 2}, eighteen).returned - stake;
    const std::int64_t natural = settleHand(stake, {.total = 21, .cards = 2}, twenty).returned - stake;
    return "Bet   pays " + oddsText(win, stake) + ", blackjack " + oddsText(natural, stake);
}

}  // namespace chipstack::blackjack
