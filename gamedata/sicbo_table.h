#pragma once

// The Sic Bo table as a fact of the game, read by both the rules and the felt's artwork: the order of the
// 50 areas, the pairs and the return ratios (stake included). Nothing here depends on anything.

#include <array>
#include <utility>

namespace chipstack::gamedata {

inline constexpr int kSicboAreas = 50;
// First index of each group of areas.
inline constexpr int kSicboSmall = 0;
inline constexpr int kSicboBig = 1;
inline constexpr int kSicboDoubleFirst = 2;  // 2..7: double of 1..6
inline constexpr int kSicboTripleFirst = 8;  // 8..13: triple of 1..6
inline constexpr int kSicboAnyTriple = 14;
inline constexpr int kSicboTotalFirst = 15;   // 15..28: totals 4..17
inline constexpr int kSicboPairFirst = 29;    // 29..43: the fifteen pairs of different faces
inline constexpr int kSicboSingleFirst = 44;  // 44..49: single 1..6

// The pairs of areas 29..43 in index order.
inline constexpr std::array<std::pair<int, int>, 15> kSicboPairs = {{{1, 2},
                                                                     {1, 3},
                                                                     {1, 4},
                                                                     {1, 5},
                                                                     {1, 6},
                                                                     {2, 3},
                                                                     {2, 4},
                                                                     {2, 5},
                                                                     {2, 6},
                                                                     {3, 4},
                                                                     {3, 5},
                                                                     {3, 6},
                                                                     {4, 5},
                                                                     {4, 6},
                                                                     {5, 6}}};

// Totals 4..17 in order.
inline constexpr std::array<int, 14> kSicboTotalRatio = {63, 32, 19, 13, 9, 8, 7, 7, 8, 9, 13, 19, 32, 63};
inline constexpr int kSicboEvenRatio = 2;  // small, big
inline constexpr int kSicboDoubleRatio = 12;
inline constexpr int kSicboTripleRatio = 181;
inline constexpr int kSicboAnyTripleRatio = 32;
inline constexpr int kSicboPairRatio = 7;
// A single whose face shows once, twice, three times.
inline constexpr std::array<int, 3> kSicboSingleRatio = {2, 3, 13};

// The ratio each area starts with (a single starts at its once-ratio and is set at each payment).
constexpr int sicboInitialRatio(int index) {
    if (index <= kSicboBig) return kSicboEvenRatio;
    if (index < kSicboTripleFirst) return kSicboDoubleRatio;
    if (index < kSicboAnyTriple) return kSicboTripleRatio;
    if (index == kSicboAnyTriple) return kSicboAnyTripleRatio;
    if (index < kSicboPairFirst) return kSicboTotalRatio[static_cast<std::size_t>(index - kSicboTotalFirst)];
    if (index < kSicboSingleFirst) return kSicboPairRatio;
    return kSicboSingleRatio[0];
}

}  // namespace chipstack::gamedata
