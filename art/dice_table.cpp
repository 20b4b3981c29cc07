// Furniture shared by the dice tables: a die turned in space (so a run of pictures reads as a tumble), the
// dish and its glass cover, the winning-area light and the history strip.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {
namespace {

// Serves for points and for directions alike: rotate has no translation, so the same routine turns
// a face's corners and its normal.
struct V3 {
    double x, y, z;
};

// Turns v by the three angles, given in degrees. The order matters, since rotations about
// different axes do not commute. A pitch of 90 takes the front normal (0, 0, 1) to (0, -1, 0), so
// the front face ends up on top.
V3 rotate(V3 v, const DieTurn& t) {
    const double d = M_PI / 180;
    // About x (pitch), then y (yaw), then z (roll); screen axes: x right, y down, z toward the viewer.
    const double cp = std::cos(t.pitch * d), sp = std::sin(t.pitch * d);
    // The braces are evaluated in full before the assignment, so both new coordinates are computed
    // from the old y and z.
    v = {v.x, v.y * cp - v.z * sp, v.y * sp + v.z * cp};
    const double cy = std::cos(t.yaw * d), sy = std::sin(t.yaw * d);
    v = {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    const double cr = std::cos(t.roll * d), sr = std::sin(t.roll * d);
    return {v.x * cr - v.y * sr, v.x * sr + v.y * cr, v.z};
}

double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

// Gives the front, right and upper values of a die at rest; turnedDie derives the three hidden
// faces as seven minus these. For front 1 the loop skips 1 and 6, takes 2 as right and 3 as up.
// For front 4 it skips 4 and 3 and gives 1 and 2.
std::array<int, 3> dieNeighbours(int front) {
    // Opposite faces add up to seven; the right and upper faces are the lowest two that fit.
    int right = 0, up = 0;
    for (int v = 1; v <= 6 && !up; ++v) {
        // The front value and its opposite are already placed and cannot be a side face.
        if (v == front || v == 7 - front) continue;
        if (!right)
            right = v;
        else if (v != 7 - right)
            up = v;
    }
    return {front, right, up};
}

// Draws a cube of edge `size` centred on (cx, cy) by parallel projection: points are rotated and
// their z is dropped. `front` is the value facing the viewer before the turn. `face` is called for
// each visible side with a context where that side is the unit square around the origin, so it
// must draw within -0.5..0.5.
void turnedDie(Canvas& c, double cx, double cy, double size, const DieTurn& turn, int front,
               const std::function<void(cairo_t*, int)>& face, Rgb body) {
    cairo_t* cr = c.cr;
    const auto [f, right, up] = dieNeighbours(front);
    // In each row u cross v equals n. That keeps drawings from being mirrored and makes the
    // visible faces wind the same way on screen, so a new row must keep it.
    struct Face {
        V3 n, u, v;
        int value;
    };
    // Six faces: normal, the face's own x and y axes, and the value it shows.
    const std::array<Face, 6> faces = {{{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, f},
                                        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 7 - f},
                                        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, right},
                                        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 7 - right},
                                        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, up},
                                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 7 - up}}};
    // Scaled to length 1 so that its dot product with a face normal is the cosine of the angle
    // between them.
    const V3 light = [] {
        const V3 l{-0.45, -0.7, 0.75};
        const double n = std::sqrt(dot(l, l));
        return V3{l.x / n, l.y / n, l.z / n};
    }();
    // Corner points of a face, projected.
    auto corners = [&](const Face& fc, std::array<std::pair<double, double>, 4>& out) {
        // Corners run around the face from (-u, -v). The matrix built from them below relies on
        // this order: 0 to 1 is the u edge and 0 to 3 the v edge.
        const std::array<std::pair<double, double>, 4> k = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (std::size_t i = 0; i < 4; ++i) {
            const V3 p{(fc.n.x + fc.u.x * k[i].first + fc.v.x * k[i].second) * 0.5,
                       (fc.n.y + fc.u.y * k[i].first + fc.v.y * k[i].second) * 0.5,
                       (fc.n.z + fc.u.z * k[i].first + fc.v.z * k[i].second) * 0.5};
            const V3 r = rotate(p, turn);
            out[i] = {cx + r.x * size, cy + r.y * size};
        }
    };
    auto visibleFaces = [&](const std::function<void(const Face&, V3)>& each) {
        for (const Face& fc : faces) {
            const V3 n = rotate(fc.n, turn);
            // A cube is convex, so the faces turned to the viewer never cover each other and need
            // no depth sorting. The margin above zero also drops faces seen nearly edge on, whose
            // matrix would be close to singular; cairo refuses a matrix it cannot invert and then
            // stops drawing on that context.
            if (n.z > 0.02) each(fc, n);
        }
    };
    auto silhouette = [&](cairo_t* p) {
        visibleFaces([&](const Face& fc, V3) {
            std::array<std::pair<double, double>, 4> q;
            corners(fc, q);
            cairo_move_to(p, q[0].first, q[0].second);
            for (std::size_t i = 1; i < 4; ++i) cairo_line_to(p, q[i].first, q[i].second);
            cairo_close_path(p);
        });
    };
    dropShadow(c, size * 0.06, size * 0.12, size * 0.09, 0.55, [&](cairo_t* p) {
        silhouette(p);
        // Slightly wider than the body's own stroke of 0.14, so the shadow's outline reaches just
        // past the die.
        cairo_set_line_width(p, size * 0.16);
        cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(p);
    });
    // The rounded body: every visible face filled and stroked with round joins.
    silhouette(cr);
    setColor(cr, darker(body, 0.28));
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke adds 0.07 of `size` on each side and rounds the corners, so an unturned die
    // measures 1.14 times `size` across.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    visibleFaces([&](const Face& fc, V3 n) {
        // A face turned straight to the viewer has a cosine of about 0.67 with the light and gets
        // about 0.92. The clamp keeps faces that point away from the light at half brightness.
        const double lit = std::clamp(0.62 + 0.45 * dot(n, light), 0.5, 1.0);
        std::array<std::pair<double, double>, 4> q;
        corners(fc, q);
        // Face space: the unit square centred on the face, mapped onto its projected corners.
        cairo_matrix_t m;
        // Three corners fix the mapping because parallel projection keeps faces parallelograms.
        // The columns are the u edge and the v edge, and the origin is the midpoint of a diagonal,
        // so (-0.5, -0.5) lands on corner 0.
        cairo_matrix_init(&m, q[1].first - q[0].first, q[1].second - q[0].second, q[3].first - q[0].first,
                          q[3].second - q[0].second, (q[0].first + q[2].first) / 2,
                          (q[0].second + q[2].second) / 2);
        cairo_save(cr);
        cairo_transform(cr, &m);
        roundedRect(cr, -0.47, -0.47, 0.94, 0.94, 0.17);
        // The path survives the restore, as cairo keeps it outside the saved state. Only the
        // outline is skewed; the gradient below is set in canvas coordinates.
        cairo_restore(cr);
        const Rgb top = mix(darker(body, 0.45), lighter(body, 0.1), lit);
        fillLinear(cr, std::min(q[0].second, q[1].second), std::max(q[2].second, q[3].second), top,
                   mix(top, darker(body, 0.3), 0.35));
        // Starts the face drawing with an empty path, so that the outline does not become part of
        // it.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_transform(cr, &m);
        face(cr, fc.value);
        cairo_restore(cr);
        // Faces turned away from the light are shaded over their drawing too.
        if (lit < 0.98) {
            cairo_save(cr);
            cairo_transform(cr, &m);
            roundedRect(cr, -0.47, -0.47, 0.94, 0.94, 0.17);
            cairo_restore(cr);
            // The veil grows as the light falls: 0.15 at the lowest brightness of 0.5, and about
            // 0.02 for an unturned face.
            setColor(cr, {0, 0, 0}, (1 - lit) * 0.3);
            cairo_fill(cr);
        }
    });
    // A glint on the upper edge.
    cairo_new_path(cr);
}

