/*
 * Works out what each roulette bet covers, what it returns and where the wheel must stand for a
 * pocket. Everything is a function of its arguments and fixed tables, with no state kept between
 * calls. An outside area's list ends with the area's own index, and ratioForLength counts that
 * extra entry, so list lengths and ratios must change together. Pockets (positions on the wheel)
 * and numbers (what is printed there) are both 0..36 but not interchangeable: the wheel functions
 * take pockets, the bet functions numbers.
 */
#include "games/chance/roulette_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/text.h"

namespace chipstack::roulette {
namespace {

using gamedata::kRouletteBlackNumbers;

// 360/37 as the single-precision constant the wheel rule is stated in.
constexpr float kPocketDegrees = 9.72973f;
// Pocket 0 rests under the ball at a rotation of -219 degrees; the other pockets are counted from
// there.
constexpr float kBallOffsetDegrees = 219;

// Expects n in 1..36. Zero would pass the column 3, first dozen, low and even tests, so the caller
// starts its loop at 1.
bool coveredByOutside(int area, int n) {
    switch (area) {
        case kColumn1:
            return n % 3 == 1;
        case kColumn2:
            return n % 3 == 2;
        case kColumn3:
            return n % 3 == 0;
        case kDozen1:
            return n <= 12;
        case kDozen2:
            return n >= 13 && n <= 24;
        case kDozen3:
            return n >= 25;
        case kLow:
            return n <= 18;
        case kEven:
            return n % 2 == 0;
        case kRed:
            return isRed(n);
        case kBlack:
            return isBlack(n);
        case kOdd:
            return n % 2 == 1;
        case kHigh:
            return n >= 19;
        default:
            return false;
    }
}

}  // namespace

// Indexed by the number itself, not by its pocket; the entry for 0 stays false unless the table
// lists it.
std::array<bool, kPockets> makeBlackList() {
    std::array<bool, kPockets> list{};
    for (int n : kRouletteBlackNumbers) list[static_cast<std::size_t>(n)] = true;
    return list;
}

bool isBlack(int number) {
    return gamedata::rouletteIsBlack(number);
}

bool isRed(int number) {
    return gamedata::rouletteIsRed(number);
}

std::vector<int> outsideList(int area) {
    if (area < kColumn1 || area >= kAreas)
        throw std::invalid_argument("roulette: " + std::to_string(area) + " is not an outside area");
    std::vector<int> list;
    for (int n = 1; n <= 36; ++n)
        if (coveredByOutside(area, n)) list.push_back(n);
    // The index makes a column or dozen 13 entries long and an even-money area 19, the lengths
    // ratioForLength knows. It also lets a highlight loop over the list light the area's own box.
    list.push_back(area);
    return list;
}

// Anything outside 0..48 ends in outsideList's exception.
std::vector<int> areaList(int area) {
    if (area >= 0 && area <= 36) return {area};
    return outsideList(area);
}

std::array<std::array<int, kListLength>, kReferenceRows> makeTypeList() {
    std::array<std::array<int, kListLength>, kReferenceRows> rows{};
    auto put = [&rows](std::size_t row, const std::vector<int>& list) {
        // Padding goes in first and the list over it; the longest list, 18 numbers and an index,
        // fills the row exactly.
        rows[row].fill(-1);
        std::copy(list.begin(), list.end(), rows[row].begin());
    };
    put(0, {1});
    put(1, {1, 2});
    put(2, {0, 1, 2});
    put(3, {1, 2, 3, 4});
    put(4, {1, 2, 3, 4, 5, 6});
    // Area 37 lands in row 5 and area 48 in row 16.
    for (int area = kColumn1; area < kAreas; ++area)
        put(static_cast<std::size_t>(area - kColumn1 + 5), outsideList(area));
    return rows;
}

// Takes the length without -1 padding: a padded list is 19 long and would pass for an even-money
// bet. Inside bets return 36 divided by their length; 13 and 19 stand for 12 and 18 numbers plus
// the area index.
int ratioForLength(std::size_t length) {
    switch (length) {
        case 1:
            return 36;
        case 2:
            return 18;
        case 3:
            return 12;
        case 4:
            return 9;
        case 6:
            return 6;
        case 13:
            return 3;
        case 19:
            return 2;
        default:
            return 0;
    }
}

std::vector<InsideBet> insideBets() {
    std::vector<InsideBet> bets;
    // Splits: zero with each of the first street, side by side along a row, one above the other.
    for (int n = 1; n <= 3; ++n) bets.push_back({InsideKind::Split, {0, n}});
    for (int n = 1; n <= 33; ++n) bets.push_back({InsideKind::Split, {n, n + 3}});
    // Multiples of 3 are skipped because 3 and 4 lie at opposite edges of the table. That leaves
    // 24 pairs, which with the 3 and 33 above make 60 splits.
    for (int n = 1; n <= 35; ++n)
        if (n % 3 != 0) bets.push_back({InsideKind::Split, {n, n + 1}});
    for (int n = 1; n <= 34; n += 3) bets.push_back({InsideKind::Street, {n, n + 1, n + 2}});
    bets.push_back({InsideKind::Trio, {0, 1, 2}});
    bets.push_back({InsideKind::Trio, {0, 2, 3}});
    // n is the lowest of the four: 1 gives 1-2-4-5 and 32 gives 32-33-35-36, the last corner.
    for (int n = 1; n <= 32; ++n)
        if (n % 3 != 0) bets.push_back({InsideKind::Corner, {n, n + 1, n + 3, n + 4}});
    for (int n = 1; n <= 31; n += 3)
        bets.push_back({InsideKind::SixLine, {n, n + 1, n + 2, n + 3, n + 4, n + 5}});
    return bets;
}

// An area index decides the name by itself; otherwise the count of real numbers does, with -1
// padding ignored. The list 17, 20, -1... becomes "Split 17-20   pays 17 to 1".
std::string describeBet(std::span<const int> typeList) {
    std::vector<int> numbers;
    int outside = -1;
    for (int v : typeList) {
        if (v >= kColumn1 && v < kAreas)
            outside = v;
        else if (v >= 0 && v <= 36)
            numbers.push_back(v);
    }
    static constexpr const char* kOutsideNames[] = {"Column 1", "Column 2", "Column 3", "1st 12",
                                                    "2nd 12",   "3rd 12",   "1-18",     "Even",
                                                    "Red",      "Black",    "Odd",      "19-36"};
    std::string name;
    if (outside >= 0) {
        name = kOutsideNames[outside - kColumn1];
    } else {
        const bool hasZero = std::find(numbers.begin(), numbers.end(), 0) != numbers.end();
        switch (numbers.size()) {
            case 1:
                name = "Straight";
                break;
            case 2:
                name = "Split";
                break;
            case 3:
                name = hasZero ? "Trio" : "Street";
                break;
            case 4:
                name = "Corner";
                break;
            case 6:
                name = "Six line";
                break;
            default:
                name = "Bet";
                break;
        }
        for (std::size_t i = 0; i < numbers.size(); ++i)
            appendText(name, concat(i == 0 ? " " : "-", numbers[i]));
    }
    // An outside area's list holds its own index after its numbers, as the ratio rule counts it.
    const std::size_t length = outside >= 0 ? outsideList(outside).size() : numbers.size();
    // The ratio includes the stake, so one is taken off for the quoted odds: 18 becomes 17 to 1.
    return name + "   pays " + std::to_string(ratioForLength(length) - 1) + " to 1";
}

std::string_view insideKindName(InsideKind kind) {
    switch (kind) {
        case InsideKind::Split:
            return "split";
        case InsideKind::Street:
            return "street";
        case InsideKind::Trio:
            return "trio";
        case InsideKind::Corner:
            return "corner";
        case InsideKind::SixLine:
            return "sixline";
    }
    return "?";
}

// For 17 the result is 17, 38, 41, 43, 47, 46: the number, column 2, second dozen, low, odd,
// black. Zero returns early, as it belongs to no outside area.
std::vector<int> winOverlays(int n) {
    std::vector<int> lit{n};
    if (n == 0) return lit;
    lit.push_back(n % 3 == 1 ? kColumn1 : n % 3 == 2 ? kColumn2 : kColumn3);
    lit.push_back(n <= 12 ? kDozen1 : n <= 24 ? kDozen2 : kDozen3);
    lit.push_back(n <= 18 ? kLow : kHigh);
    lit.push_back(n % 2 == 1 ? kOdd : kEven);
    lit.push_back(isBlack(n) ? kBlack : kRed);
    return lit;
}

// Neither the -1 padding nor an area index of 37..48 can equal a drawn number of 0..36, so a
// chip's whole list can be searched.
bool checkWin(std::span<const int> typeList, int number) {
    return std::find(typeList.begin(), typeList.end(), number) != typeList.end();
}

// The cast comes before the multiplication, so the product itself is 64-bit.
std::int64_t chipReturn(std::span<const int> typeList, int count, int ratio, int number) {
    return checkWin(typeList, number) ? static_cast<std::int64_t>(count) * ratio : 0;
}

float wheelRotationFor(int pocket) {
    return -(static_cast<float>(pocket) * kPocketDegrees + kBallOffsetDegrees);
}

// Rounding absorbs float error, and the double modulo brings negative counts into 0..36. Pocket 1
// rests at about -228.73; a full turn later, at 131.27, the division gives -36, which becomes 1
// again.
int pocketUnderBall(float wheelRotation) {
    const double turns = (-static_cast<double>(wheelRotation) - kBallOffsetDegrees) / (360.0 / kPockets);
    const long i = std::lround(turns);
    return static_cast<int>(((i % kPockets) + kPockets) % kPockets);
}

}  // namespace chipstack::roulette
