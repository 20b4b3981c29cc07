/*
 * Works out what a throw of three dice does to the six face bets. Bet area and face differ by one:
 * area 0 is the bet on face 1. The ratios all come from ratioForCount, which counts the stake in
 * its result, so the tooltip and the pay table subtract 1 to quote winnings alone. The winning
 * areas are read from a table filled through wins and returnRatio, so an area is lit exactly when
 * its ratio is above zero.
 */
#include "games/chance/fishprawncrab_rules.h"

#include <stdexcept>
#include <string>

#include "platform/text.h"

namespace chipstack::fishprawncrab {

Figure figureOf(int face) {
    // The cast below would accept any int, so 0 or 7 must throw here.
    if (face < 1 || face > dice::kFaces)
        throw std::out_of_range("fishprawncrab: no face " + std::to_string(face));
    return static_cast<Figure>(face);
}

std::string_view figureName(int face) {
    switch (figureOf(face)) {
        case Figure::Fish:
            return "FISH";
        case Figure::Prawn:
            return "PRAWN";
        case Figure::Crab:
            return "CRAB";
        case Figure::Rooster:
            return "ROOSTER";
        case Figure::Gourd:
            return "GOURD";
        case Figure::Coin:
            return "COIN";
    }
    return "?";
}

std::string resultText(const Faces& faces) {
    std::string text;
    for (int f : faces) text += (text.empty() ? "" : "  ") + std::string(figureName(f));
    return text;
}

int ratioForCount(int count) {
    // Two matching dice return 3: the stake and 2 won. A count of 0 or above three returns 0.
    return count >= 1 && count <= dice::kDice ? count + 1 : 0;
}

std::array<int, kAreas> winRatios(const Faces& faces) {
    std::array<int, kAreas> r{};
    // A throw of 2, 2, 5 leaves r as 0, 3, 0, 0, 2, 0.
    for (int k = 1; k <= dice::kFaces; ++k)
        r[static_cast<std::size_t>(k - 1)] = ratioForCount(dice::checkDice(faces, k));
    return r;
}

int returnRatio(int index, const Faces& faces) {
    if (index < 0 || index >= kAreas)
        throw std::out_of_range("fishprawncrab: no bet area " + std::to_string(index));
    return ratioForCount(dice::checkDice(faces, index + 1));
}

std::string tooltipText(int index) {
    if (index < 0 || index >= kAreas)
        throw std::out_of_range("fishprawncrab: no bet area " + std::to_string(index));
    const std::array<int, dice::kDice> wins = {ratioForCount(1) - 1, ratioForCount(2) - 1,
                                               ratioForCount(3) - 1};
    return sentenceCase(figureName(index + 1)) + "   " + dice::paysText(wins);
}

bool wins(int index, const Faces& faces) {
    return returnRatio(index, faces) > 0;
}

dice::AreaMask winMask(const Faces& faces) {
    // Built on the first call and kept for the whole run, so the outcome of wins must depend on
    // its arguments alone.
    static const dice::WinTable table(kAreas, wins);
    return table(faces);
}

std::vector<dice::PayRow> payTable() {
    std::vector<dice::PayRow> rows;
    for (int k = 1; k <= dice::kFaces; ++k) {
        const std::string name = sentenceCase(figureName(k));
        rows.push_back({name + ": on one / two / three dice",
                        "1 WINS " + std::to_string(ratioForCount(1) - 1) + " / " +
                            std::to_string(ratioForCount(2) - 1) + " / " +
                            std::to_string(ratioForCount(3) - 1),
                        dice::exactReturn([k](const Faces& f) { return returnRatio(k - 1, f); }), k - 1});
    }
    return rows;
}

}  // namespace chipstack::fishprawncrab