// Draws at the origin with side 1, which matches the face space turnedDie sets up, so it can be
// passed there as `face`. Values 1 and 4 are red, as in flatDie.
void pipFace(cairo_t* cr, int value) {
    diePips(cr, 0, 0, 1.0, value, value == 1 || value == 4 ? pal::red : pal::ink);
}

// (cx, cy) is the centre and s the full side. The border is centred on the outline, so half its
// width lies outside s.
void flatDie(Canvas& c, double cx, double cy, double s, int value) {
    cairo_t* cr = c.cr;
    dropShadow(c, 0, s * 0.05, s * 0.06, 0.55,
               [&](cairo_t* p) { roundedRect(p, cx - s / 2, cy - s / 2, s, s, s * 0.2); });
    roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.2);
    fillLinear(cr, cy - s / 2, cy + s / 2, hex(0xffffff), hex(0xe4ddcf));
    setColor(cr, hex(0x9b917c));
    cairo_set_line_width(cr, std::max(0.8, s * 0.035));
    cairo_stroke(cr);
    diePips(cr, cx, cy, s, value, value == 1 || value == 4 ? pal::red : pal::ink);
}

void paintDiceGlow(Canvas& c) {
    cairo_t* cr = c.cr;
    const double u = c.minSide();
    // The limits keep the frame visible on small areas and slim on large ones: a shorter side of
    // 120 gives 8.4, one of 30 gives 3 and one of 200 gives 9.
    const double bw = std::clamp(u * 0.07, 3.0, 9.0), r = std::min(u * 0.12, 16.0);
    // A warm light over the whole box, brightest at its rim, then a bright gold frame with a white core.
    roundedRect(cr, 0, 0, c.w, c.h, r);
    setGradient(cr,
                cairo_pattern_create_radial(c.w / 2, c.h / 2, 0, c.w / 2, c.h / 2, std::max(c.w, c.h) * 0.62),
                {{0, hex(0xfff1b8), 0.10}, {0.65, hex(0xffd24a), 0.22}, {1, hex(0xffc21a), 0.55}});
    cairo_fill(cr);
    // Inset by half the line width, so the frame's outer edge meets the box instead of being cut
    // by it.
    roundedRect(cr, bw / 2, bw / 2, c.w - bw, c.h - bw, r);
    setColor(cr, hex(0xffc21a), 1);
    cairo_set_line_width(cr, bw);
    cairo_stroke(cr);
    roundedRect(cr, bw / 2, bw / 2, c.w - bw, c.h - bw, r);
    setColor(cr, hex(0xfffbe0), 0.95);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.35));
    cairo_stroke(cr);
}

