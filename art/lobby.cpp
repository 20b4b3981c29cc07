// The lobby: backdrop, wordmark, the game tiles with their pictures, and the lobby buttons.

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"

namespace chipstack::art::detail {

namespace {

// --- small pictures shared by the tiles ----------------------------------------------------------

// A card of width w centred at (cx, cy), turned by `deg`, with a soft shadow.
void tileCard(Canvas& c, double cx, double cy, double w, double deg, int rank, int suit, bool back = false) {
    // A card is 1.4 times as tall as it is wide, the same ratio as the 150 x 210 canvas it is
    // painted on below, so the picture is scaled evenly; a width of 108 gives a height of 151.2.
    const double h = w * 1.4;
    // The turn is wrapped in save and restore, yet the outline stays turned: cairo transforms
    // points as they are added and restore leaves the path alone. The shadow's offset is therefore
    // not turned along with the card.
    auto shape = [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, deg * M_PI / 180);
        roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.07);
        cairo_restore(cr);
    };
    dropShadow(c, w * 0.03, w * 0.05, w * 0.06, 0.55, shape);
    nested(
        c, cx - w / 2, cy - h / 2, w, h, 150, 210,
        [&](Canvas& k) { back ? paintCardBack(k) : paintCard(k, rank, suit); }, deg);
}

// A gold-framed round medallion with a big number or text.
void medallion(Canvas& c, double cx, double cy, double r, std::string_view text, Rgb fill) {
    goldRingedDisc(c, cx, cy, r,
                   {.shadowDy = 0.08,
                    .shadowBlur = 0.12,
                    .shadowAlpha = 0.6,
                    .inner = 0.84,
                    .light = lighter(fill, 0.25),
                    .dark = darker(fill, 0.3)});
    Font f;
    // Text of two or more characters gets a smaller size so that it fits inside the ring: with r =
    // 38, "21" is set at 36.1 px and "9" at 43.7 px.
    f.px = r * (text.size() > 1 ? 0.95 : 1.15);
    f.serif = true;
    goldText(c, text, cx, cy, f, r * 1.4, 1.1);
}

// --- the pictures, each inside the picture box 300 x 260 (tile coordinates) ----------------------

void pictureRoulette(Canvas& c) {
    // Centred on (150, 140), a side of 215 covers 42.5 to 257.5 across and 32.5 to 247.5 down,
    // which stays inside the 300 x 260 picture box.
    const double s = 215;
    nested(
        c, 150 - s / 2, 140 - s / 2, s, s, 720, 720,
        [](Canvas& k) {
            // The wheel goes first because the ball lies on top of it; sharing one 720 x 720
            // canvas keeps the two aligned through the scaling and the turn.
            paintWheel(k);
            paintBall(k);
        },
        -25);
}

void pictureBlackjack(Canvas& c) {
    tileCard(c, 118, 140, 108, -12, 1, 4);
    tileCard(c, 182, 136, 108, 10, 13, 4);
    medallion(c, 220, 212, 38, "21", hex(0x0b4a28));
}

void pictureBaccarat(Canvas& c) {
    // The cards and the medallion have to agree: ranks 4 and 5 add up to the 9 shown below.
    // Changing a card means changing the text.
    tileCard(c, 115, 140, 104, -10, 4, 1);
    tileCard(c, 180, 140, 104, 8, 5, 2);
    medallion(c, 150, 215, 38, "9", hex(0x3b1055));
}

void pictureThreeCard(Canvas& c) {
    tileCard(c, 96, 150, 100, -18, 12, 3);
    tileCard(c, 204, 150, 100, 18, 11, 3);
    // The upright middle card is drawn last so that it overlaps the two tilted ones.
    tileCard(c, 150, 136, 100, 0, 1, 3);
}

