// Shared furniture: felt, panels, buttons, icons, the coin and the result ribbons.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {

// Fills the canvas black and lays magenta squares over it in a checkerboard, so the pattern covers
// the whole area whatever its size or shape.
void paintPlaceholder(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // A cell is an eighth of the longer side, but at least 2 units. On a 100 by 40 canvas that is
    // 12.5, giving 8 columns and 4 rows; the last row starts at 37.5 and simply runs off the
    // bottom edge.
    const double cell = std::max(2.0, std::max(c.w, c.h) / 8);
    for (int y = 0; y * cell < c.h; ++y)
        for (int x = 0; x * cell < c.w; ++x)
            if ((x + y) % 2 == 0) cairo_rectangle(cr, x * cell, y * cell, cell, cell);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_fill(cr);
}

// The smooth lighting goes down first and the grain is added outside the coarse layer, so scaling
// that layer up does not blur the grain.
void paintFelt(Canvas& c) {
    const double big = std::max(c.w, c.h);
    // The light and the vignette are smooth, so they are painted coarse and scaled up.
    smoothLayer(c, 4, [&] {
        // The context is read from the canvas inside the callback, so drawing goes to whatever
        // context c holds while smoothLayer runs it. Fetching it before the call would tie the
        // drawing to the earlier one.
        cairo_t* cr = c.cr;
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        // The light sits a little above the middle. At 1920 by 1080 its radius is about 1382,
        // while the farthest corner is about 1146 away, so the corners get a blend short of the
        // darkest stop and the vignette deepens them further.
        setGradient(cr, cairo_pattern_create_radial(c.w / 2, c.h * 0.42, 0, c.w / 2, c.h * 0.42, big * 0.72),
                    {{0, {0.07, 0.48, 0.24}},
                     {0.45, pal::feltLight},
                     {1, {pal::feltDark.r * 0.8, pal::feltDark.g * 0.8, pal::feltDark.b * 0.8}}});
        cairo_fill(cr);
        vignette(c, big * 0.3, big * 0.75, 0.45);
    });
    // Two grains: a fine nap and a softer mottling.
    const double unit = big / 1920;
    // The scale is relative to a 1920-unit long side. At 960 the first grain would come to 0.55
    // and is held at 1, while the second becomes 2.5.
    grain(c, 0.07, 11, std::max(1.0, 1.1 * unit));
    grain(c, 0.05, 23, 5 * unit);
}

// Sizes follow the shorter side, so a long, narrow panel keeps modest corners and borders. For 400
// by 300 the margin is 3.6, the corner radius 21 and the border 3.3; below about 136 the border
// stays at 1.5.
void paintPanel(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    const double m = u * 0.012, r = u * 0.07, bw = std::max(1.5, u * 0.011);
    const double x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m;
    roundedRect(cr, x, y, w, h, r);
    setGradient(cr, cairo_pattern_create_linear(0, y, 0, y + h),
                {{0, {0.17, 0.13, 0.095}, 0.94},
                 {0.5, pal::panel2, 0.92},
                 {1, {pal::panel.r * 0.8, pal::panel.g * 0.8, pal::panel.b * 0.8}, 0.95}});
    // The outline is kept so that the soft light can be filled over exactly the same shape without
    // building it again.
    cairo_fill_preserve(cr);
    // A soft light from the top.
    setGradient(cr, cairo_pattern_create_radial(c.w / 2, y, 0, c.w / 2, y, std::max(w, h) * 0.6),
                {{0, {0.96, 0.84, 0.48}, 0.10}, {1, {0.96, 0.84, 0.48}, 0}});
    cairo_fill(cr);

    // Cairo centres a stroke on its path, so the path is pulled in by half the border width to
    // keep the border's outer edge on the panel's edge. The radius shrinks by the same amount to
    // keep the corners concentric.
    roundedRect(cr, x + bw / 2, y + bw / 2, w - bw, h - bw, r - bw / 2);
    strokeGold(cr, y, y + h, bw);
    cairo_new_path(cr);
    const double in = bw * 2.6;
    // The inner line's radius is floored at zero because the fixed minimum border can outgrow the
    // corner: with a shorter side of 50 the radius is 3.5 but the inset is 3.9.
    roundedRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(0.0, r - in));
    setColor(cr, pal::gold, 0.75);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.35));
    cairo_stroke(cr);
    // Small gold diamonds in the inner corners.
    const double d = bw * 1.6, off = in + r * 0.3 + d;
    // The four diamonds gather in one path and share one gold fill spanning the panel's height, so
    // the upper and lower pairs take their shade from the same gradient as the border.
    for (auto [px, py] : {std::pair{x + off, y + off},
                          {x + w - off, y + off},
                          {x + off, y + h - off},
                          {x + w - off, y + h - off}})
        diamondPath(cr, px, py, d, d);
    fillGold(cr, y, y + h);
    cairo_new_path(cr);
}

