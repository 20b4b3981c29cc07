// The fish-prawn-crab board and dice: six painted tiles and matching die faces. The faces are fish, prawn,
// crab, rooster, gourd and a square-holed coin.

#include <array>
#include <cmath>

#include "art/painters.h"

namespace chipstack::art::detail {
namespace {

constexpr std::array<const char*, 6> kNames = {"FISH", "PRAWN", "CRAB", "ROOSTER", "GOURD", "COIN"};
// Each tile's ground: sea blue, coral, sand, a warm red, jade and gold.
constexpr std::array<Rgb, 6> kTileTone = {hex(0x1f6fb2), hex(0xd8623a), hex(0xb8862e),
                                          hex(0xb3262c), hex(0x2a8a5a), hex(0x5b2a86)};

}  // namespace

// A rooster facing left, in a box about s wide centred at the origin.
void rooster(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Tail feathers: three sweeping arcs behind the body.
    const std::array<Rgb, 3> tail = {hex(0x1c5a3a), hex(0x2c2c6e), hex(0x0f3d2a)};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 10, 4);
        cairo_curve_to(cr, 22 + i * 4, -30 + i * 10, 40, -34 + i * 12, 40 - i * 2, 6 + i * 8);
        cairo_curve_to(cr, 34, -12 + i * 10, 24, -8 + i * 8, 14, 12);
        cairo_close_path(cr);
        setColor(cr, tail[static_cast<std::size_t>(i)]);
        cairo_fill(cr);
    }
    // Legs.
    cairo_move_to(cr, -4, 20);
    cairo_line_to(cr, -6, 36);
    cairo_line_to(cr, -13, 38);
    cairo_move_to(cr, 6, 20);
    cairo_line_to(cr, 6, 36);
    cairo_line_to(cr, -1, 38);
    setColor(cr, hex(0xe0a020));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Body and breast.
    cairo_move_to(cr, -18, -6);
    cairo_curve_to(cr, -26, 14, -10, 26, 6, 24);
    cairo_curve_to(cr, 20, 22, 22, 4, 12, -2);
    cairo_curve_to(cr, 2, -8, -8, -10, -18, -6);
    cairo_close_path(cr);
    fillLinear(cr, -10, 26, hex(0xe7772a), hex(0x9c3612));
    cairo_new_path(cr);
    // A wing.
    cairo_move_to(cr, -4, 2);
    cairo_curve_to(cr, 2, -2, 14, 2, 14, 10);
    cairo_curve_to(cr, 8, 16, -2, 14, -4, 2);
    setColor(cr, hex(0x7a2a10));
    cairo_fill(cr);
    // Neck and head.
    cairo_move_to(cr, -20, -4);
    cairo_curve_to(cr, -24, -16, -22, -26, -16, -30);
    cairo_curve_to(cr, -8, -30, -6, -20, -8, -6);
    cairo_close_path(cr);
    fillLinear(cr, -30, -4, hex(0xf2b33a), hex(0xd86a1c));
    circlePath(cr, -16, -30, 7);
    setColor(cr, hex(0xf0a030));
    cairo_fill(cr);
    // Comb, beak, wattle, eye.
    for (int i = 0; i < 3; ++i) circlePath(cr, -20 + i * 4.5, -38 + (i == 1 ? -2 : 0), 3.6);
    setColor(cr, hex(0xd81e28));
    cairo_fill(cr);
    cairo_move_to(cr, -22, -31);
    cairo_line_to(cr, -31, -28);
    cairo_line_to(cr, -22, -26);
    cairo_close_path(cr);
    setColor(cr, hex(0xf3c232));
    cairo_fill(cr);
    cairo_move_to(cr, -21, -25);
    cairo_curve_to(cr, -25, -20, -21, -16, -18, -20);
    setColor(cr, hex(0xd81e28));
    cairo_fill(cr);
    circlePath(cr, -17, -31, 1.8);
    setColor(cr, pal::ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A bottle gourd tied at its waist, in a box about s wide centred at the origin.
void gourd(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    // Stem and leaf.
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 2, -38, 6, -42, 10, -42);
    setColor(cr, hex(0x5a3a1a));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 4, -36);
    cairo_curve_to(cr, 12, -46, 26, -42, 28, -34);
    cairo_curve_to(cr, 20, -30, 10, -30, 4, -36);
    setColor(cr, hex(0x3f8a2e));
    cairo_fill(cr);
    // The two bulbs.
    circlePath(cr, 0, -18, 13);
    circlePath(cr, 0, 14, 24);
    fillLinear(cr, -32, 38, hex(0xe7d36a), hex(0xa8861c));
    // A light on each bulb.
    cairo_save(cr);
    cairo_scale(cr, 1, 1.4);
    circlePath(cr, -8, 2, 6);
    circlePath(cr, -5, -15, 3);
    cairo_restore(cr);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
    // A red cord with a tassel at the waist.
    cairo_move_to(cr, -12, -6);
    cairo_curve_to(cr, -4, -2, 4, -2, 12, -6);
    setColor(cr, hex(0xc8102e));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, -5);
    cairo_curve_to(cr, 16, 0, 18, 8, 16, 16);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A round coin with a square hole and four marks, in a box about s wide centred at the origin.