void pictureCaribbean(Canvas& c) {
    cairo_t* cr = c.cr;
    // Setting sun and a palm.
    circlePath(cr, 205, 70, 42);
    fillRadial(cr, 205, 70, 60, hex(0xffe27a), hex(0xf08a1c), 0.95);
    cairo_new_path(cr);
    circlePath(cr, 205, 70, 58);
    fillRadial(cr, 205, 70, 62, hex(0xffd060), hex(0xffd060), 0.0);
    cairo_new_path(cr);
    // The trunk ends at (58, 62), the point the fronds below start from; move both together.
    cairo_move_to(cr, 62, 210);
    cairo_curve_to(cr, 70, 150, 70, 110, 58, 62);
    cairo_set_line_width(cr, 9);
    setColor(cr, hex(0x5a3a1a));
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) {
        // The angles run from -9 degrees at k = 0 to about -167 at k = 4. They are negative
        // because y grows downwards, so the fan opens above the trunk. The extra 6 and 18 added to
        // y further along the curve make the tips droop.
        const double a = -M_PI * (0.05 + k * 0.22);
        cairo_move_to(cr, 58, 62);
        cairo_curve_to(cr, 58 + 30 * std::cos(a + 0.3), 62 + 30 * std::sin(a + 0.3) - 8,
                       58 + 50 * std::cos(a), 62 + 50 * std::sin(a) + 6, 58 + 56 * std::cos(a),
                       62 + 56 * std::sin(a) + 18);
    }
    setColor(cr, hex(0x1f7a34));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const int ranks[5] = {10, 11, 12, 13, 1};
    // The hand fans out around i = 2, which stands upright at (150, 162). For i = 0 the card is at
    // (82, 160), turned by -22 degrees. Cards are 78 wide but only 34 apart, so drawing from left
    // to right lets each later card cover part of the one before it.
    for (int i = 0; i < 5; ++i)
        tileCard(c, 150 + (i - 2) * 34, 168 - std::abs(i - 2) * 4 + (i == 2 ? -6 : 0), 78, (i - 2) * 11,
                 ranks[i], 4);
}

void pictureHoldem(Canvas& c) {
    const int board[5][2] = {{1, 3}, {13, 3}, {7, 2}, {12, 3}, {2, 1}};
    // The board and the two larger cards form one hand: ranks 1, 13 and 12 of suit 3 here join 11
    // and 10 of suit 3 below into a royal flush. At 42 wide and 46 apart, the board cards leave
    // gaps of 4.
    for (int i = 0; i < 5; ++i) tileCard(c, 58 + i * 46, 82, 42, 0, board[i][0], board[i][1]);
    tileCard(c, 124, 176, 90, -10, 11, 3);
    tileCard(c, 178, 176, 90, 9, 10, 3);
}

