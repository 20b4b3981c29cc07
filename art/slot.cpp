// The slot machine: five themed symbol sets, the cabinet with its reel window, reel backdrops, line
// badges and paths, the machine's buttons and meters, and the level chooser's cards.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"

namespace chipstack::art::detail {

namespace {

// Paints every sprite of the slot machine and picks the painter for a key. slotPainter parses the
// key, checks its numbers and returns a closure that carries them; the paint functions then take
// their colours from themeOf and their pictures from symbolAt, which passes the level on to one of
// five symbol sets. A Theme holds what sets one level's look apart apart from its symbols. The
// drawing helpers share the context's current path, so the usual order is path, outline, fill,
// then clear, and a path left behind would be caught by the next fill.
struct Theme {
    std::string_view name;  // on the chooser card and the cabinet's plate
    Rgb cabinetTop, cabinetBottom;
    Rgb reelTop, reelBottom;  // the reel's face, lit in the middle
    Rgb bgInner, bgOuter;
    Rgb accent;
};

// Entry 0 is level 1, and the order has to match the switch in symbolAt, which pairs level 2 with
// the jewels and so on. The size of the table is also the highest level slotPainter accepts. Each
// name needs a space, since the chooser card breaks it there into two lines.
constexpr std::array<Theme, 5> kThemes = {{
    {"CLASSIC SEVENS", hex(0x9e1020), hex(0x4a0610), hex(0xfffaf0), hex(0xe8dcc0), hex(0x6a1420),
     hex(0x1c0408), hex(0xffd25a)},
    {"JEWEL VAULT", hex(0x4b1f7a), hex(0x1e0b36), hex(0x3a2a55), hex(0x1a1030), hex(0x3c1a66), hex(0x0c0418),
     hex(0xd9b8ff)},
    {"PEARL LAGOON", hex(0x0d6f8a), hex(0x06303e), hex(0xe6fbff), hex(0xa8dbe6), hex(0x0b5a73), hex(0x02161e),
     hex(0x7ff0ff)},
    {"ROYAL COURT", hex(0x1d3f8f), hex(0x0a1838), hex(0xfff6e0), hex(0xe2d2a8), hex(0x1a3370), hex(0x050b1c),
     hex(0xffe08a)},
    {"COSMIC STARS", hex(0x1b2a4a), hex(0x070b18), hex(0x17203c), hex(0x060914), hex(0x14204a), hex(0x020308),
     hex(0x8fd6ff)},
}};

// Levels outside the table are pulled to its ends, 0 to 1 and 9 to 5, so the index is in range.
// The reference points into a constant table and stays valid for the whole run.
const Theme& themeOf(int level) {
    return kThemes[std::size_t(std::clamp(level, 1, int(kThemes.size())) - 1)];
}

// Indexed by line - 1; the badge, the path and the cell frame of a line all read it, which keeps
// their colours in step.
constexpr std::array<Rgb, 5> kLineColors = {hex(0xff3b3b), hex(0xffc21a), hex(0x39d353), hex(0x3aa0ff),
                                            hex(0xe052ff)};

// A glossy highlight: an oval of white fading downwards, over the top of a shape of radius r at (cx, cy).
void shine(cairo_t* cr, double cx, double cy, double r, double alpha = 0.55) {
    // The circle is squashed to 0.6 of its height, giving an oval from cy - 0.62 r to cy - 0.08 r.
    // The scale is undone before the gradient is set, so the gradient, from cy - 0.65 r to cy -
    // 0.05 r, is in the caller's units and just spans the oval. Any path the caller left would be
    // filled as well.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.25, cy - r * 0.35);
    cairo_scale(cr, 1, 0.6);
    circlePath(cr, 0, 0, r * 0.45);
    cairo_restore(cr);
    setGradient(cr, cairo_pattern_create_linear(0, cy - r * 0.65, 0, cy - r * 0.05),
                {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
}

// Strokes the current path and keeps it, so the caller can fill the same shape next. That fill
// covers the inner half of the stroke: a width of 5 shows as about 2.5. The round join stays set
// afterwards.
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
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
                {{0, color, 0.75}, {0.45, color, 0.3}, {1, color, 0}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int k = 0; k < 12; ++k) {
        // The turns add up, as there is no restore inside the loop: twelve steps of 30 degrees go
        // once round. Each wedge is fixed in place when it is added, so the later turns do not
        // move it.
        cairo_rotate(cr, M_PI / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * 0.08, -r);
        cairo_line_to(cr, -r * 0.08, -r);
        cairo_close_path(cr);
    }
    cairo_restore(cr);
    // Set after the restore, in the caller's coordinates, which is why it is centred on (cx, cy)
    // and not on the origin. It reaches alpha 0 at r, where the wedges end.
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r), {{0, color, 0.5}, {1, color, 0}});
    cairo_fill(cr);
}

// A small white glint of four points. It fills whatever path is current, so it belongs after a
// fill or a cairo_new_path.
void sparkle(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, r, 4, 0.18);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

// --- Classic ---------------------------------------------------------------------------------------------

void bar(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    for (int k = -1; k <= 1; ++k) {
        // For s = 100 the three plates are centred at -30, 0 and 30 and are 24 high, leaving gaps
        // of 6.
        const double y = cy + k * s * 0.3, w = s * 0.9, h = s * 0.24;
        roundedRect(cr, cx - w / 2, y - h / 2, w, h, h * 0.3);
        setColor(cr, hex(0x1a1a1a));
        cairo_fill_preserve(cr);
        cairo_new_path(cr);
        // The gold plate is inset by 0.03 s on all sides, and the dark plate below it shows as the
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

// Drawn on a grid where 100 units equal s, so the numbers read as hundredths of the symbol's size.
// Line widths are scaled too: the outline of 5 is 5% of s at every sprite size.
void bell(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, 0, -44);
    cairo_curve_to(cr, 26, -44, 30, -20, 32, 6);
    cairo_curve_to(cr, 33, 20, 40, 26, 46, 30);
    cairo_line_to(cr, -46, 30);
    cairo_curve_to(cr, -40, 26, -33, 20, -32, 6);
    cairo_curve_to(cr, -30, -20, -26, -44, 0, -44);
    cairo_close_path(cr);
    outline(cr, hex(0x6b4a08), 5);
    fillGold(cr, -44, 30, 1.1);
    cairo_new_path(cr);
    // The lip starts at 26, above the body's lower edge at 30, and so hides the outline along the
    // bottom.
    roundedRect(cr, -50, 26, 100, 10, 5);
    fillGold(cr, 26, 36, 0.9);
    cairo_new_path(cr);
    // The clapper spans 33 to 51, so its top overlaps the lip, which ends at 36. Its gradient uses
    // the same two values.
    circlePath(cr, 0, 42, 9);
    fillGold(cr, 33, 51, 0.8);
    cairo_new_path(cr);
    circlePath(cr, 0, -48, 6);
    fillGold(cr, -54, -42, 0.9);
    cairo_new_path(cr);
    shine(cr, -6, -10, 32, 0.5);
    cairo_restore(cr);
}

// Drawn on the 100-unit grid. Both stems end at (12, -44), where the leaf also starts, and their
// lower ends lie within the two fruits, which are painted later and cover them.
void cherries(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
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
    // Each fruit is finished, with its highlight, before the next, so the right one lies over the
    // left where they meet.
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
    // A negative angle turns counter-clockwise on screen because y points down; 0.35 radians is
    // about 20 degrees.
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
    // Rows of four, three, two and one, listed from the top. The berries are 11.5 in radius but
    // only 18 apart within a row, so they overlap, and the list order decides which lie in front:
    // the lower ones.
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

// Symbol 1 is the set's most precious and gets the halo, painted first so that it stays behind.
// The default case serves 6, the highest number slotPainter lets through. The other sets follow
// the same scheme, so a symbol keeps its rank across levels.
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
    // Gives corner i at the share k of the full radius: 1 is the rim, 0.55 the table. Asking for i
    // = n is fine, since the angle has then gone full circle and gives corner 0 again; the facet
    // loop relies on that for its last facet.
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
        // One facet is the four-sided strip between an edge of the rim and the matching edge of
        // the table.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, t1x, t1y);
        cairo_line_to(cr, t0x, t0y);
        cairo_close_path(cr);
        // Takes the direction of the facet's middle and turns it into a brightness from 0 to 1.
        // Facets above 0.5 are lightened and the rest darkened, with an alpha that grows from 0.1
        // at 0.5 to 0.45 at either extreme, so facets side-on to the light nearly disappear.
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
    // The stroke below outlines the same polygon, so this fill must leave the path in place.
    fillLinear(cr, cy - ry * 0.55, cy + ry * 0.55, lighter(light, 0.35), light, 0.9);
    setColor(cr, lighter(light, 0.6), 0.6);
    cairo_set_line_width(cr, std::max(rx, ry) * 0.02);
    cairo_stroke(cr);
    shine(cr, cx, cy, std::max(rx, ry) * 0.8, 0.5);
}

// A brilliant-cut diamond seen from the side: crown above the girdle, pavilion to a point.
void brilliant(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    // For s = 100 the stone is 86 wide; its top lies 30 above cy, the girdle 10 above and the tip
    // 42 below. The table is about 45 wide.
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
    // Each line runs from the table to the girdle and on to the tip. The factor 0.66 puts the
    // girdle points at 0.33 w and about 0.11 w from the middle, the values the shaded facets below
    // use for their corners. Change them together.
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
    setColor(cr, hex(0x4a90d0), 0.3);
    cairo_fill(cr);
    // The middle facet of the crown is whitened; its lower corners sit on the same 0.11 w points.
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
    suitPath(cr, 3, cx, cy, s * 0.82);
    outline(cr, hex(0x4a0008), s * 0.04);
    fillRadial(cr, cx - s * 0.12, cy - s * 0.15, s * 0.6, hex(0xff7a8a), hex(0x9a0018));
    cairo_new_path(cr);
    // Facet lines from the centre.
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.3 * std::cos(a), cy + s * 0.28 * std::sin(a));
    }
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, s * 0.012);
    cairo_stroke(cr);
    shine(cr, cx - s * 0.1, cy - s * 0.05, s * 0.3, 0.55);
}

