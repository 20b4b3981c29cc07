// Blackjack table furniture: the printed arc of the felt, the bet circle and its arrow, the count panels,
// the card shoe, the insurance panel and the four play buttons.

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

// Lettering whose baseline follows a circle centred at (cx, cy) above it, read left to right along the
// bottom of the circle; each letter stands upright towards the centre. Returns the angle it spans.
double arcText(Canvas& c, std::string_view text, double cx, double cy, double radius, const Font& f,
               Rgb color, double alpha) {
    cairo_t* cr = c.cr;
    struct Glyph {
        PangoLayout* layout;
        double width, baseline;
    };
    std::vector<Glyph> glyphs;
    double total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        PangoLayout* l = makeLayout(c, text.substr(i, 1), f);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        const double w = logical.width / double(PANGO_SCALE);
        glyphs.push_back({l, w, pango_layout_get_baseline(l) / double(PANGO_SCALE)});
        total += w;
    }
    // Letters sit on the inside of the circle, so their spacing is measured at their middle height.
    const double mid = radius - f.px * 0.35;
    double at = -total / 2;
    for (const Glyph& g : glyphs) {
        const double theta = (at + g.width / 2) / mid;
        at += g.width;
        cairo_save(cr);
        cairo_translate(cr, cx + radius * std::sin(theta), cy + radius * std::cos(theta));
        cairo_rotate(cr, -theta);
        // A faint dark under-print keeps the lettering legible on the felt.
        cairo_move_to(cr, -g.width / 2, -g.baseline + f.px * 0.05);
        pango_cairo_layout_path(cr, g.layout);
        setColor(cr, {0, 0, 0}, 0.35 * alpha);
        cairo_fill(cr);
        cairo_move_to(cr, -g.width / 2, -g.baseline);
        pango_cairo_layout_path(cr, g.layout);
        setColor(cr, color, alpha);
        cairo_fill(cr);
        cairo_restore(cr);
        g_object_unref(g.layout);
    }
    return total / mid;
}

// An arc of the circle about (cx, cy) from angle -half to +half, measured from straight down.
void lowerArc(cairo_t* cr, double cx, double cy, double r, double half) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI / 2 - half, M_PI / 2 + half);
}

}  // namespace

// Printed on the felt between the dealer and the player; sized 1500 x 380, the circle's centre lies far
// above the sprite so the lines curve gently.
void paintBlackjackArc(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 1500, c.h / 380);
    Canvas k{cr, 1500, 380, c.fonts};
    const double cx = 750, cy = -1500;
    const double half = 0.42;

    Font big;
    big.px = 56;
    big.serif = true;
    big.letterSpacing = 0.08;
    arcText(k, "BLACKJACK PAYS 3 TO 2", cx, cy, 1658, big, pal::goldLight, 0.95);

    Font rule;
    rule.px = 28;
    rule.letterSpacing = 0.14;
    arcText(k, "DEALER STANDS ON ALL 17S", cx, cy, 1700, rule, pal::cream, 0.85);

    // The insurance band: two gold lines with the lettering between them.
    const double inner = 1720, outer = 1776;
    for (double r : {inner, outer}) lowerArc(cr, cx, cy, r, half);
    setColor(cr, {0, 0, 0}, 0.3);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (double r : {inner, outer}) lowerArc(cr, cx, cy, r, half);
    setColor(cr, pal::gold, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double r : {inner + 7, outer - 7}) lowerArc(cr, cx, cy, r, half - 0.01);
    setColor(cr, pal::gold, 0.4);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Font ins;
    ins.px = 28;
    ins.bold = true;
    ins.letterSpacing = 0.2;
    const double span =
        arcText(k, "INSURANCE PAYS 2 TO 1", cx, cy, (inner + outer) / 2 + 12, ins, pal::goldLight, 0.9);
    // Small diamonds inside the band on either side of the lettering.
    for (int side : {-1, 1})
        for (double step : {0.04, 0.11, 0.18, 0.25}) {
            const double theta = side * (span / 2 + step);
            if (std::abs(theta) > half - 0.03) continue;
            const double r = (inner + outer) / 2;
            cairo_save(cr);
            cairo_translate(cr, cx + r * std::sin(theta), cy + r * std::cos(theta));
            cairo_rotate(cr, -theta);
            diamondPath(cr, 0, 0, 10, 7);
            cairo_restore(cr);
        }
    setColor(cr, pal::gold, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The printed ring the stake goes into: a double line with the words along its lower edge.
void paintBetCircle(Canvas& c) {
    cairo_t* cr = c.cr;
    const double S = c.minSide(), cx = c.w / 2, cy = c.h / 2, r = S * 0.46;
    circlePath(cr, cx, cy, r);
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
                {{0, {0, 0, 0}, 0.05}, {0.75, {0, 0, 0}, 0.12}, {1, {0, 0, 0}, 0.28}});
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    setColor(cr, hex(0xeedfb0), 0.9);
    cairo_set_line_width(cr, std::max(1.5, S * 0.022));
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.8);
    setColor(cr, pal::gold, 0.7);
    cairo_set_line_width(cr, std::max(1.0, S * 0.01));
    cairo_stroke(cr);
    // The words run between the two rings, upright along the bottom.
    Font f;
    f.px = r * 0.13;
    f.bold = true;
    f.letterSpacing = 0.2;
    arcText(c, "PLACE YOUR BET", cx, cy, r * 0.84 + f.px * 0.95, f, pal::cream, 0.75);
    for (double a : {M_PI * 0.1, M_PI * 0.9, M_PI * 1.25, M_PI * 1.5, M_PI * 1.75}) {
        const double rr = r * 0.9;
        diamondPath(cr, cx + rr * std::cos(a), cy - rr * std::sin(a), r * 0.035, r * 0.035);
    }
    setColor(cr, pal::gold, 0.7);
    cairo_fill(cr);
}