void pictureVideoPoker(Canvas& c) {
    cairo_t* cr = c.cr;
    cabinet(c, 30, 34, 240, 206, 18, hex(0x3a3f52), hex(0x161821), 4);
    roundedRect(cr, 44, 48, 212, 128, 8);
    fillLinear(cr, 48, 176, hex(0x1a3fa8), hex(0x0a1a5c));
    // The stroke below reuses the screen's outline, since fillLinear keeps the path. That is also
    // why a fill with no stroke after it is followed by cairo_new_path, or the shape would leak
    // into the next one.
    setColor(cr, hex(0x0a0d18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Font f;
    f.px = 15;
    drawText(c, "ROYAL FLUSH  2500", 150, 64, f, hex(0xffe27a));
    const int ranks[5] = {10, 11, 12, 13, 1};
    // The size 36 x 50.4 keeps the 150 : 210 ratio of a card. The fifth card ends at 52 + 162 + 36
    // = 250, inside the screen's right edge at 256.
    for (int i = 0; i < 5; ++i)
        nested(c, 52 + i * 40.5, 82, 36, 50.4, 150, 210, [&](Canvas& k) { paintCard(k, ranks[i], 1); });
    f.px = 10;
    // The labels use the cards' step of 40.5 and start at 70, which is the first card's left edge
    // plus half its width, so they stay centred on the cards.
    for (int i = 0; i < 5; ++i) drawText(c, "HELD", 70 + i * 40.5, 147, f, hex(0xffffff), 0.9);
    f.px = 12;
    drawText(c, "CREDIT 1000", 150, 164, f, hex(0xff5a5a));
    // Buttons.
    for (int i = 0; i < 5; ++i) {
        roundedRect(cr, 48 + i * 41, 192, 34, 20, 5);
        fillLinear(cr, 192, 212, hex(0xfff1a8), hex(0xd9a520));
        cairo_new_path(cr);
    }
    roundedRect(cr, 90, 218, 120, 14, 5);
    fillLinear(cr, 218, 232, hex(0xff6a5a), hex(0xb0141c));
    cairo_new_path(cr);
}

void pictureSicBo(Canvas& c) {
    // A dish under the dice.
    cairo_t* cr = c.cr;
    // The dish is painted before the dice because they stand on it.
    ovalPath(cr, 150, 178, 120, 0.42);
    fillRadial(cr, 150, 178, 120, hex(0xf6e3a8), hex(0xa07820));
    cairo_new_path(cr);
    die(c, 100, 150, 74, -12, 4);
    die(c, 196, 148, 74, 14, 6);
    die(c, 148, 96, 74, 4, 5);
}

void pictureFishPrawnCrab(Canvas& c) {
    die(c, 96, 158, 86, -10, 0, true, fish);
    die(c, 204, 158, 86, 10, 0, true, crab);
    // The upper die comes last, so it overlaps the two below it.
    die(c, 150, 92, 86, 2, 0, true, prawn);
}

void pictureKeno(Canvas& c) {
    cairo_t* cr = c.cr;
    roundedRect(cr, 34, 40, 232, 196, 14);
    fillLinear(cr, 40, 236, hex(0x2a0f2a), hex(0x140714), 0.9);
    strokeGold(cr, 40, 236, 3);
    cairo_new_path(cr);
    // These have to lie within 1 to 30, the numbers of the 6 x 5 grid below; a larger value would
    // simply light nothing.
    const std::array<int, 7> lit = {3, 8, 11, 17, 22, 26, 29};
    Font f;
    f.px = 15;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            // Numbers run along the rows from 1: row 2, column 4 gives 17, which is in the lit
            // list.
            const int n = row * 6 + col + 1;
            const double x = 60 + col * 36, y = 64 + row * 37;
            bool on = false;
            for (int l : lit) on = on || l == n;
            circlePath(cr, x, y, 15);
            if (on)
                fillRadial(cr, x - 5, y - 6, 20, hex(0xfff3b0), hex(0xd08a10));
            else
                fillRadial(cr, x - 5, y - 6, 20, hex(0x6a4a6a), hex(0x3a203a));
            cairo_new_path(cr);
            drawText(c, std::to_string(n), x, y, f, on ? hex(0x5a1a00) : hex(0xd9c8d9));
        }
    // A few loose balls in front.
    for (auto [x, y, n] : {std::tuple{210.0, 214.0, 17}, {244.0, 222.0, 8}}) {
        // Both loose balls, 17 and 8, repeat numbers that are lit on the board behind them, so the
        // picture agrees with itself.
        dropShadow(c, 2, 4, 4, 0.6, [&](cairo_t* p) { circlePath(p, x, y, 18); });
        circlePath(cr, x, y, 18);
        fillRadial(cr, x - 6, y - 7, 24, hex(0xffffff), hex(0xd8d0c0));
        cairo_new_path(cr);
        circlePath(cr, x, y, 9);
        setColor(cr, pal::red);
        cairo_fill(cr);
        Font g;
        g.px = 10;
        drawText(c, std::to_string(n), x, y, g, {1, 1, 1});
    }
}

void pictureSlot(Canvas& c) {
    cairo_t* cr = c.cr;
    // Lever.
    cairo_move_to(cr, 262, 150);
    cairo_line_to(cr, 278, 150);
    cairo_line_to(cr, 278, 70);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0xb8b8c0));
    cairo_stroke(cr);
    circlePath(cr, 278, 64, 11);
    fillRadial(cr, 274, 60, 14, hex(0xff8a8a), hex(0xb01018));
    cairo_new_path(cr);
    // The cabinet is painted after the lever so that its right edge at 264 covers the start of the
    // arm at 262.
    cabinet(c, 30, 40, 234, 200, 22, hex(0xc01f2a), hex(0x6a0a12), 5);
    // Marquee.
    roundedRect(cr, 54, 50, 186, 34, 10);
    fillLinear(cr, 50, 84, hex(0x2a0a0a), hex(0x140404));
    strokeGold(cr, 50, 84, 2);
    cairo_new_path(cr);
    Font f;
    f.px = 22;
    f.serif = true;
    goldText(c, "JACKPOT", 147, 67, f);
    for (int i = 0; i < 7; ++i) {
        circlePath(cr, 60 + i * 29, 92, 3);
        setColor(cr, i % 2 ? hex(0xffe27a) : hex(0xffffff));
        cairo_fill(cr);
    }
    // Reels.
    roundedRect(cr, 46, 102, 202, 96, 8);
    setColor(cr, hex(0x1a0505));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // Reels are 60 wide with gaps of 5, so they span 52 to 242 and leave a margin of 6 on both
        // sides of the window, which runs from 46 to 248.
        const double x = 52 + i * 65;
        cairo_rectangle(cr, x, 108, 60, 84);
        const Rgb edge{0.72, 0.70, 0.66};
        // Darker stops at the top and bottom make the flat strip look like the front of a drum.
        setGradient(cr, cairo_pattern_create_linear(0, 108, 0, 192),
                    {{0, edge}, {0.3, {1, 1, 1}}, {0.7, {1, 1, 1}}, {1, edge}});
        cairo_fill(cr);
        seven(c, x + 30, 150, 62);
    }
    // The win line runs through the middle of the reels, (108 + 192) / 2 = 150, and is drawn after
    // the sevens so that it crosses them. Its half opacity keeps them readable.
    cairo_move_to(cr, 46, 150);
    cairo_line_to(cr, 248, 150);
    setColor(cr, pal::red, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The same outline as the reel window, stroked only now so that the gold frame lies over the
    // ends of the win line.
    roundedRect(cr, 46, 102, 202, 96, 8);
    strokeGold(cr, 102, 198, 3);
    cairo_new_path(cr);
    // Button panel.
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 70 + i * 55, 210, 44, 16, 6);
        fillLinear(cr, 210, 226, i == 2 ? hex(0x7aff8a) : hex(0xfff1a8),
                   i == 2 ? hex(0x12a030) : hex(0xd9a520));
        cairo_new_path(cr);
    }
}

