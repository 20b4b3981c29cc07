#pragma once

#include <cstdint>

#include "platform/log.h"
#include "platform/prefs.h"

// The balance lives only in the preference store; these are the three ways every screen uses it.
namespace chipstack::balance {

inline constexpr int kStartingBalance = 1000;

// Stores 1000 and saves when the key is missing. A stored balance that is a whole 32-bit number in
// another form (a real with no fraction, a text of plain decimal digits) is rewritten as that integer.
// Anything else (a fraction, a blob, a null, other text, out of range) is damage: a copy of the store is
// kept aside, the balance starts again at 1000, and the store's startup notice tells the player where
// the copy is.
void ensureExists(Prefs& prefs, Log& log);
// The stored balance; a missing key reads as 0.
int read(const Prefs& prefs);
// Takes a stake already checked against the balance, saves, and returns the stored value.
int take(Prefs& prefs, int stake);
// Credits chips and saves. The sum saturates at the largest 32-bit value (logged) instead of overflowing.
int credit(Prefs& prefs, Log& log, std::int64_t amount);
// Credits a round's return (or a reward's chips) and adds its record, with the balance after, in the same
// save: the store holds both or neither.
int pay(Prefs& prefs, Log& log, std::int64_t amount, RoundRecord record);

}  // namespace chipstack::balance
