#pragma once

// The rules the three poker tables (Three Card Poker, Caribbean Stud, Casino Hold'em) share, as plain
// functions: one row of rules per game (the ranking variant, the raise's size and the pay tables), the
// showdown of the player's hand against the dealer's, and what each bet returns. The tables and any
// simulator call the same functions.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "games/cards/poker_rank.h"

namespace chipstack::poker {

// Bet-area type IDs.
inline constexpr int kPairBetArea = 1;
inline constexpr int kAnteArea = 2;
inline constexpr int kRaiseArea = 3;

// Returns are multiples of a chip's value, stake included (0 loses, 1 gives the stake back), indexed by
// the player's hand type.
using PayTable = std::array<int, 12>;

struct TableRules {
    Variant variant = Variant::Caribbean;
    // The raise, in antes; one raise chip of each ante chip's value per ante.
    int raiseAntes = 1;
    bool hasPairBet = false;
    PayTable pairReturns{};   // the pair bet, settled on the player's hand alone
    PayTable anteReturns{};   // the ante when the player wins
    PayTable raiseReturns{};  // the raise when the player beats a dealer who qualifies
};

// Pair bet: straight flush 41, three of a kind 31, straight 7, flush 5, pair 2. Ante when the player
// wins: 7, 6, 3 and 2 from the flush down. The raise: 2 against a qualifying dealer.
inline constexpr TableRules kThreeCardPokerRules{
    .variant = Variant::ThreeCard,
    .raiseAntes = 1,
    .hasPairBet = true,
    .pairReturns = {0, 41, 31, 7, 5, 2, 0, 0},
    .anteReturns = {0, 7, 6, 3, 2, 2, 2, 2},
    .raiseReturns = {0, 2, 2, 2, 2, 2, 2, 2},
};

// Ante even money on every win; the raise by the player's hand against a qualifying dealer.
inline constexpr TableRules kCaribbeanStudRules{
    .variant = Variant::Caribbean,
    .raiseAntes = 1,
    .anteReturns = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    .raiseReturns = {0, 201, 51, 21, 8, 6, 5, 4, 3, 2, 2, 2},
};

// The raise is twice the ante and pays even money; the ante by the player's hand.
inline constexpr TableRules kCasinoHoldemRules{
    .variant = Variant::Holdem,
    .raiseAntes = 2,
    .anteReturns = {0, 101, 21, 11, 4, 3, 2, 2, 2, 2, 2, 2},
    .raiseReturns = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
};

struct Showdown {
    int playerType = 0;
    int bankerType = 0;
    int result = kDealerWins;  // checkWin's
    bool dealerQualifies = false;
};

// Classifies both hands (three or five cards each) and compares them. A fold (or a round with no ante)
// always loses.
Showdown showdown(const TableRules& rules, std::span<const int> playerCards, std::span<const int> bankerCards,
                  bool isFold);

// The pair bet's return multiple for the player's hand; 0 at a table without one.
int pairReturn(const TableRules& rules, int playerType);
// The ante's and the raise's return multiples: the pay table on a win (the raise only its stake against a
// dealer who does not qualify), the stake on a tie, 0 on a loss.
int anteReturn(const TableRules& rules, const Showdown& s);
int raiseReturn(const TableRules& rules, const Showdown& s);

// Casino Hold'em: a side's best five, of the board and its own two cards.
std::array<int, 5> bestHoldemFive(std::span<const int, 5> board, std::span<const int, 2> own);
// The five a side shows as its hand: its best five, except below a pair of fours, where bestHoldemFive
// keeps the board (every such five ranks alike) and the hand shown is its pairs, then its highest cards.
std::array<int, 5> shownHoldemFive(std::span<const int, 5> board, std::span<const int, 2> own);

struct PlacedChip {
    int typeID = 0;
    int value = 0;
};

// The return of the ante and raise chips (pair-bet chips are settled on their own, before the dealer's
// cards turn), summed in 64 bits.
std::int64_t anteAndRaiseReturn(const TableRules& rules, std::span<const PlacedChip> chips,
                                const Showdown& s);
std::int64_t pairBetReturn(const TableRules& rules, std::span<const PlacedChip> chips, int playerType);

// The raise's stake for an ante, and the raise chips to lay: each ante chip's value raiseAntes times over,
// in the order of the ante chips.
std::int64_t raiseStake(const TableRules& rules, std::int64_t anteBet);
std::vector<int> raiseChipValues(const TableRules& rules, std::span<const int> anteChipValues);

}  // namespace chipstack::poker
