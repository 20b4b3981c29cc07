/*
 * Turns a bet area's index into a kind and its numbers, judges a throw against them, and derives
 * the ratios and texts the table shows. wins() and the functions that describe an area go through
 * area(), so they share its range check and its reading of the index groups. winMask() tabulates
 * wins() once, and returnRatio() asks it before picking a ratio. Ratios include the stake, so the
 * payout texts subtract one to state the win.
 */
#include "games/chance/sicbo_rules.h"

#include <array>
#include <stdexcept>

#include "platform/text.h"

namespace chipstack::sicbo {
namespace {

// Every area but a single keeps its ratio; a single's starts at its once-ratio.
int fixedRatio(int index) {
    return gamedata::sicboInitialRatio(index);
}

}  // namespace

Area area(int index) {
    if (index < 0 || index >= kAreas) throw std::out_of_range("sicbo: no bet area " + std::to_string(index));
    if (index == kSmall) return {Kind::Small};
    if (index == kBig) return {Kind::Big};
    // The tests climb through the index groups in order (doubles, triples, any triple, totals,
    // pairs, singles), so each needs only an upper bound. Constants regrouped in another order
    // would send indices to the wrong kind.
    if (index < kTripleFirst) return {Kind::Double, index - kDoubleFirst + 1};
    if (index < kAnyTriple) return {Kind::Triple, index - kTripleFirst + 1};
    if (index == kAnyTriple) return {Kind::AnyTriple};
    // Counted from the lowest total: the group's first area is 4, and kTotalFirst + 9 is 13.
    if (index < kPairFirst) return {Kind::Total, index - kTotalFirst + kLowTotal};
    if (index < kSingleFirst) {
        const auto [a, b] = gamedata::kSicboPairs[static_cast<std::size_t>(index - kPairFirst)];
        return {Kind::Pair, a, b};
    }
    return {Kind::Single, index - kSingleFirst + 1};
}

int indexOf(Kind kind, int a, int b) {
    // Checked once for the three kinds that carry one face, so a face of 0 or 7 gives -1 instead
    // of an index in a neighbouring group.
    const bool face = a >= 1 && a <= dice::kFaces;
    switch (kind) {
        case Kind::Small:
            return kSmall;
        case Kind::Big:
            return kBig;
        case Kind::Double:
            return face ? kDoubleFirst + a - 1 : -1;
        case Kind::Triple:
            return face ? kTripleFirst + a - 1 : -1;
        case Kind::AnyTriple:
            return kAnyTriple;
        case Kind::Total:
            return a >= kLowTotal && a <= kHighTotal ? kTotalFirst + a - kLowTotal : -1;
        case Kind::Pair:
            // Both orders are compared, so 5-2 and 2-5 give the same area whichever way the table
            // lists it.
            for (std::size_t i = 0; i < gamedata::kSicboPairs.size(); ++i)
                if (gamedata::kSicboPairs[i] == std::pair{a, b} ||
                    gamedata::kSicboPairs[i] == std::pair{b, a})
                    return kPairFirst + static_cast<int>(i);
            return -1;
        case Kind::Single:
            return face ? kSingleFirst + a - 1 : -1;
    }
    return -1;
}

std::array<int, kAreas> initialWinRatio() {
    std::array<int, kAreas> r{};
    for (int i = 0; i < kAreas; ++i) r[static_cast<std::size_t>(i)] = fixedRatio(i);
    return r;
}

bool wins(int index, const Faces& faces) {
    const Area a = area(index);
    const int t = dice::total(faces);
    const bool triple = dice::allEqual(faces);
    switch (a.kind) {
        case Kind::Small:
            // No lower bound is needed: the one total below 4 is 1-1-1, which the triple test
            // turns away. Big needs no upper bound for the same reason, since 18 is 6-6-6.
            return t <= kSmallTop && !triple;
        case Kind::Big:
            return t > kSmallTop && !triple;
        case Kind::Double:
            // At least two, so three equal faces count as well: 3-3-3 wins Double 3 along with
            // Triple 3.
            return dice::checkDice(faces, a.a) >= 2;
        case Kind::Triple:
            return dice::checkDice(faces, a.a) == 3;
        case Kind::AnyTriple:
            return triple;
        case Kind::Total:
            return t == a.a;
        case Kind::Pair:
            // One die for each face is enough and the third is free: 2-5-5 wins Pair 2-5.
            return dice::checkDice(faces, a.a) > 0 && dice::checkDice(faces, a.b) > 0;
        case Kind::Single:
            return dice::checkDice(faces, a.a) > 0;
    }
    return false;
}

dice::AreaMask winMask(const Faces& faces) {
    // A function-local static: the first call builds the table from wins and later calls reuse it,
    // so wins must depend on nothing but its arguments.
    static const dice::WinTable table(kAreas, wins);
    return table(faces);
}

int singleRatio(int count) {
    return count >= 1 && count <= dice::kDice
               ? gamedata::kSicboSingleRatio[static_cast<std::size_t>(count - 1)]
               : 0;
}

void setSingleRatios(std::array<int, kAreas>& winRatio, const Faces& faces) {
    // A throw of 4-4-6 sets Single 4 to 3 and Single 6 to 2, and the other four entries stay
    // untouched.
    for (int k = 1; k <= dice::kFaces; ++k)
        if (const int n = dice::checkDice(faces, k); n > 0)
            winRatio[static_cast<std::size_t>(kSingleFirst + k - 1)] = singleRatio(n);
}

int returnRatio(int index, const Faces& faces) {
    if (!wins(index, faces)) return 0;
    const Area a = area(index);
    // Taken from the count in this throw, not from a winRatio array, so the answer is the same
    // whether or not setSingleRatios has run.
    if (a.kind == Kind::Single) return singleRatio(dice::checkDice(faces, a.a));
    return fixedRatio(index);
}

std::string_view historyMark(const Faces& faces) {
    // Tested before the total, or 4-4-4 with its 12 would be marked "B" although a triple loses
    // big.
    if (dice::allEqual(faces)) return "-";
    return dice::total(faces) >= 11 ? "B" : "S";
}

std::string resultText(const Faces& faces) {
    if (dice::allEqual(faces)) return "TRIPLE " + std::to_string(faces[0]);
    return "TOTAL " + std::to_string(dice::total(faces)) + (dice::total(faces) >= 11 ? "  BIG" : "  SMALL");
}

std::string payoutText(int index) {
    const Area a = area(index);
    if (a.kind == Kind::Single)
        return "1 WINS " + std::to_string(singleRatio(1) - 1) + " / " + std::to_string(singleRatio(2) - 1) +
               " / " + std::to_string(singleRatio(3) - 1);
    return "1 WINS " + std::to_string(fixedRatio(index) - 1);
}

std::string areaName(int index) {
    const Area a = area(index);
    switch (a.kind) {
        case Kind::Small:
            return "SMALL";
        case Kind::Big:
            return "BIG";
        case Kind::Double:
            return "DOUBLE " + std::to_string(a.a);
        case Kind::Triple:
            return "TRIPLE " + std::to_string(a.a);
        case Kind::AnyTriple:
            return "ANY TRIPLE";
        case Kind::Total:
            return "TOTAL " + std::to_string(a.a);
        case Kind::Pair:
            return "PAIR " + std::to_string(a.a) + "-" + std::to_string(a.b);
        case Kind::Single:
            return "SINGLE " + std::to_string(a.a);
    }
    return "?";
}

std::string tooltipText(int index) {
    const Area a = area(index);
    std::string name = sentenceCase(areaName(index));  // the felt's "TOTAL 13" reads "Total 13"
    if (a.kind == Kind::Single) {
        const std::array<int, dice::kDice> wins = {singleRatio(1) - 1, singleRatio(2) - 1,
                                                   singleRatio(3) - 1};
        return name + "   " + dice::paysText(wins);
    }
    const std::array<int, 1> wins = {fixedRatio(index) - 1};
    // The printed range comes from the constants wins() relies on: 4 to 10 for small, and 10 + 1 =
    // 11 to 17 for big.
    if (a.kind == Kind::Small || a.kind == Kind::Big) {
        const bool small = a.kind == Kind::Small;
        name += " (" + std::to_string(small ? kLowTotal : kSmallTop + 1) + " to " +
                std::to_string(small ? kSmallTop : kHighTotal) + ")";
        return name + "   " + dice::paysText(wins) + ", loses on any triple";
    }
    return name + "   " + dice::paysText(wins);
}

std::vector<dice::PayRow> payTable() {
    // One area stands for its whole group: the index passed in supplies the payout text, the
    // return and the row's own index.
    auto row = [](std::string bet, int index) {
        return dice::PayRow{std::move(bet), payoutText(index),
                            dice::exactReturn([index](const Faces& f) { return returnRatio(index, f); }),
                            index};
    };
    std::vector<dice::PayRow> rows;
    rows.push_back(row("Small 4-10 / Big 11-17, not a triple", kSmall));
    rows.push_back(row("Double: a chosen face on two dice or more", kDoubleFirst));
    rows.push_back(row("Triple: a chosen face on all three", kTripleFirst));
    rows.push_back(row("Any triple", kAnyTriple));
    // Replacing every face f by 7 - f turns a total t into 21 - t, so both are equally likely and
    // share a row, from 4 with 17 to 10 with 11. The offset t - 4 relies on kLowTotal being 4.
    for (int t = 4; t <= 10; ++t)
        rows.push_back(
            row("Total " + std::to_string(t) + " or " + std::to_string(21 - t), kTotalFirst + t - 4));
    rows.push_back(row("Pair: two chosen faces both showing", kPairFirst));
    rows.push_back(row("Single: once / twice / three times", kSingleFirst));
    return rows;
}

}  // namespace chipstack::sicbo