// The stones share facetedStone and differ by corner count, radii and turn. The size s is the
// symbol's nominal box, and each case takes the fraction of it that suits its outline.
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
            // A turn of 22.5 degrees puts the eight corners either side of the axes, so flat edges
            // face up, down and sideways.
            facetedStone(cr, cx, cy, s * 0.3, s * 0.4, 8, M_PI / 8, hex(0x3fe08a), hex(0x06582a));
            break;
        case 4:  // sapphire: an oval
            facetedStone(cr, cx, cy, s * 0.4, s * 0.32, 14, 0, hex(0x5aa0ff), hex(0x0a2a80));
            break;
        case 5:  // amethyst: a trillion
            // The turn of -90 degrees points one corner up. Such a triangle reaches 0.44 s above
            // its centre but only 0.22 s below, so it is moved down by 0.05 s to look centred.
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
    // The outline starts at the hinge and fans out over nine rim points, from 189 to 351 degrees;
    // y points down, so these lie in the upper half. Point k = 4 is at 270 degrees, at (0, -37.7).
    cairo_move_to(cr, 0, 36);
    for (int k = 0; k <= 8; ++k) {
        const double a = M_PI * (1.05 + k * 0.1125);
        const double x = 46 * std::cos(a), y = 46 * std::sin(a) * 0.95 + 6;
        if (k == 0)
            cairo_line_to(cr, x, y);
        else {
            // Half a step back, midway between this rim point and the last. Both control points
            // sit there at radius 52, outside the rim's 46, so each stretch bulges outwards and
            // the edge becomes scalloped.
            const double am = a - M_PI * 0.056;
            cairo_curve_to(cr, 52 * std::cos(am), 52 * std::sin(am) * 0.95 + 2, 52 * std::cos(am),
                           52 * std::sin(am) * 0.95 + 2, x, y);
        }
    }
    cairo_close_path(cr);
    outline(cr, darker(dark, 0.4), 3);
    fillRadial(cr, 0, 30, 80, light, dark);
    cairo_new_path(cr);
    // Ribs run from the hinge towards the seven inner rim points, the notches between the bulges.
    // They stop at radius 42 to stay inside the edge.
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
    // Back to front: halo, shell, the pearl's shadow, the pearl, then the glints. The pearl's
    // centre is 0.12 s below the middle so that it sits low in the shell.
    halo(c, cx, cy, s * 0.56, hex(0xfff2c0));
    scallop(cr, cx, cy - s * 0.02, s * 0.95, hex(0xfff0b0), hex(0xb8861a));
    const double r = s * 0.16, py = cy + s * 0.12;
    dropShadow(c, 0, r * 0.15, r * 0.25, 0.5, [&](cairo_t* p) { circlePath(p, cx, py, r); });
    circlePath(cr, cx, py, r);
    // The inner circle is small and shifted up and left, which moves the brightest spot off centre
    // and makes the disc read as a ball.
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
    cairo_set_line_width(cr, s * 0.08);
    // Keeps the path for the fill that follows, which covers the inner half of the stroke and
    // leaves a dark rim about 0.04 s wide.
    cairo_stroke_preserve(cr);
    fillRadial(cr, cx - s * 0.08, cy - s * 0.1, s * 0.5, hex(0xffb060), hex(0xe0501a));
    cairo_new_path(cr);
    // Starts at -90 degrees and goes round in fifths, the same start and count as starPath was
    // given, so the three dots of each step follow one arm.
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        for (double d : {0.12, 0.2, 0.28})
            circlePath(cr, cx + s * d * std::cos(a), cy + s * d * std::sin(a), s * 0.022);
    }
    setColor(cr, hex(0xfff0d0), 0.85);
    cairo_fill(cr);
}

