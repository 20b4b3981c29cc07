#pragma once

// The machine's hold hint: which of the five dealt cards its fixed Jacks or Better strategy keeps. Only a
// preselection; the player may change it before the draw.

#include <array>

namespace chipstack::videopoker {

using Hand = std::array<int, 5>;        // card ids 0..51, in screen positions
using HoldMarks = std::array<bool, 5>;  // true: keep the card at that position

// The strategy's holds for the dealt hand, in the same positions as `cards`. The first step of the
// strategy that matches decides: a made four of a kind or straight flush, four to a royal flush, a made
// straight, flush or full house, then the patterns from three of a kind down to a lone high card.
// Nothing marked means draw five.
HoldMarks doCheckHint(const Hand& cards);

// Holds as a bit mask: bit i set when position i is kept.
unsigned holdMask(const HoldMarks& marks);

}  // namespace chipstack::videopoker
