// The coin store: pack cards, the free-chips card and the header banner.

#include <cmath>
#include <string>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

// Puts a comma before a digit when the digits left, itself included, are a multiple of three:
// 12000 has three left at index 2 and becomes 12,000. The test on i prevents a leading comma for
// 300. Expects n to be non-negative, as a minus sign would be counted as a digit.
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
    goldPlate(k, m, r, 7);
    // The dark panel starts 14 units in from the box edge, which leaves the gold plate showing as
    // a rim.
    const double im = m + 6;
    roundedRect(cr, im, im, 380 - 2 * im, 300 - 2 * im, r - 5);
    fillLinear(cr, im, 300 - im, hex(0x2e2218), hex(0x120c07));
    // fillLinear keeps the path, as the outline strokes elsewhere here rely on, so it is dropped
    // before the next shape.
    cairo_new_path(cr);
    // Warm light behind the picture.
    roundedRect(cr, im, im, 380 - 2 * im, 300 - 2 * im, r - 5);
    setGradient(cr, cairo_pattern_create_radial(190, 110, 10, 190, 110, 170),
                {{0, {1, 0.82, 0.4}, 0.35}, {1, {1, 0.82, 0.4}, 0}});
    cairo_fill(cr);
    roundedRect(cr, im + 6, im + 6, 380 - 2 * im - 12, 300 - 2 * im - 12, r - 10);
    setColor(cr, pal::gold, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A separator above the amount.
    cairo_move_to(cr, 60, 182);
    cairo_line_to(cr, 320, 182);
    // The gradient spans the same 60 to 320 as the line and is transparent at both ends, so the
    // separator fades out.
    setGradient(cr, cairo_pattern_create_linear(60, 0, 320, 0),
                {{0, pal::gold, 0}, {0.5, pal::goldLight, 0.9}, {1, pal::gold, 0}});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A four-pointed star reaching r from its centre. Both control points of each side sit at 0.12 r,
// which pulls the sides inward; a larger factor makes a fatter star.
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

// The pack's price tag: the desktop build sells through a sandbox, so the price is the word SANDBOX.
void sandboxPriceTag(Canvas& k) {
    cairo_t* cr = k.cr;
    cairo_save(cr);
    // From here on coordinates are relative to the tag's middle, tilted by 0.5 radians (about 29
    // degrees). The restore at the end undoes both.
    cairo_translate(cr, 300, 46);
    cairo_rotate(cr, 0.5);
    // One outline serves both the shadow and the tag, so they can't drift apart.
    auto path = [](cairo_t* p) {
        cairo_move_to(p, -74, 0);
        cairo_line_to(p, -58, -17);
        cairo_line_to(p, 70, -17);
        cairo_line_to(p, 70, 17);
        cairo_line_to(p, -58, 17);
        cairo_close_path(p);
    };
    dropShadow(k, 0, 3, 4, 0.55, path);
    path(cr);
    fillLinear(cr, -17, 17, hex(0xffe066), hex(0xf0b41c));
    setColor(cr, hex(0x6a4a08));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    circlePath(cr, -58, 0, 4);
    setColor(cr, hex(0x3a2a14));
    cairo_fill(cr);
    Font f;
    f.px = 19;
    f.letterSpacing = 0.08;
    drawText(k, "SANDBOX", 6, 0, f, hex(0x2a1a08), 1, 116);
    cairo_restore(cr);
}

}  // namespace

void paintPack(Canvas& c, long chips) {
    cairo_save(c.cr);
    cairo_scale(c.cr, c.w / 380, c.h / 300);
    // Shares the scaled cairo context but reports the design size, so helpers work in 380 x 300
    // units whatever the real canvas is. A canvas of another aspect ratio stretches the picture.
    Canvas k{c.cr, 380, 300, c.fonts};
    packCard(k);
    // Zero up to 1000 chips, then one more for every tenfold: 10000 gives 1 and 100000 gives 2.
    const double grow = std::log10(std::max(1.0, double(chips) / 1000));
    // Gives 4 coins for 1000 chips, 15 for 10000 and 26 for 100000, so large packs look richer
    // without the pile growing in proportion.
    const int coins = std::max(3, 4 + int(std::lround(11 * grow)));
    drawCoinPile(k, 190, 156, 34 + std::min(10.0, grow * 4), coins);
    // The thresholds add up: a pack of 60000 gets the first two sparkles, one of 300000 all four.
    if (chips >= 12000) sparkle(k.cr, 96, 72, 10);
    if (chips >= 50000) sparkle(k.cr, 288, 60, 13);
    if (chips >= 100000) sparkle(k.cr, 304, 128, 8);
    if (chips >= 300000) sparkle(k.cr, 78, 132, 9);
    amountLines(k, withThousands(chips), "CHIPS");
    // Drawn last so that the tag lies over the card and its picture.
    sandboxPriceTag(k);
    cairo_restore(c.cr);
}

void paintFreeChips(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 380, c.h / 300);
    Canvas k{cr, 380, 300, c.fonts};
    packCard(k);
    // A video player: a rounded screen with a play button, and a few coins beside it.
    dropShadow(k, 0, 4, 6, 0.6, [](cairo_t* p) { roundedRect(p, 120, 48, 140, 100, 16); });
    roundedRect(cr, 120, 48, 140, 100, 16);
    fillLinear(cr, 48, 148, hex(0xe8323c), hex(0x98101a));
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 174, 74);
    cairo_line_to(cr, 214, 98);
    cairo_line_to(cr, 174, 122);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1});
    // Stroking the triangle in its own white with round joins softens the corners and widens it by
    // 3 units all round. The preserve variant keeps the path for the fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    drawCoinPile(k, 92, 158, 20, 4);
    drawCoinPile(k, 292, 160, 20, 3);
    sparkle(cr, 270, 52, 10);
    // The amount is fixed text, not taken from a reward value, so the two have to be changed
    // together.
    amountLines(k, "FREE 300", "CHIPS");
    cairo_restore(cr);
}

void paintStoreHeader(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 900, c.h / 120);
    Canvas k{cr, 900, 120, c.fonts};
    // The same Banner goes to the back, the band path and the arcs, which keeps their curves
    // aligned.
    const Banner b{.width = 900,
                   .bandInset = 90,
                   .bandTop = 16,
                   .bandBottom = 96,
                   .ctrlInset = 300,
                   .arch = 10,
                   .tailEnd = 8,
                   .tailNotch = 34,
                   .tailInner = 120,
                   .tailTop = 36,
                   .tailBottom = 114,
                   .foldTop = 95,
                   .shadowDy = 4,
                   .shadowBlur = 6,
                   .shadowAlpha = 0.6,
                   .tailLight = hex(0xb8901e),
                   .tailDark = hex(0x6e520f),
                   .tailLine = hex(0x4a360a),
                   .fold = hex(0x3a2806),
                   .tailLineWidth = 2};
    // The back goes first so that the band painted next covers its inner parts.
    bannerBack(k, b);
    bannerBandPath(cr, b);
    fillGold(cr, 8, 96, 1.05);
    setColor(cr, hex(0x5a4210));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Both arcs gather in one path, stroked once below. They run 8 units inside the band's edges
    // at 16 and 96.
    for (double y : {24.0, 88.0}) bannerArc(cr, b, 100, y, 9);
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
    // The light copy must come first: the dark one covers it 2.5 units higher, and only the lower
    // rim stays visible.
    drawText(k, "COIN STORE", 450, 56, f, hex(0xfff4c8), 0.8, 460);
    drawText(k, "COIN STORE", 450, 53.5, f, hex(0x3a1e04), 1, 460);
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