// One game in the lobby: the id finds it, the title goes on the banner, and bg is lightened in the
// middle and darkened at the edges to make the backdrop. The picture function draws in the 300 x
// 360 coordinates of the tile and has to stay above y = 268, where the banner begins.
struct TileDef {
    std::string_view id, title;
    Rgb bg;
    void (*picture)(Canvas&);
};

// The order matters: gameTileIds returns the ids in this sequence, and paintGameTile falls back to
// the first entry for an id it doesn't find. When adding a game, adjust the array's size as well.
constexpr std::array<TileDef, 11> kTiles = {{
    {"baccarat", "Baccarat", hex(0x4b1a6e), pictureBaccarat},
    {"blackjack", "Blackjack", hex(0x0c6a39), pictureBlackjack},
    {"caribbean", "Caribbean Stud", hex(0x0f7b8a), pictureCaribbean},
    {"holdem", "Casino Hold'em", hex(0x1b3d8f), pictureHoldem},
    {"threecard", "Three Card Poker", hex(0x8c1430), pictureThreeCard},
    {"videopoker", "Video Poker", hex(0x2c2a78), pictureVideoPoker},
    {"roulette", "Roulette", hex(0x6e0e1a), pictureRoulette},
    {"sicbo", "Sic Bo", hex(0x8a5410), pictureSicBo},
    {"fishprawncrab", "Fish Prawn Crab", hex(0x0d5c96), pictureFishPrawnCrab},
    {"keno", "Keno", hex(0x74206a), pictureKeno},
    {"slot", "Slots", hex(0xa8401a), pictureSlot},
}};

// A dark, round button face with a gold rim, for the lobby's icon buttons.
void roundGoldButton(Canvas& c, double cx, double cy, double r) {
    goldRingedDisc(c, cx, cy, r,
                   {.shadowDy = 0.08,
                    .shadowBlur = 0.12,
                    .shadowAlpha = 0.6,
                    .inner = 0.84,
                    .light = hex(0x4a1020),
                    .dark = hex(0x1e060c),
                    .lightDx = 0,
                    .lightDy = -0.4,
                    .lightR = 1.2});
    // The gloss is clipped at 0.84, the same value as the inner disc above, so that it lights the
    // dark face and leaves the gold rim alone. Change the two together.
    discGloss(c.cr, cx, cy, r,
              {.clip = 0.84,
               .centreDy = -0.42,
               .squash = 0.55,
               .radius = 0.7,
               .top = -0.85,
               .bottom = 0,
               .alpha = 0.28});
}

// Adds only the outline; the caller sets the colour and fills it. The shape reaches from 0.42 s
// left of cx to just 0.02 s right of it, which leaves the right side free for the sound waves or
// the cross.
void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.42, cy - s * 0.16);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.16);
    cairo_line_to(cr, cx - s * 0.42, cy + s * 0.16);
    cairo_close_path(cr);
}

}  // namespace

