// Casino chips in the standard denomination colours, as a flat selector and as a chip lying on the felt.

#include <array>
#include <cmath>
#include <string>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

struct Denomination {
    long value;
    Rgb base, insert, ink;
};

// Values between two standard denominations take the colours of the one below.
constexpr std::array<Denomination, 15> kDenominations = {{
    {1, hex(0xeeeeea), hex(0x3a64ad), hex(0x30343c)},
    {2, hex(0xf2c81e), hex(0xffffff), hex(0x5c4300)},
    {5, hex(0xc8102e), hex(0xffffff), hex(0x8c0a20)},
    {10, hex(0x1d57b8), hex(0xffffff), hex(0x143f87)},
    {20, hex(0xa7bfae), hex(0x2f5d40), hex(0x2d4a37)},
    {25, hex(0x1e8a3d), hex(0xffffff), hex(0x13612a)},
    {50, hex(0xee7a1a), hex(0xffffff), hex(0xa14d06)},
    {100, hex(0x1e1e22), hex(0xffffff), hex(0x1e1e22)},
    {200, hex(0x12898a), hex(0xffffff), hex(0x0b5f60)},
    {250, hex(0xe66aa6), hex(0xffffff), hex(0xa8336c)},
    {500, hex(0x6b2c9b), hex(0xffffff), hex(0x4a1a70)},
    {1000, hex(0xe2b62a), hex(0x7a1c1c), hex(0x6a4a00)},
    {10000, hex(0x4cb2ea), hex(0xffffff), hex(0x1b6c9c)},
    {50000, hex(0xd1228c), hex(0xffffff), hex(0x8e1260)},
    {1000000, hex(0x141414), hex(0xd4af37), hex(0xd4af37)},
}};

const Denomination& denomination(long value) {
    const Denomination* best = &kDenominations[0];
    for (const auto& d : kDenominations)
        if (d.value <= value) best = &d;
    return *best;
}

std::string chipLabel(long value) {
    if (value >= 1000000 && value % 1000000 == 0) return std::to_string(value / 1000000) + "M";
    if (value >= 1000 && value % 1000 == 0) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

void annularSector(cairo_t* cr, double cx, double cy, double r0, double r1, double a0, double a1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r1, a0, a1);
    cairo_arc_negative(cr, cx, cy, r0, a1, a0);
    cairo_close_path(cr);
}

