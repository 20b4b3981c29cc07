/*
 * Weighs raising against folding for one dealt poker hand by trying the dealer hands that can
 * still occur. The Three Card and Caribbean routes reduce each hand to an integer key, tally the
 * meetings by outcome and turn the tallies into staked and returned totals; the Hold'em route
 * takes its totals from holdemChoice. All three end in raiseValues, which scales the totals to net
 * results per ante.
 */
#include "games/cards/poker_coach.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_rank.h"
#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {
namespace {

// Every dealer hand met against one player hand, by the keys alone: the hands that do not qualify all
// share the lowest key.
struct Meeting {
    std::uint32_t playerKey = 0;
    std::uint32_t notQualifiedKey = 0;
    CaribbeanCounts counts;
    void meet(std::uint32_t dealerKey) {
        // Must come first: a player hand below the cut has this same key, and would otherwise
        // count as a tie instead of a dealer who does not qualify.
        if (dealerKey <= notQualifiedKey)
            ++counts.notQualified;
        else if (playerKey > dealerKey)
            ++counts.won;
        else if (playerKey == dealerKey)
            ++counts.tied;
        else
            ++counts.lost;
    }
};

}  // namespace

RaiseValues raiseValues(const RaiseChoice& c) {
    const double dealt = double(c.foldStaked);
    // Without stakes both values stay 0, which a caller cannot tell from breaking even.
    if (dealt <= 0) return {};
    // Both choices are divided by the fold stakes, so they compare directly: 300 staked and 330
    // returned on raises against 100 staked on folds gives 0.3.
    return {.raise = double(c.raiseReturned - c.raiseStaked) / dealt,
            .fold = double(c.foldReturned - c.foldStaked) / dealt};
}

RaiseChoice threeCardChoice(std::span<const int, 3> player) {
    const TableRules& rules = kThreeCardPokerRules;
    // Any hand below the cut would serve, since handKey gives them all one key.
    constexpr std::array<int, 3> kJackHigh{10, 13 + 5, 26 + 3};  // the best hand that does not qualify
    Meeting m{.playerKey = handKey(player, rules.variant),
              .notQualifiedKey = handKey(kJackHigh, rules.variant)};
    const std::vector<int> rest = cardsOutside({player});
    const std::size_t n = rest.size();
    // Rising indexes meet each set of three once: 49 cards make 18,424 hands.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c) {
                const std::array<int, 3> dealer{rest[a], rest[b], rest[c]};
                m.meet(handKey(dealer, rules.variant));
            }
    // The counts hold outcomes only, so the player's hand type is passed beside them.
    return choiceFromCounts(rules, getType(player, rules.variant), m.counts);
}

RaiseChoice caribbeanChoiceShowing(std::span<const int, 5> player, int dealerUpCard) {
    const TableRules& rules = kCaribbeanStudRules;
    constexpr std::array<int, 5> kAceQueen{0, 11, 13 + 9, 26 + 5, 39 + 3};  // the best that does not qualify
    Meeting m{.playerKey = handKey(player, rules.variant),
              .notQualifiedKey = handKey(kAceQueen, rules.variant)};
    const std::array<int, 1> up{dealerUpCard};
    const std::vector<int> rest = cardsOutside({player, up});
    const std::size_t n = rest.size();
    // Only four cards vary, as the up card is fixed: 46 others make 163,185 hands.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    // The up card can sit last because handKey does not depend on card order.
                    const std::array<int, 5> dealer{rest[a], rest[b], rest[c], rest[d], dealerUpCard};
                    m.meet(handKey(dealer, rules.variant));
                }
    return choiceFromCounts(rules, getType(player, rules.variant), m.counts);
}

RaiseValues threeCardValues(std::span<const int, 3> player) {
    return raiseValues(threeCardChoice(player));
}

RaiseValues caribbeanValues(std::span<const int, 5> player, int dealerUpCard) {
    return raiseValues(caribbeanChoiceShowing(player, dealerUpCard));
}

RaiseValues holdemValues(std::span<const int, 2> own, std::span<const int, 3> flop) {
    return raiseValues(holdemChoice(own, flop));
}

}  // namespace chipstack::poker