void paintMenuBackground(Canvas& c) {
    cairo_t* cr = c.cr;
    const double big = std::max(c.w, c.h), u = c.w / 1920;
    // Velvet: smooth light painted coarse and scaled up, then a fine nap.
    smoothLayer(c, 4, [&] {
        // The context is read from the canvas inside the callback rather than captured from cr, so
        // the drawing still lands in the layer if smoothLayer points the canvas at another
        // surface.
        cairo_t* g = c.cr;
        cairo_rectangle(g, 0, 0, c.w, c.h);
        setGradient(g, cairo_pattern_create_radial(c.w / 2, c.h * 0.35, 0, c.w / 2, c.h * 0.35, big * 0.75),
                    {{0, {0.40, 0.07, 0.13}}, {0.5, {0.24, 0.03, 0.07}}, {1, {0.09, 0.01, 0.03}}});
        cairo_fill(g);
        cairo_rectangle(g, 0, 0, c.w, c.h);
        // A second, warm light sits above the top edge. With its centre at -0.1 and a radius of
        // 0.9 of the height, it fades out at 0.8 of the height down the middle.
        setGradient(g, cairo_pattern_create_radial(c.w / 2, -c.h * 0.1, 0, c.w / 2, -c.h * 0.1, c.h * 0.9),
                    {{0, {1, 0.85, 0.6}, 0.22}, {1, {1, 0.85, 0.6}, 0}});
        cairo_fill(g);
        vignette(c, big * 0.32, big * 0.72, 0.55);
    });
    // The grain is applied outside the smooth layer, because fine noise would be lost in a coarse,
    // scaled-up one. At a width of 1920 its last argument is 1.3; at 960 it would be 0.65 and is
    // held at 1.
    grain(c, 0.05, 41, std::max(1.0, 1.3 * u));

    // Damask: a diamond lattice with a quatrefoil at each crossing and a small lozenge in each cell, fading
    // towards the edges with the light (the gradient is only evaluated under the thin ink).
    setGradient(cr, cairo_pattern_create_radial(c.w / 2, c.h * 0.4, 0, c.w / 2, c.h * 0.4, big * 0.7),
                {{0, pal::gold, 0.10}, {1, pal::gold, 0.03}});
    const double step = 96 * u;
    // Two sets of lines lean 0.6 of the height to either side on their way down. Starting a full
    // height left of the canvas and ending a full height right of it keeps the corners covered.
    for (double d = -c.h; d < c.w + c.h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + c.h * 0.6, c.h);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - c.h * 0.6, c.h);
    }
    // The stroke also clears the path, so the fill at the end paints the ornaments alone and not
    // the areas between the lines.
    cairo_set_line_width(cr, 1.6 * u);
    cairo_stroke(cr);
    // The lines move 0.6 across for each unit down, so the lattice repeats vertically after step /
    // 0.6. At a width of 1920 that is 96 / 0.6 = 160, with rows of ornaments 80 apart and the odd
    // rows shifted by 48.
    const double dx = step, dy = step / 0.6;
    for (int row = 0; row * dy / 2 <= c.h + dy; ++row) {
        const double y = row * dy / 2;
        for (double x = (row % 2) ? dx / 2 : 0; x <= c.w + dx; x += dx) {
            for (int k = 0; k < 4; ++k) {
                // Four dots of radius 6, set 9 from the centre, have neighbours about 12.7 apart,
                // so they come close without touching.
                const double a = k * M_PI / 2;
                circlePath(cr, x + 9 * u * std::cos(a), y + 9 * u * std::sin(a), 6 * u);
            }
            diamondPath(cr, x + dx / 2, y, 7 * u, 14 * u);
        }
    }
    cairo_fill(cr);  // still in the ink
}