// Built from the outside in, each smaller disc covering the middle of the one before, so the order
// of the steps is what leaves the rim and the lip visible. The radius stops short of the box to
// leave room for the shadow.
void paintDiceDish(Canvas& c, Rgb bed) {
    cairo_t* cr = c.cr;
    const double cx = c.w / 2, cy = c.h / 2, r = c.minSide() * 0.47;
    dropShadow(c, 0, r * 0.04, r * 0.08, 0.7, [&](cairo_t* p) { circlePath(p, cx, cy, r); });
    // Gold rim, a dark lip, then the padded bed the dice land on.
    circlePath(cr, cx, cy, r);
    setGold(cr, cx - r, cy - r, cx + r, cy + r);
    cairo_fill(cr);
    circlePath(cr, cx, cy, r * 0.93);
    fillRadial(cr, cx, cy - r * 0.2, r, hex(0x3a2414), hex(0x1a0e07));
    circlePath(cr, cx, cy, r * 0.86);
    strokeGold(cr, cy - r, cy + r, std::max(1.0, r * 0.012), 0.8);
    circlePath(cr, cx, cy, r * 0.84);
    fillRadial(cr, cx - r * 0.15, cy - r * 0.25, r * 1.1, lighter(bed, 0.18), darker(bed, 0.45));
    cairo_new_path(cr);
    circlePath(cr, cx, cy, r * 0.84);
    // Keeps the grain inside the bed. cairo_clip consumes the path, so the circle is built again
    // for the inner shadow.
    cairo_clip(cr);
    grain(c, 0.05, 71, std::max(1.0, r / 120));
    // An inner shadow where the bed meets the lip.
    circlePath(cr, cx, cy, r * 0.84);
    setGradient(cr, cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 0.84),
                {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.45}});
    cairo_fill(cr);
    cairo_reset_clip(cr);
}