void lagoonSymbol(Canvas& c, int symbol, double cx, double cy, double s) {
    cairo_t* cr = c.cr;
    // The crab, fish and prawn calls take no position and draw about the origin, so those cases
    // move the origin first. The cases break instead of returning, because the restore at the end
    // has to run to undo the move.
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
    // Works in hundredths of s around the centre. The band is painted over the crown's lower edge
    // at 28, and the gems come last, each ball 4 units above the tip of a peak.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, -42, 28);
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
    for (auto [x, y, col] : {std::tuple{-48.0, -26.0, hex(0xe0102a)}, std::tuple{0.0, -40.0, hex(0x2a6aff)},
                             std::tuple{48.0, -26.0, hex(0x10b050)}}) {
        circlePath(cr, x, y, 7);
        fillRadial(cr, x - 2, y - 2, 9, lighter(col, 0.5), col);
        cairo_new_path(cr);
    }
    for (auto [x, col] :
         {std::pair{-24.0, hex(0x10b050)}, std::pair{0.0, hex(0xe0102a)}, std::pair{24.0, hex(0x2a6aff)}}) {
        diamondPath(cr, x, 30, 6, 6);
        fillRadial(cr, x - 2, 28, 8, lighter(col, 0.5), col);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // After the restore, so its position and size are given in s again rather than in grid units.
    sparkle(cr, cx + s * 0.28, cy - s * 0.2, s * 0.08);
}

void suitSymbol(cairo_t* cr, int suit, double cx, double cy, double s) {
    const Rgb base = suitIsRed(suit) ? hex(0xd01a2a) : hex(0x23232b);
    suitPath(cr, suit, cx, cy, s * 0.74);
    // Three layers on one outline: a wide dark stroke, a gold stroke half as wide, and the fill
    // over the inner half of both. What remains outside is a gold edge with a dark border.
    outline(cr, pal::goldDeep, s * 0.05);
    cairo_new_path(cr);
    suitPath(cr, suit, cx, cy, s * 0.74);
    // The gold runs over 0.37 s to each side of cy, half of the suit's nominal size of 0.74 s.
    strokeGold(cr, cy - s * 0.37, cy + s * 0.37, s * 0.025);
    fillRadial(cr, cx - s * 0.1, cy - s * 0.14, s * 0.5, lighter(base, 0.35), darker(base, 0.2));
    cairo_new_path(cr);
    shine(cr, cx, cy, s * 0.3, 0.35);
}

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
            // Symbols 3 to 6 take the suits from 4 down to 1, so the ranking of the symbols
            // follows the suit numbers.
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
    // Halo, twelve-pointed star, disc, shine and glint are stacked in that order; the disc of
    // radius 0.25 s hides the middle of the star.
    halo(c, cx, cy, s * 0.56, hex(0xffc040));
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
    // Adds a flat, tilted ring to the current path. The inner circle runs the opposite way from
    // the outer, so under cairo's default winding rule the middle stays open. The tilt and squash
    // are undone before returning, while the path keeps its shape, so callers can fill it
    // directly.
    auto ringPath = [&] {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.28);
        // Without a new sub-path cairo would join the arc's start to the previous point with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s * 0.46, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, s * 0.36, 2 * M_PI, 0);
        cairo_restore(cr);
    };
    // Back half of the ring, the planet, then the front half.
    cairo_save(cr);
    // Clips to the half above cy, so only the far part of the ring is painted before the planet.
    // The second pass below clips to the other half and paints it after, in a lighter tone, which
    // makes the ring pass around the ball.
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
    // The cloud bands are plain rectangles wider than the planet; this clip gives them round ends.
    circlePath(cr, cx, cy, s * 0.27);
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
    // The group is a separate transparent layer. Clearing straight on the sprite would cut through
    // the reel's face as well, while here only the moon loses its disc.
    cairo_push_group(cr);
    circlePath(cr, cx, cy, r + rim);
    setColor(cr, hex(0x3a4256));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx - s * 0.15, cy, s * 0.45, hex(0xffffff), hex(0xa8b4c8));
    cairo_new_path(cr);
    for (auto [x, y, cr0] :
         {std::tuple{-0.24, 0.05, 0.05}, std::tuple{-0.16, 0.22, 0.035}, std::tuple{-0.05, 0.3, 0.03}})
        circlePath(cr, cx + x * s, cy + y * s, cr0 * s);
    setColor(cr, hex(0x8090a8), 0.6);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The cut is wider than orad by the rim, making room for the dark edge that is stroked along
    // it below.
    circlePath(cr, ox, oy, orad + rim);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The dark rim along the inner edge of the crescent.
    cairo_save(cr);
    // Limits the stroke to the moon's disc; without it the whole circle of the cut would show. The
    // stroke is centred on the cut's edge and is two rims wide, so it covers radii from 0.31 s to
    // 0.37 s.
    circlePath(cr, cx, cy, r);
    cairo_clip(cr);
    circlePath(cr, ox, oy, orad + rim);
    setColor(cr, hex(0x3a4256));
    cairo_set_line_width(cr, rim * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void rocket(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The rocket is drawn upright with its nose at (0, -46), and this turn of 45 degrees aims it
    // at the upper right. Flame and fins come before the body, which covers the places where they
    // join it.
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
    // Shaded across the body from x = -16 to 16, with the brightest stop left of the middle, so
    // that the hull looks round.
    setGradient(cr, cairo_pattern_create_linear(-16, 0, 16, 0),
                {{0, hex(0xb8c0d0)}, {0.4, hex(0xffffff)}, {1, hex(0x8890a0)}});
    cairo_fill(cr);
    // The red nose repeats the body's tip and ends in a straight line at -28.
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
    // The tail is closed by two curves that meet in a point at the lower left. Its gradient runs
    // from nearly opaque at the head to alpha 0 at that point, and the head is painted afterwards
    // to cover the blunt start.
    cairo_move_to(cr, cx + s * 0.2, cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.1, cx - s * 0.3, cy + s * 0.15, cx - s * 0.44,
                   cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.3, cx + s * 0.05, cy + s * 0.1, cx + s * 0.24, cy - s * 0.1);
    cairo_close_path(cr);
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
    // The outline keeps the star's path for the fill, which leaves only the outer half of the blue
    // edge visible.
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

// Draws one symbol centred on (cx, cy) at nominal size s, with no background. The reels, the wall
// pattern and the chooser cards all come through here, so a change to a symbol shows in all three.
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

// The cosmic reels carry faint stars behind their symbols.
void starField(Canvas& c, unsigned seed, double density) {
    // A small generator of repeatable numbers: the same seed gives the same stars at every
    // painting. The unsigned arithmetic wraps by definition, and dropping the low 8 bits leaves
    // 24, which divided by 2^24 give a value from 0 up to but not including 1.
    unsigned v = seed;
    auto next = [&v] {
        v = v * 1664525u + 1013904223u;
        return (v >> 8) / double(1u << 24);
    };
    // The density counts stars per 10,000 square units, so a 400 by 300 canvas at density 6 gets
    // 72.
    const int n = int(c.w * c.h * density / 10000);
    for (int i = 0; i < n; ++i) {
        // The values are drawn in the order x, y, radius and then alpha below. Changing that
        // order, or adding a draw, moves all the stars that follow.
        const double x = next() * c.w, y = next() * c.h, r = 0.6 + next() * 1.6;
        circlePath(c.cr, x, y, r);
        setColor(c.cr, {1, 1, 1}, 0.25 + next() * 0.6);
        cairo_fill(c.cr);
    }
}

}  // namespace

namespace {

// The face of the drum behind one symbol: opaque, so a turning reel is copied rather than blended.
void drumCell(Canvas& c, int level, int symbol) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    // Both ends have the same colour, so cells stacked on a turning reel join without a visible
    // step.
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, darker(t.reelBottom, 0.12)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.12)}});
    cairo_fill(cr);
    // The symbol number goes into the seed, which gives each symbol's cell its own stars.
    if (level == 5) starField(c, 7u + unsigned(symbol), 6);
    if (level == 2) grain(c, 0.05, 5u + unsigned(symbol), 2);
    cairo_new_path(cr);
}

}  // namespace

