#pragma once

// Hands named for players: what a poker hand holds with its ranks ("PAIR OF TENS", "KING HIGH",
// "K-J-3"), what decided a showdown between two hands of the same type ("KING HIGH BEATS QUEEN HIGH",
// "PAIRS OF EIGHTS, QUEEN KICKER"), what a folded hand would have made, and the totals of Blackjack and
// Baccarat hands ("SOFT 17", "NATURAL 9"). Plain functions on card ids, built on poker_rank's public
// API; the tables put the words on their ribbons and banners.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/poker_rank.h"
#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {

// A rank by its high value (two = 1 ... king = 12, ace = 13): "KING", "KINGS", "K".
std::string_view rankWord(int value);
std::string_view rankPlural(int value);
std::string_view rankSymbol(int value);

// The ranks as they count, the made part first: bigger groups first, then higher ranks; a straight from
// its top card, the five-high ending with its ace. "10-10-K", "K-J-3", "5-4-3-2-A".
std::string rankList(std::span<const int> cards);

// What the hand holds, whether or not it qualifies: "ROYAL FLUSH", "STRAIGHT FLUSH, NINE HIGH",
// "FOUR NINES", "KINGS FULL OF FIVES", "FLUSH, ACE HIGH", "STRAIGHT, SIX HIGH", "THREE SEVENS",
// "KINGS AND FIVES", "PAIR OF TENS", "ACE-KING" (Caribbean Stud's type 10), "KING HIGH".
std::string handName(std::span<const int> cards, Variant variant);

// The caption beside a side's ribbon: the name and the ranks, "PAIR OF TENS  10-10-K".
std::string handCaption(std::span<const int> cards, Variant variant);

enum class Side { Player, Dealer };

// The ribbon sprite of a side's hand: the type's ribbon, except that "not qualified" is said of the
// dealer only; a player's hand below the line shows what it holds (a pair, or high card).
std::string_view sideRibbonKey(std::span<const int> cards, int type, Variant variant, Side side);

// What decided a showdown of two hands of the same type that the dealer qualified for (`result` is
// checkWin's). The first rank that differs decides: "KING HIGH BEATS QUEEN HIGH", "PAIR OF TENS BEATS
// PAIR OF EIGHTS"; a single card after an equal made part is a kicker: "PAIRS OF EIGHTS, QUEEN
// KICKER"; the same ranks: "BOTH HOLD FLUSH, ACE HIGH". Empty when the types differ.
std::string deciderText(std::span<const int> playerCards, std::span<const int> bankerCards, Variant variant,
                        int result);

// After a fold: what the round would have netted had the player raised (the return of the ante and the
// raise against the whole stake), from the same cards. Pair-bet chips are left out: a fold does not
// change them.
std::int64_t netHadRaised(const TableRules& rules, std::span<const PlacedChip> chips,
                          std::span<const int> playerCards, std::span<const int> bankerCards);
// "FOLDED: YOU WOULD HAVE WON 100", "FOLDED: A RAISE WOULD HAVE LOST 200", "FOLDED: A RAISE WOULD HAVE
// PUSHED".
std::string foldText(std::int64_t netHadRaised);

// A Blackjack hand by its cards' values (ace 1, ten and court cards 10): "BLACKJACK" for a natural,
// "BUST 24", "SOFT 17" while an ace counts 11, else the total. Empty for no cards.
std::string blackjackName(std::span<const int> cardNums, bool natural);

// A Baccarat side by its cards' values: "NATURAL 9" for an 8 or 9 on two cards, else "TOTAL 6".
std::string baccaratName(std::span<const int> cardNums);
// A Baccarat side by its card ids, with its cards in dealing order: "NATURAL 9  K-9", "TOTAL 6  4-2-Q".
std::string baccaratCaption(std::span<const int> cardIds);

}  // namespace chipstack::poker