// Adds a closed arrow outline to the current path and leaves painting to the caller. The measures
// are fractions of w or h: with w 100, h 50, shaftHalf 0.15, neck 0.6 and headHalf 0.4, the shaft
// spans y 17.5 to 32.5, the head starts at x 60 and the tip is at (94, 25). The head needs
// headHalf above shaftHalf to flare, and at most 0.5 to stay inside the height.
void rightArrowPath(cairo_t* cr, double w, double h, double shaftHalf, double neck, double headHalf) {
    cairo_move_to(cr, w * 0.06, h * (0.5 - shaftHalf));
    cairo_line_to(cr, w * neck, h * (0.5 - shaftHalf));
    cairo_line_to(cr, w * neck, h * (0.5 - headHalf));
    cairo_line_to(cr, w * 0.94, h * 0.5);
    cairo_line_to(cr, w * neck, h * (0.5 + headHalf));
    cairo_line_to(cr, w * neck, h * (0.5 + shaftHalf));
    cairo_line_to(cr, w * 0.06, h * (0.5 + shaftHalf));
    cairo_close_path(cr);
}

// One outline function serves both the shadow and the plate, so they cannot drift apart. The
// margin m is left on all four sides, and r is the corner radius.
void goldPlate(Canvas& c, double m, double r, double shadowBlur) {
    auto plate = [&](cairo_t* p) { roundedRect(p, m, m, c.w - 2 * m, c.h - 2 * m, r); };
    dropShadow(c, 0, 4, shadowBlur, 0.7, plate);
    plate(c.cr);
    setGold(c.cr, 0, m, c.w, c.h - m);
    cairo_fill(c.cr);
}

