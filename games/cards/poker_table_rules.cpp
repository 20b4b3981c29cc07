/*
 * Settles a round between player and dealer from card ids, hand types and pay tables, keeping no
 * state between calls. showdown classifies both hands and compares them; its result decides what
 * anteReturn and raiseReturn give, and anteAndRaiseReturn multiplies those by the chips laid. The
 * pair bet takes a separate path that needs only the player's type. For Casino Hold'em the caller
 * first reduces seven cards to five, since showdown takes finished hands.
 */
#include "games/cards/poker_table_rules.h"

#include <algorithm>
#include <cstddef>

namespace chipstack::poker {
namespace {

// A type outside the table returns 0, the same as a loss. The sign is tested before the cast,
// which would turn a negative type into a huge index.
int at(const PayTable& table, int type) {
    return type >= 0 && static_cast<std::size_t>(type) < table.size() ? table[static_cast<std::size_t>(type)]
                                                                      : 0;
}

}  // namespace

Showdown showdown(const TableRules& rules, std::span<const int> playerCards, std::span<const int> bankerCards,
                  bool isFold) {
    Showdown s;
    s.playerType = getType(playerCards, rules.variant);
    s.bankerType = getType(bankerCards, rules.variant);
    s.dealerQualifies = s.bankerType != notQualifiedType(rules.variant);
    s.result = checkWin(playerCards, s.playerType, bankerCards, s.bankerType, rules.variant, isFold);
    return s;
}

std::array<int, 5> bestHoldemFive(std::span<const int, 5> board, std::span<const int, 2> own) {
    const std::array<int, 7> seven{board[0], board[1], board[2], board[3], board[4], own[0], own[1]};
    return getHighCardList(seven);
}

std::array<int, 5> shownHoldemFive(std::span<const int, 5> board, std::span<const int, 2> own) {
    const std::array<int, 5> best = bestHoldemFive(board, own);
    if (getType(best, Variant::Holdem) != kNotQualified) return best;
    // No straight or flush is among the seven, so the best five by ordinary rank are the cards of the
    // most repeated ranks, higher ranks first; on equal cards the board's come first.
    std::array<int, 7> seven{board[0], board[1], board[2], board[3], board[4], own[0], own[1]};
    std::array<int, 14> repeats{};
    for (int id : seven) ++repeats[static_cast<std::size_t>(highValue(id))];
    // With 3 3 K 9 7 on the board and A 5 in hand, of mixed suits, the threes lead by their count
    // of 2 and the single cards follow by rank, giving 3 3 A K 9.
    std::stable_sort(seven.begin(), seven.end(), [&](int a, int b) {
        const int ra = repeats[static_cast<std::size_t>(highValue(a))];
        const int rb = repeats[static_cast<std::size_t>(highValue(b))];
        return ra != rb ? ra > rb : highValue(a) > highValue(b);
    });
    return {seven[0], seven[1], seven[2], seven[3], seven[4]};
}

int pairReturn(const TableRules& rules, int playerType) {
    return rules.hasPairBet ? at(rules.pairReturns, playerType) : 0;
}

int anteReturn(const TableRules& rules, const Showdown& s) {
    switch (s.result) {
        case kPlayerWins:
            return at(rules.anteReturns, s.playerType);
        case kTie:
            return 1;
        default:
            return 0;
    }
}

int raiseReturn(const TableRules& rules, const Showdown& s) {
    switch (s.result) {
        case kPlayerWins:
            // A Hold'em flush with an ante of 10 and a raise of 20 gets 30 back for the ante; the
            // raise returns 40 against a dealer who qualifies but only its 20 against one who does
            // not.
            return s.dealerQualifies ? at(rules.raiseReturns, s.playerType) : 1;
        case kTie:
            return 1;
        default:
            return 0;
    }
}

std::int64_t anteAndRaiseReturn(const TableRules& rules, std::span<const PlacedChip> chips,
                                const Showdown& s) {
    const std::int64_t ante = anteReturn(rules, s);
    const std::int64_t raise = raiseReturn(rules, s);
    std::int64_t total = 0;
    for (const PlacedChip& c : chips) {
        if (c.typeID == kAnteArea) total += ante * c.value;
        if (c.typeID == kRaiseArea) total += raise * c.value;
    }
    return total;
}

std::int64_t pairBetReturn(const TableRules& rules, std::span<const PlacedChip> chips, int playerType) {
    const std::int64_t pays = pairReturn(rules, playerType);
    std::int64_t total = 0;
    for (const PlacedChip& c : chips)
        if (c.typeID == kPairBetArea) total += pays * c.value;
    return total;
}

std::int64_t raiseStake(const TableRules& rules, std::int64_t anteBet) {
    return anteBet * rules.raiseAntes;
}

std::vector<int> raiseChipValues(const TableRules& rules, std::span<const int> anteChipValues) {
    std::vector<int> values;
    values.reserve(anteChipValues.size() * static_cast<std::size_t>(rules.raiseAntes));
    // Ante chips of 10 and 5 at two antes a raise give 10, 10, 5, 5, whose sum of 30 is what
    // raiseStake gives for an ante of 15.
    for (int v : anteChipValues)
        for (int k = 0; k < rules.raiseAntes; ++k) values.push_back(v);
    return values;
}

}  // namespace chipstack::poker
