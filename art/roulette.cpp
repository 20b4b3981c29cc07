// The single-zero wheel, its ball and bowl, and the betting layout's cells.

#include <array>
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/roulette_geometry.h"

namespace chipstack::art::detail {

// Paints the roulette sprites with Cairo, from the wheel, its bowl and ball to the cells of the
// betting layout and the badges for past numbers. Every size is a fraction of the canvas box or
// its shorter side, so one painter serves any resolution. Layers go down back to front, and later
// ones cover earlier ones, so the order of the steps matters. Wheel parts are placed by polar and
// sector, which share one angle convention: degrees, counter-clockwise, with 90 at the top. Number
// colours come from rouletteColor, which keeps pockets, cells and badges in agreement.
bool rouletteIsRed(int n) {
    return gamedata::rouletteIsRed(n);
}

// Zero is tested first because it has its own colour; whatever remains is either red or
// near-black.
Rgb rouletteColor(int n) {
    if (n == 0) return pal::rouletteGreen;
    return rouletteIsRed(n) ? pal::red : hex(0x17171b);
}

namespace {

using namespace wheel;

// Cairo point at math angle `deg` (counter-clockwise, y up) and radius r around (cx, cy).
void polar(double cx, double cy, double r, double deg, double& x, double& y) {
    // Cairo's y grows downwards, so the sine is subtracted: 90 degrees gives (cx, cy - r), the
    // topmost point.
    const double a = deg * M_PI / 180;
    x = cx + r * std::cos(a);
    y = cy - r * std::sin(a);
}

// Annular sector between math angles a0 < a1 (degrees).
void sector(cairo_t* cr, double cx, double cy, double r0, double r1, double a0, double a1) {
    // Cairo's angles run clockwise on screen, so a math angle a is cairo angle -a.
    cairo_new_sub_path(cr);
    // The outer arc runs from a0 to a1 and the inner one comes back, with Cairo joining the two by
    // a straight edge. For 0 to 90 the outer arc goes from three o'clock up to twelve. A plain
    // cairo_arc here would add a full turn to the smaller end angle and sweep the other 270
    // degrees.
    cairo_arc_negative(cr, cx, cy, r1, -a0 * M_PI / 180, -a1 * M_PI / 180);
    cairo_arc(cr, cx, cy, r0, -a1 * M_PI / 180, -a0 * M_PI / 180);
    cairo_close_path(cr);
}

// Appends two circles wound in opposite directions, so under Cairo's default winding rule the
// middle cancels out and stays unfilled. The new sub-paths prevent a stray line from the previous
// point to the start of each arc.
void ring(cairo_t* cr, double cx, double cy, double r0, double r1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r0, 2 * M_PI, 0);
    cairo_close_path(cr);
}

// The ring is added to the current path and everything in that path is filled, so callers must
// arrive with an empty path.
void goldRing(cairo_t* cr, double cx, double cy, double r0, double r1, double brightness = 1) {
    ring(cr, cx, cy, r0, r1);
    setGold(cr, cx - r1, cy - r1, cx + r1, cy + r1, brightness);
    cairo_fill(cr);
}

// A cell of the betting layout: felt with a cream-gold border.
void cellFelt(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillRadial(cr, c.w / 2, c.h * 0.4, std::max(c.w, c.h) * 0.8, hex(0x12753a), hex(0x08502a));
    cairo_new_path(cr);
    grain(c, 0.06, 31, std::max(1.0, u / 80));
    // A stroke straddles its path, so the rectangle is inset by half the line width to keep the
    // border whole inside the box. With a shorter side of 200 the line is 7 wide, its path sits at
    // 3.5 and it covers 0 to 7.
    const double bw = std::max(1.0, u * 0.035);
    cairo_rectangle(cr, bw / 2, bw / 2, c.w - bw, c.h - bw);
    setColor(cr, hex(0xe9d9a6), 0.9);
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
}

// Draws the text twice at the same place and with the same width argument: first in black as a
// blurred shadow slightly lower, then in cream on top.
void cellLabel(Canvas& c, std::string_view text, double px) {
    Font f;
    f.px = px;
    glowOf(c, 0, px * 0.05, px * 0.08, 0.8, {0, 0, 0}, [&] {
        drawText(c, text, c.w / 2, c.h / 2, f, {0, 0, 0}, 1, c.w * 0.86);
    });
    drawText(c, text, c.w / 2, c.h / 2, f, pal::cream, 1, c.w * 0.86);
}

}  // namespace

