// Playing cards, painted in a 150 x 210 logical box and scaled to the requested size.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

// Coordinates in this file are in this logical box whatever the sprite's real size. Its centre,
// (75, 105), is also written as plain numbers in many places below, so changing kW or kH alone
// would leave the artwork off centre.
constexpr double kW = 150, kH = 210, kRadius = 11;

// Indexed directly by rank, from 1 for the ace to 13 for the king; the empty slot 0 saves
// subtracting one. The lookups are unchecked, so a rank must lie within 0 to 13.
constexpr std::array<std::string_view, 14> kRankText = {"",  "A", "2", "3",  "4", "5", "6",
                                                        "7", "8", "9", "10", "J", "Q", "K"};

// The inset of 1 leaves room for the 1.4-wide outline: it reaches 0.7 beyond the path and so ends
// 0.3 inside the box.
void cardShape(cairo_t* cr) {
    roundedRect(cr, 1, 1, kW - 2, kH - 2, kRadius);
}

// The fill helper keeps the path, so the grey stroke that follows outlines the same shape; the
// stroke then clears it.
void cardFace(Canvas& c) {
    cairo_t* cr = c.cr;
    cardShape(cr);
    fillLinear(cr, 0, kH, hex(0xffffff), hex(0xf3efe6));
    setColor(cr, hex(0x8d8d8d));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Two units further in than the outer edge and with a radius two smaller, so both corner
    // curves share a centre and the lines stay parallel.
    roundedRect(cr, 3, 3, kW - 6, kH - 6, kRadius - 2);
    setColor(cr, hex(0xffffff), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A pip with a faint gradient so the ink looks printed rather than flat.
void pip(Canvas& c, int suit, double cx, double cy, double size, bool flipped) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turning after the move to (cx, cy) spins the pip about its own centre. The gradient is set
    // in the turned space too, so a flipped pip has its light end at the bottom.
    if (flipped) cairo_rotate(cr, M_PI);
    suitPath(cr, suit, 0, 0, size);
    const Rgb base = suitColor(suit);
    fillLinear(cr, -size / 2, size / 2, lighter(base, 0.12), darker(base, 0.22));
    // The fill leaves the path in place, and cairo's save and restore do not cover the path.
    // Without this the suit's outline would join whatever shape is built next.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Draws the top-left index only; bothCorners gets the opposite one by turning the context.
void cornerIndex(Canvas& c, int rank, int suit) {
    const Rgb ink = suitColor(suit);
    Font f;
    f.px = 33;
    if (rank == 10) {
        // Two digits set tight, glyph by glyph, so the index keeps the height of the others.
        f.condensed = true;
        f.px = 31;
        drawText(c, "1", 9, 24, f, ink);
        drawText(c, "0", 25.5, 24, f, ink);
    } else {
        // Centred on 17.5 with a limit of 30, the text stays between x 2.5 and 32.5.
        drawText(c, kRankText[rank], 17.5, 24, f, ink, 1, 30);
    }
    pip(c, suit, 17.5, 51, 19, false);
}

void bothCorners(Canvas& c, int rank, int suit) {
    cornerIndex(c, rank, suit);
    cairo_save(c.cr);
    // Moving to the far corner and then turning by half maps (x, y) to (150 - x, 210 - y), so the
    // rank centred at (17.5, 24) lands at (132.5, 186), upside down.
    cairo_translate(c.cr, kW, kH);
    cairo_rotate(c.cr, M_PI);
    cornerIndex(c, rank, suit);
    cairo_restore(c.cr);
}

// A pip's place on the grid: a column, and a fraction of the height between the top and bottom pip
// rows, which pipLayout turns into card coordinates.
struct PipPos {
    char col;    // 'L', 'M', 'R'
    double row;  // 0 top .. 1 bottom
};

// Picks a table of grid positions for the rank, then draws them in one loop that also decides size
// and orientation. Aces and court cards do not come here; paintCard sends them elsewhere.
void pipLayout(Canvas& c, int rank, int suit) {
    using V = std::vector<PipPos>;
    V layout;
    const double t = 1.0 / 3, s = 1.0 / 6;
    switch (rank) {
        case 2:
            layout = V{{'M', 0}, {'M', 1}};
            break;
        case 3:
            layout = V{{'M', 0}, {'M', 0.5}, {'M', 1}};
            break;
        case 4:
            layout = V{{'L', 0}, {'R', 0}, {'L', 1}, {'R', 1}};
            break;
        case 5:
            layout = V{{'L', 0}, {'R', 0}, {'M', 0.5}, {'L', 1}, {'R', 1}};
            break;
        case 6:
            layout = V{{'L', 0}, {'R', 0}, {'L', 0.5}, {'R', 0.5}, {'L', 1}, {'R', 1}};
            break;
        // Seven is the one layout whose halves differ: its extra middle pip sits in the upper half
        // with no partner below.
        case 7:
            layout = V{{'L', 0}, {'R', 0}, {'M', 0.25}, {'L', 0.5}, {'R', 0.5}, {'L', 1}, {'R', 1}};
            break;
        case 8:
            layout =
                V{{'L', 0}, {'R', 0}, {'M', 0.25}, {'L', 0.5}, {'R', 0.5}, {'M', 0.75}, {'L', 1}, {'R', 1}};
            break;
        case 9:
            layout = V{{'L', 0},     {'R', 0},     {'L', t}, {'R', t}, {'M', 0.5},
                       {'L', 2 * t}, {'R', 2 * t}, {'L', 1}, {'R', 1}};
            break;
        // Ten is the rank paintCard sends here; any other value without a case would get ten pips
        // as well.
        default:
            layout = V{{'L', 0},     {'R', 0},     {'M', s},     {'L', t}, {'R', t},
                       {'L', 2 * t}, {'R', 2 * t}, {'M', 5 * s}, {'L', 1}, {'R', 1}};
            break;
    }
    // The two limits lie 62 either side of the centre line at 105, so row 0.5 falls exactly on it.
    // Row 0.75 gives 43 + 0.75 * 124 = 136.
    constexpr double top = 43, bottom = 167;
    // Nine and ten have four rows in the outer columns, about 41 apart instead of 62, so their
    // pips shrink and the outer columns move 3 units outwards.
    const bool dense = rank >= 9;
    const double size = dense ? 27 : 33;
    for (const auto& p : layout) {
        const double x = p.col == 'L' ? (dense ? 47 : 50) : p.col == 'R' ? (dense ? 103 : 100) : 75;
        // Pips below the middle are drawn upside down; one at exactly 0.5 stays upright.
        pip(c, suit, x, top + p.row * (bottom - top), size, p.row > 0.5);
    }
}

void aceCentre(Canvas& c, int suit) {
    cairo_t* cr = c.cr;
    if (suit != 4) {
        pip(c, suit, 75, 105, 76, false);
        return;
    }
    // The ace of spades carries the ornament: a filigree ring, flourishes and an inner line.
    cairo_save(cr);
    // Beads every 10 degrees at radius 46, alternating large and small, run between the two rings
    // stroked below at 40 and 51. They gather in one path and share a single fill.
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18;
        circlePath(cr, 75 + 46 * std::cos(a), 105 + 46 * std::sin(a), i % 2 ? 1.3 : 2.1);
    }
    setColor(cr, pal::goldDeep);
    cairo_fill(cr);
    circlePath(cr, 75, 105, 40);
    setColor(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    circlePath(cr, 75, 105, 51);
    cairo_stroke(cr);
    // Scroll flourishes left and right.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 75, 105);
        // A side of -1 mirrors the right-hand scroll to the left. Points are transformed as they
        // are added, so both scrolls keep their places after the inner restore and one stroke can
        // draw them together.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 52, -18);
        cairo_curve_to(cr, 66, -14, 66, 4, 56, 6);
        cairo_curve_to(cr, 50, 7, 50, -2, 56, -2);
        cairo_move_to(cr, 52, 18);
        cairo_curve_to(cr, 66, 14, 66, -4, 56, -6);
        cairo_restore(cr);
    }
    setColor(cr, pal::goldDeep);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The layers build outwards to inwards: the large spade, a white line at size 56 inside it,
    // then a small gold spade on top. Drawn in another order, the large one would hide the rest.
    pip(c, 4, 75, 104, 70, false);
    cairo_save(cr);
    cairo_translate(cr, 75, 104);
    suitPath(cr, 4, 0, 0, 56);
    setColor(cr, hex(0xffffff), 0.85);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    suitPath(cr, 4, 0, -3, 18);
    setColor(cr, pal::gold);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Headwear above the court letter: a crown for the king, a tiara for the queen, a coronet for the jack.
void crown(cairo_t* cr, int rank, double cx, double baseY) {
    cairo_save(cr);
    // The origin moves to the middle of the base, so the headwear rises into negative y and the
    // shapes below are symmetrical about x = 0.
    cairo_translate(cr, cx, baseY);
    cairo_new_path(cr);
    if (rank == 13) {
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, -23, -17);
        cairo_line_to(cr, -11, -8);
        cairo_line_to(cr, 0, -22);
        cairo_line_to(cr, 11, -8);
        cairo_line_to(cr, 23, -17);
        cairo_line_to(cr, 20, 0);
        cairo_close_path(cr);
    } else if (rank == 12) {
        cairo_move_to(cr, -19, 0);
        cairo_curve_to(cr, -19, -10, -10, -16, 0, -19);
        cairo_curve_to(cr, 10, -16, 19, -10, 19, 0);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, -18, 0);
        cairo_line_to(cr, -16, -11);
        cairo_curve_to(cr, -6, -15, 6, -15, 16, -11);
        cairo_line_to(cr, 18, 0);
        cairo_close_path(cr);
    }
    // The fill keeps the path for the dark outline. The headband is added afterwards so that it
    // covers the lower edge of that outline.
    fillGold(cr, -22, 0);
    setColor(cr, hex(0x5a4210));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, -21, -1, 42, 5, 2);
    fillGold(cr, -1, 4, 0.9);
    setColor(cr, hex(0x5a4210));
    cairo_stroke(cr);
    // Jewels.
    const double jy = rank == 13 ? -8 : rank == 12 ? -9 : -6;
    circlePath(cr, 0, jy, 2.6);
    setColor(cr, pal::red);
    cairo_fill(cr);
    circlePath(cr, -10, jy + 4, 1.8);
    circlePath(cr, 10, jy + 4, 1.8);
    setColor(cr, hex(0x1f4fa8));
    cairo_fill(cr);
    if (rank == 13) {
        // These beads sit on the crown's three points, so their coordinates must follow the
        // outline above: (-23, -17), (0, -22) and (23, -17).
        for (double x : {-23.0, 0.0, 23.0}) circlePath(cr, x, x == 0 ? -22 : -17, 2);
        setColor(cr, hex(0xfff3c4));
        cairo_fill(cr);
    } else if (rank == 12) {
        // Five pearls follow the arch. The middle one, at i = 0, gets y = -15 - 4 = -19, the
        // tiara's peak; i = 1 gives (7.5, -12.5) and i = 2 gives (15, -10).
        for (int i = -2; i <= 2; ++i)
            circlePath(cr, i * 7.5, -15 + std::abs(i) * 2.5 - (i == 0 ? 4 : 0), 1.6);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void courtCentre(Canvas& c, int rank, int suit) {
    cairo_t* cr = c.cr;
    // The frame is centred on (75, 105), so the half turn used for the second figure maps it onto
    // itself.
    const double x0 = 31, y0 = 30, x1 = 119, y1 = 180;
    // Each court has its own robe: red for the king, blue for the queen, ochre for the jack.
    const Rgb robe = rank == 13 ? hex(0xb3142c) : rank == 12 ? hex(0x1f4fa8) : hex(0xc08a22);
    const Rgb band = rank == 13 ? hex(0x1f4fa8) : rank == 12 ? hex(0xb3142c) : hex(0xb3142c);

    cairo_save(cr);
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 4);
    fillLinear(cr, y0, y1, hex(0xfdf6e3), hex(0xf5e9c8));
    // Keeps the hatch and both robes within the frame until the matching restore. Clipping also
    // consumes the frame's path, which is why it is built again for the border.
    cairo_clip(cr);
    // Fine diagonal hatch like an engraved print.
    for (double d = -150; d < 150; d += 6) {
        cairo_move_to(cr, x0 + d, y0);
        cairo_line_to(cr, x0 + d + 150, y1);
    }
    setColor(cr, pal::gold, 0.18);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Robes: the top half drawn twice, the second turned half a revolution, as court cards are.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half) {
            cairo_translate(cr, 75, 105);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -75, -105);
        }
        // The robe ends at 106, one unit past the centre, and its turned twin starts at 104, so
        // the overlap leaves no gap between them.
        cairo_move_to(cr, x0, 106);
        cairo_line_to(cr, x0, 78);
        cairo_curve_to(cr, x0 + 10, 62, 56, 58, 75, 58);
        cairo_curve_to(cr, 94, 58, x1 - 10, 62, x1, 78);
        cairo_line_to(cr, x1, 106);
        cairo_close_path(cr);
        fillLinear(cr, 58, 106, lighter(robe, 0.1), darker(robe, 0.2));
        cairo_new_path(cr);
        // A sash and the robe's trim.
        cairo_move_to(cr, 52, 62);
        cairo_line_to(cr, 64, 60);
        cairo_line_to(cr, 98, 106);
        cairo_line_to(cr, 84, 106);
        cairo_close_path(cr);
        setColor(cr, band);
        cairo_fill(cr);
        cairo_move_to(cr, 52, 62);
        cairo_line_to(cr, 84, 106);
        cairo_move_to(cr, 64, 60);
        cairo_line_to(cr, 98, 106);
        setColor(cr, pal::gold);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The shoulder curve is traced again as an open line, so the gold trim follows the top
        // edge and not the sides or the waist.
        cairo_move_to(cr, x0, 78);
        cairo_curve_to(cr, x0 + 10, 62, 56, 58, 75, 58);
        cairo_curve_to(cr, 94, 58, x1 - 10, 62, x1, 78);
        strokeGold(cr, 56, 80, 2.4);
        cairo_new_path(cr);
        // Ermine dots along the shoulder.
        for (int i = 0; i < 7; ++i) {
            const double tx = x0 + 6 + i * 12.5;
            circlePath(cr, tx, 86 + (i % 2) * 6, 1.5);
        }
        setColor(cr, hex(0xfdf6e3), 0.9);
        cairo_fill(cr);
        // Both the headwear and the small pip are drawn inside the loop, so the turned pass
        // repeats them for the lower figure: the pip at (42, 42) reappears at (108, 168).
        crown(cr, rank, 75, 52);
        pip(c, suit, x0 + 11, y0 + 12, 15, false);
        cairo_restore(cr);
    }
    cairo_restore(cr);

    // The medallion holding the letter.
    ovalPath(cr, 75, 105, 29, 1.18);
    fillRadial(cr, 75, 100, 36, hex(0xffffff), hex(0xf3ead2));
    strokeGold(cr, 70, 140, 3);
    cairo_new_path(cr);
    ovalPath(cr, 75, 105, 25.5, 1.18);
    setColor(cr, suitColor(suit), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Font f;
    f.px = 46;
    f.serif = true;
    drawText(c, kRankText[rank], 75, 99, f, suitColor(suit));
    pip(c, suit, 75, 124, 13, false);

    // Double frame.
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 4);
    // The border comes after the clip is gone, so its full width shows, and it covers the cut
    // edges of the robes.
    strokeGold(cr, y0, y1, 2.2);
    cairo_new_path(cr);
    roundedRect(cr, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 3);
    setColor(cr, suitColor(suit), 0.55);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

}  // namespace

