#pragma once

// Three six-sided dice: the counts, totals, outcome enumeration, exact returns and the history of throws
// shared by the dice tables. Pure, so controllers, screen templates, tests and tools share them.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace chipstack::dice {

inline constexpr int kDice = 3;
inline constexpr int kFaces = 6;
inline constexpr int kOutcomes = kFaces * kFaces * kFaces;  // 216 equally likely throws

using Faces = std::array<int, kDice>;

// How many dice show face k (0..3).
int checkDice(const Faces& faces, int k);
int total(const Faces& faces);
bool allEqual(const Faces& faces);
// True when every face is 1..6.
bool valid(const Faces& faces);

// Calls f with each of the 216 ordered throws, (1,1,1), (1,1,2), ... (6,6,6).
void forEachOutcome(const std::function<void(const Faces&)>& f);
// The place of a throw in that order: (1,1,1) is 0, (6,6,6) is 215. Throws std::out_of_range unless valid.
int outcomeIndex(const Faces& faces);

// A set of a table's bet areas, bit i for area i.
using AreaMask = std::uint64_t;
inline constexpr int kMaxMaskAreas = 64;

// The areas each of the 216 throws wins, tabled once from a game's test of one area, so a screen that
// lights the winners on every tick of a tumble looks them up instead of testing every area.
class WinTable {
public:
    WinTable(int areas, const std::function<bool(int area, const Faces&)>& wins);
    AreaMask operator()(const Faces& faces) const {
        return masks_[static_cast<std::size_t>(outcomeIndex(faces))];
    }

private:
    std::array<AreaMask, kOutcomes> masks_{};
};

// The return of one unit staked (stake included) summed over the 216 throws: the area's long-run return
// per unit is units / 216.
struct ExactReturn {
    std::int64_t units = 0;
    double perUnit() const { return static_cast<double>(units) / kOutcomes; }
    double percent() const { return 100.0 * perUnit(); }
};
ExactReturn exactReturn(const std::function<int(const Faces&)>& returnRatio);
// The return as the rules panel prints it, to two decimals: "97.22 %".
std::string percentText(const ExactReturn& r);

// A line of a dice table's pay table: the bets it covers, what they pay and their exact return.
struct PayRow {
    std::string bet;
    std::string pays;
    ExactReturn exact;
    int area = -1;  // the first area the line covers
};

// What a bet wins per unit staked, as its tooltip says it: "pays 8 to 1"; a bet that wins more the more
// dice show its face lists one figure per count, "pays 1, 2 or 12 to 1".
std::string paysText(std::span<const int> winsPerUnit);

// A history of throws, newest first, three faces per game: shifts every face three places toward the end
// (the oldest game drops out) and writes the new throw at 0, 1, 2. The size must be a multiple of three.
void pushHistory(std::span<int> history, const Faces& newest);

}  // namespace chipstack::dice
