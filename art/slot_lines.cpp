// The slot machine's pay lines: the numbered badges beside the window, each line's path across it and
// the frame around a winning cell, in the line's colour.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"
#include "art/slot_theme.h"

namespace chipstack::art::detail {

// A numbered badge of a line, dim or lit; `right` mirrors its pointer.
void paintSlotLineBadge(Canvas& c, int line, bool lit, bool right) {
    cairo_t* cr = c.cr;
    const Rgb col = kLineColors[std::size_t(std::clamp(line, 1, 5) - 1)];
    const double cx = c.w / 2, cy = c.h / 2, r = c.minSide() * 0.4;
    if (lit) {
        circlePath(cr, cx, cy, r * 1.25);
        setGradient(cr, cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.25),
                    {{0, col, 0.8}, {1, col, 0}});
        cairo_fill(cr);
    }
    // A pointer towards the reels.
    const double dir = right ? -1 : 1;
    cairo_move_to(cr, cx + dir * r * 0.6, cy - r * 0.62);
    cairo_line_to(cr, cx + dir * r * 1.22, cy);
    cairo_line_to(cr, cx + dir * r * 0.6, cy + r * 0.62);
    cairo_close_path(cr);
    setColor(cr, lit ? col : darker(col, 0.55));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillGold(cr, cy - r, cy + r, lit ? 1.15 : 0.7);
    cairo_new_path(cr);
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
    const double kx = c.w / kWindowWidth, ky = c.h / kWindowHeight;
    auto path = [&](cairo_t* p) {
        cairo_move_to(p, 0, rowCentre(rows[0] - 1) * ky);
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

}  // namespace chipstack::art::detail