// Works in a fixed space of 760 x 170 that is scaled to the canvas; a box of other proportions
// stretches it. The inner canvas k shares the context but reports the design size, so helpers
// should be given k here and not c.
void paintLogo(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 760, c.h / 170);
    Canvas k{cr, 760, 170, c.fonts};
    // Emblem: a stack of three chips.
    const double ex = 78;
    const Rgb cols[3] = {hex(0x1e1e22), hex(0x1e8a3d), hex(0xc8102e)};
    // One silhouette casts the shadow for the whole stack, which avoids dark seams where one chip
    // rests on another.
    dropShadow(k, 0, 5, 7, 0.6, [&](cairo_t* p) {
        ovalPath(p, ex, 106, 56, 0.42);
        cairo_rectangle(p, ex - 56, 46, 112, 60);
    });
    for (int i = 0; i < 3; ++i) {
        // From the bottom up, the chips' bases are at 112, 90 and 68. This order lets each higher
        // chip cover the back of the one below.
        const double y = 112 - i * 22;
        cairo_save(cr);
        cairo_translate(cr, ex, y);
        // Squashing the arc turns a circle into an ellipse. The scale is undone before the
        // straight edge is added, so that edge is in plain design units, while the arc's points
        // stay as they were placed.
        cairo_scale(cr, 1, 0.42);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 56, 0, M_PI);
        cairo_restore(cr);
        cairo_line_to(cr, ex - 56, y - 16);
        cairo_save(cr);
        cairo_translate(cr, ex, y - 16);
        cairo_scale(cr, 1, 0.42);
        // This arc runs backwards from left to right along the front of the upper rim. Together
        // with the first arc it encloses a curved wall 16 high.
        cairo_arc_negative(cr, 0, 0, 56, M_PI, 0);
        cairo_restore(cr);
        cairo_close_path(cr);
        setColor(cr, darker(cols[i], 0.3));
        cairo_fill(cr);
        for (int s = 0; s < 5; ++s) {
            const double a = M_PI * (0.12 + s * 0.19);
            const double x = ex + 56 * std::cos(a);
            // The marks follow the curve of the rim: 23.5 is about 56 * 0.42, the ellipse's half
            // height, and 0.42 * 2.4 is close to 1, so the product is nearly 23.5 * sin(a). The
            // middle mark, at a = M_PI / 2, therefore sits lowest.
            cairo_rectangle(cr, x - 4, y - 16 + 23.5 * std::sin(a) * 0.42 * 2.4 - 4, 8, 14);
        }
        setColor(cr, hex(0xf0f0f0), 0.85);
        cairo_fill(cr);
        // The face is painted after the wall and the marks, hiding the parts of them that reach
        // above the rim.
        ovalPath(cr, ex, y - 16, 56, 0.42);
        setColor(cr, cols[i]);
        cairo_fill(cr);
        ovalPath(cr, ex, y - 16, 38, 0.42);
        setColor(cr, hex(0xffffff), 0.9);
        cairo_set_line_width(cr, 2.5);
        const double dash[] = {7, 5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        // Dashes stay set on the context, so without this the star's outline further down would be
        // broken up too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Gold coin on top.
    ovalPath(cr, ex, 46, 40, 0.42);
    fillGold(cr, 30, 62, 1.1);
    cairo_new_path(cr);
    starPath(cr, ex, 20, 14, 5, 0.45);
    fillGold(cr, 6, 34, 1.2);
    setColor(cr, hex(0x5a4210));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // Wordmark.
    Font f;
    f.px = 104;
    f.serif = true;
    f.letterSpacing = 0.02;
    goldText(k, "CHIPSTACK", 450, 70, f, 580, 1.1);
    // A bright bevel line across the top of the letters.
    cairo_save(cr);
    cairo_new_path(cr);
    // Text, position, font and width limit have to match the goldText call above, or the highlight
    // would no longer fall on the letters.
    textPath(k, "CHIPSTACK", 450, 70, f, 580);
    cairo_clip(cr);
    // The band stops at 46 while its gradient runs on to 50. At the lower edge the white is down
    // to an opacity of about 0.07, which leaves a faint edge like a bevel.
    cairo_rectangle(cr, 0, 20, 760, 26);
    setGradient(cr, cairo_pattern_create_linear(0, 20, 0, 50), {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Tagline between two rules.
    Font t;
    t.px = 24;
    t.letterSpacing = 0.6;
    const double tw = drawText(k, "CASINO", 450, 146, t, pal::cream, 0);  // measure only
    for (int side : {-1, 1}) {
        // side mirrors the rule to the left and right. It starts 16 beyond the measured text and
        // ends at 180 or 720. Because the gradient runs from x0 to x1, both rules are bright near
        // the word and fade outwards.
        const double x0 = 450 + side * (tw / 2 + 16), x1 = 450 + side * 270;
        cairo_move_to(cr, x0, 146);
        cairo_line_to(cr, x1, 146);
        setGradient(cr, cairo_pattern_create_linear(x0, 0, x1, 0), {{0, pal::goldLight}, {1, pal::gold, 0}});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        diamondPath(cr, x0 - side * 2, 146, 6, 6);
        fillGold(cr, 140, 152);
        cairo_new_path(cr);
    }
    // Uses the same font t as the measuring call; a different one would leave the gaps beside the
    // word uneven.
    goldText(k, "CASINO", 450, 146, t, 0, 1.15);
    cairo_restore(cr);
}

// The views point at the string literals in kTiles, so they stay valid after the vector is gone.
std::vector<std::string_view> gameTileIds() {
    std::vector<std::string_view> ids;
    for (const auto& t : kTiles) ids.push_back(t.id);
    return ids;
}

void paintGameTile(Canvas& c, std::string_view id) {
    // Starting from the first entry means an unknown id paints the baccarat tile instead of
    // leaving a null pointer for the code below.
    const TileDef* def = &kTiles[0];
    for (const auto& t : kTiles)
        if (t.id == id) def = &t;
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 300, c.h / 360);
    Canvas k{cr, 300, 360, c.fonts};
    const double m = 6, r = 24;
    goldPlate(k, m, r, 6);
    // The insets build on one another: the plate starts at 6, the dark line at 13 and the picture
    // area at 15, which makes that area 270 wide. The corner radii shrink along with them, 24, 18
    // and 16, to keep the curves roughly parallel.
    const double im = m + 7, ir = r - 6;
    roundedRect(cr, im, im, 300 - 2 * im, 360 - 2 * im, ir);
    setColor(cr, hex(0x3a2806));
    cairo_fill(cr);
    const double bm = im + 2;
    // This state holds the clip for the backdrop, rays, picture and banner. Its restore also
    // undoes whatever a picture leaves behind, such as the round line cap set by pictureCaribbean.
    cairo_save(cr);
    roundedRect(cr, bm, bm, 300 - 2 * bm, 360 - 2 * bm, ir - 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 300, 360);
    fillRadial(cr, 150, 120, 240, lighter(def->bg, 0.3), darker(def->bg, 0.45));
    cairo_new_path(cr);
    // Sunburst rays behind the picture.
    for (int i = 0; i < 24; ++i) {
        // Rays repeat every 15 degrees and are 7.5 degrees wide, so light and gap are equal. Their
        // length of 400 passes the corners, but the gradient has faded to nothing at 220.
        const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 24;
        cairo_move_to(cr, 150, 135);
        cairo_line_to(cr, 150 + 400 * std::cos(a0), 135 + 400 * std::sin(a0));
        cairo_line_to(cr, 150 + 400 * std::cos(a1), 135 + 400 * std::sin(a1));
        cairo_close_path(cr);
    }
    setGradient(cr, cairo_pattern_create_radial(150, 135, 20, 150, 135, 220),
                {{0, {1, 1, 1}, 0.12}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    grain(k, 0.04, 51, 1);
    // The picture goes over the rays and under the banner, which covers most of what strays below
    // 268.
    def->picture(k);
    // Banner with the name.
    cairo_rectangle(cr, 0, 268, 300, 92);
    fillLinear(cr, 268, 360, hex(0x2a1c10), hex(0x120b06), 0.94);
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_move_to(cr, bm, 268);
    cairo_line_to(cr, 300 - bm, 268);
    strokeGold(cr, 266, 270, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, bm + 10, 274);
    cairo_line_to(cr, 300 - bm - 10, 274);
    setColor(cr, pal::gold, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Font f;
    f.px = 31;
    f.serif = true;
    goldText(k, def->title, 150, 308, f, 244, 1.1);
    // Frame gloss.
    roundedRect(cr, im, im, 300 - 2 * im, 360 - 2 * im, ir);
    setColor(cr, {1, 1, 1}, 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintSoundButton(Canvas& c, bool on) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 110, c.h / 110);
    Canvas k{cr, 110, 110, c.fonts};
    roundGoldButton(k, 55, 53, 48);
    // Draws the speaker and its waves or cross without choosing a colour, because it is used
    // twice: in black for the glow, then in cream on top. It takes the context as an argument so
    // that the first pass can use the one the glow provides.
    auto glyph = [&](cairo_t* g) {
        speaker(g, 50, 53, 40);
        cairo_fill(g);
        cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
        if (on) {
            for (int i = 0; i < 2; ++i) {
                cairo_new_path(g);
                // The two waves have radii of 12 and 21 and open 56.25 degrees above and below the
                // horizontal.
                cairo_arc(g, 50, 53, 12 + i * 9, -M_PI / 3.2, M_PI / 3.2);
                cairo_set_line_width(g, 4.5);
                cairo_stroke(g);
            }
        } else {
            cairo_move_to(g, 60, 44);
            cairo_line_to(g, 76, 62);
            cairo_move_to(g, 76, 44);
            cairo_line_to(g, 60, 62);
            cairo_set_line_width(g, 5);
            cairo_stroke(g);
        }
    };
    glowOf(k, 0, 1.5, 2, 0.7, {0, 0, 0}, [&] {
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        glyph(k.cr);
    });
    setColor(cr, pal::cream);
    glyph(cr);
    cairo_restore(cr);
}

void paintShopButton(Canvas& c) {
    cairo_t* cr = c.cr;
    // The button is painted in the canvas's own units, before the scale to 280 x 100 that is meant
    // for the cart and the text.
    paintButton(c, hex(0x1f8a3e));
    cairo_save(cr);
    cairo_scale(cr, c.w / 280, c.h / 100);
    Canvas k{cr, 280, 100, c.fonts};
    // A cart with coins in it.
    cairo_save(cr);
    // The cart has its own coordinates, shifted and shrunk: its first point (4, 10) lands at
    // (39.4, 28.5) on the button.
    cairo_translate(cr, 36, 20);
    cairo_scale(cr, 0.85, 0.85);
    auto basket = [](cairo_t* p) {
        cairo_move_to(p, 4, 10);
        cairo_line_to(p, 14, 10);
        cairo_line_to(p, 22, 42);
        cairo_line_to(p, 54, 42);
        cairo_line_to(p, 62, 18);
        cairo_line_to(p, 17, 18);
    };
    glowOf(k, 0, 1.5, 2, 0.6, {0, 0, 0}, [&] {
        cairo_set_source_rgb(k.cr, 0, 0, 0);
        basket(k.cr);
        cairo_set_line_width(k.cr, 5.5);
        cairo_stroke(k.cr);
    });
    // The coins go between the basket's glow and the basket itself, so that the wires pass in
    // front of them.
    drawCoin(k, 30, 12, 9);
    drawCoin(k, 45, 9, 9);
    drawCoin(k, 38, 1, 8);
    basket(cr);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The wheels are filled with the cream that was set for the basket's stroke.
    circlePath(cr, 26, 51, 4.5);
    circlePath(cr, 50, 51, 4.5);
    cairo_fill(cr);
    cairo_restore(cr);
    Font f;
    f.px = 36;
    f.serif = true;
    f.letterSpacing = 0.06;
    glowOf(k, 0, 2, 2.5, 0.8, {0, 0, 0}, [&] { drawText(k, "SHOP", 178, 44, f, {0, 0, 0}, 1, 132); });
    drawText(k, "SHOP", 178, 44, f, pal::cream, 1, 132);
    cairo_restore(cr);
}

void paintBalancePanel(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 520, c.h / 100);
    Canvas k{cr, 520, 100, c.fonts};
    dropShadow(k, 0, 3, 5, 0.6, [](cairo_t* p) { pillPath(p, 6, 8, 508, 84); });
    pillPath(cr, 6, 8, 508, 84);
    fillGold(cr, 8, 92);
    cairo_new_path(cr);
    // The panel is a stack of pills: the dark one lies 5 inside the gold one, leaving a gold rim
    // of that width, and the hairline follows 6 further in.
    pillPath(cr, 11, 13, 498, 74);
    fillLinear(cr, 13, 87, hex(0x2b2018), hex(0x120c08), 0.95);
    cairo_new_path(cr);
    pillPath(cr, 17, 19, 486, 62);
    setColor(cr, pal::gold, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Inner top sheen.
    pillPath(cr, 30, 17, 460, 30);
    setGradient(cr, cairo_pattern_create_linear(0, 17, 0, 47),
                {{0, {1, 0.9, 0.7}, 0.12}, {1, {1, 0.9, 0.7}, 0}});
    cairo_fill(cr);
    withShadow(k, 0, 2, 3, 0.6, [&] { drawCoin(k, 56, 50, 34); });
    cairo_restore(cr);
}

// The program's icon: the wordmark's chip stack on a dark red tile with a gold rim.
void paintAppIcon(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.w / 256, c.h / 256);
    Canvas k{cr, 256, 256, c.fonts};
    roundedRect(cr, 6, 6, 244, 244, 48);
    fillLinear(cr, 6, 250, hex(0x8c1020), hex(0x3a0610));
    strokeGold(cr, 6, 250, 8);
    cairo_new_path(cr);
    roundedRect(cr, 14, 14, 228, 228, 40);
    // The clip is what reduces the wordmark to its emblem. Nothing outside 14 to 242 is painted,
    // and it stays in force until the restore.
    cairo_clip(cr);
    // The emblem sits at (78, 90) of the 760 x 170 wordmark; scaled so it fills most of the tile.
    constexpr double kScale = 1.45;
    // The offsets put the wordmark's point (78, 92) at (128, 134). The chips then end at about
    // 209, while the lettering, at most 580 wide around 450, starts near 247 and falls outside the
    // clip. A smaller scale or a shift to the left could bring letters into the icon.
    nested(k, 128 - 78 * kScale, 134 - 92 * kScale, 760 * kScale, 170 * kScale, 760, 170, paintLogo);
    cairo_restore(cr);
}

}  // namespace chipstack::art::detail
