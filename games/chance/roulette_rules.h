#pragma once

// Single-zero roulette rules: the wheel, the colours, what each bet covers and what it returns. Pure, so
// the controller, the screen template, the tests and a simulator share them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/roulette_wheel.h"

namespace chipstack::roulette {

inline constexpr int kPockets = gamedata::kRoulettePockets;
inline constexpr int kAreas = 49;       // 0..36, then the twelve outside areas 37..48
inline constexpr int kListLength = 19;  // a chip's copy of its bet's covered numbers, padded with -1
inline constexpr int kReferenceRows = 17;

// Outside areas, by index.
inline constexpr int kColumn1 = 37, kColumn2 = 38, kColumn3 = 39;
inline constexpr int kDozen1 = 40, kDozen2 = 41, kDozen3 = 42;
inline constexpr int kLow = 43, kEven = 44, kRed = 45, kBlack = 46, kOdd = 47, kHigh = 48;

// The number in each pocket, by pocket index.
inline constexpr std::array<int, kPockets> resultList = gamedata::kRoulettePocketNumbers;

// True for the black numbers; 0 is neither colour.
std::array<bool, kPockets> makeBlackList();
bool isBlack(int number);
bool isRed(int number);

// The numbers an outside area (37..48) covers, followed by the area's own index.
std::vector<int> outsideList(int area);
// The 49 fixed areas' lists: 0..36 the single number, 37..48 as outsideList.
std::vector<int> areaList(int area);

// The canonical lists kept by the controller: 17 rows of 19, padded with -1 (row 0 a single number,
// rows 1..4 the shapes of two, three, four and six numbers, rows 5..16 the outside areas in index order).
std::array<std::array<int, kListLength>, kReferenceRows> makeTypeList();

// The return ratio (stake included) of a bet by the length of its list.
int ratioForLength(std::size_t length);

// What a bet covers beyond the 49 areas.
enum class InsideKind { Split, Street, Trio, Corner, SixLine };
struct InsideBet {
    InsideKind kind;
    std::vector<int> numbers;  // ascending
};
// Every inside bet of the table: 60 splits (0-1, 0-2, 0-3 among them), 12 streets, the trios 0-1-2 and
// 0-2-3, 22 corners and 11 six-lines.
std::vector<InsideBet> insideBets();
std::string_view insideKindName(InsideKind kind);

// What a bet is called and what it pays, for the player: "Split 17-20   pays 17 to 1". `typeList` is the
// bet's list as the controller keeps it (numbers, -1 padding, an outside area's own index at the end).
std::string describeBet(std::span<const int> typeList);

// The overlays lit for a winning number: its own, and unless it is 0 its column, dozen, low/high,
// even/odd and colour.
std::vector<int> winOverlays(int number);

// A chip's list wins when it holds the number.
bool checkWin(std::span<const int> typeList, int number);
// What a chip of `count` at return ratio `ratio` on that list returns when `number` comes up (stake
// included; 0 when it loses). 64-bit: a table of large chips at 36 to 1 passes any 32-bit sum.
std::int64_t chipReturn(std::span<const int> typeList, int count, int ratio, int number);

// The wheel's rotation (degrees, counter-clockwise positive) that rests pocket i under the ball.
float wheelRotationFor(int pocket);
// The pocket under the ball at a wheel rotation (the inverse of wheelRotationFor, any turn count).
int pocketUnderBall(float wheelRotation);

// Layout position of a number on the table: column 0..11 from the zero end, row 0 bottom (1, 4, ...)
// to 2 top (3, 6, ...). Not for 0.
inline constexpr int columnOf(int number) {
    return (number - 1) / 3;
}
inline constexpr int rowOf(int number) {
    return (number - 1) % 3;
}

}  // namespace chipstack::roulette
