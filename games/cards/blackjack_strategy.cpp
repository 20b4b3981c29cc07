/*
 * Picks a play from fixed tables in three stages: a pair worth splitting, then a soft hand by the
 * total beside its ace, then a hard total. basicStrategy runs them in that order, and a pair that
 * is not split falls through to the totals. The dealer's ace becomes 11 first, because the
 * helpers' range tests would otherwise place it below a two.
 */
#include "games/cards/blackjack_strategy.h"

#include "games/cards/blackjack_rules.h"

namespace chipstack::blackjack {
namespace {

// The dealer's up card as 2..11 (the ace high), so ranges read as on a strategy card.
int upOf(int dealerUp) {
    return dealerUp == kAce ? 11 : dealerUp;
}

bool between(int up, int lo, int hi) {
    return up >= lo && up <= hi;
}

Play hard(int total, int up, bool doubleAllowed) {
    const Play dbl = doubleAllowed ? Play::Double : Play::Hit;
    if (total <= 8) return Play::Hit;
    if (total == 9) return between(up, 3, 6) ? dbl : Play::Hit;
    if (total == 10) return between(up, 2, 9) ? dbl : Play::Hit;
    if (total == 11) return up <= 10 ? dbl : Play::Hit;
    if (total == 12) return between(up, 4, 6) ? Play::Stand : Play::Hit;
    if (total <= 16) return up <= 6 ? Play::Stand : Play::Hit;
    return Play::Stand;
}

// `other` is the total of the cards beside the ace counted as 11 (A2 → 2).
Play soft(int other, int up, bool doubleAllowed) {
    const Play dbl = doubleAllowed ? Play::Double : Play::Hit;
    switch (other) {
        case 2:
        case 3:
            return between(up, 5, 6) ? dbl : Play::Hit;
        case 4:
        case 5:
            return between(up, 4, 6) ? dbl : Play::Hit;
        case 6:
            return between(up, 3, 6) ? dbl : Play::Hit;
        case 7:
            // Soft 18 already stands well against 3 to 6, so without a double it stands, where the
            // smaller soft hands hit.
            if (between(up, 3, 6)) return doubleAllowed ? Play::Double : Play::Stand;
            return up <= 8 ? Play::Stand : Play::Hit;
        // Two aces that may not be split arrive here as 12 - 11 = 1 and hit.
        default:
            return other >= 8 ? Play::Stand : Play::Hit;
    }
}

bool splits(int value, int up) {
    switch (value) {
        case kAce:
        case 8:
            return true;
        case 2:
        case 3:
        case 7:
            return between(up, 2, 7);
        case 4:
            return between(up, 5, 6);
        case 6:
            return between(up, 2, 6);
        case 9:
            return between(up, 2, 6) || between(up, 8, 9);
        default:  // fives play as a hard ten, tens stand
            return false;
    }
}

}  // namespace

Play basicStrategy(std::span<const int> cards, int dealerUp, bool splitAllowed, bool doubleAllowed) {
    const int up = upOf(dealerUp);
    // Values are compared, not ranks. A pair of fives is refused by splits and is played below as
    // a hard 10.
    if (splitAllowed && cards.size() == 2 && cards[0] == cards[1] && splits(cards[0], up)) return Play::Split;
    const int total = handTotal(cards);
    if (isSoft(cards) && total < 21) return soft(total - 11, up, doubleAllowed);
    return hard(total, up, doubleAllowed);
}

}  // namespace chipstack::blackjack
