// Baccarat table furniture: the printed bet areas, the winner highlight, card slots, totals and the history
// board.

#include <cmath>
#include <tuple>

#include "art/painters.h"

namespace chipstack::art::detail {

// The lettering printed on the felt: a faint dark under-print keeps it legible without looking like a
// sticker.
void feltLettering(Canvas& c, std::string_view text, double cx, double cy, const Font& f, Rgb color,
                   double alpha, double maxWidth) {
    // The same position, font and width limit as the pass below keep the under-print aligned with
    // the lettering. Its strength is fixed and does not follow `alpha`.
    glowOf(c, 0, f.px * 0.04, f.px * 0.06, 0.45, {0, 0, 0}, [&] {
        drawText(c, text, cx, cy, f, {0, 0, 0}, 1, maxWidth);
    });
    drawText(c, text, cx, cy, f, color, alpha, maxWidth);
}

// Any name other than "player" or "banker" falls through to the tie colour and words. The drawing
// goes from tinted felt to border lines to lettering.
void paintBetArea(Canvas& c, std::string_view which) {
    cairo_t* cr = c.cr;
    const bool tie = which == "tie";
    const Rgb tint = which == "player" ? hex(0x2a6fdc) : which == "banker" ? hex(0xd8283a) : hex(0x9fbf3a);
    const std::string_view title = which == "player" ? "PLAYER" : which == "banker" ? "BANKER" : "TIE";
    const std::string_view pays = which == "player"   ? "pays 1 to 1"
                                  : which == "banker" ? "pays 0.95 to 1"
                                                      : "pays 8 to 1";
    const double u = c.minSide();
    // With a shorter side of 200 this gives a 5 px line, a 7.5 px margin and a 44 px corner
    // radius. A stroke straddles its path, so the margin must exceed half the line width or the
    // border would be cut off.
    const double lw = std::max(1.5, u * 0.025), m = lw * 1.5, r = u * 0.22;
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    setGradient(cr,
                cairo_pattern_create_radial(c.w / 2, c.h / 2, 0, c.w / 2, c.h / 2, std::max(c.w, c.h) * 0.6),
                {{0, tint, 0.40}, {1, tint, 0.24}});
    // Keeps the outline so that the stroke below can use it again.
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xeedfb0), 0.9);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    roundedRect(cr, m + lw * 2.5, m + lw * 2.5, c.w - 2 * (m + lw * 2.5), c.h - 2 * (m + lw * 2.5), r * 0.8);
    setColor(cr, pal::gold, 0.65);
    cairo_set_line_width(cr, lw * 0.45);
    cairo_stroke(cr);

    Font f;
    // Tie has larger type: at a height of 200 its title is 80 px against 68 for the others.
    f.px = c.h * (tie ? 0.40 : 0.34);
    f.serif = true;
    f.letterSpacing = 0.16;
    feltLettering(c, title, c.w / 2, c.h * (tie ? 0.42 : 0.42), f, pal::cream, 0.92, c.w * 0.8);
    Font p;
    p.px = c.h * (tie ? 0.15 : 0.13);
    p.bold = false;
    p.letterSpacing = 0.05;
    feltLettering(c, pays, c.w / 2, c.h * 0.76, p, pal::goldLight, 0.95, c.w * 0.8);
    // Small diamonds flanking the title.
    const double dy = c.h * 0.42, d = c.h * 0.045;
    // Both diamonds join one path, filled once after the loop. In a 300 px wide area their centres
    // lie at 42 and 258.
    for (int side : {-1, 1}) {
        diamondPath(cr, c.w / 2 + side * c.w * 0.36, dy, d, d);
    }
    setColor(cr, pal::gold, 0.8);
    cairo_fill(cr);
}

void paintAreaHighlight(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    // The glow's stroke is 2.2 line widths wide, so half of it takes 1.1 of the 2.2 margin and the
    // rest is left for the blur.
    const double lw = std::max(2.0, u * 0.035), m = lw * 2.2, r = u * 0.22;
    glowOf(c, 0, 0, lw * 2.2, 1.0, hex(0xffd45a), [&] {
        roundedRect(c.cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_set_line_width(c.cr, lw * 2.2);
        cairo_stroke(c.cr);
    });
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    setColor(cr, hex(0xffe27a));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the same outline is built again for the thin pale core over
    // the yellow line.
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    setColor(cr, {1, 1, 0.9}, 0.9);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
}

void paintCardSlot(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    const double lw = std::max(1.0, u * 0.022), m = lw * 1.5;
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, u * 0.08);
    // Low alpha throughout this slot lets the table show through.
    setColor(cr, {1, 1, 1}, 0.06);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xeedfb0), 0.45);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // With a shorter side of 100 the outer line sits 3.3 px in and this one 9.9 px, with the
    // corner radius reduced from 8 to 5.
    roundedRect(cr, m + lw * 3, m + lw * 3, c.w - 2 * (m + lw * 3), c.h - 2 * (m + lw * 3), u * 0.05);
    setColor(cr, hex(0xeedfb0), 0.18);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    // Suit 4 is the number paintInsurancePanel uses for its ace of spades.
    suitPath(cr, 4, c.w / 2, c.h / 2, u * 0.3);
    setColor(cr, hex(0xeedfb0), 0.12);
    cairo_fill(cr);
}