void holedCoin(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s / 100, s / 100);
    circlePath(cr, 0, 0, 38);
    setGold(cr, -38, -38, 38, 38, 1.05);
    cairo_fill(cr);
    circlePath(cr, 0, 0, 32);
    setColor(cr, pal::goldDeep, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, -10, -10, 20, 20);
    setColor(cr, pal::goldDeep);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0x3a2a10));
    cairo_fill(cr);
    // Four raised marks around the hole.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_rectangle(cr, -7, -28, 14, 3);
        cairo_rectangle(cr, -1.5, -28, 3, 12);
        cairo_rectangle(cr, -6, -20, 12, 2.5);
        cairo_restore(cr);
    }
    setColor(cr, pal::goldDeep);
    cairo_fill(cr);
    cairo_restore(cr);
}

void fpcFigure(cairo_t* cr, int face, double s) {
    switch (face) {
        case 1:
            return fish(cr, s);
        case 2:
            return prawn(cr, s);
        case 3:
            return crab(cr, s);
        case 4:
            return rooster(cr, s);
        case 5:
            return gourd(cr, s);
        default:
            return holedCoin(cr, s);
    }
}

void fpcFace(cairo_t* cr, int face) {
    // A ring in the tile's colour around the figure, so a face reads at a glance even when small.
    circlePath(cr, 0, 0, 0.4);
    setColor(cr, kTileTone[static_cast<std::size_t>(face - 1)], 0.16);
    cairo_fill(cr);
    fpcFigure(cr, face, 0.82);
}

void paintFpcDie(Canvas& c, int face) {
    // One picture per face, each in its own turn, so a run of faces reads as a tumble; the roll stays
    // small, so the die keeps a tight outline and its picture reads in the history's short rows.
    const DieTurn turn{
        .pitch = face % 2 ? 19.0 : -17.0, .yaw = face <= 3 ? -20.0 : 19.0, .roll = (face - 3.5) * 9};
    turnedDie(c, c.w / 2, c.h / 2, c.minSide() * 0.54, turn, face, fpcFace, hex(0xfbf6ea));
}

void paintFpcHistoryDie(Canvas& c, int face) {
    // The top face alone: a cream square edged in the tile's colour, the figure filling it.
    cairo_t* cr = c.cr;
    const double s = c.minSide() * 0.96, x = (c.w - s) / 2, y = (c.h - s) / 2;
    const Rgb tone = kTileTone[static_cast<std::size_t>(face - 1)];
    roundedRect(cr, x, y, s, s, s * 0.18);
    fillLinear(cr, y, y + s, hex(0xfffaf0), hex(0xeadfc6));
    roundedRect(cr, x, y, s, s, s * 0.18);
    setColor(cr, tone);
    cairo_set_line_width(cr, std::max(1.0, s * 0.06));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, c.h / 2);
    fpcFigure(cr, face, s * 1.5);
    cairo_restore(cr);
}

void paintFpcTile(Canvas& c, int face) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), m = u * 0.04, r = u * 0.1;
    const Rgb tone = kTileTone[static_cast<std::size_t>(face - 1)];
    dropShadow(c, 0, u * 0.03, u * 0.05, 0.6,
               [&](cairo_t* p) { roundedRect(p, m, m, c.w - 2 * m, c.h - 2 * m, r); });
    roundedRect(cr, m, m, c.w - 2 * m, c.h - 2 * m, r);
    fillGold(cr, 0, c.h);
    cairo_new_path(cr);
    const double in = m + u * 0.035;
    roundedRect(cr, in, in, c.w - 2 * in, c.h - 2 * in, r * 0.8);
    fillRadial(cr, c.w / 2, c.h * 0.4, std::max(c.w, c.h) * 0.7, lighter(tone, 0.25), darker(tone, 0.35));
    cairo_new_path(cr);
    // A cream medallion holding the figure.
    const double mr = std::min(c.w, c.h * 0.82) * 0.36, mcx = c.w / 2, mcy = c.h * 0.43;
    circlePath(cr, mcx, mcy, mr);
    fillRadial(cr, mcx - mr * 0.3, mcy - mr * 0.3, mr * 1.3, hex(0xfffaf0), hex(0xe8dcc0));
    circlePath(cr, mcx, mcy, mr);
    strokeGold(cr, mcy - mr, mcy + mr, std::max(1.5, mr * 0.05));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, mcx, mcy);
    fpcFigure(cr, face, mr * 1.9);
    cairo_restore(cr);
    Font f;
    f.px = c.h * 0.1;
    f.serif = true;
    goldText(c, kNames[static_cast<std::size_t>(face - 1)], c.w / 2, c.h * 0.86, f, c.w * 0.8);
}

void paintFpcBoard(Canvas& c) {
    // A red lacquered board with a gold rail and a faint pattern of rings.
    railedBoard(c, hex(0x9e1b1b), hex(0x3d0606), [&c](double u) {
        cairo_t* cr = c.cr;
        const double step = u * 0.16;
        for (double y = 0; y < c.h + step; y += step)
            for (double x = 0; x < c.w + step; x += step) {
                const double ox = std::fmod(y / step, 2) < 1 ? 0 : step / 2;
                circlePath(cr, x + ox, y, step * 0.32);
            }
        setColor(cr, pal::gold, 0.07);
        cairo_set_line_width(cr, std::max(1.0, u * 0.006));
        cairo_stroke(cr);
    });
}

}  // namespace chipstack::art::detail