// Uses the same radius factor as paintDiceDish, so a cover drawn in the dish's box meets its rim
// exactly. Change both together.
void paintDiceCover(Canvas& c) {
    cairo_t* cr = c.cr;
    const double cx = c.w / 2, cy = c.h / 2, r = c.minSide() * 0.47;
    // A glass dome seen from above: a faint tint, a bright rim and two curved reflections.
    circlePath(cr, cx, cy, r);
    setGradient(cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r),
                {{0, {1, 1, 1}, 0.28}, {0.6, hex(0xbfe3ff), 0.10}, {1, hex(0x9fd0ff), 0.30}});
    cairo_fill(cr);
    circlePath(cr, cx, cy, r * 0.985);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Angles run clockwise from the right because y points down: this arc spans about 194 to 256
    // degrees, at the upper left. Each stroke empties the path, so the three arcs are not joined
    // by lines.
    cairo_arc(cr, cx, cy, r * 0.82, M_PI * 1.08, M_PI * 1.42);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.7, M_PI * 1.5, M_PI * 1.58);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, r * 0.04);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.86, M_PI * 0.1, M_PI * 0.35);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
    // The gold knob on top.
    circlePath(cr, cx, cy, r * 0.12);
    setGold(cr, cx - r * 0.12, cy - r * 0.12, cx + r * 0.12, cy + r * 0.12, 1.1);
    cairo_fill(cr);
    circlePath(cr, cx - r * 0.03, cy - r * 0.04, r * 0.05);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

// Paints a shadow, a lit surface, the optional pattern and then the gold rail. `pattern` may be
// empty; otherwise it gets the shorter side as its unit. It runs inside a clip and a save and
// restore pair, so its state changes do not reach the rail.
void railedBoard(Canvas& c, Rgb light, Rgb dark, const std::function<void(double unit)>& pattern) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), r = u * 0.05, bw = std::max(2.0, u * 0.015);
    auto outline = [&](cairo_t* p) { roundedRect(p, bw, bw, c.w - 2 * bw, c.h - 2 * bw, r); };
    dropShadow(c, 0, u * 0.01, u * 0.03, 0.7, outline);
    outline(cr);
    fillRadial(cr, c.w / 2, c.h * 0.32, std::max(c.w, c.h) * 0.7, light, dark);
    if (pattern) {
        cairo_save(cr);
        outline(cr);
        cairo_clip(cr);
        pattern(u);
        cairo_restore(cr);
    }
    outline(cr);
    // Drawn after the pattern so that it covers the pattern's cut edge. Centred on an outline
    // inset by bw, it reaches 0.8 bw outwards and stays inside the box.
    strokeGold(cr, 0, c.h, bw * 1.6);
    cairo_new_path(cr);
}