// The top face of a chip of radius r centred at (cx, cy).
void chipFace(Canvas& c, const Denomination& d, long value, double cx, double cy, double r) {
    cairo_t* cr = c.cr;
    const bool million = d.value == 1000000;
    const bool dark = d.base.r + d.base.g + d.base.b < 0.5;
    // Body with a light falling from the top left.
    circlePath(cr, cx, cy, r);
    setGradient(cr, cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05),
                {{0, lighter(d.base, dark ? 0.18 : 0.22)}, {1, darker(d.base, 0.18)}});
    cairo_fill(cr);

    // Six edge inserts, each with a thin stripe of the body colour through it.
    const double span = M_PI / 9;  // 20 degrees
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 3;
        annularSector(cr, cx, cy, r * 0.74, r * 0.995, a - span / 2, a + span / 2);
    }
    if (million)
        fillGold(cr, cy - r, cy + r);
    else
        setColor(cr, d.insert);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 3;
        for (double off : {-span / 4, span / 4})
            annularSector(cr, cx, cy, r * 0.76, r * 0.99, a + off - span / 22, a + off + span / 22);
    }
    setColor(cr, d.base, 0.85);
    cairo_fill(cr);

    // Rim line and the inner ring with its dashes.
    circlePath(cr, cx, cy, r * 0.985);
    setColor(cr, darker(d.base, 0.45), 0.8);
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.70);
    if (million)
        setColor(cr, pal::gold);
    else
        setColor(cr, dark ? hex(0xe6e6e6) : d.insert, d.value == 1 ? 0.9 : 0.95);
    cairo_set_line_width(cr, r * 0.035);
    cairo_stroke(cr);
    const double dashes[] = {r * 0.07, r * 0.055};
    cairo_set_dash(cr, dashes, 2, 0);
    circlePath(cr, cx, cy, r * 0.655);
    cairo_set_line_width(cr, r * 0.035);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    // Centre inlay carrying the value.
    const double ri = r * 0.58;
    circlePath(cr, cx, cy, ri);
    if (million)
        fillRadial(cr, cx, cy - ri * 0.3, ri * 1.2, hex(0x2a2a2a), hex(0x0a0a0a));
    else
        fillRadial(cr, cx, cy - ri * 0.3, ri * 1.2, hex(0xffffff), hex(0xece6d6));
    cairo_new_path(cr);
    circlePath(cr, cx, cy, ri);
    if (million)
        setColor(cr, pal::gold);
    else
        setColor(cr, darker(d.base, 0.1), 0.9);
    cairo_set_line_width(cr, r * 0.04);
    cairo_stroke(cr);

    const std::string label = chipLabel(value);
    Font f;
    f.px = label.size() <= 2 ? r * 0.62 : label.size() == 3 ? r * 0.52 : r * 0.44;
    f.condensed = label.size() >= 3;
    if (million)
        goldText(c, label, cx, cy, f, ri * 1.6);
    else
        drawText(c, label, cx, cy, f, d.ink, 1, ri * 1.62);

    // Gloss on the upper half.
    discGloss(cr, cx, cy, r,
              {.clip = 0.97,
               .centreDy = -0.35,
               .squash = 0.62,
               .radius = 0.92,
               .top = -1,
               .bottom = 0.1,
               .alpha = 0.22});
}

}  // namespace

Rgb chipColor(long value) {
    return denomination(value).base;
}

void paintChip(Canvas& c, long value, bool onTable) {
    cairo_t* cr = c.cr;
    const Denomination& d = denomination(value);
    cairo_save(cr);
    if (!onTable) {
        cairo_scale(cr, c.w / 120, c.h / 120);
        Canvas k{cr, 120, 120, c.fonts};
        dropShadow(k, 0, 2.5, 4, 0.55, [](cairo_t* p) { circlePath(p, 60, 60, 55); });
        chipFace(k, d, value, 60, 59, 55);
    } else {
        cairo_scale(cr, c.w / 80, c.h / 80);
        Canvas k{cr, 80, 80, c.fonts};
        const double cx = 40, cy = 36, r = 34, thick = 6;
        dropShadow(k, 0, 3, 3.5, 0.6, [&](cairo_t* p) { circlePath(p, cx, cy + thick, r); });
        // The chip's edge: the face outline swept down by its thickness, with the inserts showing on the
        // side.
        auto edge = [&] {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, 0, M_PI);
            cairo_arc_negative(cr, cx, cy + thick, r, M_PI, 0);
            cairo_close_path(cr);
        };
        edge();
        const Rgb e0 = darker(d.base, 0.55);
        setGradient(cr, cairo_pattern_create_linear(cx - r, 0, cx + r, 0),
                    {{0, e0}, {0.4, darker(d.base, 0.3)}, {1, e0}});
        cairo_fill(cr);
        // Inserts run down the side under the three face inserts on the near half (30, 90 and 150 degrees).
        cairo_save(cr);
        edge();
        cairo_clip(cr);
        for (double deg : {30.0, 90.0, 150.0}) {
            const double a0 = (deg - 10) * M_PI / 180, a1 = (deg + 10) * M_PI / 180;
            const double xa = cx + r * std::cos(a1), xb = cx + r * std::cos(a0);
            cairo_rectangle(cr, xa, cy, xb - xa, r + thick);
        }
        setColor(cr, darker(d.value == 1000000 ? pal::gold : d.insert, 0.3));
        cairo_fill(cr);
        cairo_restore(cr);
        chipFace(k, d, value, cx, cy, r);
    }
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