// Builds the button from the back forwards: shadow, full-size rim, smaller face, then bevel and
// gloss clipped to that face. The rim is simply the part of the first pill that the face leaves
// uncovered.
void paintButton(Canvas& c, Rgb base) {
    cairo_t* cr = c.cr;
    const double h0 = c.h, w0 = c.w;
    // The bottom margin is larger than the top one because the shadow is shifted downwards. A 200
    // by 80 button gets margins of 4 at the sides, 3.2 above and 8.8 below, leaving a pill of 192
    // by 68.
    const double mx = std::min(w0, h0) * 0.05, mt = h0 * 0.04, mb = h0 * 0.11;
    const double x = mx, y = mt, w = w0 - 2 * mx, h = h0 - mt - mb;
    // Gold is recognised by its channels, not by a flag, so a base colour near these limits
    // changes the whole style. An orange of 0.93, 0.48, 0.10 fails on green and is treated as an
    // ordinary colour.
    const bool gold = base.r > 0.8 && base.g > 0.6 && base.b < 0.4;
    dropShadow(c, 0, h * 0.07, h * 0.08, 0.6, [&](cairo_t* p) { pillPath(p, x, y, w, h); });
    // Rim: gold for colour buttons, dark bronze for the gold one.
    pillPath(cr, x, y, w, h);
    if (gold)
        fillLinear(cr, y, y + h, hex(0x9c7421), hex(0x5e430f));
    else
        fillGold(cr, y, y + h, 0.95);
    cairo_new_path(cr);
    const double rim = h * 0.06;
    pillPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, y + rim, 0, y + h - rim);
    if (gold)
        setGradient(cr, face, {{0, {1.0, 0.93, 0.62}}, {0.5, {0.93, 0.77, 0.33}}, {1, {0.78, 0.58, 0.18}}});
    else
        setGradient(cr, face, {{0, lighter(base, 0.28)}, {0.55, base}, {1, darker(base, 0.35)}});
    cairo_fill(cr);
    // Bevel: a bright upper lip and a dark lower lip inside the rim.
    const double ih = h - 2 * rim;
    // The clip confines the offset bevel strokes and the gloss to the face, so they cannot spill
    // onto the rim. It must stay in force until the restore at the end.
    cairo_save(cr);
    pillPath(cr, x + rim, y + rim, w - 2 * rim, ih);
    cairo_clip(cr);
    pillPath(cr, x + rim, y + rim + ih * 0.09, w - 2 * rim, ih);
    cairo_set_line_width(cr, ih * 0.12);
    setColor(cr, {0, 0, 0}, 0.16);
    cairo_stroke(cr);
    pillPath(cr, x + rim, y + rim - ih * 0.06, w - 2 * rim, ih);
    setColor(cr, {1, 1, 1}, gold ? 0.35 : 0.22);
    cairo_set_line_width(cr, ih * 0.08);
    cairo_stroke(cr);
    // Gloss over the upper half.
    const double gi = ih * 0.12;
    // The highlight is inset equally on both sides. It ends at about 0.52 of the face height, just
    // past the gradient's end at 0.5, where cairo carries on the last, nearly clear stop.
    pillPath(cr, x + rim + gi * 1.6, y + rim + gi * 0.6, w - 2 * rim - gi * 3.2, ih * 0.45);
    setGradient(cr, cairo_pattern_create_linear(0, y + rim, 0, y + rim + ih * 0.5),
                {{0, {1, 1, 1}, gold ? 0.5 : 0.32}, {1, {1, 1, 1}, 0.02}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- icons ---------------------------------------------------------------------------------------

namespace {

void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, size, 0);
    cairo_line_to(cr, -size * 0.6, -size * 0.85);
    cairo_line_to(cr, -size * 0.6, size * 0.85);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Draws the glyph path for an icon in a 64 x 64 box: strokes and fills in the current source.
void iconGlyph(cairo_t* cr, std::string_view name) {
    // No colour is set here, which lets the caller draw the same glyph once as a shadow and once
    // in its final gradient. Cap, join and width are set anew on each call, because some icons
    // change the width.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5.5);
    if (name == "home") {
        cairo_move_to(cr, 9, 31);
        cairo_line_to(cr, 32, 11);
        cairo_line_to(cr, 55, 31);
        cairo_stroke(cr);
        cairo_move_to(cr, 16, 28);
        cairo_line_to(cr, 16, 53);
        cairo_line_to(cr, 27, 53);
        cairo_line_to(cr, 27, 40);
        cairo_line_to(cr, 37, 40);
        cairo_line_to(cr, 37, 53);
        cairo_line_to(cr, 48, 53);
        cairo_line_to(cr, 48, 28);
        cairo_stroke(cr);
    } else if (name == "info") {
        circlePath(cr, 32, 32, 23);
        cairo_stroke(cr);
        circlePath(cr, 32, 20, 3.6);
        cairo_fill(cr);
        cairo_set_line_width(cr, 6.5);
        cairo_move_to(cr, 32, 29);
        cairo_line_to(cr, 32, 45);
        cairo_stroke(cr);
    } else if (name == "shop") {
        cairo_move_to(cr, 6, 14);
        cairo_line_to(cr, 14, 14);
        cairo_line_to(cr, 21, 42);
        cairo_line_to(cr, 50, 42);
        cairo_line_to(cr, 56, 21);
        cairo_line_to(cr, 17, 21);
        cairo_stroke(cr);
        circlePath(cr, 24, 51, 4.2);
        circlePath(cr, 47, 51, 4.2);
        cairo_fill(cr);
    } else if (name == "back") {
        cairo_move_to(cr, 54, 32);
        cairo_line_to(cr, 22, 32);
        cairo_stroke(cr);
        // Turned to face left, the head has its tip at x 1 and its base at 21.8, so it meets the
        // shaft's end at 22.
        arrowHead(cr, 14, 32, M_PI, 13);
        cairo_fill(cr);
    } else if (name == "close") {
        cairo_set_line_width(cr, 7);
        cairo_move_to(cr, 16, 16);
        cairo_line_to(cr, 48, 48);
        cairo_move_to(cr, 48, 16);
        cairo_line_to(cr, 16, 48);
        cairo_stroke(cr);
    } else if (name == "undo") {
        // An arc is joined to the current point by a straight line if there is one, so the path is
        // emptied first.
        cairo_new_path(cr);
        // The arc starts at the left, passes over the top and ends at the lower left. The head
        // sits at its starting end and points up, so the arrow reads as turning anticlockwise.
        cairo_arc(cr, 34, 36, 17, -M_PI * 0.95, M_PI * 0.6);
        cairo_stroke(cr);
        arrowHead(cr, 17, 30, -M_PI / 2 - 0.25, 11);
        cairo_fill(cr);
    } else if (name == "clear") {
        // A waste bin.
        cairo_move_to(cr, 12, 17);
        cairo_line_to(cr, 52, 17);
        cairo_stroke(cr);
        cairo_move_to(cr, 25, 16);
        cairo_line_to(cr, 26, 10);
        cairo_line_to(cr, 38, 10);
        cairo_line_to(cr, 39, 16);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5.5);
        cairo_move_to(cr, 17, 23);
        cairo_line_to(cr, 20, 54);
        cairo_line_to(cr, 44, 54);
        cairo_line_to(cr, 47, 23);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3.5);
        for (double x : {27.0, 32.0, 37.0}) {
            cairo_move_to(cr, x, 28);
            cairo_line_to(cr, x, 48);
        }
        cairo_stroke(cr);
    } else {  // rebet: two chasing arrows
        // Any name not matched above also ends up here. The lower arrow is the upper one turned by
        // half a circle about (32, 32), which carries the head from (50, 26) to (14, 38); both
        // chase clockwise.
        cairo_new_path(cr);
        cairo_arc(cr, 32, 32, 19, M_PI * 1.1, M_PI * 1.85);
        cairo_stroke(cr);
        arrowHead(cr, 50, 26, M_PI * 0.45, 10);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 32, 32, 19, M_PI * 0.1, M_PI * 0.85);
        cairo_stroke(cr);
        arrowHead(cr, 14, 38, M_PI * 1.45, 10);
        cairo_fill(cr);
    }
}

}  // namespace

