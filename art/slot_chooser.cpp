// The slot's level chooser: a card for each level (its theme, three best symbols, name and stake) and the
// chooser's spotlit background.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"
#include "art/slot_theme.h"

namespace chipstack::art::detail {

// A card of the level chooser: the theme's colours, its three best symbols, its name and its stake.
void paintSlotLevelCard(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    const double m = c.w * 0.04;
    Canvas u = c;
    // The card starts m from the top but stops 2.2 m short of the bottom, since 3.2 m is taken off
    // its height.
    cabinet(u, m, m, c.w - 2 * m, c.h - 2 * m * 1.6, c.w * 0.09, t.cabinetTop, t.cabinetBottom, c.w * 0.02);
    // A small reel window with the level's symbols.
    const double wx = c.w * 0.12, wy = c.h * 0.2, ww = c.w * 0.76, wh = c.h * 0.3;
    roundedRect(cr, wx - 6, wy - 6, ww + 12, wh + 12, 12);
    fillGold(cr, wy - 6, wy + wh + 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    // The same three colour stops as the drum of the level's reels, so the little window matches
    // the machine; change them together.
    setGradient(cr, cairo_pattern_create_linear(0, wy, 0, wy + wh),
                {{0, darker(t.reelBottom, 0.35)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.35)}});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        // Centres of three equal columns: 1/6, 1/2 and 5/6 of the window's width.
        const double cx = wx + ww * (k + 0.5) / 3;
        // From left to right the symbols are 2, 1, 3, so symbol 1 takes the middle, where it is
        // also drawn larger.
        const int symbol = k == 1 ? 1 : (k == 0 ? 2 : 3);
        // Sized by the smaller of column width and window height, so a symbol fits its column
        // whatever the card's proportions.
        symbolAt(c, level, symbol, cx, wy + wh / 2, std::min(ww / 3, wh) * (k == 1 ? 0.95 : 0.78));
    }
    Font lv;
    lv.px = c.h * 0.085;
    lv.letterSpacing = 0.1;
    goldText(c, "LEVEL " + std::to_string(level), c.w / 2, c.h * 0.11, lv, c.w * 0.8);
    Font name;
    name.px = c.h * 0.06;
    name.serif = true;
    // The name is split at its first space to fill two lines, so a theme's name needs at least two
    // words; with three, the last two share the lower line.
    const auto sp = t.name.find(' ');
    drawText(c, t.name.substr(0, sp), c.w / 2, c.h * 0.6, name, pal::cream, 1, c.w * 0.84);
    drawText(c, t.name.substr(sp + 1), c.w / 2, c.h * 0.67, name, pal::cream, 1, c.w * 0.84);
    Font stake;
    stake.px = c.h * 0.045;
    stake.bold = false;
    // The stake is worked out here from the level and not read from the theme: level 3 shows 150.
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
        // Beams are centred at 0.1, 0.3 up to 0.9 of the width. Each widens from 0.04 to 0.18 of
        // it, less than the 0.2 between centres, so neighbours do not touch.
        const double x = c.w * (0.1 + k * 0.2);
        cairo_move_to(cr, x - c.w * 0.02, 0);
        cairo_line_to(cr, x + c.w * 0.02, 0);
        cairo_line_to(cr, x + c.w * 0.09, c.h);
        cairo_line_to(cr, x - c.w * 0.09, c.h);
        cairo_close_path(cr);
    }
    // All five beams are one path and share this gradient, which fades to nothing at the foot.
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, {1, 0.9, 0.7}, 0.1}, {1, {1, 0.9, 0.7}, 0}});
    cairo_fill(cr);
    vignette(c, 0.4, 1.0, 0.6);
}

void paintSlotLevelLock(Canvas& c) {
    cairo_t* cr = c.cr;
    // The side inset equals the one above and below, 0.04 of the height, so the pill has an even
    // margin.
    const double h = c.h * 0.92, y = (c.h - h) / 2, x = c.h * 0.04, w = c.w - 2 * x;
    pillPath(cr, x, y, w, h);
    fillLinear(cr, y, y + h, hex(0x3a2a22), hex(0x140d0a));
    pillPath(cr, x, y, w, h);
    strokeGold(cr, y, y + h, std::max(1.5, h * 0.05));
    cairo_new_path(cr);
    // The padlock: a shackle over a body with a keyhole.
    const double s = h * 0.62, cx = x + h * 0.62, cy = c.h / 2 + s * 0.12;
    cairo_new_sub_path(cr);
    // With y growing downwards, the arc from pi to 2 pi is the upper half. The two legs below
    // start at its ends, 0.26 s either side of the centre.
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.26, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.11);
    setColor(cr, hex(0xd9c27a));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.26, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.26, cy - s * 0.02);
    cairo_move_to(cr, cx + s * 0.26, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.02);
    cairo_stroke(cr);
    // Painted after the shackle: the legs end 0.03 s below the body's top edge, so the body hides
    // their ends.
    roundedRect(cr, cx - s * 0.38, cy - s * 0.05, s * 0.76, s * 0.56, s * 0.08);
    fillGold(cr, cy - s * 0.05, cy + s * 0.51);
    cairo_new_path(cr);
    circlePath(cr, cx, cy + s * 0.17, s * 0.08);
    setColor(cr, hex(0x2a1c10));
    cairo_fill(cr);
    // The slot starts inside the round hole, which reaches down to 0.25 s, so the two read as one
    // keyhole.
    cairo_rectangle(cr, cx - s * 0.03, cy + s * 0.2, s * 0.06, s * 0.18);
    cairo_fill(cr);
}

}  // namespace chipstack::art::detail
