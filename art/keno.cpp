// Keno: the board of 80 numbers, the marked and the drawn number tiles, the numbered balls and their tray,
// the pay table with its marker, and the screen's backdrop.
//
// The screen tints some of these: a marked tile is drawn at 70 % grey, a hit tile and a hit ball in pure
// yellow (blue removed). So marks are painted bright, and the drawn tile and the ball are ivory and red,
// which turn gold and red under the yellow tint while the marks' blue would turn black.

#include <charconv>
#include <cmath>
#include <functional>
#include <string>

#include "art/keno_geometry.h"
#include "art/painters.h"

namespace chipstack::art::detail {
namespace {

namespace geo = art::keno;

constexpr Rgb kPlumTop = hex(0x4a1f6b);
constexpr Rgb kPlumBottom = hex(0x240b38);
constexpr Rgb kBoardBack = hex(0x0e0518);
constexpr Rgb kMarkTop = hex(0x5aaeff);
constexpr Rgb kMarkBottom = hex(0x1c5cff);
constexpr Rgb kIvory = hex(0xfffcf4);
constexpr Rgb kIvoryShade = hex(0xd9d0c0);
constexpr Rgb kIvoryEdge = hex(0x9d9384);
constexpr Rgb kBallRed = hex(0xd3142c);
constexpr Rgb kNumberRed = hex(0xa30c1d);
constexpr Rgb kWineTop = hex(0x86142a);
constexpr Rgb kWineBottom = hex(0x42060f);
constexpr Rgb kBallInk = hex(0x1b1b22);

// A tile filling a box the size of one board tile, with room for its border.
void tilePath(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, h * geo::kTileRadius);
}

// Light over the upper part of a tile.
void tileGloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    tilePath(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h * 0.5);
    setGradient(cr, cairo_pattern_create_linear(0, y, 0, y + h * 0.5),
                {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void numberText(Canvas& c, int n, double cx, double cy, double px, Rgb color, double maxWidth) {
    Font f;
    f.px = px;
    drawText(c, std::to_string(n), cx, cy, f, color, 1, maxWidth);
}

// A number with a faint dark under-print so it stays crisp on a lit face.
void number(Canvas& c, int n, double cx, double cy, double px, Rgb color, double maxWidth, double shade) {
    if (shade > 0)
        glowOf(c, 0, px * 0.05, px * 0.07, shade, {0, 0, 0}, [&] {
            numberText(c, n, cx, cy, px, {0, 0, 0}, maxWidth);
        });
    numberText(c, n, cx, cy, px, color, maxWidth);
}

// An ivory ball with a red ring round its number, lit from the upper left.
void ivoryBall(Canvas& c, double cx, double cy, double r, int n, double shadowAlpha) {
    cairo_t* cr = c.cr;
    if (shadowAlpha > 0)
        dropShadow(c, r * 0.06, r * 0.14, r * 0.14, shadowAlpha,
                   [&](cairo_t* p) { circlePath(p, cx, cy, r); });
    circlePath(cr, cx, cy, r);
    setGradient(cr, cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.02),
                {{0, kIvory}, {0.55, mix(kIvory, kIvoryShade, 0.45)}, {0.88, kIvoryShade}, {1, kIvoryEdge}});
    cairo_fill(cr);
    // The band: a red ring with a hairline of shade either side.
    const double band = r * 0.7, bw = r * 0.13;
    circlePath(cr, cx, cy, band);
    setColor(cr, darker(kBallRed, 0.35), 0.5);
    cairo_set_line_width(cr, bw * 1.25);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, band);
    setColor(cr, kBallRed);
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, band - bw / 2);
    fillRadial(cr, cx - r * 0.15, cy - r * 0.2, band, kIvory, mix(kIvory, kIvoryShade, 0.5));
    cairo_new_path(cr);
    number(c, n, cx, cy + r * 0.01, r * (n >= 10 ? 0.78 : 0.86), kBallInk, band * 1.6, 0);
    // A small bright window of the light.
    ovalPath(cr, cx - r * 0.42, cy - r * 0.5, r * 0.2, 0.6);
    setGradient(
        cr, cairo_pattern_create_radial(cx - r * 0.42, cy - r * 0.5, 0, cx - r * 0.42, cy - r * 0.5, r * 0.2),
        {{0, {1, 1, 1}, 0.95}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
}

void paintBoard(Canvas& c) {
    cairo_t* cr = c.cr;
    const double cw = c.w / geo::kColumns, ch = c.h / geo::kRows;
    const double tw = cw * geo::kTileWidth, th = ch * geo::kTileHeight;
    roundedRect(cr, 0, 0, c.w, c.h, ch * 0.12);
    setColor(cr, kBoardBack, 0.92);
    cairo_fill(cr);
    const auto eachTile = [&](const std::function<void(int n, double x, double y)>& f) {
        for (int row = 0; row < geo::kRows; ++row)
            for (int col = 0; col < geo::kColumns; ++col)
                f(row * geo::kColumns + col + 1, col * cw + (cw - tw) / 2, row * ch + (ch - th) / 2);
    };
    eachTile([&](int, double x, double y) {
        tilePath(cr, x, y, tw, th);
        fillLinear(cr, y, y + th, kPlumTop, kPlumBottom);
        setColor(cr, pal::gold, 0.38);
        cairo_set_line_width(cr, std::max(1.0, th * 0.022));
        cairo_stroke(cr);
        tileGloss(cr, x, y, tw, th, 0.10);
    });
    // The numbers' under-print in one blurred layer for the whole board (a layer each costs a blur of the
    // board each), then the numbers; no tile's print reaches another's.
    const double px = th * 0.42;
    glowOf(c, 0, px * 0.05, px * 0.07, 0.5, {0, 0, 0}, [&] {
        eachTile([&](int n, double x, double y) {
            numberText(c, n, x + tw / 2, y + th / 2, px, {0, 0, 0}, tw * 0.8);
        });
    });
    eachTile([&](int n, double x, double y) {
        numberText(c, n, x + tw / 2, y + th / 2, px, pal::cream, tw * 0.8);
    });
    // The board is read in two halves of forty, split by a gold rule.
    const double mid = c.h / 2;
    cairo_move_to(cr, cw * 0.1, mid);
    cairo_line_to(cr, c.w - cw * 0.1, mid);
    setGold(cr, 0, mid - 2, c.w, mid + 2);
    cairo_set_line_width(cr, std::max(1.0, (ch - th) * 0.45));
    cairo_stroke(cr);
}

// A number the player marked: a bright blue tile with a white ring round the number, like a daubed spot.
void paintMark(Canvas& c, int n) {
    cairo_t* cr = c.cr;
    const double m = std::max(1.0, c.h * 0.012), x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m;
    tilePath(cr, x, y, w, h);
    fillLinear(cr, y, y + h, kMarkTop, kMarkBottom);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_set_line_width(cr, std::max(1.0, h * 0.04));
    cairo_stroke(cr);
    const double cx = c.w / 2, cy = c.h / 2, r = std::min(w * 0.4, h * 0.38);
    circlePath(cr, cx, cy, r);
    setColor(cr, darker(kMarkBottom, 0.3), 0.45);
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, std::max(1.0, h * 0.055));
    cairo_stroke(cr);
    tileGloss(cr, x, y, w, h, 0.3);
    number(c, n, cx, cy, h * 0.4, {1, 1, 1}, r * 1.55, 0.7);
}

// A drawn number: a wine-red tile holding its ball.
void paintDrawn(Canvas& c, int n) {
    cairo_t* cr = c.cr;
    const double m = std::max(1.0, c.h * 0.012), x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m;
    tilePath(cr, x, y, w, h);
    fillLinear(cr, y, y + h, kWineTop, kWineBottom);
    setColor(cr, kIvory, 0.85);
    cairo_set_line_width(cr, std::max(1.0, h * 0.04));
    cairo_stroke(cr);
    tileGloss(cr, x, y, w, h, 0.12);
    ivoryBall(c, c.w / 2, c.h / 2, std::min(w * 0.46, h * 0.44), n, 0.55);
}

// A drawn ball on its own, for the row of drawn balls.
void paintBall(Canvas& c, int n) {
    const double r = c.minSide() * 0.45;
    ivoryBall(c, c.w / 2, c.h / 2 - r * 0.03, r, n, 0.6);
}

// The marker beside the pay table: a gold arrow pointing right at the row of the current hit count.
void paintTag(Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    auto arrow = [&](cairo_t* p) { rightArrowPath(p, w, h, 0.18, 0.52, 0.4); };
    glowOf(c, 0, 0, h * 0.1, 0.9, hex(0xffd24a), [&] {
        arrow(c.cr);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_fill(c.cr);
    });
    arrow(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, hex(0x3a2806));
    cairo_set_line_width(cr, std::max(1.0, h * 0.08));
    cairo_stroke_preserve(cr);
    fillGold(cr, h * 0.1, h * 0.9, 1.1);
    cairo_new_path(cr);
}

// The pay table's body: ten rows in three equal columns (hits, win, stake per number).
void paintKenoPayTable(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), r = u * 0.04, bw = std::max(1.5, u * 0.012);
    auto body = [&](cairo_t* p) { roundedRect(p, bw, bw, c.w - 2 * bw, c.h - 2 * bw, r); };
    dropShadow(c, 0, u * 0.01, u * 0.02, 0.6, body);
    body(cr);
    fillLinear(cr, 0, c.h, hex(0x1d0e2b), hex(0x0c0514), 0.96);
    cairo_new_path(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    const double rowH = c.h / 10;
    for (int i = 0; i < 10; i += 2) cairo_rectangle(cr, 0, i * rowH, c.w, rowH);
    setColor(cr, kPlumTop, 0.35);
    cairo_fill(cr);
    for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, c.w * k / 3, rowH * 0.15);
        cairo_line_to(cr, c.w * k / 3, c.h - rowH * 0.15);
    }
    setColor(cr, pal::cream, 0.14);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    body(cr);
    strokeGold(cr, 0, c.h, bw);
    cairo_new_path(cr);
}

