// The coach's panel: the shared panel with a gold rule under its title and a small lamp of learning at the
// title's left, the figures' column on a darker band.

#include <cmath>

#include "art/painters.h"

namespace chipstack::art::detail {

void paintCoachPanel(Canvas& c) {
    paintPanel(c);
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    const double titleY = c.h * 0.14;
    // The figures' band.
    roundedRect(cr, c.w * 0.05, titleY + u * 0.02, c.w * 0.9, c.h * 0.46, u * 0.03);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    // The rule under the title, fading at its ends.
    cairo_rectangle(cr, c.w * 0.08, titleY, c.w * 0.84, std::max(1.0, u * 0.006));
    setGradient(cr, cairo_pattern_create_linear(c.w * 0.08, 0, c.w * 0.92, 0),
                {{0, pal::gold, 0}, {0.5, pal::gold, 0.9}, {1, pal::gold, 0}});
    cairo_fill(cr);
    // The lamp: a bowl, its spout and a flame, left of the title.
    const double s = u * 0.05, lx = c.w / 2 - c.h * 0.22 - s, ly = titleY * 0.62;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_move_to(cr, -s * 1.3, 0);
    cairo_curve_to(cr, -s * 1.2, s * 0.9, s * 0.9, s * 0.9, s * 1.1, 0);
    cairo_line_to(cr, s * 1.8, -s * 0.35);
    cairo_line_to(cr, s * 0.9, -s * 0.05);
    cairo_close_path(cr);
    fillGold(cr, -s, s);
    cairo_move_to(cr, s * 1.8, -s * 0.45);
    cairo_curve_to(cr, s * 1.5, -s * 0.9, s * 1.9, -s * 1.2, s * 1.85, -s * 1.6);
    cairo_curve_to(cr, s * 2.3, -s * 1.1, s * 2.2, -s * 0.6, s * 1.8, -s * 0.45);
    cairo_set_source_rgba(cr, 1.0, 0.78, 0.35, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
