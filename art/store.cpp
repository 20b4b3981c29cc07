// The coin store: pack cards, the free-chips card and the header banner.

#include <cmath>
#include <string>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

std::string withThousands(long n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The dark, gold-framed card shared by every pack, in a 380 x 300 box.
void packCard(Canvas& k) {
    cairo_t* cr = k.cr;
    const double m = 8, r = 24;
    glowOf(k, 0, 4, 7, 0.7, {0, 0, 0}, [&] {
        roundedRect(k.cr, m, m, 380 - 2 * m, 300 - 2 * m, r);
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        cairo_fill(k.cr);
    });
    roundedRect(cr, m, m, 380 - 2 * m, 300 - 2 * m, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 380, 300 - m);
    goldStops(p);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const double im = m + 6;
    roundedRect(cr, im, im, 380 - 2 * im, 300 - 2 * im, r - 5);
    fillLinear(cr, im, 300 - im, hex(0x2e2218), hex(0x120c07));
    cairo_new_path(cr);
    // Warm light behind the picture.
    roundedRect(cr, im, im, 380 - 2 * im, 300 - 2 * im, r - 5);
    cairo_pattern_t* glow = cairo_pattern_create_radial(190, 110, 10, 190, 110, 170);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.82, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.82, 0.4, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    roundedRect(cr, im + 6, im + 6, 380 - 2 * im - 12, 300 - 2 * im - 12, r - 10);
    setColor(cr, pal::gold, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A separator above the amount.
    cairo_move_to(cr, 60, 182);
    cairo_line_to(cr, 320, 182);
    cairo_pattern_t* line = cairo_pattern_create_linear(60, 0, 320, 0);
    cairo_pattern_add_color_stop_rgba(line, 0, pal::gold.r, pal::gold.g, pal::gold.b, 0);
    cairo_pattern_add_color_stop_rgba(line, 0.5, pal::goldLight.r, pal::goldLight.g, pal::goldLight.b, 0.9);
    cairo_pattern_add_color_stop_rgba(line, 1, pal::gold.r, pal::gold.g, pal::gold.b, 0);
    cairo_set_source(cr, line);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(line);
}

void sparkle(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
    cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
    cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
    cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
    cairo_close_path(cr);
    setColor(cr, {1, 0.97, 0.85}, 0.95);
    cairo_fill(cr);
}

void amountLines(Canvas& k, const std::string& big, std::string_view small) {
    Font f;
    f.px = 54;
    f.serif = true;
    goldText(k, big, 190, 222, f, 300, 1.1);
    Font s;
    s.px = 22;
    s.letterSpacing = 0.45;
    drawText(k, small, 190, 262, s, pal::cream, 0.95, 280);
}

}  // namespace

void paintPack(Canvas& c, long chips) {
    cairo_save(c.cr);
    cairo_scale(c.cr, c.w / 380, c.h / 300);
    Canvas k{c.cr, 380, 300, c.fonts};
    packCard(k);
    const double grow = std::log10(std::max(1.0, double(chips) / 1000));
    const int coins = std::max(3, 4 + int(std::lround(11 * grow)));
    drawCoinPile(k, 190, 156, 34 + std::min(10.0, grow * 4), coins);
    if (chips >= 12000) sparkle(k.cr, 96, 72, 10);
    if (chips >= 50000) sparkle(k.cr, 288, 60, 13);
    if (chips >= 100000) sparkle(k.cr, 304, 128, 8);
    if (chips >= 300000) sparkle(k.cr, 78, 132, 9);
    amountLines(k, withThousands(chips), "CHIPS");
    cairo_restore(c.cr);
}

void paintFreeChips(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 380, c.h / 300);
    Canvas k{cr, 380, 300, c.fonts};
    packCard(k);
    // A video player: a rounded screen with a play button, and a few coins beside it.
    withShadow(k, 0, 4, 6, 0.6, [&] {
        roundedRect(k.cr, 120, 48, 140, 100, 16);
        fillLinear(k.cr, 48, 148, hex(0xe8323c), hex(0x98101a));
        cairo_new_path(k.cr);
    });
    roundedRect(cr, 120, 48, 140, 100, 16);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 174, 74);
    cairo_line_to(cr, 214, 98);
    cairo_line_to(cr, 174, 122);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    drawCoinPile(k, 92, 158, 20, 4);
    drawCoinPile(k, 292, 160, 20, 3);
    sparkle(cr, 270, 52, 10);
    amountLines(k, "FREE 300", "CHIPS");
    cairo_restore(cr);
}

void paintStoreHeader(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 900, c.h / 120);
    Canvas k{cr, 900, 120, c.fonts};
    auto band = [&](cairo_t* p) {
        cairo_move_to(p, 90, 16);
        cairo_curve_to(p, 300, 6, 600, 6, 810, 16);
        cairo_line_to(p, 810, 96);
        cairo_curve_to(p, 600, 86, 300, 86, 90, 96);
        cairo_close_path(p);
    };
    auto tails = [&](cairo_t* p) {
        for (int side : {-1, 1}) {
            cairo_save(p);
            if (side > 0) {
                cairo_translate(p, 900, 0);
                cairo_scale(p, -1, 1);
            }
            cairo_move_to(p, 8, 36);
            cairo_line_to(p, 120, 36);
            cairo_line_to(p, 120, 114);
            cairo_line_to(p, 8, 114);
            cairo_line_to(p, 34, 75);
            cairo_close_path(p);
            cairo_restore(p);
        }
    };
    glowOf(k, 0, 4, 6, 0.6, {0, 0, 0}, [&] {
        tails(k.cr);
        band(k.cr);
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        cairo_fill(k.cr);
    });
    tails(cr);
    fillLinear(cr, 36, 114, hex(0xb8901e), hex(0x6e520f));
    setColor(cr, hex(0x4a360a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        if (side > 0) {
            cairo_translate(cr, 900, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 90, 96);
        cairo_line_to(cr, 120, 114);
        cairo_line_to(cr, 120, 95);
        cairo_close_path(cr);
        setColor(cr, hex(0x3a2806));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    band(cr);
    fillGold(cr, 8, 96, 1.05);
    setColor(cr, hex(0x5a4210));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double y : {24.0, 88.0}) {
        cairo_move_to(cr, 100, y);
        cairo_curve_to(cr, 300, y - 9, 600, y - 9, 800, y);
    }
    setColor(cr, hex(0x7a5a12), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawCoin(k, 170, 54, 22);
    drawCoin(k, 730, 54, 22);
    // Dark engraved lettering with a light lower edge, readable on gold.
    Font f;
    f.px = 56;
    f.serif = true;
    f.letterSpacing = 0.12;
    drawText(k, "COIN STORE", 450, 56, f, hex(0xfff4c8), 0.8, 460);
    drawText(k, "COIN STORE", 450, 53.5, f, hex(0x3a1e04), 1, 460);
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
