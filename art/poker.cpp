// Poker table furniture: the round betting spots printed on the felt (PAIR PLUS, ANTE, PLAY, RAISE), the
// glow of a winning spot and the arrow that points at the spots while bets are open.

#include <cmath>
#include <string>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

struct SpotLook {
    std::string_view line1, line2;
    Rgb tint;
};

SpotLook spotLook(std::string_view which) {
    if (which == "pair") return {"PAIR", "PLUS", hex(0xb0123a)};
    if (which == "ante") return {"ANTE", "", hex(0xc9a227)};
    if (which == "play") return {"PLAY", "", hex(0x2a6fdc)};
    return {"RAISE", "", hex(0x2a6fdc)};
}

// Text centred on the top of a circle of radius `radius`, each letter upright to the rim.
void arcLettering(Canvas& c, std::string_view text, double cx, double cy, double radius, const Font& f,
                  Rgb color) {
    std::vector<double> widths;
    double total = 0;
    const double gap = f.px * 0.12;
    for (char ch : text) {
        PangoLayout* layout = makeLayout(c, std::string_view(&ch, 1), f);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        widths.push_back(logical.width / double(PANGO_SCALE) + gap);
        total += widths.back();
    }
    double at = -total / 2;  // arc length from the top, clockwise
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double mid = at + widths[i] / 2;
        at += widths[i];
        if (text[i] == ' ') continue;
        cairo_save(c.cr);
        cairo_translate(c.cr, cx, cy);
        cairo_rotate(c.cr, mid / radius);
        feltLettering(c, std::string_view(&text[i], 1), 0, -radius, f, color, 0.94, 0);
        cairo_restore(c.cr);
    }
}

}  // namespace

void paintPokerSpot(Canvas& c, std::string_view which) {
    cairo_t* cr = c.cr;
    const SpotLook look = spotLook(which);
    const double u = c.minSide(), cx = c.w / 2, cy = c.h / 2;
    const double lw = std::max(1.5, u * 0.022), r = u / 2 - lw * 1.6;
    circlePath(cr, cx, cy, r);
    setGradient(cr, cairo_pattern_create_radial(cx, cy - r * 0.2, 0, cx, cy, r),
                {{0, look.tint, 0.42}, {1, look.tint, 0.22}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xeedfb0), 0.9);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r - lw * 2.6);
    setColor(cr, pal::gold, 0.7);
    cairo_set_line_width(cr, lw * 0.45);
    cairo_stroke(cr);
    // Small diamonds on the lower half of the inner ring, clear of the name.
    for (int k = 0; k < 2; ++k) {
        const double a = M_PI / 4 + k * M_PI / 2, rr = r - lw * 2.6;
        diamondPath(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), u * 0.022, u * 0.022);
    }
    setColor(cr, pal::gold, 0.85);
    cairo_fill(cr);

    // The name runs round the top of the ring, leaving the middle clear for the chips.
    Font f;
    f.serif = true;
    f.px = u * 0.15;
    const std::string text = look.line2.empty() ? std::string(look.line1)
                                                : std::string(look.line1) + " " + std::string(look.line2);
    arcLettering(c, text, cx, cy, r * 0.72, f, look.line2.empty() ? pal::cream : pal::goldLight);
}

void paintPokerSpotGlow(Canvas& c) {
    const double u = c.minSide(), cx = c.w / 2, cy = c.h / 2;
    const double lw = std::max(2.0, u * 0.03), r = u / 2 - lw * 2.6;
    glowOf(c, 0, 0, lw * 2.2, 1.0, hex(0xffd45a), [&] {
        circlePath(c.cr, cx, cy, r);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_set_line_width(c.cr, lw * 2.2);
        cairo_stroke(c.cr);
    });
    circlePath(c.cr, cx, cy, r);
    setColor(c.cr, hex(0xffe27a));
    cairo_set_line_width(c.cr, lw);
    cairo_stroke(c.cr);
    circlePath(c.cr, cx, cy, r);
    setColor(c.cr, {1, 1, 0.9}, 0.9);
    cairo_set_line_width(c.cr, lw * 0.35);
    cairo_stroke(c.cr);
}

// A gold arrow pointing right, over its soft shadow.
void paintPokerArrow(Canvas& c) {
    const double w = c.w, h = c.h;
    auto arrow = [&](cairo_t* cr) { rightArrowPath(cr, w, h, 0.14, 0.5, 0.38); };
    dropShadow(c, w * 0.03, h * 0.03, h * 0.04, 0.55, arrow);
    arrow(c.cr);
    fillGold(c.cr, h * 0.12, h * 0.88, 1.1);
    setColor(c.cr, pal::goldDeep, 0.9);
    cairo_set_line_width(c.cr, std::max(1.0, h * 0.025));
    cairo_stroke(c.cr);
}

}  // namespace chipstack::art::detail