void paintSlotSymbol(Canvas& c, int level, int symbol, bool blurred) {
    // Height counts for 10% more than width before the smaller is taken. A cell of 200 by 160
    // gives min(200, 176) * 0.86, about 151.
    const double s = std::min(c.w, c.h * 1.1) * 0.86;
    drumCell(c, level, symbol);
    if (!blurred) {
        // The sharp form paints the symbol once with a shadow and is done; the smeared form below
        // goes without the shadow.
        withShadow(c, 0, s * 0.03, s * 0.03, 0.45, [&] { symbolAt(c, level, symbol, c.w / 2, c.h / 2, s); });
        return;
    }
    // Smeared along the reel's travel: the symbol painted once, then laid down a few times along its path.
    cairo_t* cr = c.cr;
    cairo_push_group(cr);
    symbolAt(c, level, symbol, c.w / 2, c.h / 2, s);
    cairo_pattern_t* once = cairo_pop_group(cr);
    // Seven copies spread from -0.21 s to 0.21 s, with alpha 0.28 in the middle falling to 0.13 at
    // the ends. Where all of them overlap they cover about 78%, so the drum shines through even at
    // the densest part.
    for (int k = -3; k <= 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, k * s * 0.07);
        // Set after the translation, since cairo ties a source to the transformation in force at
        // this moment. Set earlier, all copies would land in the same place.
        cairo_set_source(cr, once);
        cairo_paint_with_alpha(cr, 0.28 - std::abs(k) * 0.05);
        cairo_restore(cr);
    }
    // cairo_pop_group hands over a reference that has to be released here; the context holds its
    // own for as long as the pattern is its source.
    cairo_pattern_destroy(once);
}