void paintTotalPanel(Canvas& c) {
    cairo_t* cr = c.cr;
    // The disc spans 88% of the shorter side; the remaining 6% on either side leaves room for the
    // shadow.
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2, r = S * 0.44;
    goldRingedDisc(c, cx, cy, r,
                   {.shadowDy = 0.06,
                    .shadowBlur = 0.1,
                    .shadowAlpha = 0.65,
                    .inner = 0.86,
                    .light = hex(0x2e2319),
                    .dark = hex(0x0e0a06),
                    .lightDx = 0,
                    .lightDy = -0.3});
    circlePath(cr, cx, cy, r * 0.78);
    setColor(cr, pal::gold, 0.55);
    cairo_set_line_width(cr, std::max(1.0, r * 0.025));
    cairo_stroke(cr);
    // The clip matches the `inner` value given to the disc above, so change the two together.
    discGloss(cr, cx, cy, r,
              {.clip = 0.86,
               .centreDy = -0.45,
               .squash = 0.5,
               .radius = 0.72,
               .top = -0.85,
               .bottom = -0.1,
               .alpha = 0.16});
}

void paintHistoryBoard(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    const double m = u * 0.02, r = u * 0.07, bw = std::max(1.5, u * 0.018);
    // One outline serves the shadow, the fill and the header's clip, so they cannot drift apart.
    auto board = [&](cairo_t* p) { roundedRect(p, m, m, c.w - 2 * m, c.h - 2 * m, r); };
    dropShadow(c, 0, u * 0.01, u * 0.02, 0.6, board);
    board(cr);
    fillLinear(cr, m, c.h - m, hex(0x221a12), hex(0x120c08), 0.94);
    // Drops any path still current, so that it does not become part of the next shape.
    cairo_new_path(cr);
    const double x0 = m + bw * 2, x1 = c.w - m - bw * 2;
    // The width limit stops the header growing too high on tall boards. At 200 x 600 the inner
    // width is 177.6, so the height is 53.28 rather than 60.
    const double headerH = std::min(c.h * 0.1, (x1 - x0) * 0.3);
    const double y0 = m + bw * 2, yh = y0 + headerH;
    // Header row.
    cairo_save(cr);
    // Clipping to the board keeps the square header from spilling past the rounded corners; the
    // restore below lifts the clip again.
    board(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, c.w, yh);
    fillLinear(cr, 0, yh, hex(0x3a2c1c), hex(0x22190f));
    cairo_new_path(cr);
    cairo_restore(cr);
    const double mid = c.w / 2;
    Font f;
    f.px = headerH * 0.62;
    f.serif = true;
    // Measured from the board's edge rather than y0, because the header colour reaches up to that
    // edge.
    const double hy = (m + yh) / 2;
    // Banker is on the left and player on the right, in the colours paintBetArea uses. Each disc
    // is centred in its half: at 55.6 and 144.4 on a 200 px wide board.
    for (auto [x, col, text] :
         {std::tuple{(x0 + mid) / 2, hex(0xd8283a), "B"}, {(mid + x1) / 2, hex(0x2a6fdc), "P"}}) {
        circlePath(cr, x, hy, headerH * 0.4);
        fillRadial(cr, x - headerH * 0.1, hy - headerH * 0.12, headerH * 0.5, lighter(col, 0.3),
                   darker(col, 0.25));
        setColor(cr, pal::gold, 0.9);
        cairo_set_line_width(cr, std::max(1.0, headerH * 0.04));
        // Relies on the circle path still being current after fillRadial.
        cairo_stroke(cr);
        drawText(c, text, x, hy, f, pal::cream, 1, headerH);
    }
    // Grid: a column divider and faint rows.
    cairo_move_to(cr, mid, y0 + headerH * 0.15);
    cairo_line_to(cr, mid, c.h - m - bw * 2);
    setColor(cr, pal::gold, 0.5);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.5));
    cairo_stroke(cr);
    cairo_move_to(cr, x0, yh);
    cairo_line_to(cr, x1, yh);
    setColor(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.6));
    cairo_stroke(cr);
    // A quarter of the inner width, so each of the two columns is two row heights wide.
    const double rowH = (x1 - x0) / 4;
    // Lines are gathered into one path and stroked once. On the 200 x 600 board rows are 44.4 px
    // apart, which gives 11 lines, the last at 552.88; the next would pass the limit of 585.2.
    for (double y = yh + rowH; y < c.h - m - bw * 3; y += rowH) {
        cairo_move_to(cr, x0 + bw, y);
        cairo_line_to(cr, x1 - bw, y);
    }
    setColor(cr, pal::cream, 0.07);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Double gold frame.
    roundedRect(cr, m + bw / 2, m + bw / 2, c.w - 2 * m - bw, c.h - 2 * m - bw, r);
    // The path is inset by half the frame's width, so the stroke's outer edge falls on the board's
    // outline.
    strokeGold(cr, m, c.h - m, bw);
    cairo_new_path(cr);
    // The radius shrinks with the inset, and the floor of zero keeps it from going negative on
    // very small boards.
    roundedRect(cr, m + bw * 2, m + bw * 2, c.w - 2 * (m + bw * 2), c.h - 2 * (m + bw * 2),
                std::max(0.0, r - bw * 1.5));
    setColor(cr, pal::gold, 0.55);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.35));
    cairo_stroke(cr);
}

}  // namespace chipstack::art::detail
