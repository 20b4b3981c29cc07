// The slot machine's symbols: five themed sets (classic, jewels, lagoon, royal, cosmos), each painted
// sharp or smeared along a turning reel, on the face of its drum.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"
#include "art/slot_theme.h"

namespace chipstack::art::detail {

namespace {

// A glossy highlight: an oval of white fading downwards, over the top of a shape of radius r at (cx, cy).
void shine(cairo_t* cr, double cx, double cy, double r, double alpha = 0.55) {
    // The squashed scale is for building the oval alone. Cairo keeps a finished path in place when
    // the matrix is restored, so the gradient below can be given in the caller's own units.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.25, cy - r * 0.35);
    cairo_scale(cr, 1, 0.6);
    circlePath(cr, 0, 0, r * 0.45);
    cairo_restore(cr);
    // The oval runs from 0.62 r to 0.08 r above cy, just inside this fade. Callers clear their own
    // path first, because the fill would take in whatever was still open.
    setGradient(cr, cairo_pattern_create_linear(0, cy - r * 0.65, 0, cy - r * 0.05),
                {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
}

// Strokes the current path and keeps it for the fill that follows. That fill covers the inner half
// of the stroke, so about half of `width` shows as a rim. The round join stays set afterwards.
void outline(cairo_t* cr, Rgb color, double width) {
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
}

// Soft rays behind the most precious symbol of each set.
void halo(Canvas& c, double cx, double cy, double r, Rgb color) {
    cairo_t* cr = c.cr;
    circlePath(cr, cx, cy, r);
    // Both gradients of the halo reach zero alpha at r, so the glow and the ray tips have no hard
    // edge.
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
                {{0, color, 0.75}, {0.45, color, 0.3}, {1, color, 0}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int k = 0; k < 12; ++k) {
        // The rotation adds up: twelve steps of 30 degrees go once round, each leaving one thin
        // triangle in the shared path.
        cairo_rotate(cr, M_PI / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * 0.08, -r);
        cairo_line_to(cr, -r * 0.08, -r);
        cairo_close_path(cr);
    }
    // Undo the move and the turns before the gradient is made; its centre is given as (cx, cy) and
    // would otherwise be shifted a second time.
    cairo_restore(cr);
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r), {{0, color, 0.5}, {1, color, 0}});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, r, 4, 0.18);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

// --- Classic ---------------------------------------------------------------------------------------------

void bar(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    for (int k = -1; k <= 1; ++k) {
        // Plates are 0.24 s high at a pitch of 0.3 s, which leaves gaps of 0.06 s between the
        // three.
        const double y = cy + k * s * 0.3, w = s * 0.9, h = s * 0.24;
        roundedRect(cr, cx - w / 2, y - h / 2, w, h, h * 0.3);
        setColor(cr, hex(0x1a1a1a));
        cairo_fill_preserve(cr);
        cairo_new_path(cr);
        // The gold is inset by 0.03 s on all sides, so the dark plate beneath stays visible as a
        // frame.
        roundedRect(cr, cx - w / 2 + s * 0.03, y - h / 2 + s * 0.03, w - s * 0.06, h - s * 0.06, h * 0.25);
        fillGold(cr, y - h / 2, y + h / 2, 1.05);
        cairo_new_path(cr);
        Font f;
        f.px = h * 0.72;
        f.letterSpacing = 0.12;
        drawText(c, "BAR", cx, y, f, hex(0x2a1606), 1, w * 0.8);
    }
}

void bell(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // From here the bell is drawn in units of s / 100 around the origin, with y growing downwards.
    // Line widths scale too. The other symbols with this scale call use the same units.
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, 0, -44);
    // Down the right side, along the lip and back up the left. The left curves mirror the right
    // ones, so change both sides together.
    cairo_curve_to(cr, 26, -44, 30, -20, 32, 6);
    cairo_curve_to(cr, 33, 20, 40, 26, 46, 30);
    cairo_line_to(cr, -46, 30);
    cairo_curve_to(cr, -40, 26, -33, 20, -32, 6);
    cairo_curve_to(cr, -30, -20, -26, -44, 0, -44);
    cairo_close_path(cr);
    outline(cr, hex(0x6b4a08), 5);
    fillGold(cr, -44, 30, 1.1);
    cairo_new_path(cr);
    // The lip goes over the body's lower edge, and the clapper, painted after it, overlaps the lip
    // by 3 units. The ranges given to fillGold are the top and bottom of each part.
    roundedRect(cr, -50, 26, 100, 10, 5);
    fillGold(cr, 26, 36, 0.9);
    cairo_new_path(cr);
    circlePath(cr, 0, 42, 9);
    fillGold(cr, 33, 51, 0.8);
    cairo_new_path(cr);
    circlePath(cr, 0, -48, 6);
    fillGold(cr, -54, -42, 0.9);
    cairo_new_path(cr);
    shine(cr, -6, -10, 32, 0.5);
    cairo_restore(cr);
}

void cherries(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    // Two stems in one path, both ending at (12, -44), where the leaf also begins.
    cairo_move_to(cr, -22, 18);
    cairo_curve_to(cr, -18, -10, 0, -34, 12, -44);
    cairo_move_to(cr, 24, 22);
    cairo_curve_to(cr, 24, -6, 18, -30, 12, -44);
    setColor(cr, hex(0x3c6e1c));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Leaf.
    cairo_move_to(cr, 12, -44);
    cairo_curve_to(cr, 26, -58, 44, -50, 48, -38);
    cairo_curve_to(cr, 34, -32, 20, -34, 12, -44);
    fillLinear(cr, -56, -32, hex(0x7bd14a), hex(0x2f7a1a));
    cairo_new_path(cr);
    // Painted after the stems, so the fruit hides their lower ends.
    for (auto [x, y] : {std::pair{-24.0, 26.0}, std::pair{24.0, 30.0}}) {
        circlePath(cr, x, y, 20);
        outline(cr, hex(0x5a0208), 3);
        fillRadial(cr, x - 6, y - 7, 26, hex(0xff4d5e), hex(0xa00614));
        cairo_new_path(cr);
        circlePath(cr, x - 7, y - 8, 5);
        setColor(cr, {1, 1, 1}, 0.75);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void lemon(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    // About 20 degrees anticlockwise on screen, which lifts the right end. The highlight is drawn
    // under the same rotation and tilts with the fruit.
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -46, 0);
    cairo_curve_to(cr, -40, -34, 40, -34, 46, 0);
    cairo_curve_to(cr, 40, 34, -40, 34, -46, 0);
    cairo_close_path(cr);
    outline(cr, hex(0x8a6a00), 3.5);
    fillRadial(cr, -10, -12, 60, hex(0xfff27a), hex(0xe0b000));
    cairo_new_path(cr);
    shine(cr, -4, -2, 34, 0.55);
    cairo_restore(cr);
}

void grapes(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    // Rows of four, three, two and one. Berries are 23 units across but 18 to 20 apart, so they
    // overlap and the order of this list decides which lies on top.
    constexpr std::array<std::pair<double, double>, 10> kBerries = {
        {{-27, -18}, {-9, -20}, {9, -20}, {27, -18}, {-18, 0}, {0, 0}, {18, 0}, {-9, 18}, {9, 18}, {0, 35}}};
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 2, -40, 8, -46, 14, -50);
    setColor(cr, hex(0x5a3a12));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 2, -36);
    cairo_curve_to(cr, -18, -56, -38, -44, -40, -34);
    cairo_curve_to(cr, -22, -30, -8, -30, 2, -36);
    fillLinear(cr, -52, -30, hex(0x7bd14a), hex(0x2f7a1a));
    cairo_new_path(cr);
    for (auto [x, y] : kBerries) {
        circlePath(cr, x, y, 11.5);
        outline(cr, hex(0x26082e), 2.5);
        fillRadial(cr, x - 4, y - 4, 14, hex(0xb866d8), hex(0x4a1266));
        cairo_new_path(cr);
        circlePath(cr, x - 4, y - 4, 3);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Symbol 1 is the one with the halo, as in the other four sets. The default case draws symbol 6,
// and would also draw any number outside 1 to 5. The factors on s even out the shapes' differing
// extents.
void classicSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    switch (symbol) {
        case 1:
            halo(c, cx, cy, s * 0.55, hex(0xffd25a));
            seven(c, cx, cy + s * 0.02, s * 0.92);
            sparkle(c.cr, cx + s * 0.3, cy - s * 0.32, s * 0.08);
            break;
        case 2:
            bar(c, cx, cy, s * 0.9);
            break;
        case 3:
            bell(c.cr, cx, cy, s * 0.88);
            break;
        case 4:
            cherries(c.cr, cx, cy, s * 0.9);
            break;
        case 5:
            lemon(c.cr, cx, cy, s * 0.9);
            break;
        default:
            grapes(c.cr, cx, cy + s * 0.04, s * 0.9);
    }
}

// --- Jewels ----------------------------------------------------------------------------------------------

// A faceted stone seen from above: an outer polygon of n corners, an inner table, and facets joining them.
void facetedStone(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double turn, Rgb light,
                  Rgb dark) {
    // k pulls the corner towards the centre: 1 is the rim, 0.55 the table. i may equal n, because
    // the angle then comes round to corner 0, so the facet loop needs no wrap.
    auto corner = [&](int i, double k, double& x, double& y) {
        const double a = turn + 2 * M_PI * i / n;
        x = cx + rx * k * std::cos(a);
        y = cy + ry * k * std::sin(a);
    };
    double x, y;
    for (int i = 0; i < n; ++i) {
        corner(i, 1, x, y);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    outline(cr, darker(dark, 0.5), std::max(rx, ry) * 0.06);
    fillRadial(cr, cx - rx * 0.3, cy - ry * 0.35, std::max(rx, ry) * 1.3, lighter(light, 0.15), dark);
    cairo_new_path(cr);
    // Facets: alternate light and dark triangles between the rim and the table.
    for (int i = 0; i < n; ++i) {
        double x0, y0, x1, y1, t0x, t0y, t1x, t1y;
        corner(i, 1, x0, y0);
        corner(i + 1, 1, x1, y1);
        corner(i, 0.55, t0x, t0y);
        corner(i + 1, 0.55, t1x, t1y);
        // Each facet is a four-sided strip between a rim edge and the table edge with the same two
        // corner numbers.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, t1x, t1y);
        cairo_line_to(cr, t0x, t0y);
        cairo_close_path(cr);
        // Takes the direction of the facet's middle and turns it into 0 to 1. Above 0.5 the facet
        // is tinted light, otherwise dark, and the alpha grows with the distance from 0.5: 0.1 at
        // the neutral point, 0.35 * 0.5 * 2 + 0.1 = 0.45 at either extreme.
        const double lit = 0.5 + 0.5 * std::sin(turn + 2 * M_PI * (i + 0.5) / n + 2.3);
        setColor(cr, lit > 0.5 ? lighter(light, 0.4) : darker(dark, 0.2),
                 0.35 * std::fabs(lit - 0.5) * 2 + 0.1);
        cairo_fill(cr);
    }
    for (int i = 0; i < n; ++i) {
        corner(i, 0.55, x, y);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The table covers the inner edges of the facets. The stroke after it has no path of its own
    // and relies on fillLinear leaving this one in place.
    fillLinear(cr, cy - ry * 0.55, cy + ry * 0.55, lighter(light, 0.35), light, 0.9);
    setColor(cr, lighter(light, 0.6), 0.6);
    cairo_set_line_width(cr, std::max(rx, ry) * 0.02);
    cairo_stroke(cr);
    shine(cr, cx, cy, std::max(rx, ry) * 0.8, 0.5);
}

// A brilliant-cut diamond seen from the side: crown above the girdle, pavilion to a point.
void brilliant(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    // w is the width at the girdle and tw that of the flat top. The heights give a crown of 0.2 s
    // above a pavilion of 0.52 s.
    const double w = s * 0.86, top = cy - s * 0.3, girdle = cy - s * 0.1, tip = cy + s * 0.42;
    const double tw = w * 0.52;
    cairo_move_to(cr, cx - tw / 2, top);
    cairo_line_to(cr, cx + tw / 2, top);
    cairo_line_to(cr, cx + w / 2, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - w / 2, girdle);
    cairo_close_path(cr);
    outline(cr, hex(0x2a4a6a), s * 0.035);
    fillLinear(cr, top, tip, hex(0xffffff), hex(0x9fd8ff));
    cairo_new_path(cr);
    // Facet lines.
    cairo_move_to(cr, cx - w / 2, girdle);
    cairo_line_to(cr, cx + w / 2, girdle);
    // Each line runs from the top edge to the girdle and on to the tip. It meets the girdle at k *
    // 0.66 of w, so 0.5 lands at 0.33 w and 0.17 at about 0.11 w, the corners used by the shaded
    // facets below.
    for (double k : {-0.5, -0.17, 0.17, 0.5}) {
        cairo_move_to(cr, cx + k * tw, top);
        cairo_line_to(cr, cx + k * w * 0.66, girdle);
        cairo_line_to(cr, cx, tip);
    }
    cairo_move_to(cr, cx - tw / 2, top);
    cairo_line_to(cr, cx - w * 0.33, girdle);
    cairo_move_to(cr, cx + tw / 2, top);
    cairo_line_to(cr, cx + w * 0.33, girdle);
    setColor(cr, hex(0x5a8fc0), 0.7);
    cairo_set_line_width(cr, s * 0.012);
    cairo_stroke(cr);
    // Light and shade in alternate pavilion facets.
    cairo_move_to(cr, cx - w * 0.33, girdle);
    cairo_line_to(cr, cx - w * 0.11, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + w * 0.11, girdle);
    cairo_line_to(cr, cx + w * 0.33, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_close_path(cr);
    // Both shaded facets are in one path, so one fill gives them the same tint.
    setColor(cr, hex(0x4a90d0), 0.3);
    cairo_fill(cr);
    // The middle crown facet, brightened between the two lines for k = 0.17 and -0.17.
    cairo_move_to(cr, cx - tw * 0.17, top);
    cairo_line_to(cr, cx + tw * 0.17, top);
    cairo_line_to(cr, cx + w * 0.11, girdle);
    cairo_line_to(cr, cx - w * 0.11, girdle);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
    sparkle(cr, cx - w * 0.28, top + s * 0.04, s * 0.11);
    sparkle(cr, cx + w * 0.36, girdle + s * 0.12, s * 0.07);
    sparkle(cr, cx + w * 0.12, top - s * 0.06, s * 0.05);
}

void heartStone(cairo_t* cr, double cx, double cy, double s) {
    // Uses the same suit outline, number 3, as symbol 4 of the royal set.
    suitPath(cr, 3, cx, cy, s * 0.82);
    outline(cr, hex(0x4a0008), s * 0.04);
    fillRadial(cr, cx - s * 0.12, cy - s * 0.15, s * 0.6, hex(0xff7a8a), hex(0x9a0018));
    cairo_new_path(cr);
    // Facet lines from the centre.
    for (int k = 0; k < 8; ++k) {
        // Eight spokes, 45 degrees apart, slightly shorter vertically than across.
        const double a = k * M_PI / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.3 * std::cos(a), cy + s * 0.28 * std::sin(a));
    }
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, s * 0.012);
    cairo_stroke(cr);
    shine(cr, cx - s * 0.1, cy - s * 0.05, s * 0.3, 0.55);
}

void jewelSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    switch (symbol) {
        case 1:
            halo(c, cx, cy, s * 0.56, hex(0xbfe6ff));
            brilliant(c, cx, cy, s * 0.92);
            break;
        case 2:
            heartStone(cr, cx, cy, s * 0.92);
            break;
        case 3:  // emerald: an octagonal step cut, taller than wide
            // Half a step of turn, pi / 8, puts edges rather than corners at the top, bottom and
            // sides.
            facetedStone(cr, cx, cy, s * 0.3, s * 0.4, 8, M_PI / 8, hex(0x3fe08a), hex(0x06582a));
            break;
        case 4:  // sapphire: an oval
            // Fourteen corners are enough for the rim to pass as a smooth oval.
            facetedStone(cr, cx, cy, s * 0.4, s * 0.32, 14, 0, hex(0x5aa0ff), hex(0x0a2a80));
            break;
        case 5:  // amethyst: a trillion
            // A turn of -pi / 2 puts the first corner at the top. A triangle reaches twice as far
            // up from its centre as down, so the stone is moved down a little.
            facetedStone(cr, cx, cy + s * 0.05, s * 0.44, s * 0.44, 3, -M_PI / 2, hex(0xc890ff),
                         hex(0x4a1a80));
            break;
        default:  // topaz: a round
            facetedStone(cr, cx, cy, s * 0.36, s * 0.36, 10, 0.3, hex(0xffc060), hex(0x9a5000));
    }
}

// --- Lagoon ----------------------------------------------------------------------------------------------

void scallop(cairo_t* cr, double cx, double cy, double s, Rgb light, Rgb dark) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, 0, 36);
    for (int k = 0; k <= 8; ++k) {
        // Nine rim points from 1.05 pi to 1.95 pi, a fan over the upper half. The middle one, k =
        // 4, is at 1.5 pi and lands at x = 0, y = -46 * 0.95 + 6 = -37.7.
        const double a = M_PI * (1.05 + k * 0.1125);
        const double x = 46 * std::cos(a), y = 46 * std::sin(a) * 0.95 + 6;
        if (k == 0)
            cairo_line_to(cr, x, y);
        else {
            // Half a step back, midway between two rim points. Both control points sit there on a
            // wider radius, so the edge bulges between ribs.
            const double am = a - M_PI * 0.056;
            cairo_curve_to(cr, 52 * std::cos(am), 52 * std::sin(am) * 0.95 + 2, 52 * std::cos(am),
                           52 * std::sin(am) * 0.95 + 2, x, y);
        }
    }
    cairo_close_path(cr);
    outline(cr, darker(dark, 0.4), 3);
    fillRadial(cr, 0, 30, 80, light, dark);
    cairo_new_path(cr);
    // The ribs use the same angles as the rim points, leaving out the two ends, and stop 4 units
    // short so they do not cross the edge.
    for (int k = 1; k < 8; ++k) {
        const double a = M_PI * (1.05 + k * 0.1125);
        cairo_move_to(cr, 0, 34);
        cairo_line_to(cr, 42 * std::cos(a), 42 * std::sin(a) * 0.95 + 6);
    }
    setColor(cr, darker(dark, 0.3), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Hinge.
    cairo_move_to(cr, -12, 32);
    cairo_line_to(cr, 12, 32);
    cairo_line_to(cr, 16, 44);
    cairo_line_to(cr, -16, 44);
    cairo_close_path(cr);
    fillLinear(cr, 32, 44, light, dark);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void pearlShell(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    halo(c, cx, cy, s * 0.56, hex(0xfff2c0));
    // Painted from back to front: halo, shell, the pearl's shadow, then the pearl.
    scallop(cr, cx, cy - s * 0.02, s * 0.95, hex(0xfff0b0), hex(0xb8861a));
    const double r = s * 0.16, py = cy + s * 0.12;
    dropShadow(c, 0, r * 0.15, r * 0.25, 0.5, [&](cairo_t* p) { circlePath(p, cx, py, r); });
    circlePath(cr, cx, py, r);
    // The inner circle is offset up and to the left of the outer one, which puts the bright spot
    // there and gives the pearl its roundness.
    setGradient(cr, cairo_pattern_create_radial(cx - r * 0.35, py - r * 0.4, r * 0.05, cx, py, r * 1.05),
                {{0, {1, 1, 1}}, {0.5, hex(0xf3ecf6)}, {0.85, hex(0xd6c8e0)}, {1, hex(0xb0a0c0)}});
    cairo_fill(cr);
    sparkle(cr, cx - r * 0.4, py - r * 0.45, r * 0.5);
    sparkle(cr, cx + s * 0.3, cy - s * 0.3, s * 0.07);
}

void starfish(cairo_t* cr, double cx, double cy, double s) {
    starPath(cr, cx, cy, s * 0.44, 5, 0.45, -M_PI / 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, hex(0x8a2a00));
    // Half of this stroke lies under the fill, so the rim shows 0.04 s wide.
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke_preserve(cr);
    fillRadial(cr, cx - s * 0.08, cy - s * 0.1, s * 0.5, hex(0xffb060), hex(0xe0501a));
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) {
        // The same start angle as the star's outline, so the dots run along the middle of the
        // arms: three on each, fifteen in one fill.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        for (double d : {0.12, 0.2, 0.28})
            circlePath(cr, cx + s * d * std::cos(a), cy + s * d * std::sin(a), s * 0.022);
    }
    setColor(cr, hex(0xfff0d0), 0.85);
    cairo_fill(cr);
}

void lagoonSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    // crab, fish and prawn are given a size but no centre, so their cases move the origin first.
    // The save and restore keep that move from reaching whatever the caller draws next.
    cairo_save(cr);
    switch (symbol) {
        case 1:
            pearlShell(c, cx, cy, s);
            break;
        case 2:
            cairo_translate(cr, cx, cy + s * 0.05);
            crab(cr, s * 1.05);
            break;
        case 3:
            cairo_translate(cr, cx, cy);
            fish(cr, s * 1.05);
            break;
        case 4:
            cairo_translate(cr, cx, cy);
            prawn(cr, s * 0.95);
            break;
        case 5:
            starfish(cr, cx, cy, s);
            break;
        default:
            scallop(cr, cx, cy, s * 0.8, hex(0xffd0e0), hex(0xd0607a));
    }
    cairo_restore(cr);
}

// --- Royal -----------------------------------------------------------------------------------------------

void crown(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, -42, 28);
    // The side points lean outwards and the middle one is highest; the band painted later covers
    // the flat base.
    cairo_line_to(cr, -48, -22);
    cairo_line_to(cr, -22, 2);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, 22, 2);
    cairo_line_to(cr, 48, -22);
    cairo_line_to(cr, 42, 28);
    cairo_close_path(cr);
    outline(cr, hex(0x5e430f), 5);
    fillGold(cr, -36, 28, 1.15);
    cairo_new_path(cr);
    roundedRect(cr, -44, 22, 88, 16, 5);
    outline(cr, hex(0x5e430f), 3);
    fillGold(cr, 22, 38, 0.95);
    cairo_new_path(cr);
    // The round jewels sit 4 units above the crown's three points.
    for (auto [x, y, col] : {std::tuple{-48.0, -26.0, hex(0xe0102a)}, std::tuple{0.0, -40.0, hex(0x2a6aff)},
                             std::tuple{48.0, -26.0, hex(0x10b050)}}) {
        circlePath(cr, x, y, 7);
        fillRadial(cr, x - 2, y - 2, 9, lighter(col, 0.5), col);
        cairo_new_path(cr);
    }
    for (auto [x, col] :
         {std::pair{-24.0, hex(0x10b050)}, std::pair{0.0, hex(0xe0102a)}, std::pair{24.0, hex(0x2a6aff)}}) {
        // y = 30 is the middle of the band, which runs from 22 to 38.
        diamondPath(cr, x, 30, 6, 6);
        fillRadial(cr, x - 2, 28, 8, lighter(col, 0.5), col);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // Placed after the restore, so it is measured in fractions of s and not in the crown's own
    // units.
    sparkle(cr, cx + s * 0.28, cy - s * 0.2, s * 0.08);
}

