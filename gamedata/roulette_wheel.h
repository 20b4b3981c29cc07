#pragma once

// The single-zero wheel as a fact of the game, read by both the rules and the artwork: the number in
// each pocket and the colour of each number. Nothing here depends on anything.

#include <array>

namespace chipstack::gamedata {

inline constexpr int kRoulettePockets = 37;

// The number in pocket i, counter-clockwise from pocket 0 (so a real wheel reads clockwise from 0).
inline constexpr std::array<int, kRoulettePockets> kRoulettePocketNumbers = {
    1, 33, 16, 24, 5, 10, 23, 8,  30, 11, 36, 13, 27, 6,  34, 17, 25, 2, 21,
    4, 19, 15, 32, 0, 26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14, 20};

inline constexpr std::array<int, 18> kRouletteBlackNumbers = {2,  4,  6,  8,  10, 11, 13, 15, 17,
                                                              20, 22, 24, 26, 28, 29, 31, 33, 35};

constexpr bool rouletteIsBlack(int number) {
    for (int b : kRouletteBlackNumbers)
        if (b == number) return true;
    return false;
}
// 0 is neither colour.
constexpr bool rouletteIsRed(int number) {
    return number >= 1 && number <= 36 && !rouletteIsBlack(number);
}

}  // namespace chipstack::gamedata
