#pragma once

// Fish-Prawn-Crab: six areas, one per face; a face that shows once, twice or three times returns 2, 3 or
// 4 times the stake.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/chance/dice_rules.h"

namespace chipstack::fishprawncrab {

using dice::Faces;

inline constexpr int kAreas = 6;  // area k - 1 is the bet on face k

// The pictures of the faces, by face 1..6.
enum class Figure { Fish = 1, Prawn, Crab, Rooster, Gourd, Coin };
Figure figureOf(int face);
std::string_view figureName(int face);  // "FISH", "PRAWN", ...

// The throw in words for the result line: "FISH  CRAB  FISH".
std::string resultText(const Faces& faces);

// Whether area `index` wins: its face shows on one die or more.
bool wins(int index, const Faces& faces);
// Every area the throw wins, bit i for wins(i, faces): one lookup in a table built once from wins.
dice::AreaMask winMask(const Faces& faces);

// What one unit on a face returns when it shows `count` times: 0, 2, 3 or 4.
int ratioForCount(int count);
// The payment's ratios: for each area, ratioForCount of its face's count in the throw.
std::array<int, kAreas> winRatios(const Faces& faces);
// What one unit on area `index` returns for the throw, stake included.
int returnRatio(int index, const Faces& faces);

// The tooltip of area `index`: its picture and what it wins per unit on one, two or three dice,
// "Crab   pays 1, 2 or 3 to 1".
std::string tooltipText(int index);

// The pay table of the rules panel: one line per face, each paying 1 / 2 / 3 for one, two or three dice.
std::vector<dice::PayRow> payTable();

}  // namespace chipstack::fishprawncrab
