/*
 * Does the arithmetic for throws of three dice and writes the texts that show it. WinTable and
 * exactReturn are both built on forEachOutcome: one stores a mask per throw under its
 * outcomeIndex, the other adds up the returns as an integer, which percentText prints.
 */
#include "games/chance/dice_rules.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace chipstack::dice {

int checkDice(const Faces& faces, int k) {
    return static_cast<int>(std::count(faces.begin(), faces.end(), k));
}

int total(const Faces& faces) {
    return faces[0] + faces[1] + faces[2];
}

bool allEqual(const Faces& faces) {
    return faces[0] == faces[1] && faces[1] == faces[2];
}

bool valid(const Faces& faces) {
    return std::all_of(faces.begin(), faces.end(), [](int f) { return f >= 1 && f <= kFaces; });
}

void forEachOutcome(const std::function<void(const Faces&)>& f) {
    for (int a = 1; a <= kFaces; ++a)
        for (int b = 1; b <= kFaces; ++b)
            for (int c = 1; c <= kFaces; ++c) f({a, b, c});
}

int outcomeIndex(const Faces& faces) {
    if (!valid(faces)) throw std::out_of_range("dice: a face outside 1..6");
    // The faces less one are base-6 digits, so (2, 3, 4) gives (1 * 6 + 2) * 6 + 3 = 51.
    return ((faces[0] - 1) * kFaces + faces[1] - 1) * kFaces + faces[2] - 1;
}

WinTable::WinTable(int areas, const std::function<bool(int area, const Faces&)>& wins) {
    if (areas < 0 || areas > kMaxMaskAreas) throw std::invalid_argument("dice: too many areas for a mask");
    forEachOutcome([&](const Faces& faces) {
        AreaMask mask = 0;
        for (int i = 0; i < areas; ++i)
            if (wins(i, faces)) mask |= AreaMask{1} << i;
        masks_[static_cast<std::size_t>(outcomeIndex(faces))] = mask;
    });
}

ExactReturn exactReturn(const std::function<int(const Faces&)>& returnRatio) {
    ExactReturn r;
    forEachOutcome([&](const Faces& faces) { r.units += returnRatio(faces); });
    return r;
}

std::string percentText(const ExactReturn& r) {
    // Rounded half up in hundredths of a percent, in integers so every platform prints the same.
    const std::int64_t hundredths = (r.units * 10000 * 2 + kOutcomes) / (2 * kOutcomes);
    std::string frac = std::to_string(hundredths % 100);
    if (frac.size() < 2) frac = concat("0", frac);
    return std::to_string(hundredths / 100) + "." + frac + " %";
}

std::string paysText(std::span<const int> winsPerUnit) {
    std::string text = "pays ";
    for (std::size_t i = 0; i < winsPerUnit.size(); ++i) {
        if (i > 0) text += i + 1 == winsPerUnit.size() ? " or " : ", ";
        text += std::to_string(winsPerUnit[i]);
    }
    return text + " to 1";
}

void pushHistory(std::span<int> history, const Faces& newest) {
    if (history.size() % kDice != 0 || history.empty())
        throw std::invalid_argument("dice: a history holds whole throws of three");
    // Source and target overlap, so the copy runs from the back; from the front it would overwrite
    // games not yet moved. A history of 1 2 3 4 5 6 becomes the new throw followed by 1 2 3.
    std::copy_backward(history.begin(), history.end() - kDice, history.end());
    std::copy(newest.begin(), newest.end(), history.begin());
}

}  // namespace chipstack::dice