void suitSymbol(cairo_t* cr, int suit, double cx, double cy, double s) {
    const Rgb base = suitIsRed(suit) ? hex(0xd01a2a) : hex(0x23232b);
    suitPath(cr, suit, cx, cy, s * 0.74);
    // Two strokes on the same edge: the deep gold reaches 0.025 s outside the shape and the bright
    // gold 0.0125 s, so the dark one is left as a thin outer line. The fill then hides their inner
    // halves, relying on strokeGold to leave the path in place.
    outline(cr, pal::goldDeep, s * 0.05);
    cairo_new_path(cr);
    suitPath(cr, suit, cx, cy, s * 0.74);
    strokeGold(cr, cy - s * 0.37, cy + s * 0.37, s * 0.025);
    fillRadial(cr, cx - s * 0.1, cy - s * 0.14, s * 0.5, lighter(base, 0.35), darker(base, 0.2));
    cairo_new_path(cr);
    shine(cr, cx, cy, s * 0.3, 0.35);
}

// From symbol 3 on, the suit number is 7 minus the symbol: 3 gives suit 4 and 6 gives suit 1.
void royalSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    switch (symbol) {
        case 1:
            halo(c, cx, cy, s * 0.56, hex(0xffe08a));
            crown(c, cx, cy, s * 0.92);
            break;
        case 2:
            drawCoinPile(c, cx, cy + s * 0.36, s * 0.24, 9);
            break;
        case 3:
            suitSymbol(c.cr, 4, cx, cy, s);
            break;
        case 4:
            suitSymbol(c.cr, 3, cx, cy, s);
            break;
        case 5:
            suitSymbol(c.cr, 2, cx, cy, s);
            break;
        default:
            suitSymbol(c.cr, 1, cx, cy, s);
    }
}

