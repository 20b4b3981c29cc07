// The free-chip rewards, the sandbox checkout and review sheet, and the house advert the sandbox advert
// services play. Everything that stands in for a real service says "SANDBOX" on it.

#include <cmath>
#include <string>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

// Angles below are in radians, and since cairo's y axis points down, a positive turn runs
// clockwise.
constexpr double kPi = 3.14159265358979323846;

// A clock face: white dial, gold rim, hands at ten past ten.
void clockIcon(Canvas& k, double cx, double cy, double r) {
    cairo_t* cr = k.cr;
    // The lengths here are shares of r, so the clock scales as one piece; the shadow goes first to
    // lie under the rim.
    dropShadow(k, 0, r * 0.08, r * 0.12, 0.5, [&](cairo_t* p) { circlePath(p, cx, cy, r); });
    circlePath(cr, cx, cy, r);
    fillGold(cr, cy - r, cy + r);
    // The fill helpers leave their path in place, so it is dropped here to start the dial's fill
    // from an empty path.
    cairo_new_path(cr);
    circlePath(cr, cx, cy, r * 0.8);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.25, r, hex(0xfffdf4), hex(0xd9ccae));
    cairo_new_path(cr);
    setColor(cr, hex(0x3a2a14));
    for (int i = 0; i < 12; ++i) {
        // Measured clockwise from the top: i = 3 gives a quarter turn, sin 1 and cos 0, which is
        // the mark at three o'clock.
        const double a = i * kPi / 6;
        // The marks end at 0.72 r, so the quarter marks are 0.16 r long and the others 0.08 r.
        const double in = i % 3 == 0 ? 0.56 : 0.64;
        cairo_move_to(cr, cx + std::sin(a) * r * in, cy - std::cos(a) * r * in);
        cairo_line_to(cr, cx + std::sin(a) * r * 0.72, cy - std::cos(a) * r * 0.72);
    }
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    // Set only after the marks are stroked, so they keep the cap already in force. Nothing here
    // restores it, so it outlasts this call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    // The hour hand, shorter and thicker: about 0.40 r long against 0.55 r for the minute hand.
    cairo_line_to(cr, cx - r * 0.34, cy - r * 0.22);
    cairo_set_line_width(cr, r * 0.11);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.46);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    // Painted last, the hub covers the joint where both hands start.
    circlePath(cr, cx, cy, r * 0.08);
    setColor(cr, pal::red);
    cairo_fill(cr);
}

// A wrapped present: red box, gold ribbon and bow.
void giftIcon(Canvas& k, double cx, double cy, double r) {
    cairo_t* cr = k.cr;
    // The box sits low to leave room for the bow. With r = 100 it runs from 41.6 above cy to 88.4
    // below, and the loops rise about 32 more above its top.
    const double w = r * 1.7, h = r * 1.3, top = cy - h * 0.32;
    dropShadow(k, 0, r * 0.08, r * 0.12, 0.5,
               [&](cairo_t* p) { roundedRect(p, cx - w / 2, top, w, h, r * 0.12); });
    // The body starts at 0.22 h while the lid reaches down to 0.28 h, so the lid overlaps it and
    // no gap shows between them.
    roundedRect(cr, cx - w / 2, top + h * 0.22, w, h * 0.78, r * 0.1);
    fillLinear(cr, top, top + h, hex(0xe23a3f), hex(0x8e1018));
    cairo_new_path(cr);
    roundedRect(cr, cx - w * 0.56, top, w * 1.12, h * 0.28, r * 0.08);
    fillLinear(cr, top, top + h * 0.28, hex(0xf05055), hex(0xb0161e));
    cairo_new_path(cr);
    // Drawn after body and lid, so one strip of ribbon crosses both.
    cairo_rectangle(cr, cx - w * 0.09, top, w * 0.18, h);
    fillGold(cr, top, top + h);
    cairo_new_path(cr);
    // The bow: two loops over the lid.
    for (int side : {-1, 1}) {
        // Each loop starts and ends at the knot (cx, top); `side` mirrors the control points to
        // left and right.
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + side * r * 0.9, top - r * 0.75, cx + side * r * 0.95, top + r * 0.05, cx,
                       top);
        fillGold(cr, top - r * 0.7, top, 1.15);
        // fillGold keeps the path, so this stroke outlines the same loop and then clears it for
        // the next one.
        setColor(cr, pal::goldDeep);
        cairo_set_line_width(cr, r * 0.05);
        cairo_stroke(cr);
    }
}

