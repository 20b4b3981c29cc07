#pragma once

// Private drawing toolkit shared by the painters: colours, shapes, gradients, text and soft effects.
// Everything draws in the current cairo user space, so a painter can be nested inside another
// (a card on a lobby tile) by transforming first.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace chipstack::art::detail {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
inline Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

// The house palette.
namespace pal {
inline constexpr Rgb gold = hex(0xd4af37);
inline constexpr Rgb goldLight = hex(0xf5d77a);
inline constexpr Rgb goldDeep = hex(0x8a6a1c);
inline constexpr Rgb cream = hex(0xf6ecd2);
inline constexpr Rgb feltLight = hex(0x0b5d2e);
inline constexpr Rgb feltDark = hex(0x063d1e);
inline constexpr Rgb panel = hex(0x1b1410);
inline constexpr Rgb panel2 = hex(0x221a12);
inline constexpr Rgb red = hex(0xc8102e);
inline constexpr Rgb ink = hex(0x16161a);
inline constexpr Rgb rouletteGreen = hex(0x0f8a3c);
}  // namespace pal

// One sprite being painted: the cairo context, the box size in user units and the library's font map.
struct Canvas {
    cairo_t* cr = nullptr;
    double w = 0, h = 0;
    PangoFontMap* fonts = nullptr;
    double minSide() const { return w < h ? w : h; }
};

using Painter = std::function<void(Canvas&)>;

void setColor(cairo_t* cr, Rgb c, double alpha = 1);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pillPath(cairo_t* cr, double x, double y, double w, double h);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A regular polygon or star; `inner` < 1 makes a star with that inner/outer ratio.
void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double rotation = 0);
// A circle of radius r squashed (or stretched) vertically by `squash`.
void ovalPath(cairo_t* cr, double cx, double cy, double r, double squash);
// A lozenge with its points halfW left and right and halfH up and down from the centre.
void diamondPath(cairo_t* cr, double cx, double cy, double halfW, double halfH);

struct Stop {
    double at;
    Rgb color;
    double alpha = 1;
};
// Adds `stops` to the new gradient `p` and makes it the source; the context keeps the only reference.
void setGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops);

// Adds colour stops of a polished gold (dark edges, bright band) to a gradient.
void goldStops(cairo_pattern_t* p, double brightness = 1);
// Makes polished gold running from (x0, y0) to (x1, y1) the source.
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1, double brightness = 1);
// Fills the current path with a vertical gold gradient spanning y0..y1 and keeps the path.
void fillGold(cairo_t* cr, double y0, double y1, double brightness = 1);
void strokeGold(cairo_t* cr, double y0, double y1, double width, double brightness = 1);
void fillLinear(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha = 1);

struct Font {
    double px = 20;  // font size in user units
    bool serif = false;
    bool bold = true;
    bool condensed = false;
    double letterSpacing = 0;  // extra space between letters, in em
};

// Lays text out centred on (cx, cy); shrinks it until it fits `maxWidth` (0: no limit). Returns the drawn
// width.
double drawText(Canvas& c, std::string_view text, double cx, double cy, const Font& font, Rgb color,
                double alpha = 1, double maxWidth = 0);
// The same text as a path (for gold fills and outlines) centred on (cx, cy); returns the path's height.
double textPath(Canvas& c, std::string_view text, double cx, double cy, const Font& font,
                double maxWidth = 0);
// Engraved lettering: gold fill with a dark outline and a small drop shadow.
void goldText(Canvas& c, std::string_view text, double cx, double cy, const Font& font, double maxWidth = 0,
              double brightness = 1);

PangoLayout* makeLayout(Canvas& c, std::string_view text, const Font& font);

// Box blur (three passes approximate a Gaussian) over a premultiplied ARGB32 surface, in place.
void blurSurface(cairo_surface_t* surface, double radius);

// Runs `draw` twice: first into an offscreen layer that becomes a blurred, offset shadow, then directly.
// Offsets and radius are in user units.
void withShadow(Canvas& c, double dx, double dy, double radius, double alpha,
                const std::function<void()>& draw, Rgb shadowColor = {0, 0, 0});
// Paints only the soft glow/shadow of `draw` (no direct pass).
void glowOf(Canvas& c, double dx, double dy, double radius, double alpha, Rgb color,
            const std::function<void()>& draw);
// The soft black shadow of the shape that `path` traces on the context it is given.
void dropShadow(Canvas& c, double dx, double dy, double radius, double alpha,
                const std::function<void(cairo_t*)>& path);

// A disc with a gold rim: its drop shadow, a gold face lit across the diagonal and an inner disc shaded
// by a radial gradient. Lengths and offsets are in units of the disc's radius.
struct RingedDisc {
    double shadowDy, shadowBlur, shadowAlpha;
    double inner;                                          // radius of the inner disc
    Rgb light, dark;                                       // the inner gradient, from its lit spot outwards
    double lightDx = -0.3, lightDy = -0.35, lightR = 1.1;  // the lit spot, from the centre, and the reach
};
void goldRingedDisc(Canvas& c, double cx, double cy, double r, const RingedDisc& d);

// A highlight over the top of a disc: a squashed oval, clipped to the disc, fading from white downwards.
// Lengths and offsets are in units of the disc's radius; `top` and `bottom` bound the fade.
struct DiscGloss {
    double clip, centreDy, squash, radius, top, bottom, alpha;
};
void discGloss(cairo_t* cr, double cx, double cy, double r, const DiscGloss& g);

// Darkens the canvas towards its edges: clear out to `inner` from the centre, black at `alpha` from `outer`.
void vignette(Canvas& c, double inner, double outer, double alpha);

// Runs `draw` into a layer `factor` times coarser than the target and paints it scaled up: for smooth
// gradients over large sprites, where full-resolution radial gradients are the main cost.
void smoothLayer(Canvas& c, double factor, const std::function<void()>& draw);

// Fine deterministic grain over the current clip: alpha is the strength of the light/dark speckle.
void grain(Canvas& c, double alpha, unsigned seed, double cellUnits = 1);

// Suits: 1 diamonds, 2 clubs, 3 hearts, 4 spades. Path of a suit of height `size` centred on (cx, cy).
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size);
bool suitIsRed(int suit);
Rgb suitColor(int suit);

// Sub-painting: runs `paint` with a canvas of logical size lw x lh placed in the box (x, y, w, h).
void nested(Canvas& c, double x, double y, double w, double h, double lw, double lh,
            const std::function<void(Canvas&)>& paint, double rotationDeg = 0);

}  // namespace chipstack::art::detail