// Paints the empty slots; the results are not drawn here. Slots fill one column from the top
// before the next begins.
void paintHistoryStrip(Canvas& c, int games, int columns) {
    cairo_t* cr = c.cr;
    const double u = c.minSide(), rr = u * 0.08, bw = std::max(1.5, u * 0.018);
    dropShadow(c, 0, u * 0.02, u * 0.04, 0.6,
               [&](cairo_t* p) { roundedRect(p, bw, bw, c.w - 2 * bw, c.h - 2 * bw, rr); });
    roundedRect(cr, bw, bw, c.w - 2 * bw, c.h - 2 * bw, rr);
    fillLinear(cr, 0, c.h, hex(0x2b1d12), hex(0x140c07));
    roundedRect(cr, bw, bw, c.w - 2 * bw, c.h - 2 * bw, rr);
    strokeGold(cr, 0, c.h, bw);
    cairo_new_path(cr);
    // One slot per game, newest first (left, or top when the strip stands upright); the newest is framed.
    columns = std::max(1, columns);
    const bool across = columns == 1 && c.w >= c.h;
    // Rounded up so that a remainder still gets a slot: 10 games in 3 columns give 4 rows and
    // columns of 4, 4 and 2.
    const int perColumn = (games + columns - 1) / columns;
    const double pad = bw * 3, len = (across ? c.w : c.h) - 2 * pad;
    // For 10 games on 300 by 510 the strip stands upright: bw is 5.4, pad 16.2, and the step
    // 47.76.
    const double step = len / (across ? games : perColumn);
    const double columnW = (c.w - 2 * pad) / columns;
    for (int g = 0; g < games; ++g) {
        const int col = across ? 0 : g / perColumn, at = across ? g : g % perColumn;
        // A gap of 6% of the step at each end leaves 88% for the slot.
        const double a = pad + step * at + step * 0.06, l = step * 0.88;
        const double inset = columns > 1 ? columnW * 0.03 : 0;
        const double x = across ? a : pad + columnW * col + inset, y = across ? pad : a;
        const double w = across ? l : columnW - 2 * inset, h = across ? c.h - 2 * pad : l;
        roundedRect(cr, x, y, w, h, std::min(w, h) * 0.12);
        // The fill preserves the path because both branches below stroke the same slot outline.
        setColor(cr, g == 0 ? hex(0x4a3418) : hex(0x32241a), 0.95);
        cairo_fill_preserve(cr);
        if (g == 0)
            strokeGold(cr, y, y + h, std::max(1.0, bw * 0.8), 1.1);
        else {
            setColor(cr, pal::gold, 0.35);
            cairo_set_line_width(cr, std::max(1.0, bw * 0.4));
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

void paintSicboHistoryDie(Canvas& c, int face) {
    const double s = c.minSide() * 0.96;
    flatDie(c, c.w / 2, c.h / 2, s, face);
}

}  // namespace chipstack::art::detail

namespace chipstack::art::detail {
namespace {

// The number that `key` continues with after `prefix`, when it is one canonical decimal in [lo, hi].
std::optional<int> numberAfter(std::string_view key, std::string_view prefix, int lo, int hi) {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    // Refusing leading zeros gives each number a single spelling: "7" passes, "07" does not. The
    // limit of two digits also rules out overflow.
    if (key.empty() || key.size() > 2 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    int v = 0;
    for (char ch : key) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

// Exact keys are tried first, then the numbered families. A number out of range falls through to
// nullopt like an unknown key. The closures copy their numbers, because the optionals are gone by
// the time they paint.
std::optional<Painter> diceTablePainter(std::string_view key) {
    using P = Painter;
    if (key == "dice/glow") return P(paintDiceGlow);
    if (key == "dice/cover") return P(paintDiceCover);
    if (key == "sicbo/dish") return P([](Canvas& c) { paintDiceDish(c, hex(0x0f6a3a)); });
    if (key == "fishprawncrab/dish") return P([](Canvas& c) { paintDiceDish(c, hex(0x9a1a1a)); });
    if (key == "sicbo/table") return P(paintSicboTable);
    if (key == "fishprawncrab/board") return P(paintFpcBoard);
    if (auto n = numberAfter(key, "dice/history_", 1, 20))
        return P([n = *n](Canvas& c) { paintHistoryStrip(c, n); });
    // "dice/history_<games>x<columns>"
    if (const auto cross = key.rfind('x');
        key.starts_with("dice/history_") && cross != std::string_view::npos) {
        // "dice/history_14x2" splits at the last 'x' into 14 and 2, and both halves must pass. The
        // plain form above has already refused it, as "14x2" is longer than two characters.
        const auto games = numberAfter(key.substr(0, cross), "dice/history_", 1, 20);
        const auto columns = numberAfter(key.substr(cross + 1), "", 1, 4);
        if (games && columns) return P([g = *games, k = *columns](Canvas& c) { paintHistoryStrip(c, g, k); });
    }
    if (auto n = numberAfter(key, "sicbo/history_die", 1, 6))
        return P([n = *n](Canvas& c) { paintSicboHistoryDie(c, n); });
    if (auto n = numberAfter(key, "fishprawncrab/history_die", 1, 6))
        return P([n = *n](Canvas& c) { paintFpcHistoryDie(c, n); });
    if (auto n = numberAfter(key, "sicbo/area_", 0, 49))
        return P([n = *n](Canvas& c) { paintSicboArea(c, n); });
    if (auto n = numberAfter(key, "fishprawncrab/dice", 1, 6))
        return P([n = *n](Canvas& c) { paintFpcDie(c, n); });
    if (auto n = numberAfter(key, "fishprawncrab/tile", 1, 6))
        return P([n = *n](Canvas& c) { paintFpcTile(c, n); });
    // The prefix takes 17 characters, so the face is at 17, the underscore at 18 and the variant
    // at 19. The size test comes before these reads, and a character that is no digit falls
    // outside the ranges below.
    if (key.starts_with("sicbo/sicbo_dice_") && key.size() == 20 && key[18] == '_') {
        const int face = key[17] - '0', variant = key[19] - '0';
        if (face >= 1 && face <= 6 && (variant == 1 || variant == 2))
            return P([face, variant](Canvas& c) { paintSicboDie(c, face, variant); });
    }
    return std::nullopt;
}

// Lists keys that diceTablePainter accepts, so a change to a family's range or spelling there has
// to be repeated here.
void diceTableCatalog(std::vector<CatalogGroup>& groups) {
    // This reference points into `groups`. The second emplace_back may move the groups and leave
    // it dangling, so add every item of this group before that call.
    auto& sicbo = groups.emplace_back(CatalogGroup{"sicbo", {}}).items;
    sicbo.push_back({"sicbo/table", 1480, 560});
    for (int i = 0; i < 50; ++i) {
        int w = 103, h = 120;
        // The first match wins, so 44 and up must be tested before 29 and up. Areas 15 to 28 match
        // no branch and keep 103 by 120.
        if (i <= 1)
            w = 200, h = 170;
        else if (i <= 7)
            w = 120, h = 170;
        else if (i <= 13)
            w = 110, h = 56;
        else if (i == 14)
            w = 330, h = 58;
        else if (i >= 44)
            w = 241, h = 110;
        else if (i >= 29)
            w = 97, h = 110;
        sicbo.push_back({"sicbo/area_" + std::to_string(i), w, h});
    }
    for (int f = 1; f <= 6; ++f)
        for (int v = 1; v <= 2; ++v)
            sicbo.push_back({"sicbo/sicbo_dice_" + std::to_string(f) + "_" + std::to_string(v), 110, 110});
    sicbo.push_back({"sicbo/dish", 360, 360});
    // The same size as the dish above, since the two are drawn to line up.
    sicbo.push_back({"dice/cover", 360, 360});
    sicbo.push_back({"dice/glow", 120, 170});
    for (int f = 1; f <= 6; ++f) sicbo.push_back({"sicbo/history_die" + std::to_string(f), 44, 44});
    sicbo.push_back({"dice/history_10", 300, 510});

    auto& fpc = groups.emplace_back(CatalogGroup{"fishprawncrab", {}}).items;
    fpc.push_back({"fishprawncrab/board", 1000, 560});
    for (int f = 1; f <= 6; ++f) fpc.push_back({"fishprawncrab/tile" + std::to_string(f), 300, 260});
    for (int f = 1; f <= 6; ++f) fpc.push_back({"fishprawncrab/dice" + std::to_string(f), 110, 110});
    fpc.push_back({"fishprawncrab/dish", 360, 360});
    // The same key as in the group before, here at the tiles' size, so a key alone does not
    // identify a catalog entry.
    fpc.push_back({"dice/glow", 300, 260});
    for (int f = 1; f <= 6; ++f) fpc.push_back({"fishprawncrab/history_die" + std::to_string(f), 47, 47});
    // Two columns of seven slots.
    fpc.push_back({"dice/history_14x2", 350, 440});
}

}  // namespace chipstack::art::detail