// --- Cosmos ----------------------------------------------------------------------------------------------

void sun(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    halo(c, cx, cy, s * 0.56, hex(0xffc040));
    // Twelve points, as many as the halo has rays, but shorter: 0.42 s against 0.56 s.
    starPath(cr, cx, cy, s * 0.42, 12, 0.72, 0);
    outline(cr, hex(0x8a4a00), s * 0.03);
    fillRadial(cr, cx, cy, s * 0.42, hex(0xfff0a0), hex(0xff8a00));
    cairo_new_path(cr);
    circlePath(cr, cx, cy, s * 0.25);
    fillRadial(cr, cx - s * 0.07, cy - s * 0.08, s * 0.3, hex(0xffffe0), hex(0xffb020));
    cairo_new_path(cr);
    shine(cr, cx, cy, s * 0.25, 0.6);
    sparkle(cr, cx + s * 0.32, cy - s * 0.32, s * 0.08);
}

void planet(cairo_t* cr, double cx, double cy, double s) {
    auto ringPath = [&] {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.35);
        // Two circles squashed to 0.28 of their height and tilted become the ring's edges. The
        // matrix is restored before filling, but the path keeps its shape.
        cairo_scale(cr, 1, 0.28);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s * 0.46, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // Run in the opposite direction to the outer circle. Under cairo's default winding rule
        // that leaves the middle open; with both in the same direction the ring would be filled
        // solid.
        cairo_arc_negative(cr, 0, 0, s * 0.36, 2 * M_PI, 0);
        cairo_restore(cr);
    };
    // Back half of the ring, the planet, then the front half.
    cairo_save(cr);
    // Clips to everything above cy, so this pass leaves the far half of the ring for the planet to
    // cover. The later pass clips to below cy and lies over the planet in a lighter colour.
    cairo_rectangle(cr, cx - s, cy - s, 2 * s, s);
    cairo_clip(cr);
    ringPath();
    setColor(cr, hex(0xe0c080));
    cairo_fill(cr);
    cairo_restore(cr);
    circlePath(cr, cx, cy, s * 0.27);
    fillRadial(cr, cx - s * 0.08, cy - s * 0.1, s * 0.34, hex(0xd8a0ff), hex(0x5a1a9a));
    cairo_new_path(cr);
    cairo_save(cr);
    circlePath(cr, cx, cy, s * 0.27);
    // With the clip the bands can be plain rectangles, wider than the planet, and still end at its
    // edge.
    cairo_clip(cr);
    for (double k : {-0.12, 0.02, 0.14}) {
        cairo_rectangle(cr, cx - s * 0.3, cy + k * s, s * 0.6, s * 0.04);
    }
    setColor(cr, {1, 1, 1}, 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, cx - s, cy, 2 * s, s);
    cairo_clip(cr);
    ringPath();
    setColor(cr, hex(0xffe0a0));
    cairo_fill(cr);
    cairo_restore(cr);
}