void paintPayHead(Canvas& c) {
    cairo_t* cr = c.cr;
    const double bw = std::max(1.5, c.h * 0.05);
    roundedRect(cr, bw / 2, bw / 2, c.w - bw, c.h - bw, c.h * 0.3);
    fillGold(cr, 0, c.h, 1.05);
    setColor(cr, hex(0x5e430f));
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
    Font f;
    f.px = c.h * 0.46;
    f.letterSpacing = 0.08;
    const char* heads[] = {"HITS", "WIN", "BET"};
    for (int k = 0; k < 3; ++k)
        drawText(c, heads[k], c.w * (2 * k + 1) / 6, c.h / 2, f, hex(0x2a1a08), 1, c.w / 3 * 0.86);
}

// The tray the drawn balls come to rest in: four across, five down, each socket waiting for its ball.
void paintTray(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), r = u * 0.06, bw = std::max(1.5, u * 0.014);
    auto tray = [&](cairo_t* p) { roundedRect(p, bw, bw, c.w - 2 * bw, c.h - 2 * bw, r); };
    dropShadow(c, 0, u * 0.01, u * 0.02, 0.6, tray);
    tray(cr);
    fillLinear(cr, 0, c.h, hex(0x1d0e2b), hex(0x0c0514), 0.96);
    strokeGold(cr, 0, c.h, bw);
    cairo_new_path(cr);
    const double cw = c.w / geo::kTrayColumns, ch = c.h / geo::kTrayRows;
    const double sr = std::min(cw, ch) * 0.42;
    for (int row = 0; row < geo::kTrayRows; ++row)
        for (int col = 0; col < geo::kTrayColumns; ++col) {
            const double x = (col + 0.5) * cw, y = (row + 0.5) * ch;
            circlePath(cr, x, y, sr);
            setGradient(cr, cairo_pattern_create_linear(0, y - sr, 0, y + sr),
                        {{0, {0, 0, 0}, 0.75}, {1, kPlumTop, 0.55}});
            cairo_fill_preserve(cr);
            setColor(cr, pal::gold, 0.3);
            cairo_set_line_width(cr, std::max(1.0, sr * 0.06));
            cairo_stroke(cr);
        }
}