// Works in a 64 by 64 space stretched to the canvas, so a canvas that is not square distorts the
// glyph. The glyph is drawn twice: in black for the soft shadow, then in the warm gradient on top.
void paintIcon(Canvas& c, std::string_view name) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 64, c.h / 64);
    Canvas k{cr, 64, 64, c.fonts};
    glowOf(k, 0, 1.5, 2.5, 0.75, {0, 0, 0}, [&] {
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        iconGlyph(k.cr, name);
    });
    // A cream-to-gold gradient keeps the glyph warm without losing contrast.
    setGradient(cr, cairo_pattern_create_linear(0, 8, 0, 56),
                {{0, {1.0, 0.97, 0.88}}, {0.6, pal::cream}, {1, pal::goldLight}});
    iconGlyph(cr, name);
    cairo_restore(cr);
}

// --- coins ---------------------------------------------------------------------------------------

void drawCoin(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr;
    circlePath(cr, cx, cy, r);
    setColor(cr, hex(0x6e520f));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r * 0.94);
    setGold(cr, cx - r, cy - r, cx + r, cy + r, 1.05);
    cairo_fill(cr);
    // The field is lit the other way, so it reads as sunk into the rim.
    circlePath(cr, cx, cy, r * 0.74);
    setGold(cr, cx + r, cy + r, cx - r, cy - r, 0.95);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a6a1c), 0.9);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    // Embossed star: dark offset then bright face.
    starPath(cr, cx + r * 0.03, cy + r * 0.04, r * 0.46, 5, 0.45);
    setColor(cr, hex(0x7a5a12), 0.8);
    cairo_fill(cr);
    starPath(cr, cx, cy, r * 0.46, 5, 0.45);
    fillGold(cr, cy - r * 0.5, cy + r * 0.5, 1.15);
    cairo_new_path(cr);
    // Reeded edge marks.
    for (int i = 0; i < 28; ++i) {
        // The 28 marks are about 12.9 degrees apart and run from 0.84 to 0.91 of the radius, which
        // keeps them between the sunken field and the gold rim's edge at 0.94.
        const double a = i * 2 * M_PI / 28;
        cairo_move_to(cr, cx + r * 0.84 * std::cos(a), cy + r * 0.84 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.91 * std::cos(a), cy + r * 0.91 * std::sin(a));
    }
    setColor(cr, hex(0x8a6a1c), 0.6);
    cairo_set_line_width(cr, r * 0.035);
    cairo_stroke(cr);
    // Shine.
    cairo_save(cr);
    circlePath(cr, cx, cy, r * 0.94);
    cairo_clip(cr);
    // The shine is a diagonal band across the upper left whose corners lie outside the coin; the
    // clip trims it to the round gold face.
    cairo_move_to(cr, cx - r, cy - r * 0.15);
    cairo_line_to(cr, cx - r * 0.15, cy - r);
    cairo_line_to(cr, cx + r * 0.15, cy - r);
    cairo_line_to(cr, cx - r, cy + r * 0.15);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintCoin(Canvas& c) {
    // The coin spans 88 percent of the shorter side: on a 100 by 100 canvas the radius is 44, with
    // 6 units left around it.
    const double r = c.minSide() * 0.44;
    dropShadow(c, 0, r * 0.06, r * 0.1, 0.5, [&](cairo_t* p) { circlePath(p, c.w / 2, c.h / 2, r); });
    drawCoin(c, c.w / 2, c.h / 2, r);
}