namespace {
// Declared ahead because paintSlotReel uses it before its definition. Both unnamed namespaces in
// this translation unit are the same one.
void paintSlotDrum(Canvas& c, const Theme& t, int level);
}

void paintSlotReel(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    // The sprite spans the drum and half the dark gap to each neighbour.
    const double gap = c.w * (slotgeo::kReelGap / 2) / (slotgeo::kReelWidth + slotgeo::kReelGap);
    // The dark fill covers the whole sprite, and the drum then leaves a strip of it free at each
    // side. Two reels placed side by side thus form one full gap between their drums.
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    setColor(cr, hex(0x0a0604));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, gap, 0);
    // A copy with a smaller width but the same context. The drum's painter measures itself by c.w
    // and so needs no knowledge of the gap.
    Canvas drum = c;
    drum.w = c.w - 2 * gap;
    paintSlotDrum(drum, t, level);
    cairo_restore(cr);
}

namespace {
void paintSlotDrum(Canvas& c, const Theme& t, int level) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    // One gradient over the full column, darker at its ends than a single cell's, so the column as
    // a whole looks curved.
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, darker(t.reelBottom, 0.35)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.35)}});
    cairo_fill(cr);
    if (level == 5) starField(c, 7, 6);
    if (level == 2) {
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        grain(c, 0.05, 5, 2);
    }
    // Faint separators between the rows.
    for (int k = 1; k < slotgeo::kRows; ++k) {
        const double y = c.h * k / slotgeo::kRows;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, c.w, y);
    }
    setColor(cr, {0, 0, 0}, 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

// Over the top or bottom of the turning reels: the curve of the drums darkening towards the window's edge.
void paintSlotGlass(Canvas& c, bool top) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    // Puts the dark end at the top or at the bottom. For the bottom glass the stops are given in
    // falling order, 1, 0.5 and 0; cairo sorts them by offset, so one list serves both.
    const double edge = top ? 0 : 1;
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{edge, {0, 0, 0}, 0.6}, {0.5, {0, 0, 0}, 0.14}, {1 - edge, {0, 0, 0}, 0}});
    cairo_fill(cr);
}

void paintSlotCabinet(Canvas& c, int level) {
    using namespace slotgeo;
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    cairo_save(cr);
    // From here on all numbers are layout units of slotgeo, whatever the sprite's size. The copy u
    // carries the matching width and height for the helpers that measure by the canvas.
    cairo_scale(cr, c.w / kCabinetWidth, c.h / kCabinetHeight);
    Canvas u = c;
    u.w = kCabinetWidth;
    u.h = kCabinetHeight;
    const double W = kCabinetWidth, H = kCabinetHeight;
    cabinet(u, 14, 14, W - 28, H - 40, 56, t.cabinetTop, t.cabinetBottom, 10);
    // Lit trim bands and the machine's name plate.
    roundedRect(cr, 40, 36, W - 80, 120, 40);
    setGradient(cr, cairo_pattern_create_linear(0, 36, 0, 156),
                {{0, darker(t.cabinetBottom, 0.4)}, {1, darker(t.cabinetBottom, 0.1)}});
    cairo_fill_preserve(cr);
    strokeGold(cr, 36, 156, 5);
    cairo_new_path(cr);
    // Marquee bulbs along the plate.
    for (int i = 0; i < 26; ++i) {
        // Twenty-six bulbs have 25 spaces between them, so dividing by 25 puts the first at 80 and
        // the last at W - 80.
        const double x = 80 + i * (W - 160) / 25.0;
        for (double y : {50.0, 142.0}) {
            circlePath(cr, x, y, 5);
            fillRadial(cr, x - 1, y - 1, 6, hex(0xffffff), t.accent);
            cairo_new_path(cr);
        }
    }
    Font title;
    title.px = 70;
    title.serif = true;
    title.letterSpacing = 0.08;
    goldText(u, std::string(t.name), W / 2, 96, title, W - 240, 1.1);

    // The window: a gold bezel, then cut through so the reels behind show.
    const double x0 = kWindowLeft, y0 = kWindowTop;
    roundedRect(cr, x0 - 26, y0 - 22, kWindowWidth + 52, kWindowHeight + 44, 26);
    fillGold(cr, y0 - 22, y0 + kWindowHeight + 22, 1.0);
    cairo_new_path(cr);
    roundedRect(cr, x0 - 10, y0 - 8, kWindowWidth + 20, kWindowHeight + 16, 14);
    setColor(cr, hex(0x120a06));
    cairo_fill(cr);
    // Erases the window down to full transparency, which needs a surface with an alpha channel. It
    // has to follow the bezel and the dark inset, as either would otherwise close the hole again.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x0, y0, kWindowWidth, kWindowHeight);
    cairo_fill(cr);
    // Without this the rails and the deck below would erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Badge rails either side of the window.
    for (double x : {x0 - 96.0, x0 + kWindowWidth + 30}) {
        roundedRect(cr, x, y0 - 4, 66, kWindowHeight + 8, 20);
        setColor(cr, darker(t.cabinetBottom, 0.45), 0.9);
        cairo_fill_preserve(cr);
        strokeGold(cr, y0, y0 + kWindowHeight, 3, 0.85);
        cairo_new_path(cr);
    }
    // The meter deck below the window.
    const double deckTop = y0 + kWindowHeight + 40;
    roundedRect(cr, 50, deckTop, W - 100, H - deckTop - 60, 36);
    setGradient(cr, cairo_pattern_create_linear(0, deckTop, 0, H - 60),
                {{0, darker(t.cabinetBottom, 0.5)}, {1, darker(t.cabinetBottom, 0.2)}});
    cairo_fill_preserve(cr);
    strokeGold(cr, deckTop, H - 60, 4, 0.9);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintSlotBackground(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    smoothLayer(c, 4, [&] {
        cairo_rectangle(c.cr, 0, 0, c.w, c.h);
        fillRadial(c.cr, c.w * 0.42, c.h * 0.45, std::max(c.w, c.h) * 0.75, t.bgInner, t.bgOuter);
        cairo_new_path(c.cr);
    });
    // Only the cosmic and jewel walls get specks, the jewel one a third as dense.
    if (level == 5 || level == 2) starField(c, 11, level == 5 ? 1.2 : 0.4);
    // Faint symbol pattern on the wall.
    cairo_t* cr = c.cr;
    const double step = c.h / 5;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 11; ++col) {
            // Skips every other cell, which sets the symbols out like the squares of one colour on
            // a chessboard.
            if ((row + col) % 2) continue;
            // The symbol is finished in a group and then faded as a whole. Fading its shapes one
            // by one would let the hidden layers show through each other.
            cairo_push_group(cr);
            // Walks through the six symbols: row 1, column 3 gives 1 + 6 % 6 = 1. Rows 0 and 5 are
            // centred on the edges, so their symbols are cut in half and the pattern appears to
            // run on.
            symbolAt(c, level, 1 + (row * 3 + col) % 6, col * step * 1.1, row * step, step * 0.45);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.06);
        }
    vignette(c, 0.45, 1.0, 0.55);
}