// Expects a rank of 1 to 13 and a suit of 1 to 4. Width and height scale separately, so 300 x 420
// doubles everything, while a box that is not 5:7 stretches the card.
void paintCard(Canvas& c, int rank, int suit) {
    cairo_save(c.cr);
    cairo_scale(c.cr, c.w / kW, c.h / kH);
    Canvas card{c.cr, kW, kH, c.fonts};
    cardFace(card);
    if (rank == 1)
        aceCentre(card, suit);
    else if (rank >= 11)
        courtCentre(card, rank, suit);
    else
        pipLayout(card, rank, suit);
    // Last, so that the indices stay on top of the centre artwork.
    bothCorners(card, rank, suit);
    cairo_restore(c.cr);
}

// Works from the outside in: the pale card, the clipped red field with its lattice, the gold
// borders, then the emblem over the middle.
void paintCardBack(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / kW, c.h / kH);
    Canvas card{cr, kW, kH, c.fonts};
    cardShape(cr);
    setColor(cr, hex(0xfbf8f1));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8d8d8d));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);

    const double m = 9;
    roundedRect(cr, m, m, kW - 2 * m, kH - 2 * m, kRadius - 5);
    cairo_save(cr);
    // Preserving the path lets the radial fill reuse the shape that has just become the clip.
    cairo_clip_preserve(cr);
    fillRadial(cr, kW / 2, kH / 2, 120, hex(0xa3182a), hex(0x5e0a16));
    cairo_new_path(cr);
    // Gold diamond lattice with a dot at each crossing.
    const double step = 17;
    // Two lines leave each point on the top edge, one leaning each way and shifting 157.5 over the
    // card's height. Starting at -210 therefore includes lines that enter from the left side.
    for (double d = -kH; d < kW + kH; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kH * 0.75, kH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kH * 0.75, kH);
    }
    setColor(cr, pal::gold, 0.55);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (double y = 0; y <= kH + step; y += step / 0.75 / 2) {
        // The row number is recovered from y by rounding, because adding fractional steps can
        // leave the quotient just under a whole number. Odd rows shift by half a step, 8.5.
        const int row = int(std::lround(y / (step / 0.75 / 2)));
        for (double x = (row % 2) ? step / 2 : 0; x <= kW + step; x += step) circlePath(cr, x, y, 1.2);
    }
    setColor(cr, pal::goldLight, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);

    roundedRect(cr, m, m, kW - 2 * m, kH - 2 * m, kRadius - 5);
    strokeGold(cr, m, kH - m, 2);
    cairo_new_path(cr);
    roundedRect(cr, m + 5, m + 5, kW - 2 * m - 10, kH - 2 * m - 10, 3);
    setColor(cr, pal::goldLight, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    // Emblem: a gold medallion with a spade.
    dropShadow(card, 0, 1.5, 3, 0.6, [](cairo_t* p) { circlePath(p, kW / 2, kH / 2, 28); });
    circlePath(cr, kW / 2, kH / 2, 28);
    fillGold(cr, kH / 2 - 28, kH / 2 + 28);
    cairo_new_path(cr);
    circlePath(cr, kW / 2, kH / 2, 23);
    fillRadial(cr, kW / 2, kH / 2 - 6, 28, hex(0xa3182a), hex(0x5e0a16));
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        // Studs every 15 degrees at radius 25.5, midway across the gold rim that shows between 23
        // and 28.
        const double a = i * M_PI / 12;
        circlePath(cr, kW / 2 + 25.5 * std::cos(a), kH / 2 + 25.5 * std::sin(a), 0.9);
    }
    setColor(cr, hex(0x6b4c10));
    cairo_fill(cr);
    suitPath(cr, 4, kW / 2, kH / 2, 27);
    fillGold(cr, kH / 2 - 14, kH / 2 + 14);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