void moon(cairo_t* cr, double cx, double cy, double s) {
    // A crescent: the disc with an offset disc cut away, in a group so the cut leaves it transparent.
    const double r = s * 0.38, ox = cx + s * 0.2, oy = cy - s * 0.12, orad = s * 0.31, rim = s * 0.03;
    // The group gives the cut its own layer. Without it the clear operator below would also erase
    // the drum already painted behind the moon.
    cairo_push_group(cr);
    circlePath(cr, cx, cy, r + rim);
    setColor(cr, hex(0x3a4256));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx - s * 0.15, cy, s * 0.45, hex(0xffffff), hex(0xa8b4c8));
    cairo_new_path(cr);
    // Positions and radii of the craters as fractions of s; all three go into one fill.
    for (auto [x, y, cr0] :
         {std::tuple{-0.24, 0.05, 0.05}, std::tuple{-0.16, 0.22, 0.035}, std::tuple{-0.05, 0.3, 0.03}})
        circlePath(cr, cx + x * s, cy + y * s, cr0 * s);
    setColor(cr, hex(0x8090a8), 0.6);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circlePath(cr, ox, oy, orad + rim);
    cairo_fill(cr);
    // Back to normal painting inside the group, after the cut has been made.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The dark rim along the inner edge of the crescent.
    cairo_save(cr);
    circlePath(cr, cx, cy, r);
    cairo_clip(cr);
    // The cut has a radius of 0.34 s. This stroke is centred on that edge and covers 0.31 s to
    // 0.37 s, so it lies on both sides of it, and the clip stops it at the moon's own disc.
    circlePath(cr, ox, oy, orad + rim);
    setColor(cr, hex(0x3a4256));
    cairo_set_line_width(cr, rim * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void rocket(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The rocket is drawn pointing straight up; an eighth of a turn clockwise aims it at the upper
    // right.
    cairo_rotate(cr, M_PI / 4);
    cairo_scale(cr, s / 100, s / 100);
    // Flame.
    cairo_move_to(cr, -10, 30);
    cairo_curve_to(cr, -10, 48, 0, 58, 0, 62);
    cairo_curve_to(cr, 0, 58, 10, 48, 10, 30);
    fillLinear(cr, 30, 62, hex(0xffe060), hex(0xff4a00));
    cairo_new_path(cr);
    // Fins.
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors the fin. The inner edges lie where the body is painted
        // later, which hides the joints.
        cairo_move_to(cr, side * 12, 6);
        cairo_line_to(cr, side * 26, 30);
        cairo_line_to(cr, side * 12, 28);
        cairo_close_path(cr);
    }
    setColor(cr, hex(0xd0182a));
    cairo_fill(cr);
    // Body.
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 18, -30, 16, 10, 12, 30);
    cairo_line_to(cr, -12, 30);
    cairo_curve_to(cr, -16, 10, -18, -30, 0, -46);
    cairo_close_path(cr);
    outline(cr, hex(0x3a4050), 3);
    // Runs across the body, with the light at 0.4 of the way, so it looks round. It turns with the
    // rocket because it is made under the same matrix.
    setGradient(cr, cairo_pattern_create_linear(-16, 0, 16, 0),
                {{0, hex(0xb8c0d0)}, {0.4, hex(0xffffff)}, {1, hex(0x8890a0)}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 8, -40, 12, -34, 13, -28);
    cairo_line_to(cr, -13, -28);
    cairo_curve_to(cr, -12, -34, -8, -40, 0, -46);
    setColor(cr, hex(0xd0182a));
    cairo_fill(cr);
    circlePath(cr, 0, -8, 8);
    outline(cr, hex(0x3a4050), 3);
    fillRadial(cr, -3, -11, 10, hex(0xc8f0ff), hex(0x2a7ab0));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void comet(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx + s * 0.2, cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.1, cx - s * 0.3, cy + s * 0.15, cx - s * 0.44,
                   cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.3, cx + s * 0.05, cy + s * 0.1, cx + s * 0.24, cy - s * 0.1);
    cairo_close_path(cr);
    // Laid along the tail from head to tip, ending at zero alpha so the tip fades out. The head is
    // painted afterwards over the tail's blunt end.
    setGradient(cr, cairo_pattern_create_linear(cx + s * 0.2, cy - s * 0.2, cx - s * 0.44, cy + s * 0.42),
                {{0, hex(0xc8f0ff), 0.95}, {1, hex(0x3a8aff), 0}});
    cairo_fill(cr);
    circlePath(cr, cx + s * 0.2, cy - s * 0.18, s * 0.14);
    fillRadial(cr, cx + s * 0.17, cy - s * 0.21, s * 0.16, hex(0xffffff), hex(0x4ab0ff));
    cairo_new_path(cr);
}