namespace {

// One coin lying flat, seen at an angle: an ellipse face over a thin edge.
void flatCoin(cairo_t* cr, double cx, double cy, double r) {
    // The point (cx, cy) is the centre of the underside, and the top face lies t above it. The
    // thickness of 0.17 of r must match the step between coins in drawCoinPile, or stacks would
    // show gaps or sink into themselves.
    const double ry = r * 0.36, t = r * 0.17;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r, ry);
    // The side is the front half of the lower ellipse joined to the front half of the upper one.
    // Each ellipse is a unit circle under a scale that is undone before painting, so later strokes
    // keep an even width.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, cx - r, cy - t);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - t);
    cairo_scale(cr, r, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    setGradient(cr, cairo_pattern_create_linear(cx - r, 0, cx + r, 0),
                {{0, {0.45, 0.33, 0.07}}, {0.35, {0.85, 0.66, 0.22}}, {1, {0.40, 0.29, 0.06}}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - t);
    cairo_scale(cr, r, ry);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setGold(cr, cx - r, cy - t - ry, cx + r, cy - t + ry, 1.05);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x6e520f), 0.9);
    cairo_set_line_width(cr, r * 0.04);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - t);
    cairo_scale(cr, r * 0.72, ry * 0.72);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setColor(cr, hex(0x8a6a1c), 0.7);
    cairo_set_line_width(cr, r * 0.035);
    cairo_stroke(cr);
}

}  // namespace

// Where each stack of a coin pile stands, in coin radii from the pile's centre.
constexpr double kOffsets[7][2] = {{0, 0},        {-1.1, 0.1},  {1.1, 0.1}, {-0.55, -0.55},
                                   {0.55, -0.55}, {-2.0, 0.25}, {2.0, 0.25}};