void paintWheel(Canvas& c) {
    cairo_t* cr = c.cr;
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2;
    const double step = 360.0 / kPockets;

    // Outer rim: polished wood with a gold lip.
    circlePath(cr, cx, cy, kRimOuter * S);
    fillRadial(cr, cx, cy, kRimOuter * S, hex(0x5a2e12), hex(0x2a1306));
    // Drops any outline left from the rim, which goldRing would otherwise fill with gold as well.
    cairo_new_path(cr);
    goldRing(cr, cx, cy, (kRimOuter - 0.012) * S, kRimOuter * S);
    goldRing(cr, cx, cy, kNumberOuter * S, (kNumberOuter + 0.008) * S, 0.9);

    // Number ring and pockets.
    for (int i = 0; i < kPockets; ++i) {
        // The middle of pocket i; its sectors reach half a step to either side, so neighbours
        // share an edge. With 37 pockets a step is about 9.73 degrees. Growing angles mean that
        // kPocketNumbers is laid out counter-clockwise.
        const double mid = kFirstPocketDeg + i * step;
        const Rgb col = rouletteColor(kPocketNumbers[i]);
        sector(cr, cx, cy, kNumberInner * S, kNumberOuter * S, mid - step / 2, mid + step / 2);
        setColor(cr, col);
        cairo_fill(cr);
        sector(cr, cx, cy, kPocketInner * S, kPocketOuter * S, mid - step / 2, mid + step / 2);
        // The pocket is darker than the number band of the same colour, so the two rings stay
        // distinct.
        setColor(cr, darker(col, 0.22));
        cairo_fill(cr);
    }
    // Depth in the pockets: darker towards the inside.
    ring(cr, cx, cy, kPocketInner * S, kPocketOuter * S);
    // The black overlay is strongest at the inner edge, clears 45% of the way out and returns at
    // the outer edge, leaving the pocket colours visible between.
    setGradient(cr, cairo_pattern_create_radial(cx, cy, kPocketInner * S, cx, cy, kPocketOuter * S),
                {{0, {0, 0, 0}, 0.45}, {0.45, {0, 0, 0}, 0.0}, {1, {0, 0, 0}, 0.35}});
    cairo_fill(cr);
    // Frets between pockets and dividers between numbers.
    for (int i = 0; i < kPockets; ++i) {
        // Half a step before the middle of pocket i is its border with the previous pocket; for i
        // = 0 that is the last one, so the loop meets each border once. One line crosses both the
        // pockets and the number ring.
        const double edge = kFirstPocketDeg + (i - 0.5) * step;
        double x0, y0, x1, y1;
        polar(cx, cy, kPocketInner * S, edge, x0, y0);
        polar(cx, cy, kNumberOuter * S, edge, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    }
    // The same lines are stroked twice, wide and dark, then narrow and light, which leaves a dark
    // edge on both sides. At S = 1000 that is 5.5 under 3, or 1.25 showing on each side. The first
    // stroke must preserve the path for the second.
    cairo_set_line_width(cr, S * 0.0055);
    setColor(cr, hex(0x6e520f));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, S * 0.003);
    setColor(cr, pal::goldLight);
    cairo_stroke(cr);
    goldRing(cr, cx, cy, kNumberInner * S - S * 0.003, kNumberInner * S + S * 0.003);
    goldRing(cr, cx, cy, kPocketInner * S - S * 0.006, kPocketInner * S, 0.9);

    // Numbers, reading outward.
    Font f;
    f.px = S * 0.036;
    for (int i = 0; i < kPockets; ++i) {
        const double mid = kFirstPocketDeg + i * step;
        double x, y;
        polar(cx, cy, kNumberRing * S, mid, x, y);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the digits so that their tops point away from the centre: no turn at the top (mid
        // = 90), a quarter turn clockwise at the right (mid = 0).
        cairo_rotate(cr, (90 - mid) * M_PI / 180);
        drawText(c, std::to_string(kPocketNumbers[i]), 0, 0, f, pal::cream, 1, S * 0.06);
        cairo_restore(cr);
    }

    // Inner cone: turned wood with gold spokes, and the turret.
    const double rc = (kPocketInner - 0.006) * S;
    // The cone's radius equals the inner radius of the gold ring just drawn around the pockets, so
    // the two meet without a gap.
    circlePath(cr, cx, cy, rc);
    setGradient(cr, cairo_pattern_create_radial(cx - rc * 0.2, cy - rc * 0.25, rc * 0.1, cx, cy, rc),
                {{0, {0.62, 0.36, 0.16}}, {0.6, {0.42, 0.22, 0.09}}, {1, {0.22, 0.11, 0.04}}});
    cairo_fill(cr);
    // Veneer: alternating sectors of lighter and darker wood, like inlaid segments.
    for (int k = 0; k < 16; ++k) {
        // Sixteen sectors of 11.25 degrees, spaced 22.5 apart, fill half the circle; the bare cone
        // between them is the darker wood. They gather in one path and are filled together.
        sector(cr, cx, cy, rc * 0.16, rc * 0.97, k * 22.5, k * 22.5 + 11.25);
    }
    setColor(cr, hex(0xffd9a0), 0.07);
    cairo_fill(cr);
    goldRing(cr, cx, cy, rc * 0.5, rc * 0.52, 0.85);
    goldRing(cr, cx, cy, rc * 0.955, rc * 0.97, 0.8);
    // Concentric turning marks.
    for (double k = 0.35; k < 0.98; k += 0.09) {
        circlePath(cr, cx, cy, rc * k);
    }
    setColor(cr, {0, 0, 0}, 0.12);
    cairo_set_line_width(cr, S * 0.002);
    cairo_stroke(cr);
    // Four spokes with ball knobs.
    for (int k = 0; k < 4; ++k) {
        const double a = 45 + k * 90;
        double x0, y0, x1, y1;
        polar(cx, cy, rc * 0.22, a, x0, y0);
        polar(cx, cy, rc * 0.78, a, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Again a wide dark stroke under a narrower gold one, giving the spoke an outline 0.004 of
        // S on each side.
        cairo_set_line_width(cr, S * 0.022);
        setColor(cr, hex(0x4a360a));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, S * 0.014);
        setGold(cr, x0, y0, x1, y1, 1.05);
        cairo_stroke(cr);
        circlePath(cr, x1, y1, S * 0.022);
        // The highlight's centre is shifted up and to the left, as on the cone and the turret, so
        // they appear lit from the same side.
        fillRadial(cr, x1 - S * 0.007, y1 - S * 0.007, S * 0.026, hex(0xfff3c0), hex(0xa67c1e));
        cairo_new_path(cr);
    }
    // Painted after the spokes so that the shadow falls on them, and before the turret, which
    // covers its middle.
    dropShadow(c, 0, S * 0.006, S * 0.012, 0.6, [&](cairo_t* p) { circlePath(p, cx, cy, S * 0.075); });
    circlePath(cr, cx, cy, S * 0.075);
    fillRadial(cr, cx - S * 0.02, cy - S * 0.025, S * 0.09, hex(0xfff0b0), hex(0x9c741c));
    cairo_new_path(cr);
    circlePath(cr, cx, cy, S * 0.05);
    setColor(cr, hex(0x6e520f), 0.8);
    cairo_set_line_width(cr, S * 0.003);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, S * 0.03);
    fillRadial(cr, cx - S * 0.01, cy - S * 0.012, S * 0.035, hex(0xffffff), hex(0xc9a03a));
    cairo_new_path(cr);
}