void blueStar(cairo_t* cr, double cx, double cy, double s) {
    starPath(cr, cx, cy, s * 0.42, 5, 0.46, -M_PI / 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(cr, hex(0x0a3070), s * 0.04);
    fillRadial(cr, cx - s * 0.08, cy - s * 0.1, s * 0.5, hex(0xa8e0ff), hex(0x1a60d0));
    cairo_new_path(cr);
    shine(cr, cx, cy, s * 0.3, 0.5);
}

void cosmicSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    switch (symbol) {
        case 1:
            sun(c, cx, cy, s);
            break;
        case 2:
            planet(c.cr, cx, cy, s);
            break;
        case 3:
            moon(c.cr, cx, cy, s);
            break;
        case 4:
            rocket(c.cr, cx, cy, s);
            break;
        case 5:
            comet(c.cr, cx, cy, s);
            break;
        default:
            blueStar(c.cr, cx, cy, s * 0.9);
    }
}

}  // namespace

// The single entry to the five sets, shared by the reel sprites, the chooser's cards and the wall
// pattern. (cx, cy) is the centre and s the nominal size. Level 1 and any unlisted level get the
// classic set. Line width, joins and source colour may differ on return.
void symbolAt(Canvas& c, int level, int symbol, double cx, double cy, double s) {
    switch (level) {
        case 2:
            return jewelSymbol(c, symbol, cx, cy, s);
        case 3:
            return lagoonSymbol(c, symbol, cx, cy, s);
        case 4:
            return royalSymbol(c, symbol, cx, cy, s);
        case 5:
            return cosmicSymbol(c, symbol, cx, cy, s);
        default:
            return classicSymbol(c, symbol, cx, cy, s);
    }
}

