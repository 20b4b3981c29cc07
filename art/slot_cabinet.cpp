// The slot machine's cabinet: the reel drums and the glass over them, the cabinet and background of each
// level, and the machine's buttons and meters.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"
#include "art/slot_theme.h"

namespace chipstack::art::detail {

namespace {
void paintSlotDrum(Canvas& c, const Theme& t, int level);
}

void paintSlotReel(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    // The sprite spans the drum and half the dark gap to each neighbour.
    const double gap = c.w * (slotgeo::kReelGap / 2) / (slotgeo::kReelWidth + slotgeo::kReelGap);
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    setColor(cr, hex(0x0a0604));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, gap, 0);
    Canvas drum = c;
    drum.w = c.w - 2 * gap;
    paintSlotDrum(drum, t, level);
    cairo_restore(cr);
}

namespace {
void paintSlotDrum(Canvas& c, const Theme& t, int level) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{0, darker(t.reelBottom, 0.35)}, {0.5, t.reelTop}, {1, darker(t.reelBottom, 0.35)}});
    cairo_fill(cr);
    if (level == 5) starField(c, 7, 6);
    if (level == 2) {
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        grain(c, 0.05, 5, 2);
    }
    // Faint separators between the rows.
    for (int k = 1; k < slotgeo::kRows; ++k) {
        const double y = c.h * k / slotgeo::kRows;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, c.w, y);
    }
    setColor(cr, {0, 0, 0}, 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

// Over the top or bottom of the turning reels: the curve of the drums darkening towards the window's edge.
void paintSlotGlass(Canvas& c, bool top) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    const double edge = top ? 0 : 1;
    setGradient(cr, cairo_pattern_create_linear(0, 0, 0, c.h),
                {{edge, {0, 0, 0}, 0.6}, {0.5, {0, 0, 0}, 0.14}, {1 - edge, {0, 0, 0}, 0}});
    cairo_fill(cr);
}

void paintSlotCabinet(Canvas& c, int level) {
    using namespace slotgeo;
    const Theme& t = themeOf(level);
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / kCabinetWidth, c.h / kCabinetHeight);
    Canvas u = c;
    u.w = kCabinetWidth;
    u.h = kCabinetHeight;
    const double W = kCabinetWidth, H = kCabinetHeight;
    cabinet(u, 14, 14, W - 28, H - 40, 56, t.cabinetTop, t.cabinetBottom, 10);
    // Lit trim bands and the machine's name plate.
    roundedRect(cr, 40, 36, W - 80, 120, 40);
    setGradient(cr, cairo_pattern_create_linear(0, 36, 0, 156),
                {{0, darker(t.cabinetBottom, 0.4)}, {1, darker(t.cabinetBottom, 0.1)}});
    cairo_fill_preserve(cr);
    strokeGold(cr, 36, 156, 5);
    cairo_new_path(cr);
    // Marquee bulbs along the plate.
    for (int i = 0; i < 26; ++i) {
        const double x = 80 + i * (W - 160) / 25.0;
        for (double y : {50.0, 142.0}) {
            circlePath(cr, x, y, 5);
            fillRadial(cr, x - 1, y - 1, 6, hex(0xffffff), t.accent);
            cairo_new_path(cr);
        }
    }
    Font title;
    title.px = 70;
    title.serif = true;
    title.letterSpacing = 0.08;
    goldText(u, std::string(t.name), W / 2, 96, title, W - 240, 1.1);

    // The window: a gold bezel, then cut through so the reels behind show.
    const double x0 = kWindowLeft, y0 = kWindowTop;
    roundedRect(cr, x0 - 26, y0 - 22, kWindowWidth + 52, kWindowHeight + 44, 26);
    fillGold(cr, y0 - 22, y0 + kWindowHeight + 22, 1.0);
    cairo_new_path(cr);
    roundedRect(cr, x0 - 10, y0 - 8, kWindowWidth + 20, kWindowHeight + 16, 14);
    setColor(cr, hex(0x120a06));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x0, y0, kWindowWidth, kWindowHeight);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Badge rails either side of the window.
    for (double x : {x0 - 96.0, x0 + kWindowWidth + 30}) {
        roundedRect(cr, x, y0 - 4, 66, kWindowHeight + 8, 20);
        setColor(cr, darker(t.cabinetBottom, 0.45), 0.9);
        cairo_fill_preserve(cr);
        strokeGold(cr, y0, y0 + kWindowHeight, 3, 0.85);
        cairo_new_path(cr);
    }
    // The meter deck below the window.
    const double deckTop = y0 + kWindowHeight + 40;
    roundedRect(cr, 50, deckTop, W - 100, H - deckTop - 60, 36);
    setGradient(cr, cairo_pattern_create_linear(0, deckTop, 0, H - 60),
                {{0, darker(t.cabinetBottom, 0.5)}, {1, darker(t.cabinetBottom, 0.2)}});
    cairo_fill_preserve(cr);
    strokeGold(cr, deckTop, H - 60, 4, 0.9);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintSlotBackground(Canvas& c, int level) {
    const Theme& t = themeOf(level);
    smoothLayer(c, 4, [&] {
        cairo_rectangle(c.cr, 0, 0, c.w, c.h);
        fillRadial(c.cr, c.w * 0.42, c.h * 0.45, std::max(c.w, c.h) * 0.75, t.bgInner, t.bgOuter);
        cairo_new_path(c.cr);
    });
    if (level == 5 || level == 2) starField(c, 11, level == 5 ? 1.2 : 0.4);
    // Faint symbol pattern on the wall.
    cairo_t* cr = c.cr;
    const double step = c.h / 5;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 11; ++col) {
            if ((row + col) % 2) continue;
            cairo_push_group(cr);
            symbolAt(c, level, 1 + (row * 3 + col) % 6, col * step * 1.1, row * step, step * 0.45);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.06);
        }
    vignette(c, 0.45, 1.0, 0.55);
}

