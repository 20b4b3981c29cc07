// The Sic Bo felt: small and big, the doubles and triples boxes, the totals row with its payouts, the pair
// dominoes and the singles with their dice; and the tumbling dice in two turns per face.

#include <array>
#include <cmath>
#include <string>

#include "art/dice_felt.h"
#include "art/painters.h"
#include "gamedata/sicbo_table.h"

namespace chipstack::art {

namespace sicbofelt {
std::string payout(int index) {
    using namespace gamedata;
    if (index < 0 || index >= kAreas) return {};
    if (index >= kSicboSingleFirst)
        return "1 WINS " + std::to_string(kSicboSingleRatio[0] - 1) + " / " +
               std::to_string(kSicboSingleRatio[1] - 1) + " / " + std::to_string(kSicboSingleRatio[2] - 1);
    return "1 WINS " + std::to_string(sicboInitialRatio(index) - 1);
}

}  // namespace sicbofelt

namespace detail {
namespace {

constexpr std::array<const char*, 6> kNumberWords = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};

const Rgb kFelt = hex(0x0d6a35), kFeltDark = hex(0x06411f), kLine = hex(0xf1dc9a);
const Rgb kBlue = hex(0x123f86), kRed = hex(0x9c1420);

// A box of the felt: cloth shaded from `tone`, a cream printed border.
void box(Canvas& c, Rgb tone) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillRadial(cr, c.w / 2, c.h * 0.35, std::max(c.w, c.h) * 0.85, lighter(tone, 0.12), darker(tone, 0.35));
    cairo_new_path(cr);
    grain(c, 0.05, 41, std::max(1.0, u / 90));
    const double bw = std::max(1.2, u * 0.03);
    cairo_rectangle(cr, bw / 2, bw / 2, c.w - bw, c.h - bw);
    setColor(cr, kLine, 0.9);
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
}

void payoutLine(Canvas& c, const std::string& text, double cy, double px) {
    Font f;
    f.px = px;
    f.condensed = true;
    drawText(c, text, c.w / 2, cy, f, hex(0xffe7a3), 1, c.w * 0.92);
}

void word(Canvas& c, std::string_view text, double cy, double px, double maxW) {
    Font f;
    f.px = px;
    f.serif = true;
    goldText(c, text, c.w / 2, cy, f, maxW);
}

void smallBig(Canvas& c, bool big) {
    box(c, big ? kRed : kBlue);
    const double h = c.h;
    word(c, big ? "BIG" : "SMALL", h * 0.3, h * 0.24, c.w * 0.86);
    Font f;
    f.px = h * 0.12;
    drawText(c, big ? "11 TO 17" : "4 TO 10", c.w / 2, h * 0.53, f, pal::cream, 1, c.w * 0.9);
    payoutLine(c, sicbofelt::payout(big ? 1 : 0), h * 0.7, h * 0.11);
    Font n;
    n.px = h * 0.065;
    n.bold = false;
    drawText(c, "LOSES ON ANY TRIPLE", c.w / 2, h * 0.86, n, pal::cream, 0.8, c.w * 0.9);
}

void doubleBox(Canvas& c, int k) {
    box(c, kFelt);
    // The dice stand high, leaving the lower right corner above the payout for a stack.
    const double s = std::min(c.w * 0.42, c.h * 0.25);
    flatDie(c, c.w / 2, c.h * 0.19, s, k);
    flatDie(c, c.w / 2, c.h * 0.19 + s * 1.12, s, k);
    payoutLine(c, sicbofelt::payout(1 + k), c.h * 0.86, std::min(c.h * 0.1, c.w * 0.16));
}

void tripleBox(Canvas& c, int k) {
    box(c, kFeltDark);
    const double s = std::min(c.w * 0.26, c.h * 0.46);
    for (int i = -1; i <= 1; ++i) flatDie(c, c.w / 2 + i * s * 1.08, c.h * 0.36, s, k);
    payoutLine(c, sicbofelt::payout(7 + k), c.h * 0.8, c.h * 0.25);
}

void anyTriple(Canvas& c) {
    box(c, kRed);
    word(c, "ANY TRIPLE", c.h * 0.32, c.h * 0.34, c.w * 0.6);
    payoutLine(c, sicbofelt::payout(14), c.h * 0.75, c.h * 0.28);
}

void totalBox(Canvas& c, int t) {
    box(c, (t % 2) ? kFelt : darker(kFelt, 0.12));
    Font f;
    f.px = std::min(c.h * 0.36, c.w * 0.45);
    f.serif = true;
    // The number stands high and the payout low, leaving a stack's room between them.
    goldText(c, std::to_string(t), c.w / 2, c.h * 0.3, f, c.w * 0.8, 1.1);
    payoutLine(c, sicbofelt::payout(t + 11), c.h * 0.84, std::min(c.h * 0.13, c.w * 0.15));
}

void pairBox(Canvas& c, int index) {
    box(c, kFelt);
    const auto [a, b] = gamedata::kSicboPairs[static_cast<std::size_t>(index - gamedata::kSicboPairFirst)];
    // The dice stand high and the payout low, leaving a stack's room between them.
    const double s = std::min(c.w * 0.4, c.h * 0.34);
    flatDie(c, c.w / 2 - s * 0.56, c.h * 0.3, s, a);
    flatDie(c, c.w / 2 + s * 0.56, c.h * 0.3, s, b);
    payoutLine(c, sicbofelt::payout(index), c.h * 0.85, std::min(c.h * 0.13, c.w * 0.15));
}

void singleBox(Canvas& c, int k) {
    box(c, kBlue);
    const double s = c.h * 0.5;
    flatDie(c, c.w * 0.22, c.h * 0.42, s, k);
    Font f;
    f.px = c.h * 0.22;
    f.serif = true;
    goldText(c, kNumberWords[static_cast<std::size_t>(k - 1)], c.w * 0.64, c.h * 0.32, f, c.w * 0.5);
    Font p;
    p.px = c.h * 0.12;
    p.condensed = true;
    drawText(c, "ON 1, 2 OR 3 DICE", c.w * 0.64, c.h * 0.58, p, pal::cream, 0.9, c.w * 0.6);
    payoutLine(c, sicbofelt::payout(43 + k), c.h * 0.84, c.h * 0.13);
}

}  // namespace

void paintSicboArea(Canvas& c, int index) {
    if (index == 0 || index == 1) return smallBig(c, index == 1);
    if (index <= 7) return doubleBox(c, index - 1);
    if (index <= 13) return tripleBox(c, index - 7);
    if (index == 14) return anyTriple(c);
    if (index <= 28) return totalBox(c, index - 11);
    if (index <= 43) return pairBox(c, index);
    singleBox(c, index - 43);
}

DieTurn sicboTurn(int face, int variant) {
    // Two clearly different turns per face, and a little roll that changes with the face, so consecutive
    // pictures of a tumble never repeat a pose.
    const double roll = (face - 3.5) * 9;
    return variant == 1 ? DieTurn{.pitch = 20, .yaw = -21, .roll = 12 + roll}
                        : DieTurn{.pitch = -17, .yaw = 19, .roll = -30 - roll};
}

void paintSicboDie(Canvas& c, int face, int variant) {
    turnedDie(c, c.w / 2, c.h / 2, c.minSide() * 0.54, sicboTurn(face, variant), face, pipFace,
              hex(0xf7f3ea));
}

void paintSicboTable(Canvas& c) {
    // The felt under the boxes: a deep green cloth with a gold rail.
    railedBoard(c, hex(0x0c5a2d), hex(0x042812));
}

}  // namespace detail
}  // namespace chipstack::art