// Scatters about `density` stars per 100 by 100 units: a 200 by 170 canvas at density 6 gets
// int(20.4) = 20. The same seed and size give the same stars, so a sprite painted again does not
// change.
void starField(Canvas& c, unsigned seed, double density) {
    unsigned v = seed;
    auto next = [&v] {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on platforms with
        // the same unsigned width.
        v = v * 1664525u + 1013904223u;
        // Drops the low 8 bits; with a 32-bit unsigned, 24 are left and the result is at least 0
        // and below 1.
        return (v >> 8) / double(1u << 24);
    };
    const int n = int(c.w * c.h * density / 10000);
    for (int i = 0; i < n; ++i) {
        // Four numbers are drawn per star, in the order x, y, radius, alpha. Adding or moving a
        // draw changes the stars after it. The radius runs from 0.6 to 2.2.
        const double x = next() * c.w, y = next() * c.h, r = 0.6 + next() * 1.6;
        circlePath(c.cr, x, y, r);
        setColor(c.cr, {1, 1, 1}, 0.25 + next() * 0.6);
        cairo_fill(c.cr);
    }
}

namespace {

// The face of the drum behind one symbol: opaque, so a turning reel is copied rather than blended.
void drumCell(Canvas& c, int level, int symbol) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    // Shaded from the cell's own top to its bottom, so the light repeats with each symbol instead
    // of spanning the whole window.
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, darker(t.reelBottom, 0.12)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.12)}});
    cairo_fill(cr);
    // The seed depends on the symbol, so cells differ from one another, while the sharp and
    // blurred pictures of one symbol share their stars and the sky does not jump between them.
    if (level == 5) starField(c, 7u + unsigned(symbol), 6);
    if (level == 2) grain(c, 0.05, 5u + unsigned(symbol), 2);
    cairo_new_path(cr);
}

}  // namespace