void drawCoinPile(Canvas& c, double cx, double baseY, double r, int count) {
    cairo_t* cr = c.cr;
    count = std::max(1, count);
    // Stacks fan out as the pile grows: back row first so the front row overlaps it.
    struct Stack {
        double dx, dy;
        int n;
    };
    std::vector<Stack> stacks;
    // A new stack starts with every five coins, up to the seven places in kOffsets; the upper
    // limit also keeps the index inside that table.
    const int nStacks = std::clamp(1 + count / 5, 1, 7);
    int left = count;
    for (int i = 0; i < nStacks; ++i) {
        // Each stack takes an even share of what remains, and the last takes the rest. With 14
        // coins there are three stacks, holding 4, 5 and 5.
        const int share = std::max(1, left / (nStacks - i));
        stacks.push_back({kOffsets[i][0], kOffsets[i][1], share});
        left -= share;
    }
    // Taller in the middle.
    std::sort(stacks.begin(), stacks.end(), [](const Stack& a, const Stack& b) { return a.dy < b.dy; });
    // All the stack feet go into one path, so the pile casts a single shadow with no darker
    // patches where feet overlap.
    dropShadow(c, 0, r * 0.1, r * 0.25, 0.55, [&](cairo_t* p) {
        for (const auto& s : stacks) {
            cairo_save(p);
            cairo_translate(p, cx + s.dx * r, baseY + s.dy * r);
            cairo_scale(p, r * 1.05, r * 0.4);
            circlePath(p, 0, 0, 1);
            cairo_restore(p);
        }
    });
    for (const auto& s : stacks) {
        // Stacks near the middle get two extra coins, so count sets the size of the pile, not the
        // exact number drawn: a count of 1 shows 3 coins.
        const int n = std::abs(s.dx) < 0.6 ? s.n + 2 : s.n;
        for (int k = 0; k < n; ++k) flatCoin(cr, cx + s.dx * r, baseY + s.dy * r - k * r * 0.17, r);
    }
}

// --- banners and ribbons -------------------------------------------------------------------------

namespace {

// Runs `draw` for the left end of a banner and again mirrored for the right.
void bothEnds(cairo_t* cr, const Banner& b, const std::function<void()>& draw) {
    // The second pass maps x to width - x, so with a width of 360 a point at 3 lands at 357. The
    // translation must come before the flip, or the right end would fall off to the left. Paths
    // built by draw survive each restore and can be painted together afterwards.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        if (side > 0) {
            cairo_translate(cr, b.width, 0);
            cairo_scale(cr, -1, 1);
        }
        draw();
        cairo_restore(cr);
    }
}

void bannerTailsPath(cairo_t* cr, const Banner& b) {
    bothEnds(cr, b, [&] {
        cairo_move_to(cr, b.tailEnd, b.tailTop);
        cairo_line_to(cr, b.tailInner, b.tailTop);
        cairo_line_to(cr, b.tailInner, b.tailBottom);
        cairo_line_to(cr, b.tailEnd, b.tailBottom);
        // The notch lies halfway down the tail; a tailNotch larger than tailEnd cuts it inwards to
        // make the forked end.
        cairo_line_to(cr, b.tailNotch, (b.tailTop + b.tailBottom) / 2);
        cairo_close_path(cr);
    });
}

}  // namespace

// Starts a new subpath at the left end and bows it upwards. Both control points are raised by
// rise, so the middle climbs three quarters of it: a rise of 10 lifts it by 7.5.
void bannerArc(cairo_t* cr, const Banner& b, double inset, double y, double rise) {
    cairo_move_to(cr, inset, y);
    cairo_curve_to(cr, b.ctrlInset, y - rise, b.width - b.ctrlInset, y - rise, b.width - inset, y);
}

void bannerBandPath(cairo_t* cr, const Banner& b) {
    bannerArc(cr, b, b.bandInset, b.bandTop, b.arch);
    // The lower edge bows by the same amount as the upper one, so the band keeps its height along
    // its length. It is traced right to left to continue the outline the top arc began.
    const double low = b.bandBottom - b.arch;
    cairo_line_to(cr, b.width - b.bandInset, b.bandBottom);
    cairo_curve_to(cr, b.width - b.ctrlInset, low, b.ctrlInset, low, b.bandInset, b.bandBottom);
    cairo_close_path(cr);
}