// The reward button: a round gold-rimmed badge with the reward's picture; the dim form is greyed out.
void rewardButton(Canvas& c, int kind /*0 timed, 1 daily, 2 dim*/, bool dimmed = false) {
    cairo_t* cr = c.cr;
    // 0.44 of the shorter side leaves 0.06 of it free all round, where the shadow can fall.
    const double cx = c.w / 2, cy = c.h / 2, r = c.minSide() * 0.44;
    const Rgb face = kind == 0 ? hex(0x2d6fc0) : kind == 1 ? hex(0x8a34c0) : hex(0x4a4740);
    goldRingedDisc(c, cx, cy, r,
                   {.shadowDy = 0.06,
                    .shadowBlur = 0.1,
                    .shadowAlpha = 0.6,
                    .inner = 0.84,
                    .light = lighter(face, 0.25),
                    .dark = darker(face, 0.55),
                    .lightDx = 0,
                    .lightDy = -0.35});
    // Shares the cairo context and the box, so the picture lands on the same surface in the same
    // coordinates.
    Canvas k{cr, c.w, c.h, c.fonts};
    if (kind == 1)
        giftIcon(k, cx, cy + r * 0.08, r * 0.5);
    else if (kind == 0)
        clockIcon(k, cx, cy, r * 0.56);
    else
        drawCoin(k, cx, cy, r * 0.52);
    // Comes after the picture so the shine lies over it, and its clip of 0.84 matches the disc's
    // `inner`.
    discGloss(cr, cx, cy, r,
              {.clip = 0.84,
               .centreDy = -0.5,
               .squash = 0.5,
               .radius = 0.75,
               .top = -0.85,
               .bottom = 0,
               .alpha = 0.28});
    // The wash goes over everything, rim included. Kind 2 gets it whatever `dimmed` says, and a
    // lighter one, because its face is already grey.
    if (kind == 2 || dimmed) {
        circlePath(cr, cx, cy, r);
        setColor(cr, hex(0x1a1814), kind == 2 ? 0.4 : 0.5);
        cairo_fill(cr);
    }
}

// The dark pill under a reward button that carries its countdown or amount.
void rewardLabel(Canvas& c) {
    cairo_t* cr = c.cr;
    // Fixed margins, not shares of the box: at a height of 60 the pill runs from 3 to 55, leaving
    // 5 below for its shadow.
    const double x = 3, y = 3, w = c.w - 6, h = c.h - 8;
    dropShadow(c, 0, 3, 4, 0.6, [&](cairo_t* p) { pillPath(p, x, y, w, h); });
    pillPath(cr, x, y, w, h);
    fillGold(cr, y, y + h);
    cairo_new_path(cr);
    // The inset of 3 on each side is what leaves the gold showing as a rim.
    pillPath(cr, x + 3, y + 3, w - 6, h - 6);
    fillLinear(cr, y, y + h, hex(0x2a2016), hex(0x0e0a06));
}