void paintBackdrop(Canvas& c) {
    const double big = std::max(c.w, c.h);
    smoothLayer(c, 4, [&] {
        cairo_t* cr = c.cr;
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        setGradient(cr,
                    cairo_pattern_create_radial(c.w * 0.45, c.h * 0.4, 0, c.w * 0.45, c.h * 0.4, big * 0.75),
                    {{0, hex(0x3d1b63)}, {0.5, hex(0x1f0c38)}, {1, hex(0x08030f)}});
        cairo_fill(cr);
        vignette(c, big * 0.3, big * 0.75, 0.4);
    });
    // A faint lattice of diamonds, like a lounge carpet under low light.
    cairo_t* cr = c.cr;
    const double step = big / 24;
    for (double y = 0; y < c.h + step; y += step)
        for (double x = std::fmod(y / step, 2) < 1 ? 0 : step / 2; x < c.w + step; x += step)
            diamondPath(cr, x, y, step * 0.08, step * 0.08);
    setColor(cr, pal::gold, 0.07);
    cairo_fill(cr);
    grain(c, 0.05, 41, std::max(1.0, big / 1920));
}

// A board number 1..80 written without sign or leading zero.
int boardNumber(std::string_view s) {
    int v = 0;
    if (s.empty() || s.size() > 2 || s[0] == '0') return 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || end != s.data() + s.size() || v < 1 || v > 80) return 0;
    return v;
}

}  // namespace

std::optional<Painter> kenoPainter(std::string_view name) {
    if (name == "board") return Painter(paintBoard);
    if (name == "win_tag") return Painter(paintTag);
    if (name == "paytable") return Painter(paintKenoPayTable);
    if (name == "paytable_head") return Painter(paintPayHead);
    if (name == "ball_tray") return Painter(paintTray);
    if (name == "background") return Painter(paintBackdrop);
    const std::pair<std::string_view, void (*)(Canvas&, int)> families[] = {
        {"keno_blue_", paintMark}, {"keno_red_", paintDrawn}, {"keno_result_", paintBall}};
    for (auto [prefix, paint] : families)
        if (name.starts_with(prefix)) {
            const int n = boardNumber(name.substr(prefix.size()));
            if (!n) return std::nullopt;
            return Painter([paint, n](Canvas& c) { paint(c, n); });
        }
    return std::nullopt;
}

}  // namespace chipstack::art::detail
