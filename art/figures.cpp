// Figures drawn by several families: dice, the fish, prawn and crab of the dice tables, the slot seven
// and the cabinet of a gaming machine.

#include <cmath>

#include "art/painters.h"

namespace chipstack::art::detail {

// Five pips on a die face of size s centred at (cx, cy); `value` 1..6.
void diePips(cairo_t* cr, double cx, double cy, double s, int value, Rgb color) {
    const double o = s * 0.27, pr = s * 0.09;
    auto dot = [&](double dx, double dy) { circlePath(cr, cx + dx * o, cy + dy * o, pr); };
    if (value % 2) dot(0, 0);
    if (value >= 2) {
        dot(-1, -1);
        dot(1, 1);
    }
    if (value >= 4) {
        dot(1, -1);
        dot(-1, 1);
    }
    if (value == 6) {
        dot(-1, 0);
        dot(1, 0);
    }
    setColor(cr, color);
    cairo_fill(cr);
}

// A die seen slightly from above: top face square with a visible side, turned by `deg`.
void die(Canvas& c, double cx, double cy, double s, double deg, int value, bool emblemFace,
         const std::function<void(cairo_t*, double)>& emblem) {
    cairo_t* cr = c.cr;
    dropShadow(c, s * 0.04, s * 0.08, s * 0.07, 0.6, [&](cairo_t* p) {
        cairo_save(p);
        cairo_translate(p, cx, cy);
        cairo_rotate(p, deg * M_PI / 180);
        roundedRect(p, -s / 2, -s / 2, s, s * 1.12, s * 0.18);
        cairo_restore(p);
    });
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, deg * M_PI / 180);
    // Side (thickness) below the face.
    roundedRect(cr, -s / 2, -s / 2 + s * 0.12, s, s, s * 0.18);
    setColor(cr, hex(0xc9c1b0));
    cairo_fill(cr);
    roundedRect(cr, -s / 2, -s / 2, s, s, s * 0.18);
    fillLinear(cr, -s / 2, s / 2, hex(0xffffff), hex(0xebe5d8));
    setColor(cr, hex(0xa89f8c));
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    if (emblemFace && emblem)
        emblem(cr, s);
    else
        diePips(cr, 0, 0, s, value, value == 1 || value == 4 ? pal::red : pal::ink);
    cairo_restore(cr);
}

// A fish facing left, in a box about s wide centred at the origin.
void fish(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    cairo_move_to(cr, -30, 0);
    cairo_curve_to(cr, -15, -24, 18, -22, 26, 0);
    cairo_curve_to(cr, 18, 22, -15, 24, -30, 0);
    cairo_close_path(cr);
    fillLinear(cr, -22, 22, hex(0x4aa3e0), hex(0x1d5fa8));
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 0);
    cairo_line_to(cr, 40, -15);
    cairo_line_to(cr, 36, 0);
    cairo_line_to(cr, 40, 15);
    cairo_close_path(cr);
    setColor(cr, hex(0x1d5fa8));
    cairo_fill(cr);
    circlePath(cr, -17, -4, 4);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    circlePath(cr, -17, -4, 2);
    setColor(cr, pal::ink);
    cairo_fill(cr);
    cairo_move_to(cr, -4, -12);
    cairo_curve_to(cr, 0, -4, 0, 4, -4, 12);
    setColor(cr, hex(0xffffff), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A curled prawn, in a box about s wide centred at the origin.
void prawn(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    // A curled body of shrinking segments.
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (1.05 - i * 0.17);
        const double r = 20;
        const double x = r * std::cos(a) + 4, y = -r * std::sin(a) * 0.9 + 2;
        circlePath(cr, x, y, 12 - i * 1.2);
    }
    fillLinear(cr, -30, 30, hex(0xff8a5c), hex(0xd9401c));
    setColor(cr, hex(0xa32a0e), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Tail fan.
    cairo_move_to(cr, 22, 2);
    cairo_line_to(cr, 36, 17);
    cairo_line_to(cr, 27, 20);
    cairo_line_to(cr, 17, 17);
    cairo_close_path(cr);
    setColor(cr, hex(0xd9401c));
    cairo_fill(cr);
    // Antennae and eye.
    cairo_move_to(cr, -20, -8);
    cairo_curve_to(cr, -30, -30, -10, -38, 10, -36);
    cairo_move_to(cr, -18, -10);
    cairo_curve_to(cr, -36, -22, -40, -8, -40, 6);
    setColor(cr, hex(0xa32a0e));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    circlePath(cr, -16, -6, 2.5);
    setColor(cr, pal::ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A crab seen from above, in a box about s wide centred at the origin.
void crab(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    const Rgb shell = hex(0xe0402a);
    // Legs.
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, side * 16, 4 + k * 6);
            cairo_line_to(cr, side * 32, 8 + k * 8);
            cairo_line_to(cr, side * 36, 18 + k * 7);
        }
    setColor(cr, darker(shell, 0.2));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Claws.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 14, -6);
        cairo_line_to(cr, side * 24, -20);
        setColor(cr, darker(shell, 0.2));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        circlePath(cr, side * 27, -26, 8);
        setColor(cr, shell);
        cairo_fill(cr);
        cairo_move_to(cr, side * 27, -26);
        cairo_line_to(cr, side * 22, -36);
        cairo_line_to(cr, side * 31, -34);
        cairo_close_path(cr);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_scale(cr, 1, 0.72);
    circlePath(cr, 0, 6, 22);
    cairo_restore(cr);
    fillLinear(cr, -14, 22, lighter(shell, 0.2), darker(shell, 0.2));
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        circlePath(cr, side * 7, -12, 3.5);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        circlePath(cr, side * 7, -12, 1.8);
        setColor(cr, pal::ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A slot reel symbol: a red seven with a gold outline.
void seven(Canvas& c, double cx, double cy, double size) {
    Font f;
    f.px = size;
    f.serif = true;
    cairo_save(c.cr);
    cairo_new_path(c.cr);
    const double th = textPath(c, "7", cx, cy, f);
    setColor(c.cr, hex(0x5a0a0a));
    cairo_set_line_width(c.cr, size * 0.14);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c.cr);
    strokeGold(c.cr, cy - th / 2, cy + th / 2, size * 0.07);
    fillLinear(c.cr, cy - th / 2, cy + th / 2, hex(0xff4a4a), hex(0xa80f14));
    cairo_new_path(c.cr);
    cairo_restore(c.cr);
}

// A gold-rimmed cabinet of a gaming machine: a rounded box shaded from `top` to `bottom`, over its shadow.
void cabinet(Canvas& c, double x, double y, double w, double h, double r, Rgb top, Rgb bottom, double rim) {
    dropShadow(c, 0, 5, 7, 0.6, [&](cairo_t* p) { roundedRect(p, x, y, w, h, r); });
    roundedRect(c.cr, x, y, w, h, r);
    fillLinear(c.cr, y, y + h, top, bottom);
    strokeGold(c.cr, y, y + h, rim);
    cairo_new_path(c.cr);
}

}  // namespace chipstack::art::detail
