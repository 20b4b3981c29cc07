#pragma once

// Basic strategy for this table's rules (four decks, the dealer stands on every 17, double on any first
// two cards, also after a split, one split, no surrender): the play with the best expected return for the
// player's cards against the dealer's up card, by the usual total-dependent tables. Insurance is never
// worth taking without a count.

#include <span>

namespace chipstack::blackjack {

enum class Play { Hit, Stand, Double, Split };

// `cards` are the hand's card values (ace 1, ten and court cards 10); `dealerUp` the up card's value.
// A play the hand may not make (a double on three cards, a split when it is not allowed) is replaced by
// the best one it may.
Play basicStrategy(std::span<const int> cards, int dealerUp, bool splitAllowed, bool doubleAllowed);

}  // namespace chipstack::blackjack