namespace {

// A glossy ball of radius r centred at (x, y), with its soft shadow.
void ballAt(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr;
    // The shadow is shifted down and to the right, opposite the highlight at the upper left.
    dropShadow(c, r * 0.25, r * 0.35, r * 0.35, 0.55, [&](cairo_t* p) { circlePath(p, x, y, r); });
    circlePath(cr, x, y, r);
    setGradient(cr, cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.05, x, y, r),
                {{0, {1, 1, 1}}, {0.55, {0.93, 0.93, 0.95}}, {1, {0.62, 0.63, 0.68}}});
    cairo_fill(cr);
    circlePath(cr, x - r * 0.35, y - r * 0.38, r * 0.22);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

}  // namespace

// Places the ball at the top of the pocket ring, not in the middle of the canvas. It uses the same
// centre and scale as paintWheel, so on equal canvases the ball lies over the ring, and turning
// this sprite about its centre carries the ball round it.
void paintBall(Canvas& c) {
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2;
    double x, y;
    polar(cx, cy, kPocketRing * S, 90, x, y);
    ballAt(c, x, y, kBallDiameter * S / 2);
}

void paintBallDot(Canvas& c) {
    // The ball alone, filling its box but for room for the shadow.
    const double S = c.minSide();
    // In a box of 100 the ball's radius is 32 and its shadow drops 11.2, reaching 93.2, which
    // leaves 6.8 below for the blur.
    ballAt(c, c.w / 2, c.h / 2, S * 0.32);
}