// A numbered badge of a line, dim or lit; `right` mirrors its pointer.
void paintSlotLineBadge(Canvas& c, int line, bool lit, bool right) {
    cairo_t* cr = c.cr;
    const Rgb col = kLineColors[std::size_t(std::clamp(line, 1, 5) - 1)];
    const double cx = c.w / 2, cy = c.h / 2, r = c.minSide() * 0.4;
    if (lit) {
        // With r at 0.4 of the shorter side, the glow's 1.25 r comes to exactly half of it, so it
        // fades out right at the sprite's edge.
        circlePath(cr, cx, cy, r * 1.25);
        setGradient(cr, cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.25),
                    {{0, col, 0.8}, {1, col, 0}});
        cairo_fill(cr);
    }
    // A pointer towards the reels.
    const double dir = right ? -1 : 1;
    // The pointer's base corners lie about 0.86 r from the centre, inside the disc that is painted
    // next, so only its tip, out to 1.22 r, shows.
    cairo_move_to(cr, cx + dir * r * 0.6, cy - r * 0.62);
    cairo_line_to(cr, cx + dir * r * 1.22, cy);
    cairo_line_to(cr, cx + dir * r * 0.6, cy + r * 0.62);
    cairo_close_path(cr);
    setColor(cr, lit ? col : darker(col, 0.55));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillGold(cr, cy - r, cy + r, lit ? 1.15 : 0.7);
    cairo_new_path(cr);
    // The face takes 0.8 of the radius and leaves the rest of the gold disc as a ring.
    circlePath(cr, cx, cy, r * 0.8);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.25, r, lit ? lighter(col, 0.35) : darker(col, 0.45),
               lit ? darker(col, 0.15) : darker(col, 0.7));
    cairo_new_path(cr);
    Font f;
    f.px = r * 1.05;
    drawText(c, std::to_string(line), cx, cy + r * 0.03, f, lit ? Rgb{1, 1, 1} : hex(0xb0a890));
}

// The path of a line across the window, through the rows given on reels 1..5 (1 top .. 3 bottom).
void paintSlotLinePath(Canvas& c, int line, const std::array<int, 5>& rows) {
    using namespace slotgeo;
    cairo_t* cr = c.cr;
    const Rgb col = kLineColors[std::size_t(std::clamp(line, 1, 5) - 1)];
    // Convert window units to sprite units separately for each direction, so a sprite of any size
    // keeps the line on the cell centres.
    const double kx = c.w / kWindowWidth, ky = c.h / kWindowHeight;
    // Builds the line anew for each stroke, since cairo_stroke uses the path up. Rows count from 1
    // but rowCentre from 0, hence the - 1. The first and last stretches are level and run to the
    // sprite's edges; rows 1, 2, 3, 2, 1 make a V.
    auto path = [&](cairo_t* p) {
        cairo_move_to(p, 0, rowCentre(rows[0] - 1) * ky);
        // rows holds five entries, so kReels must not go beyond 5.
        for (int r = 0; r < kReels; ++r)
            cairo_line_to(p, reelCentre(r) * kx, rowCentre(rows[std::size_t(r)] - 1) * ky);
        cairo_line_to(p, c.w, rowCentre(rows[4] - 1) * ky);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    glowOf(c, 0, 0, 10 * kx, 0.9, col, [&] {
        path(cr);
        setColor(cr, col);
        cairo_set_line_width(cr, 16 * kx);
        cairo_stroke(cr);
    });
    // Over the glow the line is stroked twice more, 12 wide and dark, then 5 wide and light. The
    // narrow stroke leaves an edge of 3.5 units on both sides.
    path(cr);
    setColor(cr, darker(col, 0.3), 0.9);
    cairo_set_line_width(cr, 12 * kx);
    cairo_stroke(cr);
    path(cr);
    setColor(cr, lighter(col, 0.55));
    cairo_set_line_width(cr, 5 * kx);
    cairo_stroke(cr);
}

// The frame around one winning cell, in the line's colour.
void paintSlotCellFrame(Canvas& c, int line) {
    cairo_t* cr = c.cr;
    const Rgb col = kLineColors[std::size_t(std::clamp(line, 1, 5) - 1)];
    // The inset equals the line width, which keeps half a width free outside the stroke for the
    // glow. On a cell whose shorter side is 200, w is 9 and the frame covers 4.5 to 13.5 from the
    // edge.
    const double w = c.minSide() * 0.045, m = w;
    glowOf(c, 0, 0, w, 0.8, col, [&] {
        roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, c.minSide() * 0.1);
        setColor(cr, col);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    });
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, c.minSide() * 0.1);
    setColor(cr, lighter(col, 0.3));
    cairo_set_line_width(cr, w * 0.7);
    cairo_stroke(cr);
}