// Paints what lies behind the band: the shadow of the whole banner, the tails and the folds. The
// caller must paint the band afterwards, because it covers the inner parts of the tails.
void bannerBack(Canvas& c, const Banner& b) {
    cairo_t* cr = c.cr;
    dropShadow(c, 0, b.shadowDy, b.shadowBlur, b.shadowAlpha, [&](cairo_t* p) {
        bannerTailsPath(p, b);
        bannerBandPath(p, b);
    });
    bannerTailsPath(cr, b);
    fillLinear(cr, b.tailTop, b.tailBottom, b.tailLight, b.tailDark);
    setColor(cr, b.tailLine);
    cairo_set_line_width(cr, b.tailLineWidth);
    // This stroke builds no path of its own; it relies on the tails still being current after the
    // fill.
    cairo_stroke(cr);
    bothEnds(cr, b, [&] {
        // The dark triangle links the band's lower corner to the tail and makes the ribbon seem to
        // fold behind. With the values in paintRibbon it runs through (40, 75), (62, 86) and (62,
        // 73), the last close to the band's arched lower edge.
        cairo_move_to(cr, b.bandInset, b.bandBottom);
        cairo_line_to(cr, b.tailInner, b.tailBottom);
        cairo_line_to(cr, b.tailInner, b.foldTop);
        cairo_close_path(cr);
    });
    setColor(cr, b.fold);
    cairo_fill(cr);
}

// Lays out the ribbon in a fixed 360 by 90 space, back to front: tails and folds, band, edge
// lines, then text. The inner canvas k carries that size, so helpers measure in the same units as
// the coordinates here.
void paintRibbon(Canvas& c, std::string_view text, Rgb body, Rgb edge, Rgb ink) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 360, c.h / 90);
    Canvas k{cr, 360, 90, c.fonts};
    const Banner b{.width = 360,
                   .bandInset = 40,
                   .bandTop = 17,
                   .bandBottom = 75,
                   .ctrlInset = 120,
                   .arch = 10,
                   .tailEnd = 3,
                   .tailNotch = 19,
                   .tailInner = 62,
                   .tailTop = 28,
                   .tailBottom = 86,
                   .foldTop = 73,
                   .shadowDy = 3,
                   .shadowBlur = 4,
                   .shadowAlpha = 0.55,
                   .tailLight = darker(body, 0.25),
                   .tailDark = darker(body, 0.5),
                   .tailLine = darker(edge, 0.3),
                   .fold = darker(body, 0.7),
                   .tailLineWidth = 1.5};
    bannerBack(k, b);
    bannerBandPath(cr, b);
    setGradient(cr, cairo_pattern_create_linear(0, 8, 0, 76),
                {{0, lighter(body, 0.25)}, {0.45, body}, {1, darker(body, 0.3)}});
    cairo_fill(cr);
    // Edge bands along top and bottom.
    bannerArc(cr, b, b.bandInset, b.bandTop, b.arch);
    bannerArc(cr, b, b.bandInset, b.bandBottom, b.arch);
    const bool goldEdge = edge.r > 0.8 && edge.g > 0.6 && edge.b < 0.4;
    if (goldEdge)
        strokeGold(cr, 8, 78, 4.5);
    else {
        cairo_set_line_width(cr, 4.5);
        setGradient(cr, cairo_pattern_create_linear(0, 8, 0, 78),
                    {{0, lighter(edge, 0.5)}, {1, darker(edge, 0.25)}});
        cairo_stroke_preserve(cr);
    }
    // The edge arcs may still be in the path after the preserving stroke; without this they would
    // be traced again with the thin lines below.
    cairo_new_path(cr);
    // The hairlines run 7 units inside the band's edges at 17 and 75 and share their arch, so they
    // follow the same curve.
    for (double y : {24.0, 68.0}) bannerArc(cr, b, 44, y, b.arch);
    setColor(cr, edge, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    Font f;
    // The length is counted in bytes: up to 6 gives the larger size, and a character outside ASCII
    // counts more than once in UTF-8.
    f.px = text.size() <= 6 ? 40 : 30;
    f.serif = true;
    f.letterSpacing = 0.06;
    // The comparison is exact, so the gold lettering needs pal::goldLight itself; a colour that is
    // merely close is drawn flat over a dark glow.
    if (ink.r == pal::goldLight.r && ink.g == pal::goldLight.g && ink.b == pal::goldLight.b) {
        goldText(k, text, 180, 41, f, 250, 1.1);
    } else {
        glowOf(k, 0, 2, 2.5, 0.8, {0, 0, 0}, [&] { drawText(k, text, 180, 41, f, {0, 0, 0}, 1, 250); });
        drawText(k, text, 180, 41, f, ink, 1, 250);
    }
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
