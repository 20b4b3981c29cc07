#pragma once

// Sic Bo's 50 bet areas: what each covers, when it wins and what it returns (stake included).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/sicbo_table.h"
#include "games/chance/dice_rules.h"

namespace chipstack::sicbo {

using dice::Faces;

inline constexpr int kAreas = gamedata::kSicboAreas;

// First index of each group of areas.
inline constexpr int kSmall = gamedata::kSicboSmall;
inline constexpr int kBig = gamedata::kSicboBig;
inline constexpr int kDoubleFirst = gamedata::kSicboDoubleFirst;
inline constexpr int kTripleFirst = gamedata::kSicboTripleFirst;
inline constexpr int kAnyTriple = gamedata::kSicboAnyTriple;
inline constexpr int kTotalFirst = gamedata::kSicboTotalFirst;
inline constexpr int kPairFirst = gamedata::kSicboPairFirst;
inline constexpr int kSingleFirst = gamedata::kSicboSingleFirst;

// Small covers the totals kLowTotal..kSmallTop, big the rest up to kHighTotal; a triple loses both.
inline constexpr int kLowTotal = 4;
inline constexpr int kSmallTop = 10;
inline constexpr int kHighTotal = 17;

enum class Kind { Small, Big, Double, Triple, AnyTriple, Total, Pair, Single };

// One area: its kind and its numbers (the face of a double, triple or single; the total; a pair's faces).
struct Area {
    Kind kind;
    int a = 0;
    int b = 0;
};
Area area(int index);  // throws std::out_of_range outside 0..49
// The index of an area of the given kind (the inverse of area()); -1 when there is none, such as the
// totals 3 and 18 or a pair of equal faces.
int indexOf(Kind kind, int a = 0, int b = 0);

// The return ratios the table starts with; the singles start at 2 and are replaced at each payment.
std::array<int, kAreas> initialWinRatio();

// Whether the throw satisfies the area's test.
bool wins(int index, const Faces& faces);
// Every area the throw wins, bit i for wins(i, faces): one lookup in a table built once from wins.
dice::AreaMask winMask(const Faces& faces);

// A single's ratio when its face shows `count` times: 2, 3 or 13 (0 when it does not show).
int singleRatio(int count);
// The payment's update of the singles: an area whose face shows takes singleRatio of its count; one whose
// face does not show keeps its last ratio (it loses anyway).
void setSingleRatios(std::array<int, kAreas>& winRatio, const Faces& faces);

// What one unit on the area returns for the throw, stake included: 0 when it loses.
int returnRatio(int index, const Faces& faces);

// The mark of a game in the history: "-" for three equal faces, "B" for a total of 11 or more, else "S".
std::string_view historyMark(const Faces& faces);

// The throw in words for the result line: "TOTAL 9  SMALL", "TOTAL 12  BIG", "TRIPLE 4".
std::string resultText(const Faces& faces);

// Payout text as the felt prints it, the win per unit staked: "1 WINS 180"; singles "1 WINS 1 / 2 / 12".
std::string payoutText(int index);
// A short name of the area: "SMALL", "DOUBLE 3", "TOTAL 9", "PAIR 2-5", "SINGLE 6".
std::string areaName(int index);

// The tooltip of an area, its name and what it wins per unit: "Total 13   pays 8 to 1",
// "Small (4 to 10)   pays 1 to 1, loses on any triple", "Single 3   pays 1, 2 or 12 to 1".
std::string tooltipText(int index);

// The pay table of the rules panel: every area, areas that pay and return alike on one line (the doubles,
// the triples, a total with its mirror 21 - t, the pairs, the singles).
std::vector<dice::PayRow> payTable();

}  // namespace chipstack::sicbo
