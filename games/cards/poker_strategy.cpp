#include "games/cards/poker_strategy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "games/cards/poker_rank.h"

namespace chipstack::poker {
namespace {

constexpr std::array<int, 3> kQueenSixFour{11, 13 + 5, 26 + 3};  // in three suits
constexpr int kDeck = 52;

}  // namespace

// The cards of the deck outside `held`, ascending.
std::vector<int> cardsOutside(std::initializer_list<std::span<const int>> held) {
    std::array<bool, kDeck> in{};
    for (std::span<const int> cards : held)
        for (int c : cards) in[static_cast<std::size_t>(c)] = true;
    std::vector<int> rest;
    for (int c = 0; c < kDeck; ++c)
        if (!in[static_cast<std::size_t>(c)]) rest.push_back(c);
    return rest;
}

// What a raised round returns in antes (the ante's and the raise's stakes included) for a showdown's result
// with the player's hand type: the pays read nothing else of it.
std::int64_t raisedReturn(const TableRules& rules, int playerType, int result, bool dealerQualifies) {
    const Showdown s{.playerType = playerType, .result = result, .dealerQualifies = dealerQualifies};
    return anteReturn(rules, s) + std::int64_t{rules.raiseAntes} * raiseReturn(rules, s);
}

// What a folded round returns of its ante.
std::int64_t foldedReturn(const TableRules& rules) {
    return anteReturn(rules, Showdown{.result = kDealerWins});
}

bool threeCardRaises(std::span<const int> cards) {
    return handKey(cards, Variant::ThreeCard) >= handKey(kQueenSixFour, Variant::ThreeCard);
}

bool caribbeanRaises(std::span<const int> cards, int dealerUpCard) {
    const auto aceOrKing = [](int card) { return highValue(card) >= 12; };
    return !aceOrKing(dealerUpCard) || getType(cards, Variant::Caribbean) != kNotQualified ||
           std::any_of(cards.begin(), cards.end(), aceOrKing);
}

}  // namespace chipstack::poker