// The machine's buttons name their action in the picture: SPIN, BET +1, BET MAX, AUTO lit and dim.
void paintSlotButton(Canvas& c, std::string_view which) {
    // These starting values are the BET +1 button, and a name that matches none of the branches
    // keeps them.
    Rgb base = hex(0x2360b0);
    std::string text = "BET +1";
    Rgb ink = hex(0xffffff);
    if (which == "spin") {
        base = hex(0xc8102e);
        text = "SPIN";
    } else if (which == "betmax") {
        base = hex(0xe2b84a);
        text = "BET MAX";
        ink = hex(0x3a2206);
    } else if (which == "auto_spin") {
        base = hex(0x1f9a3e);
        text = "AUTO ON";
    } else if (which == "auto_spin_dim") {
        base = hex(0x4a4e56);
        text = "AUTO";
        ink = hex(0xc8ccd4);
    }
    paintButton(c, base);
    Font f;
    f.px = c.h * (which == "spin" ? 0.42 : 0.36);
    f.letterSpacing = 0.06;
    const double cy = c.h * 0.44;
    // A dark copy with a soft glow goes under the label to set it off from the button. It uses the
    // same font, place and width limit as the label below; if they differ, the two drift apart.
    glowOf(c, 0, c.h * 0.02, c.h * 0.03, 0.7, {0, 0, 0}, [&] {
        drawText(c, text, c.w / 2, cy, f, {0, 0, 0}, 1, c.w * 0.8);
    });
    drawText(c, text, c.w / 2, cy, f, ink, 1, c.w * 0.8);
}

// A meter window: dark glass with a thin gold frame and its caption painted at the top.
void paintSlotMeter(Canvas& c, std::string_view caption) {
    cairo_t* cr = c.cr;
    const double m = 4;
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, c.h * 0.18);
    fillLinear(cr, m, c.h - m, hex(0x050302), hex(0x1c120a));
    // Follows the fill without a new path, so the frame runs along the very edge of the glass.
    strokeGold(cr, m, c.h - m, 3, 0.85);
    cairo_new_path(cr);
    Font f;
    f.px = c.h * 0.22;
    f.letterSpacing = 0.15;
    drawText(c, caption, c.w / 2, c.h * 0.2, f, pal::goldLight, 0.9, c.w * 0.9);
}

// A card of the level chooser: the theme's colours, its three best symbols, its name and its stake.
void paintSlotLevelCard(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    const double m = c.w * 0.04;
    Canvas u = c;
    // Leaves m free at the top and sides and 2.2 m at the bottom. On a card 300 wide m is 12, so
    // the cabinet is 276 wide with 26.4 below it.
    cabinet(u, m, m, c.w - 2 * m, c.h - 2 * m * 1.6, c.w * 0.09, t.cabinetTop, t.cabinetBottom, c.w * 0.02);
    // A small reel window with the level's symbols.
    const double wx = c.w * 0.12, wy = c.h * 0.2, ww = c.w * 0.76, wh = c.h * 0.3;
    roundedRect(cr, wx - 6, wy - 6, ww + 12, wh + 12, 12);
    fillGold(cr, wy - 6, wy + wh + 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    setGradient(cr, cairo_pattern_create_linear(0, wy, 0, wy + wh),
                {{0, darker(t.reelBottom, 0.35)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.35)}});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        const double cx = wx + ww * (k + 0.5) / 3;
        // The best symbol takes the middle at the larger size, with the second to its left and the
        // third to its right.
        const int symbol = k == 1 ? 1 : (k == 0 ? 2 : 3);
        symbolAt(c, level, symbol, cx, wy + wh / 2, std::min(ww / 3, wh) * (k == 1 ? 0.95 : 0.78));
    }
    Font lv;
    lv.px = c.h * 0.085;
    lv.letterSpacing = 0.1;
    goldText(c, "LEVEL " + std::to_string(level), c.w / 2, c.h * 0.11, lv, c.w * 0.8);
    Font name;
    name.px = c.h * 0.06;
    name.serif = true;
    // Splits the name at its first space, so CLASSIC SEVENS gives two lines. A name without one
    // would be printed twice, because npos + 1 wraps to 0 and the second substr returns the whole
    // name again.
    const auto sp = t.name.find(' ');
    drawText(c, t.name.substr(0, sp), c.w / 2, c.h * 0.6, name, pal::cream, 1, c.w * 0.84);
    drawText(c, t.name.substr(sp + 1), c.w / 2, c.h * 0.67, name, pal::cream, 1, c.w * 0.84);
    Font stake;
    stake.px = c.h * 0.045;
    stake.bold = false;
    // The stake shown is 50 times the level, from 50 on level 1 to 250 on level 5.
    drawText(c, "Spin from " + std::to_string(50 * level), c.w / 2, c.h * 0.76, stake, t.accent, 1,
             c.w * 0.84);
    // A PLAY plate at the foot of the card.
    const double px = c.w * 0.2, py = c.h * 0.81, pw = c.w * 0.6, ph = c.h * 0.09;
    pillPath(cr, px, py, pw, ph);
    fillGold(cr, py, py + ph, 1.05);
    cairo_new_path(cr);
    Font play;
    play.px = ph * 0.6;
    play.letterSpacing = 0.12;
    drawText(c, "PLAY", c.w / 2, py + ph / 2, play, hex(0x3a2206), 1, pw * 0.8);
}