// The machine's buttons name their action in the picture: SPIN, BET +1, BET MAX, AUTO lit and dim.
void paintSlotButton(Canvas& c, std::string_view which) {
    Rgb base = hex(0x2360b0);
    std::string text = "BET +1";
    Rgb ink = hex(0xffffff);
    if (which == "spin") {
        base = hex(0xc8102e);
        text = "SPIN";
    } else if (which == "betmax") {
        base = hex(0xe2b84a);
        text = "BET MAX";
        ink = hex(0x3a2206);
    } else if (which == "auto_spin") {
        base = hex(0x1f9a3e);
        text = "AUTO ON";
    } else if (which == "auto_spin_dim") {
        base = hex(0x4a4e56);
        text = "AUTO";
        ink = hex(0xc8ccd4);
    }
    paintButton(c, base);
    Font f;
    f.px = c.h * (which == "spin" ? 0.42 : 0.36);
    f.letterSpacing = 0.06;
    const double cy = c.h * 0.44;
    glowOf(c, 0, c.h * 0.02, c.h * 0.03, 0.7, {0, 0, 0}, [&] {
        drawText(c, text, c.w / 2, cy, f, {0, 0, 0}, 1, c.w * 0.8);
    });
    drawText(c, text, c.w / 2, cy, f, ink, 1, c.w * 0.8);
}

// A meter window: dark glass with a thin gold frame and its caption painted at the top.
void paintSlotMeter(Canvas& c, std::string_view caption) {
    cairo_t* cr = c.cr;
    const double m = 4;
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, c.h * 0.18);
    fillLinear(cr, m, c.h - m, hex(0x050302), hex(0x1c120a));
    strokeGold(cr, m, c.h - m, 3, 0.85);
    cairo_new_path(cr);
    Font f;
    f.px = c.h * 0.22;
    f.letterSpacing = 0.15;
    drawText(c, caption, c.w / 2, c.h * 0.2, f, pal::goldLight, 0.9, c.w * 0.9);
}

}  // namespace chipstack::art::detail