// The pulsing light behind a ready reward: a warm gold halo, transparent at its edge.
void rewardGlow(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, c.h / 2);
    // In this scaled space the unit circle fills the box, so in a box that isn't square both the
    // halo and its gradient become ellipses.
    cairo_scale(cr, c.w / 2, c.h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    setGradient(cr, cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1),
                {{0, {1, 0.93, 0.55}, 0.95}, {0.55, {1, 0.78, 0.25}, 0.6}, {1, {1, 0.6, 0.1}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // A few rays.
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, c.h / 2);
    for (int i = 0; i < 12; ++i) {
        // Save and restore undo only the rotation. The path is not part of cairo's saved state, so
        // the twelve triangles gather into one path for the single fill below.
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, c.w * 0.5, -c.h * 0.04);
        cairo_line_to(cr, c.w * 0.5, c.h * 0.04);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    // The gradient reaches zero alpha at half the width, just where the triangles end, so their
    // cut ends don't show.
    setGradient(cr, cairo_pattern_create_radial(0, 0, 0, 0, 0, c.w * 0.5),
                {{0, {1, 1, 0.8}, 0.5}, {1, {1, 0.9, 0.5}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// A yellow tag with black hazard stripes at both ends: the sandbox's mark.
void sandboxBadge(Canvas& c) {
    cairo_t* cr = c.cr;
    const double r = c.h * 0.22;
    dropShadow(c, 0, c.h * 0.05, c.h * 0.07, 0.5,
               [&](cairo_t* p) { roundedRect(p, 4, 4, c.w - 8, c.h - 12, r); });
    roundedRect(cr, 4, 4, c.w - 8, c.h - 12, r);
    fillLinear(cr, 4, c.h - 8, hex(0xffe066), hex(0xf0b41c));
    cairo_save(cr);
    // The plate's clip holds the stripes inside its rounded corners; each end's rectangle then
    // narrows it further.
    roundedRect(cr, 4, 4, c.w - 8, c.h - 12, r);
    cairo_clip(cr);
    const double band = c.h * 0.9;
    for (double side : {0.0, 1.0}) {
        const double x0 = side == 0 ? 4 : c.w - 4 - band;
        cairo_save(cr);
        cairo_rectangle(cr, x0, 0, band, c.h);
        cairo_clip(cr);
        // Each stripe leans right by the full height, so the run starts at -c.h to fill the band's
        // upper left corner. With c.h = 100 the band is 90 wide and s goes -100, -64, -28 and on
        // to 188; stripes 18 wide every 36 leave equal yellow gaps.
        for (double s = -c.h; s < band + c.h; s += c.h * 0.36) {
            cairo_move_to(cr, x0 + s, c.h);
            cairo_line_to(cr, x0 + s + c.h * 0.18, c.h);
            cairo_line_to(cr, x0 + s + c.h * 0.18 + c.h, 0);
            cairo_line_to(cr, x0 + s + c.h, 0);
            cairo_close_path(cr);
        }
        setColor(cr, hex(0x1c1a16), 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The outline waits until the clip is lifted, or the outer half of its line would be cut off.
    roundedRect(cr, 4, 4, c.w - 8, c.h - 12, r);
    setColor(cr, hex(0x6a4a08), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A price tag with a punched hole at its pointed end.
void priceTag(Canvas& c) {
    cairo_t* cr = c.cr;
    // With c.h = 70, h is 60 and the point 30 long, so its edges slope at 45 degrees; the hole, of
    // radius 6, sits 18.6 in from the tip, clear of both edges.
    const double h = c.h - 10, y = 3, point = h * 0.5;
    // One outline serves both shadow and tag, so the two can't drift apart.
    auto path = [&](cairo_t* p) {
        cairo_move_to(p, 4, y + h / 2);
        cairo_line_to(p, 4 + point, y);
        cairo_line_to(p, c.w - 10, y);
        cairo_line_to(p, c.w - 10, y + h);
        cairo_line_to(p, 4 + point, y + h);
        cairo_close_path(p);
    };
    dropShadow(c, 0, 4, 5, 0.5, path);
    path(cr);
    fillLinear(cr, y, y + h, hex(0xfff6dc), hex(0xe8d6a6));
    setColor(cr, pal::goldDeep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The hole is a dark disc painted on the tag, not an opening in it.
    circlePath(cr, 4 + point * 0.62, y + h / 2, h * 0.1);
    setColor(cr, hex(0x3a2a14));
    cairo_fill(cr);
}

// A row of five gold stars, centred in the box.
void stars(Canvas& c) {
    cairo_t* cr = c.cr;
    // The row is 10.4 r wide (four steps of 2.1 r plus a radius at each end), so w / 11 makes it
    // fit. A 550 x 120 box gives r = 50 and stars from x = 15 to 535.
    const double r = std::min(c.h * 0.46, c.w / 11);
    for (int i = 0; i < 5; ++i) {
        const double cx = c.w / 2 + (i - 2) * r * 2.1, cy = c.h / 2;
        dropShadow(c, 0, r * 0.08, r * 0.1, 0.5,
                   [&](cairo_t* p) { starPath(p, cx, cy, r, 5, 0.45, -kPi / 2); });
        starPath(cr, cx, cy, r, 5, 0.45, -kPi / 2);
        fillGold(cr, cy - r, cy + r, 1.1);
        setColor(cr, pal::goldDeep);
        cairo_set_line_width(cr, r * 0.06);
        cairo_stroke(cr);
    }
}

// The house advert's stage: a deep casino-red room with a spotlight and sparkling rays.
void advertBackground(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillRadial(cr, c.w / 2, c.h * 0.42, c.w * 0.75, hex(0x7a1030), hex(0x14040c));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, c.h * 0.42);
    // Wedges 15 degrees apart, each about 7 degrees wide, so dark gaps remain between them. They
    // run past the gradient's end at 0.6 of the width, where they have already faded out.
    for (int i = 0; i < 24; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 12);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, c.w, -c.w * 0.06);
        cairo_line_to(cr, c.w, c.w * 0.06);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    setGradient(cr, cairo_pattern_create_radial(0, 0, 0, 0, 0, c.w * 0.6),
                {{0, {1, 0.85, 0.5}, 0.22}, {1, {1, 0.85, 0.5}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Confetti of gold specks.
    for (int i = 0; i < 90; ++i) {
        // The places come from i alone, so the same size of canvas gives the same picture on each
        // run. At 1280 x 720, i = 10 lands at x = 2117 - 1280 = 837 and y = 1143 - 619.2 = 523.8.
        const double x = std::fmod(i * 211.7, c.w), y = std::fmod(i * 97.3 + i * i * 1.7, c.h * 0.86);
        // Sizes repeat every 3 specks and opacities every 4, so a pairing recurs only after 12.
        circlePath(cr, x, y, c.minSide() * (0.002 + 0.003 * (i % 3)));
        setColor(cr, pal::goldLight, 0.35 + 0.15 * (i % 4));
        cairo_fill(cr);
    }
    // Last, so that it lies over the rays and specks as well as the backdrop.
    vignette(c, c.minSide() * 0.45, c.w * 0.7, 0.6);
}

// A near-black strip over the whole box with a gold line along its top edge.
void advertBar(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, 0, c.h, hex(0x0c0a08), hex(0x000000), 0.82);
    cairo_new_path(cr);
    // Centred at 1.5 with a width of 3, the line covers y = 0 to 3 and none of it falls outside
    // the box.
    cairo_move_to(cr, 0, 1.5);
    cairo_line_to(cr, c.w, 1.5);
    setGold(cr, 0, 0, c.w, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

// Matches whole keys, family prefix included. Painters that take only a canvas are wrapped
// directly; rewardButton needs a lambda to fix its kind and dimming.
std::optional<Painter> sandboxPainter(std::string_view key) {
    using P = Painter;
    if (key == "common/btn_reward_time") return P([](Canvas& c) { rewardButton(c, 0); });
    if (key == "common/btn_reward_daily") return P([](Canvas& c) { rewardButton(c, 1); });
    // This form shows a coin on a grey face, whichever reward it stands for.
    if (key == "common/btn_reward_dim") return P([](Canvas& c) { rewardButton(c, 2); });
    // Each reward's own picture, dimmed while it waits.
    if (key == "common/btn_reward_time_dim") return P([](Canvas& c) { rewardButton(c, 0, true); });
    if (key == "common/btn_reward_daily_dim") return P([](Canvas& c) { rewardButton(c, 1, true); });
    if (key == "common/reward_glow") return P(rewardGlow);
    if (key == "common/reward_label") return P(rewardLabel);
    if (key == "sandbox/badge") return P(sandboxBadge);
    if (key == "sandbox/price_tag") return P(priceTag);
    if (key == "sandbox/stars") return P(stars);
    if (key == "sandbox/advert_bg") return P(advertBackground);
    if (key == "sandbox/advert_bar") return P(advertBar);
    // An unknown key yields nullopt, not a placeholder, so the caller decides what happens next.
    return std::nullopt;
}

}  // namespace chipstack::art::detail