// The radii here are literal fractions, independent of the constants paintWheel uses, so changing
// those does not move the bowl or its track.
void paintWheelBase(Canvas& c) {
    cairo_t* cr = c.cr;
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2;
    dropShadow(c, 0, S * 0.008, S * 0.014, 0.7, [&](cairo_t* p) { circlePath(p, cx, cy, S * 0.48); });
    // Polished wood bowl with a sheen across it.
    circlePath(cr, cx, cy, S * 0.48);
    setGradient(cr, cairo_pattern_create_radial(cx, cy, S * 0.40, cx, cy, S * 0.48),
                {{0, {0.18, 0.08, 0.03}}, {0.55, {0.40, 0.19, 0.07}}, {1, {0.16, 0.07, 0.02}}});
    cairo_fill(cr);
    // Wood grain arcs.
    cairo_save(cr);
    circlePath(cr, cx, cy, S * 0.48);
    cairo_clip(cr);
    for (int k = 0; k < 14; ++k) {
        // The radii run from 0.455 to 0.4784 of S, and each arc starts 0.7 radians after the last,
        // so the grain looks broken rather than like closed rings. The first four arcs end up
        // under the ball track, which reaches 0.462.
        const double r = S * (0.455 + 0.0018 * k);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, k * 0.7, k * 0.7 + 2.2);
        setColor(cr, {0, 0, 0}, 0.12);
        cairo_set_line_width(cr, S * 0.0015);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circlePath(cr, cx, cy, S * 0.48);
    // A diagonal sheen: warm light from the upper left fades out at 45%, then the shade deepens
    // towards the lower right.
    setGradient(cr, cairo_pattern_create_linear(cx - S * 0.5, cy - S * 0.5, cx + S * 0.5, cy + S * 0.5),
                {{0, {1, 0.9, 0.7}, 0.22}, {0.45, {1, 0.9, 0.7}, 0}, {1, {0, 0, 0}, 0.25}});
    cairo_fill(cr);
    cairo_restore(cr);
    goldRing(cr, cx, cy, S * 0.474, S * 0.48);
    goldRing(cr, cx, cy, S * 0.4655, S * 0.4685, 0.9);
    // The ball track just outside the wheel and a dark shade under it.
    ring(cr, cx, cy, S * 0.40, S * 0.462);
    // The gradient starts at 0.44 though the ring starts at 0.40; Cairo extends the first colour
    // inwards, so that part is evenly dark.
    setGradient(cr, cairo_pattern_create_radial(cx, cy, S * 0.44, cx, cy, S * 0.462),
                {{0, {0.10, 0.05, 0.02}}, {1, {0.30, 0.15, 0.06}}});
    cairo_fill(cr);
    circlePath(cr, cx, cy, S * 0.40);
    setColor(cr, hex(0x120804));
    cairo_fill(cr);
    // Gold diamond deflectors on the track.
    for (int k = 0; k < 8; ++k) {
        const double a = 22.5 + k * 45;
        double x, y;
        polar(cx, cy, S * 0.456, a, x, y);
        // Path points are stored already transformed, so restoring the matrix leaves each diamond
        // where it was placed, and all eight are filled together after the loop. The turn lays the
        // long axis along the track.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (90 - a) * M_PI / 180);
        diamondPath(cr, 0, 0, S * 0.012, S * 0.006);
        cairo_restore(cr);
    }
    fillGold(cr, cy - S * 0.5, cy + S * 0.5, 1.1);
    cairo_new_path(cr);
}

