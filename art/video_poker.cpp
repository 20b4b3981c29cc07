// The video poker cabinet: its backdrop, the pay-table glass with the lit stake column, the trays the
// five hands lie in, the HELD tag and the machine's lit push buttons.

#include <algorithm>
#include <cmath>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

constexpr Rgb kGlassTop = hex(0x0c1f5c);
constexpr Rgb kGlassBottom = hex(0x050c2a);
constexpr Rgb kLit = hex(0xffc93c);

// A gold double frame around the rounded box, as on the cabinet's bezels.
void bezel(Canvas& c, double x, double y, double w, double h, double r, double bw) {
    cairo_t* cr = c.cr;
    roundedRect(cr, x + bw / 2, y + bw / 2, w - bw, h - bw, r);
    strokeGold(cr, y, y + h, bw);
    cairo_new_path(cr);
    roundedRect(cr, x + bw * 1.8, y + bw * 1.8, w - bw * 3.6, h - bw * 3.6, std::max(0.0, r - bw * 1.3));
    setColor(cr, pal::goldLight, 0.35);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.3));
    cairo_stroke(cr);
}

}  // namespace

void paintVideoPokerCabinet(Canvas& c) {
    cairo_t* cr = c.cr;
    // The machine's face: deep blue lacquer lit from above, darker towards the edges.
    smoothLayer(c, 4, [&] {
        cairo_rectangle(c.cr, 0, 0, c.w, c.h);
        fillLinear(c.cr, 0, c.h, hex(0x16245e), hex(0x070b1f));
        cairo_new_path(c.cr);
        fillRadial(c.cr, c.w / 2, c.h * 0.38, c.w * 0.62, hex(0x2b3f96), hex(0x0a1030), 0.75);
    });
    // Fine diagonal pinstripes in the lacquer.
    cairo_save(cr);
    setColor(cr, {1, 1, 1}, 0.025);
    cairo_set_line_width(cr, c.w * 0.0015);
    for (double x = -c.h; x < c.w; x += c.w * 0.012) {
        cairo_move_to(cr, x, c.h);
        cairo_line_to(cr, x + c.h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Chrome side rails with a gold inlay.
    const double rail = c.w * 0.012;
    for (double x : {0.0, c.w - rail}) {
        cairo_rectangle(cr, x, 0, rail, c.h);
        setGradient(cr, cairo_pattern_create_linear(x, 0, x + rail, 0),
                    {{0, hex(0x3a3f52)}, {0.45, hex(0xc9cede)}, {0.55, hex(0xeef0f6)}, {1, hex(0x3a3f52)}});
        cairo_fill(cr);
    }
    cairo_rectangle(cr, rail, c.h * 0.005, c.w - 2 * rail, c.h * 0.006);
    fillGold(cr, 0, c.h * 0.012);
    cairo_new_path(cr);
    cairo_rectangle(cr, rail, c.h * 0.989, c.w - 2 * rail, c.h * 0.006);
    fillGold(cr, c.h * 0.985, c.h);
    cairo_new_path(cr);
    // The button deck: a darker shelf along the bottom.
    const double deck = c.h * 0.845;
    cairo_rectangle(cr, rail, deck, c.w - 2 * rail, c.h * 0.145);
    fillLinear(cr, deck, c.h * 0.99, hex(0x0d0f1a), hex(0x1d2233));
    cairo_new_path(cr);
    cairo_move_to(cr, rail, deck);
    cairo_line_to(cr, c.w - rail, deck);
    setColor(cr, pal::gold, 0.7);
    cairo_set_line_width(cr, c.h * 0.003);
    cairo_stroke(cr);
    vignette(c, 0.55, 1.0, 0.45);
}

void paintPayTable(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    const double m = u * 0.03, r = u * 0.07, bw = std::max(2.0, u * 0.022);
    auto glass = [&](cairo_t* p) { roundedRect(p, m, m, c.w - 2 * m, c.h - 2 * m, r); };
    dropShadow(c, 0, u * 0.015, u * 0.03, 0.7, glass);
    glass(cr);
    fillLinear(cr, m, c.h - m, kGlassTop, kGlassBottom);
    cairo_new_path(cr);
    // Nine row bands, alternately a shade lighter, under the printed lines.
    const double top = m + bw * 2.5, bottom = c.h - m - bw * 2.5, rowH = (bottom - top) / 9;
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; i += 2) {
        cairo_rectangle(cr, 0, top + i * rowH, c.w, rowH);
        setColor(cr, {1, 1, 1}, 0.045);
        cairo_fill(cr);
    }
    // A reflection across the upper glass.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, c.w * 0.55, 0);
    cairo_line_to(cr, c.w * 0.35, c.h);
    cairo_line_to(cr, 0, c.h);
    cairo_close_path(cr);
    setGradient(cr, cairo_pattern_create_linear(0, 0, c.w * 0.5, c.h),
                {{0, {1, 1, 1}, 0.07}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    bezel(c, m, m, c.w - 2 * m, c.h - 2 * m, r, bw);
}

void paintPayColumnLit(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), m = u * 0.06, r = u * 0.12;
    glowOf(c, 0, 0, u * 0.08, 0.5, kLit, [&] {
        roundedRect(c.cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_fill(c.cr);
    });
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    setGradient(cr, cairo_pattern_create_linear(0, 0, c.w, 0),
                {{0, hex(0x9e1020), 0.62}, {0.5, hex(0xd8283a), 0.7}, {1, hex(0x9e1020), 0.62}});
    cairo_fill_preserve(cr);
    setColor(cr, kLit, 0.9);
    cairo_set_line_width(cr, std::max(1.5, u * 0.03));
    cairo_stroke(cr);
}

void paintHandTray(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), m = u * 0.03, r = u * 0.1;
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    fillLinear(cr, m, c.h - m, hex(0x040818), hex(0x0b1436), 0.85);
    cairo_new_path(cr);
    // Recessed: a dark inner lip at the top, a faint light one at the bottom.
    cairo_save(cr);
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    cairo_clip(cr);
    roundedRect(cr, m, m + u * 0.03, c.w - 2 * m, c.h - 2 * m, r);
    setColor(cr, {0, 0, 0}, 0.5);
    cairo_set_line_width(cr, u * 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    setColor(cr, pal::gold, 0.55);
    cairo_set_line_width(cr, std::max(1.0, u * 0.012));
    cairo_stroke(cr);
}

void paintHeldTag(Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, u = c.minSide();
    // A lit frame around the held card, drawn just outside the card's edge.
    const double m = u * 0.03, r = u * 0.09, lw = std::max(2.0, u * 0.03);
    glowOf(c, 0, 0, lw * 2, 0.9, kLit, [&] {
        roundedRect(c.cr, m, m, w - 2 * m, h - 2 * m, r);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_set_line_width(c.cr, lw * 1.6);
        cairo_stroke(c.cr);
    });
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    setColor(cr, kLit);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // The tag across the card's upper middle, between the corner indexes: rank and suit stay in sight.
    const double tw = w * 0.56, th = std::min(h * 0.16, tw * 0.34), tx = (w - tw) / 2, ty = h * 0.2;
    dropShadow(c, 0, th * 0.08, th * 0.12, 0.6,
               [&](cairo_t* p) { roundedRect(p, tx, ty, tw, th, th * 0.25); });
    roundedRect(cr, tx, ty, tw, th, th * 0.25);
    setGradient(cr, cairo_pattern_create_linear(0, ty, 0, ty + th),
                {{0, hex(0xfff1a8)}, {0.5, kLit}, {1, hex(0xd08a10)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5e3a06));
    cairo_set_line_width(cr, std::max(1.5, th * 0.07));
    cairo_stroke(cr);
    Font f;
    f.px = th * 0.6;
    f.letterSpacing = 0.18;
    drawText(c, "HELD", w / 2, ty + th * 0.52, f, hex(0x3a1d00), 1, tw * 0.85);
}

void paintMachineButton(Canvas& c, Rgb base) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, u = c.minSide();
    const double x = w * 0.03, y = h * 0.05, bw = w * 0.94, bh = h * 0.84, r = u * 0.16;
    dropShadow(c, 0, h * 0.06, h * 0.07, 0.7, [&](cairo_t* p) { roundedRect(p, x, y, bw, bh, r); });
    // Chrome collar, then the lit plastic cap.
    roundedRect(cr, x, y, bw, bh, r);
    setGradient(cr, cairo_pattern_create_linear(0, y, 0, y + bh),
                {{0, hex(0xeef0f6)}, {0.5, hex(0x8e94a6)}, {1, hex(0x3a3f52)}});
    cairo_fill(cr);
    const double k = u * 0.07;
    roundedRect(cr, x + k, y + k, bw - 2 * k, bh - 2 * k, std::max(0.0, r - k));
    fillRadial(cr, w / 2, y + bh * 0.35, bw * 0.6, lighter(base, 0.45), darker(base, 0.25));
    cairo_new_path(cr);
    // Gloss over the top of the cap.
    roundedRect(cr, x + k * 1.6, y + k * 1.2, bw - 3.2 * k, (bh - 2 * k) * 0.42, std::max(0.0, r - k * 1.5));
    setGradient(cr, cairo_pattern_create_linear(0, y + k, 0, y + bh * 0.5),
                {{0, {1, 1, 1}, 0.45}, {1, {1, 1, 1}, 0.03}});
    cairo_fill(cr);
}

}  // namespace chipstack::art::detail
