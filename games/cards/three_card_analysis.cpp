/*
 * Builds the 22,100 three-card hands once, then sets each as the player's against each one sharing
 * no card with it and sums what raising pays back. A threshold key comes out of those sums, and a
 * last pass reuses them to weigh the threshold rule against always raising, so the costly pairwise
 * loop runs just once.
 */
#include "games/cards/three_card_analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "games/cards/poker_rank.h"
#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {

ThreeCardAnalysis analyseThreeCard() {
    const TableRules& rules = kThreeCardPokerRules;
    struct Hand {
        std::uint64_t mask;
        std::uint32_t key;
        int type;
    };
    std::vector<Hand> hands;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const std::array<int, 3> cards{a, b, c};
                hands.push_back({(1ull << a) | (1ull << b) | (1ull << c), handKey(cards, rules.variant),
                                 getType(cards, rules.variant)});
            }
    // Per player hand: the summed ante-and-raise return of raising over its dealer hands.
    std::vector<double> raised(hands.size(), 0);
    std::vector<double> dealt(hands.size(), 0);
    double pair = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const Hand& p = hands[i];
        pair += pairReturn(rules, p.type);
        for (const Hand& d : hands) {
            // No card can lie in both hands; the test leaves C(49,3) = 18,424 dealer hands for
            // each player hand.
            if (d.mask & p.mask) continue;
            Showdown s{
                .playerType = p.type, .bankerType = d.type, .dealerQualifies = d.type != kThreeNotQualified};
            // Qualification comes before the keys: an unqualified dealer hand loses even to a
            // lower player hand.
            s.result = !s.dealerQualifies
                           ? kPlayerWins
                           : (p.key > d.key ? kPlayerWins : (p.key < d.key ? kDealerWins : kTie));
            raised[i] += anteReturn(rules, s) + raiseReturn(rules, s);
            dealt[i] += 1;
        }
    }
    // Raising stakes 2 and returns raised/dealt; folding returns nothing of 1. The rule is the lowest key
    // above which raising never loses more than folding does.
    std::uint32_t from = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // An average return of 1.1 on the 2 staked is a net of -0.9, better than the fold's -1.
        const bool raiseBetter = raised[i] / dealt[i] - 2 >= -1;
        // One past the highest losing key, so a hand below it folds even where its own sum would
        // favour raising.
        if (!raiseBetter && hands[i].key + 1 > from) from = hands[i].key + 1;
    }
    ThreeCardAnalysis out;
    out.raiseFromKey = UINT32_MAX;  // named by the lowest hand that raises
    for (const Hand& h : hands)
        if (h.key >= from && h.key < out.raiseFromKey) out.raiseFromKey = h.key;
    out.pairReturn = pair / static_cast<double>(hands.size());
    double optimalReturned = 0, optimalStaked = 0, alwaysReturned = 0, alwaysStaked = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const bool raise = hands[i].key >= from;
        // A fold adds 1 unit staked and no return, a raise adds 2, each weighted by its count of
        // dealer hands.
        optimalStaked += dealt[i] * (raise ? 2 : 1);
        optimalReturned += raise ? raised[i] : 0;
        alwaysStaked += dealt[i] * 2;
        alwaysReturned += raised[i];
    }
    out.optimalReturn = optimalReturned / optimalStaked;
    out.alwaysRaiseReturn = alwaysReturned / alwaysStaked;
    return out;
}

}  // namespace chipstack::poker