void paintNumberCell(Canvas& c, int number) {
    cairo_t* cr = c.cr;
    cellFelt(c);
    const double fw = c.w * 0.74;
    // The plate is slightly taller than wide, but at least 45% and at most 78% of the cell's
    // height. A 100 by 100 cell gives 74 by 77.7, a 100 by 300 cell 74 by 135, and a 200 by 100
    // cell 148 by 78.
    const double fh = std::min(c.h * 0.78, std::max(fw * 1.05, c.h * 0.45));
    const double x = (c.w - fw) / 2, y = (c.h - fh) / 2;
    const double r = fw * 0.2;
    const Rgb col = rouletteColor(number);
    dropShadow(c, 0, fw * 0.03, fw * 0.05, 0.6, [&](cairo_t* p) { roundedRect(p, x, y, fw, fh, r); });
    roundedRect(cr, x, y, fw, fh, r);
    fillLinear(cr, y, y + fh, lighter(col, 0.18), darker(col, 0.25));
    // The rim is stroked on the path still current after the fill, so no new path may be started
    // between them.
    setColor(cr, pal::gold, 0.85);
    cairo_set_line_width(cr, std::max(1.0, fw * 0.035));
    cairo_stroke(cr);
    // A gloss over the upper part of the plate, fading to nothing at half its height.
    roundedRect(cr, x + fw * 0.06, y + fw * 0.06, fw * 0.88, fh * 0.45, r * 0.8);
    setGradient(cr, cairo_pattern_create_linear(0, y, 0, y + fh * 0.5),
                {{0, {1, 1, 1}, 0.18}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    Font f;
    // Two digits get smaller type to fit the plate: 50 instead of 58 on a plate 100 wide.
    f.px = fw * (number >= 10 ? 0.5 : 0.58);
    glowOf(c, 0, f.px * 0.05, f.px * 0.08, 0.8, {0, 0, 0}, [&] {
        drawText(c, std::to_string(number), c.w / 2, c.h / 2, f, {0, 0, 0}, 1, fw * 0.86);
    });
    drawText(c, std::to_string(number), c.w / 2, c.h / 2, f, pal::cream, 1, fw * 0.86);
}

void paintOutsideCell(Canvas& c, std::string_view which) {
    cairo_t* cr = c.cr;
    cellFelt(c);
    if (which == "red" || which == "black") {
        // Each side is limited by both cell dimensions, so the diamond fits wide and narrow cells
        // alike: 200 by 100 gives 110 by 56, and 100 by 100 gives 66 by 43.56.
        const double dw = std::min(c.w * 0.66, c.h * 1.1), dh = std::min(c.h * 0.56, dw * 0.66);
        const double cx = c.w / 2, cy = c.h / 2;
        const Rgb col = which == "red" ? pal::red : hex(0x17171b);
        auto diamond = [&](cairo_t* p) { diamondPath(p, cx, cy, dw / 2, dh / 2); };
        dropShadow(c, 0, dh * 0.04, dh * 0.06, 0.6, diamond);
        diamond(cr);
        fillLinear(cr, cy - dh / 2, cy + dh / 2, lighter(col, 0.2), darker(col, 0.2));
        setColor(cr, pal::gold);
        // Mitred joins keep the corners of the gold outline pointed.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_width(cr, std::max(1.0, c.minSide() * 0.035));
        cairo_stroke(cr);
        return;
    }
    std::string text;
    // The colour cells have already returned, so only lettered ones get here. The final branch
    // takes any key not matched before it.
    if (which == "col")
        text = "2 to 1";
    else if (which == "dozen1")
        text = "1st 12";
    else if (which == "dozen2")
        text = "2nd 12";
    else if (which == "dozen3")
        text = "3rd 12";
    else if (which == "low")
        text = "1-18";
    else if (which == "high")
        text = "19-36";
    else if (which == "even")
        text = "EVEN";
    else
        text = "ODD";
    // Height limits the type in wide cells and width in narrow ones: 34 for 200 by 100, but 18 for
    // 60 by 100.
    cellLabel(c, text, std::min(c.h * 0.34, c.w * 0.3));
}

// Every layer is translucent, so a cell underneath remains visible through the glow.
void paintCellGlow(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    setColor(cr, hex(0xf5c84a), 0.30);
    cairo_fill(cr);
    // A soft inner glow: stronger near the edges.
    const double g = u * 0.28;
    for (int i = 0; i < 4; ++i) {
        cairo_pattern_t* p = nullptr;
        if (i == 0) p = cairo_pattern_create_linear(0, 0, g, 0);
        if (i == 1) p = cairo_pattern_create_linear(c.w, 0, c.w - g, 0);
        if (i == 2) p = cairo_pattern_create_linear(0, 0, 0, g);
        if (i == 3) p = cairo_pattern_create_linear(0, c.h, 0, c.h - g);
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        // Each pass fills the whole box, but its gradient is transparent from depth g onwards, so
        // only a band along one side is tinted. Bands overlap in the corners, which come out
        // brighter.
        setGradient(cr, p, {{0, {1, 0.86, 0.45}, 0.35}, {1, {1, 0.86, 0.45}, 0}});
        cairo_fill(cr);
    }
    const double bw = std::max(1.5, u * 0.06);
    cairo_rectangle(cr, bw / 2, bw / 2, c.w - bw, c.h - bw);
    setColor(cr, hex(0xffe58a), 0.95);
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
    // The white line sits just inside the border: with a border 6 wide it is centred at 7.2 and
    // covers 6.3 to 8.1.
    cairo_rectangle(cr, bw * 1.2, bw * 1.2, c.w - bw * 2.4, c.h - bw * 2.4);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.3));
    cairo_stroke(cr);
}

void paintSpot(Canvas& c) {
    cairo_t* cr = c.cr;
    const double r = c.minSide() * 0.36;
    circlePath(cr, c.w / 2, c.h / 2, r);
    setColor(cr, {1, 1, 1}, 0.08);
    // Keeps the circle for the outline, which straddles its edge: in a box of 100 it covers radii
    // 32.5 to 39.5.
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1}, 0.28);
    cairo_set_line_width(cr, std::max(1.0, c.minSide() * 0.07));
    cairo_stroke(cr);
}

void paintRecordBadge(Canvas& c, int number) {
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2, r = S * 0.45;
    const Rgb col = rouletteColor(number);
    goldRingedDisc(c, cx, cy, r,
                   {.shadowDy = 0.05,
                    .shadowBlur = 0.08,
                    .shadowAlpha = 0.55,
                    .inner = 0.84,
                    .light = lighter(col, 0.25),
                    .dark = darker(col, 0.2)});
    Font f;
    // Two digits are set at 0.9 of the radius so that they stay within the disc.
    f.px = r * (number >= 10 ? 0.9 : 1.0);
    drawText(c, std::to_string(number), cx, cy, f, pal::cream, 1, r * 1.45);
}

}  // namespace chipstack::art::detail