void paintSlotChooserBackground(Canvas& c) {
    smoothLayer(c, 4, [&] {
        cairo_rectangle(c.cr, 0, 0, c.w, c.h);
        fillRadial(c.cr, c.w / 2, c.h * 0.4, std::max(c.w, c.h) * 0.75, hex(0x5a1020), hex(0x12030a));
        cairo_new_path(c.cr);
    });
    cairo_t* cr = c.cr;
    // Spotlight beams from the top.
    for (int k = 0; k < 5; ++k) {
        // Beam centres are 0.2 of the width apart and the beams widen from 0.04 to 0.18, so
        // neighbours stay apart down to the floor. All five share one path and one fading fill.
        const double x = c.w * (0.1 + k * 0.2);
        cairo_move_to(cr, x - c.w * 0.02, 0);
        cairo_line_to(cr, x + c.w * 0.02, 0);
        cairo_line_to(cr, x + c.w * 0.09, c.h);
        cairo_line_to(cr, x - c.w * 0.09, c.h);
        cairo_close_path(cr);
    }
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, {1, 0.9, 0.7}, 0.1}, {1, {1, 0.9, 0.7}, 0}});
    cairo_fill(cr);
    vignette(c, 0.4, 1.0, 0.6);
}

namespace {

// A single decimal digit run within [lo, hi], or 0.
int numberIn(std::string_view s, int lo, int hi) {
    // Zero means failure, so callers have to pass a lo of at least 1. The whole text must be the
    // number: an empty string, "3x", a value too large for int and one outside the range all give
    // 0. Leading zeros are refused as well, so "07" does not become a second spelling of "7".
    int v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || end != s.data() + s.size() || (s.size() > 1 && s[0] == '0')) return 0;
    return v >= lo && v <= hi ? v : 0;
}

// Cuts the prefix off only when it matches. On false the view is untouched, and the caller can go
// on to try the next prefix.
bool take(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

}  // namespace

// Tries the fixed names first and then the prefixed families. Once a prefix has been taken off,
// every way out of that block returns, since the shortened rest is no longer fit for the later
// tests. The closures copy the parsed numbers and keep nothing of rest, so the key's text may be
// gone by the time they run.
std::optional<Painter> slotPainter(std::string_view rest) {
    using P = Painter;
    if (rest == "glass_top" || rest == "glass_bottom")
        return P([top = rest == "glass_top"](Canvas& c) { paintSlotGlass(c, top); });
    if (rest == "chooser_bg") return P(paintSlotChooserBackground);
    // The closure keeps b as a view, which works because b points to a string literal that lasts
    // for the whole program.
    for (std::string_view b : {"spin", "bet", "betmax", "auto_spin", "auto_spin_dim"})
        if (rest == "slot_btn_" + std::string(b)) return P([b](Canvas& c) { paintSlotButton(c, b); });
    for (std::string_view m : {"credit", "lines", "bet", "total bet", "win"}) {
        // The key has underscores where the name has spaces: "total bet" answers to
        // meter_total_bet. The closure captures the name itself, so the caption reads TOTAL BET.
        std::string key = "meter_" + std::string(m);
        std::replace(key.begin(), key.end(), ' ', '_');
        if (rest == key)
            return P([m](Canvas& c) {
                std::string caption(m);
                std::transform(caption.begin(), caption.end(), caption.begin(), ::toupper);
                paintSlotMeter(c, caption);
            });
    }
    if (take(rest, "slot_lv")) {
        // The suffix goes first, leaving just level and symbol. For slot_lv3_5_blur the rest
        // becomes "3_5", which gives level 3 and symbol 5, smeared.
        const bool blurred = rest.ends_with("_blur");
        if (blurred) rest.remove_suffix(5);
        const auto sep = rest.find('_');
        if (sep == std::string_view::npos) return std::nullopt;
        const int level = numberIn(rest.substr(0, sep), 1, int(kThemes.size()));
        const int symbol = numberIn(rest.substr(sep + 1), 1, 6);
        if (!level || !symbol) return std::nullopt;
        return P([=](Canvas& c) { paintSlotSymbol(c, level, symbol, blurred); });
    }
    if (take(rest, "cell_frame_")) {
        if (const int line = numberIn(rest, 1, 5))
            return P([line](Canvas& c) { paintSlotCellFrame(c, line); });
        return std::nullopt;
    }
    // Has to be tested before the plain "line_" below, which is a prefix of this one and would
    // swallow these keys.
    if (take(rest, "line_path_")) {
        // line_path_N_ABCDE: line N through rows A..E (1 top .. 3 bottom) on reels 1..5.
        if (rest.size() != 7 || rest[1] != '_') return std::nullopt;
        const int line = numberIn(rest.substr(0, 1), 1, 5);
        std::array<int, 5> rows{};
        for (std::size_t r = 0; r < 5; ++r)
            if (!(rows[r] = numberIn(rest.substr(2 + r, 1), 1, 3))) return std::nullopt;
        if (!line) return std::nullopt;
        return P([=](Canvas& c) { paintSlotLinePath(c, line, rows); });
    }
    if (take(rest, "line_")) {
        const bool lit = rest.ends_with("_lit");
        if (lit) rest.remove_suffix(4);
        const bool right = rest.ends_with("_right");
        if (right) rest.remove_suffix(6);
        if (const int line = numberIn(rest, 1, 5))
            return P([=](Canvas& c) { paintSlotLineBadge(c, line, lit, right); });
        return std::nullopt;
    }
    for (auto [prefix, painter] :
         {std::pair{"reel_", &paintSlotReel}, std::pair{"cabinet_", &paintSlotCabinet},
          std::pair{"bg_", &paintSlotBackground}, std::pair{"level_", &paintSlotLevelCard}}) {
        // A fresh copy for each prefix keeps rest whole for the next round. The four painters can
        // share the loop because they have the same signature, a canvas and a level.
        std::string_view r = rest;
        if (!take(r, prefix)) continue;
        if (const int level = numberIn(r, 1, int(kThemes.size())))
            return P([level, painter](Canvas& c) { painter(c, level); });
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace chipstack::art::detail