// A gold arrow pointing down at the bet circle.
void paintBetArrow(Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    auto arrow = [&](cairo_t* p) {
        cairo_move_to(p, w * 0.5, h * 0.95);
        cairo_line_to(p, w * 0.08, h * 0.52);
        cairo_line_to(p, w * 0.32, h * 0.52);
        cairo_line_to(p, w * 0.32, h * 0.06);
        cairo_line_to(p, w * 0.68, h * 0.06);
        cairo_line_to(p, w * 0.68, h * 0.52);
        cairo_line_to(p, w * 0.92, h * 0.52);
        cairo_close_path(p);
    };
    glowOf(c, 0, 0, c.minSide() * 0.06, 0.8, hex(0xffd45a), [&] {
        arrow(c.cr);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_fill(c.cr);
    });
    arrow(cr);
    fillGold(cr, 0, h, 1.1);
    setColor(cr, hex(0x5e430f));
    cairo_set_line_width(cr, std::max(1.0, c.minSide() * 0.03));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A dark gold-rimmed badge that a hand's total is written on.
void paintCountPanel(Canvas& c) {
    cairo_t* cr = c.cr;
    const double m = c.minSide() * 0.08, bw = std::max(1.5, c.minSide() * 0.06);
    const double x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m;
    dropShadow(c, 0, h * 0.06, h * 0.1, 0.6, [&](cairo_t* p) { pillPath(p, x, y, w, h); });
    pillPath(cr, x, y, w, h);
    fillGold(cr, y, y + h);
    cairo_new_path(cr);
    pillPath(cr, x + bw, y + bw, w - 2 * bw, h - 2 * bw);
    fillLinear(cr, y + bw, y + h - bw, hex(0x2e2319), hex(0x0e0a06));
    cairo_new_path(cr);
    pillPath(cr, x + bw * 1.8, y + bw * 1.8, w - 3.6 * bw, h - 3.6 * bw);
    setColor(cr, pal::gold, 0.45);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.3));
    cairo_stroke(cr);
    // Gloss over the upper half.
    pillPath(cr, x + bw * 2, y + bw * 1.2, w - 4 * bw, (h - 2 * bw) * 0.45);
    setGradient(cr, cairo_pattern_create_linear(0, y, 0, y + h * 0.5),
                {{0, {1, 1, 1}, 0.18}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// The dealing shoe seen from the player's side: a smoked box on a gold base, the top card at its mouth.
void paintShoe(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 280, c.h / 220);
    Canvas k{cr, 280, 220, c.fonts};
    auto body = [](cairo_t* p) {
        cairo_move_to(p, 30, 40);
        cairo_line_to(p, 250, 24);
        cairo_line_to(p, 262, 176);
        cairo_line_to(p, 18, 190);
        cairo_close_path(p);
    };
    dropShadow(k, 4, 10, 10, 0.6, body);
    // Cards stacked inside, seen through the smoked side.
    for (int i = 0; i < 7; ++i) {
        const double dx = 52 + i * 24;
        roundedRect(cr, dx, 46 - i * 1.6, 20, 132, 3);
        setColor(cr, i % 2 ? hex(0x8d1424) : hex(0xa3182a));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0xf5ead2), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    body(cr);
    setGradient(cr, cairo_pattern_create_linear(0, 24, 0, 190),
                {{0, hex(0x3a3f48), 0.55}, {0.5, hex(0x1a1d22), 0.62}, {1, hex(0x0b0c0e), 0.8}});
    cairo_fill_preserve(cr);
    setColor(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Gold base and top rail.
    cairo_move_to(cr, 14, 178);
    cairo_line_to(cr, 266, 164);
    cairo_line_to(cr, 268, 196);
    cairo_line_to(cr, 12, 208);
    cairo_close_path(cr);
    fillGold(cr, 164, 208);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 34);
    cairo_line_to(cr, 254, 18);
    cairo_line_to(cr, 254, 30);
    cairo_line_to(cr, 28, 46);
    cairo_close_path(cr);
    fillGold(cr, 18, 46, 1.1);
    cairo_new_path(cr);
    // The mouth: a slanted opening at the front with the next card's back showing.
    cairo_save(cr);
    cairo_translate(cr, 30, 110);
    cairo_rotate(cr, -0.06);
    roundedRect(cr, -18, -58, 44, 116, 8);
    fillLinear(cr, -58, 58, hex(0x101216), hex(0x272b31));
    cairo_new_path(cr);
    nested(k, -8, -48, 30, 96, 150, 210, [](Canvas& card) { paintCardBack(card); });
    roundedRect(cr, -18, -58, 44, 116, 8);
    strokeGold(cr, -58, 58, 3);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Glass shine along the top edge.
    cairo_move_to(cr, 60, 52);
    cairo_line_to(cr, 240, 40);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The insurance question's panel: the shared panel with its headline; the screen lays the dealer's card
// and what insurance costs over it.
void paintInsurancePanel(Canvas& c) {
    paintPanel(c);
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 760, c.h / 300);
    Canvas k{cr, 760, 300, c.fonts};
    Font title;
    title.px = 50;
    title.serif = true;
    title.letterSpacing = 0.08;
    goldText(k, "INSURANCE?", 430, 70, title, 480);
    cairo_restore(cr);
}

// A round play button in its colour, with its glyph over the word.
void paintPlayButton(Canvas& c, std::string_view which) {
    struct Look {
        std::string_view which, word;
        Rgb base;
    };
    static constexpr std::array<Look, 4> kLooks = {{{"hit", "HIT", hex(0x1f8a3e)},
                                                    {"stand", "STAND", hex(0xb8202a)},
                                                    {"double", "DOUBLE", hex(0xc98a12)},
                                                    {"split", "SPLIT", hex(0x2360b0)}}};
    Look look = kLooks[0];
    for (const Look& l : kLooks)
        if (l.which == which) look = l;
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 160, c.h / 160);
    Canvas k{cr, 160, 160, c.fonts};
    const double cx = 80, cy = 78, r = 70;
    goldRingedDisc(k, cx, cy, r,
                   {.shadowDy = 0.08,
                    .shadowBlur = 0.1,
                    .shadowAlpha = 0.6,
                    .inner = 0.88,
                    .light = lighter(look.base, 0.3),
                    .dark = darker(look.base, 0.4)});
    discGloss(cr, cx, cy, r,
              {.clip = 0.88,
               .centreDy = -0.5,
               .squash = 0.5,
               .radius = 0.7,
               .top = -0.9,
               .bottom = -0.15,
               .alpha = 0.3});

    // The glyph, in cream over a soft shadow.
    const auto glyph = [&](cairo_t* p) {
        cairo_set_line_cap(p, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(p, 7);
        const double gy = 58;
        if (which == "hit") {  // one more card: a card with a plus beside it
            roundedRect(p, 46, gy - 25, 32, 46, 5);
            cairo_stroke(p);
            cairo_move_to(p, 104, gy - 12);
            cairo_line_to(p, 104, gy + 12);
            cairo_move_to(p, 92, gy);
            cairo_line_to(p, 116, gy);
            cairo_stroke(p);
        } else if (which == "stand") {  // a raised open hand
            cairo_set_line_width(p, 8);
            for (auto [x, top] :
                 {std::pair{66.0, gy - 20}, {76.0, gy - 26}, {86.0, gy - 25}, {96.0, gy - 18}}) {
                cairo_move_to(p, x, gy + 2);
                cairo_line_to(p, x, top);
            }
            cairo_move_to(p, 60, gy + 8);
            cairo_line_to(p, 52, gy - 4);
            cairo_stroke(p);
            roundedRect(p, 61, gy - 2, 40, 28, 11);
            cairo_fill(p);
        } else if (which == "double") {  // twice the stake
            Font f;
            f.px = 44;
            f.serif = true;
            textPath(k, "2\u00d7", 80, gy, f);
            cairo_fill(p);
        } else {  // split: one pair fanning into two hands
            cairo_move_to(p, 80, gy + 22);
            cairo_line_to(p, 80, gy + 6);
            cairo_line_to(p, 58, gy - 14);
            cairo_move_to(p, 80, gy + 6);
            cairo_line_to(p, 102, gy - 14);
            cairo_stroke(p);
            for (int side : {-1, 1}) {
                cairo_save(p);
                cairo_translate(p, 80 + side * 26, gy - 20);
                cairo_rotate(p, side > 0 ? -M_PI / 4 : -3 * M_PI / 4);
                cairo_move_to(p, 10, 0);
                cairo_line_to(p, -6, -9);
                cairo_line_to(p, -6, 9);
                cairo_close_path(p);
                cairo_restore(p);
            }
            cairo_fill(p);
        }
    };
    glowOf(k, 0, 2, 3, 0.7, {0, 0, 0}, [&] {
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        glyph(k.cr);
    });
    setColor(cr, pal::cream);
    glyph(cr);

    Font word;
    word.px = look.word.size() > 4 ? 23 : 27;
    word.bold = true;
    word.letterSpacing = 0.06;
    glowOf(k, 0, 1.5, 2, 0.8, {0, 0, 0}, [&] { drawText(k, look.word, cx, 112, word, {0, 0, 0}, 1, 104); });
    drawText(k, look.word, cx, 112, word, pal::cream, 1, 104);
    cairo_restore(cr);
}

std::optional<Painter> blackjackPainter(std::string_view name) {
    using P = Painter;
    if (name == "arc") return P(paintBlackjackArc);
    if (name == "bet_circle") return P(paintBetCircle);
    if (name == "arrow") return P(paintBetArrow);
    if (name == "count_panel") return P(paintCountPanel);
    if (name == "shoe") return P(paintShoe);
    if (name == "insurance_panel") return P(paintInsurancePanel);
    for (std::string_view b : {"hit", "stand", "double", "split"})
        if (name == "btn_" + std::string(b)) return P([b](Canvas& c) { paintPlayButton(c, b); });
    return std::nullopt;
}

CatalogGroup blackjackCatalog() {
    CatalogGroup g{"blackjack", {}};
    g.items = {{"blackjack/arc", 1500, 380},       {"blackjack/bet_circle", 210, 210},
               {"blackjack/arrow", 70, 90},        {"blackjack/count_panel", 96, 60},
               {"blackjack/shoe", 280, 220},       {"blackjack/insurance_panel", 760, 300},
               {"blackjack/btn_hit", 160, 160},    {"blackjack/btn_stand", 160, 160},
               {"blackjack/btn_double", 160, 160}, {"blackjack/btn_split", 160, 160}};
    return g;
}

}  // namespace chipstack::art::detail