void paintSlotSymbol(Canvas& c, int level, int symbol, bool blurred) {
    // Limited by the width or by 1.1 times the height, whichever is less: a 200 by 170 cell gives
    // min(200, 187) * 0.86, about 161.
    const double s = std::min(c.w, c.h * 1.1) * 0.86;
    // Painted before the two cases part, so the drum's face is opaque and unsmeared in both.
    drumCell(c, level, symbol);
    if (!blurred) {
        withShadow(c, 0, s * 0.03, s * 0.03, 0.45, [&] { symbolAt(c, level, symbol, c.w / 2, c.h / 2, s); });
        return;
    }
    // Smeared along the reel's travel: the symbol painted once, then laid down a few times along its path.
    cairo_t* cr = c.cr;
    // Captures the symbol on a transparent layer, so its costly paths are drawn once and then
    // reused as an image seven times.
    cairo_push_group(cr);
    symbolAt(c, level, symbol, c.w / 2, c.h / 2, s);
    // The pattern belongs to this function from here on and is released after the loop.
    cairo_pattern_t* once = cairo_pop_group(cr);
    for (int k = -3; k <= 3; ++k) {
        cairo_save(cr);
        // Offsets run from -0.21 s to 0.21 s. The save and restore around them keep the shifts
        // from adding up.
        cairo_translate(cr, 0, k * s * 0.07);
        cairo_set_source(cr, once);
        // The middle copy has alpha 0.28 and the outermost 0.13. Where all seven overlap they
        // build up to about 0.78, so the drum still shows faintly through the smear.
        cairo_paint_with_alpha(cr, 0.28 - std::abs(k) * 0.05);
        cairo_restore(cr);
    }
    cairo_pattern_destroy(once);
}

}  // namespace chipstack::art::detail
