/*
 * Draws the shapes, gold gradients, text, shadows and textures that the painters build sprites
 * from, on a cairo context wrapped in a Canvas. Path helpers append to the current path and leave
 * the painting to the caller; several fill and stroke helpers keep that path, so a caller clears
 * it before starting another shape. Effects that need pixels point c.cr at an offscreen context
 * while a callback draws, then put it back and composite the result. Such callbacks must therefore
 * read c.cr when they run, not a context pointer saved earlier. Shadows and glows share one route:
 * glowOf draws a layer, blurSurface softens it, and its alpha masks a flat colour.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace chipstack::art::detail {

// Linear blend that does not clamp t: 0 gives a, 1 gives b, and 0.2 towards 0.6 at t = 0.25 gives
// 0.3.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side so that opposite corners cannot overlap: a 40 x
    // 20 box asked for 15 gets 10. A negative result becomes 0, which gives square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a fresh sub-path, cairo_arc would draw a line from the previous current point to the
    // start of the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void pillPath(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, std::min(w, h) / 2);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// With inner below 1 the odd vertices are pulled in to r * inner, so 5 points become 10 vertices
// 36 degrees apart. With inner at 1 or more it is a plain polygon with `points` corners. The first
// vertex is straight up, turned by `rotation` in radians.
void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double rotation) {
    const bool star = inner < 1;
    const int n = star ? points * 2 : points;
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = rotation - M_PI / 2 + i * 2 * M_PI / n;
        const double rr = (star && (i % 2)) ? r * inner : r;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Cairo transforms points as they are added, so the oval survives the restore, while a later
// stroke gets an even line width instead of a squashed one.
void ovalPath(cairo_t* cr, double cx, double cy, double r, double squash) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    circlePath(cr, 0, 0, r);
    cairo_restore(cr);
}

void diamondPath(cairo_t* cr, double cx, double cy, double halfW, double halfH) {
    cairo_move_to(cr, cx, cy - halfH);
    cairo_line_to(cr, cx + halfW, cy);
    cairo_line_to(cr, cx, cy + halfH);
    cairo_line_to(cr, cx - halfW, cy);
    cairo_close_path(cr);
}

// Takes over the caller's reference to p: the context holds its own once p is the source, so the
// pattern is released here and must not be used by the caller afterwards.
void setGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The factor k scales each channel of the fixed gold ramp, and a channel that would pass 1 is held
// there: 0.95 at k = 1.1 becomes 1, not 1.045.
void goldStops(cairo_pattern_t* p, double k) {
    auto stop = [&](double at, std::uint32_t c) {
        const Rgb v = hex(c);
        cairo_pattern_add_color_stop_rgb(p, at, std::min(1.0, v.r * k), std::min(1.0, v.g * k),
                                         std::min(1.0, v.b * k));
    };
    stop(0.00, 0xfff0b0);
    stop(0.18, 0xf5d77a);
    stop(0.45, 0xd4af37);
    stop(0.55, 0xb8922a);
    stop(0.72, 0xe8c65a);
    stop(1.00, 0x8a6a1c);
}

void setGold(cairo_t* cr, double x0, double y0, double x1, double y1, double brightness) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    goldStops(p, brightness);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The gold runs from y0 to y1 and the end colours continue beyond them. The path is kept so that
// an outline can follow; without cairo_new_path, the next fill would paint this shape again.
void fillGold(cairo_t* cr, double y0, double y1, double brightness) {
    setGold(cr, 0, y0, 0, y1, brightness);
    cairo_fill_preserve(cr);
}

void strokeGold(cairo_t* cr, double y0, double y1, double width, double brightness) {
    setGold(cr, 0, y0, 0, y1, brightness);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void fillLinear(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    setGradient(cr, cairo_pattern_create_linear(0, y0, 0, y1), {{0, top, alpha}, {1, bottom, alpha}});
    cairo_fill_preserve(cr);
}

// (cx, cy) and r describe the light, not the shape: the current path is what gets filled, and the
// parts of it beyond r take the outer colour.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
    setGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
                {{0, inner, alpha}, {1, outer, alpha}});
    cairo_fill_preserve(cr);
}

// Returns a layout that the caller owns and must release with g_object_unref. It is set up for the
// transform c.cr has now, so it should be drawn under that same transform.
PangoLayout* makeLayout(Canvas& c, std::string_view text, const Font& font) {
    PangoContext* ctx = pango_font_map_create_context(c.fonts);
    pango_cairo_update_context(c.cr, ctx);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics keep glyph advances from being rounded to whole pixels, so widths stay in
    // proportion to the font size. The shrink in placeText relies on that.
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(ctx, opts);
    cairo_font_options_destroy(opts);

    PangoLayout* layout = pango_layout_new(ctx);
    g_object_unref(ctx);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.serif ? "DejaVu Serif" : "DejaVu Sans");
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    if (font.condensed) pango_font_description_set_stretch(desc, PANGO_STRETCH_CONDENSED);
    // An absolute size is not converted from points, so font.px is used in drawing units; the
    // floor of 1 keeps a zero or negative size from reaching pango.
    pango_font_description_set_absolute_size(desc, std::max(1.0, font.px) * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // Letter spacing is a fraction of the font size, so it shrinks along with the letters: 0.2 at
    // 28 px adds 5.6 units per letter.
    if (font.letterSpacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(
            attrs, pango_attr_letter_spacing_new(int(font.letterSpacing * font.px * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // The length is passed explicitly because a string_view need not end in a null byte.
    pango_layout_set_text(layout, text.data(), int(text.size()));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    return layout;
}

namespace {

// Carries the layout's reference without releasing it; drawText and textPath each unref it when
// they are done.
struct Placed {
    PangoLayout* layout;
    double x, y;  // top-left of the layout so that it is centred on the requested point
};

// Centres across by the logical width but down by the ink box, so capitals look centred whatever
// room the font reserves for descenders. With ink starting at 10 and 20 high, cy = 100 puts the
// layout at 80 and the ink from 90 to 110.
Placed placeText(Canvas& c, std::string_view text, double cx, double cy, const Font& font, double maxWidth) {
    Font f = font;
    PangoLayout* layout = makeLayout(c, text, f);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    double lw = logical.width / double(PANGO_SCALE);
    // One proportional step is enough to fit: text 130 wide at 27 px with a limit of 104 is laid
    // out again at 21.6 px. A maxWidth of 0 or less turns the limit off.
    if (maxWidth > 0 && lw > maxWidth) {
        f.px = font.px * maxWidth / lw;
        g_object_unref(layout);
        layout = makeLayout(c, text, f);
        pango_layout_get_extents(layout, &ink, &logical);
        lw = logical.width / double(PANGO_SCALE);
    }
    const double lx = logical.x / double(PANGO_SCALE);
    const double iy = ink.y / double(PANGO_SCALE), ih = ink.height / double(PANGO_SCALE);
    return {layout, cx - lx - lw / 2, cy - iy - ih / 2};
}

}  // namespace

// Returns the logical width after shrinking, in drawing units, whereas textPath returns the ink
// height.
double drawText(Canvas& c, std::string_view text, double cx, double cy, const Font& font, Rgb color,
                double alpha, double maxWidth) {
    Placed p = placeText(c, text, cx, cy, font, maxWidth);
    PangoRectangle logical;
    pango_layout_get_extents(p.layout, nullptr, &logical);
    cairo_save(c.cr);
    cairo_move_to(c.cr, p.x, p.y);
    setColor(c.cr, color, alpha);
    pango_cairo_show_layout(c.cr, p.layout);
    cairo_restore(c.cr);
    g_object_unref(p.layout);
    return logical.width / double(PANGO_SCALE);
}

// Adds the letter outlines to the current path and paints nothing. The ink height it returns lets
// goldText stretch its gradient over just the letters.
double textPath(Canvas& c, std::string_view text, double cx, double cy, const Font& font, double maxWidth) {
    Placed p = placeText(c, text, cx, cy, font, maxWidth);
    PangoRectangle ink;
    pango_layout_get_extents(p.layout, &ink, nullptr);
    cairo_move_to(c.cr, p.x, p.y);
    pango_cairo_layout_path(c.cr, p.layout);
    g_object_unref(p.layout);
    return ink.height / double(PANGO_SCALE);
}

void goldText(Canvas& c, std::string_view text, double cx, double cy, const Font& font, double maxWidth,
              double brightness) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    // Anything already on the path would be copied along with the letters and gilded too, so the
    // path is emptied first. It is empty again when the function ends.
    cairo_new_path(cr);
    const double th = textPath(c, text, cx, cy, font, maxWidth);
    // The outlines are saved in user coordinates because the shadow has to replay them on another
    // context; the layer shares the transform, so they land in the same place.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    // This is the requested size, so the shadow and outline keep their weight even when maxWidth
    // made the letters smaller.
    const double px = font.px;
    dropShadow(c, 0, px * 0.06, px * 0.08, 0.7, [&](cairo_t* p) { cairo_append_path(p, path); });
    cairo_append_path(cr, path);
    setColor(cr, hex(0x3a2806));
    cairo_set_line_width(cr, px * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke straddles the letter edge and the gold fill then covers its inner half. At 50 px
    // the line is 4.5 wide and about 2.25 of it shows.
    cairo_stroke_preserve(cr);
    fillGold(cr, cy - th / 2, cy + th / 2, brightness);
    cairo_new_path(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// Softens a 32-bit image surface in place with three rounds of box averaging across and down,
// which comes close to a Gaussian. The radius is in pixels, not canvas units. Each pixel is
// handled as four separate bytes, which works because the colours are premultiplied.
void blurSurface(cairo_surface_t* surface, double radius) {
    // Cairo must finish pending drawing before the pixels are touched directly, and
    // cairo_surface_mark_dirty at the end tells it that they changed.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    if (!data || w <= 0 || h <= 0) return;
    // Half the radius becomes the box's reach, never below 1, so a radius of 0 still blurs
    // slightly. A radius of 10 gives r = 5, a span of 11 samples and a total reach of 16 pixels.
    const int r = std::max(1, int(std::lround(radius / 2)));
    // Only the box around the ink (grown by the blur's reach) needs work; layers are mostly empty.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = data + std::size_t(y) * std::size_t(stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) return;
    // Each of the three rounds spreads ink by r pixels, and one more leaves an empty border.
    // Repeating the edge samples then adds no ink, except where the surface's own edge cuts the
    // box short.
    const int reach = 3 * r + 1;
    x0 = std::max(0, x0 - reach), y0 = std::max(0, y0 - reach);
    x1 = std::min(w - 1, x1 + reach), y1 = std::min(h - 1, y1 + reach);
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;

    const int span = 2 * r + 1;
    // sum / span as a multiply: exact while every sum (at most 255 * span) times the reciprocal's error stays
    // below 2^32, which holds for any span under 4000.
    const std::uint64_t reciprocal =
        ((std::uint64_t(1) << 32) + std::uint64_t(span) - 1) / std::uint64_t(span);
    // With a span of 3 the reciprocal is 1431655766: a sum of 765 gives 255 and 764 gives 254, the
    // same as integer division.
    const auto divide = [&](std::uint32_t sum) {
        return span < 4000 ? std::uint32_t((std::uint64_t(sum) * reciprocal) >> 32)
                           : sum / std::uint32_t(span);
    };
    std::vector<std::uint32_t> line(std::size_t(bw) + 2 * std::size_t(r) + 2);
    // One box pass along a row; edges repeat the outermost sample.
    auto rowPass = [&](std::uint32_t* base, int n) {
        // Copying the row first lets the results overwrite it while the window still reads the old
        // values. The last step reads index n + 2r, the final entry filled here.
        for (int i = 0; i < n + 2 * r + 1; ++i) line[std::size_t(i)] = base[std::clamp(i - r, 0, n - 1)];
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int i = 0; i < span; ++i)
            for (int k = 0; k < 4; ++k) sum[k] += (line[std::size_t(i)] >> (k * 8)) & 0xff;
        for (int i = 0; i < n; ++i) {
            std::uint32_t v = 0;
            for (int k = 0; k < 4; ++k) v |= divide(sum[k]) << (k * 8);
            base[i] = v;
            const std::uint32_t in = line[std::size_t(i + span)], out = line[std::size_t(i)];
            // The window slides by adding the entering sample and dropping the leaving one, so the
            // cost does not grow with r. The unsigned difference may wrap, but the sum comes out
            // right. With r = 1, the row 0 0 9 0 0 becomes 0 3 3 3 0.
            for (int k = 0; k < 4; ++k) sum[k] += ((in >> (k * 8)) & 0xff) - ((out >> (k * 8)) & 0xff);
        }
    };
    // The same pass down every column at once, row after row (reading the rows in order), from a copy of
    // the block as it stood.
    std::vector<std::uint32_t> before(std::size_t(bw) * std::size_t(bh));
    std::vector<std::uint32_t> sums(std::size_t(bw) * 4);
    std::uint32_t* origin = data + std::size_t(y0) * std::size_t(stride) + std::size_t(x0);
    const auto rowOf = [&](int y) { return origin + std::size_t(y) * std::size_t(stride); };
    auto columnPass = [&] {
        // A row that has been overwritten is still needed r rows later, when it leaves the window,
        // so the pass reads from this copy.
        for (int y = 0; y < bh; ++y) std::copy_n(rowOf(y), bw, before.begin() + std::ptrdiff_t(y) * bw);
        const auto was = [&](int y) {
            return before.data() + std::size_t(std::clamp(y, 0, bh - 1)) * std::size_t(bw);
        };
        std::fill(sums.begin(), sums.end(), 0u);
        // Fills the window for row 0, where the rows above the block count as repeats of its first
        // row.
        for (int j = -r; j <= r; ++j) {
            const std::uint32_t* row = was(j);
            for (int x = 0; x < bw; ++x)
                for (int k = 0; k < 4; ++k)
                    sums[std::size_t(x) * 4 + std::size_t(k)] += (row[x] >> (k * 8)) & 0xff;
        }
        for (int y = 0; y < bh; ++y) {
            std::uint32_t* outRow = rowOf(y);
            const std::uint32_t *in = was(y + r + 1), *out = was(y - r);
            for (int x = 0; x < bw; ++x) {
                std::uint32_t* sum = sums.data() + std::size_t(x) * 4;
                std::uint32_t v = 0;
                for (int k = 0; k < 4; ++k) {
                    v |= divide(sum[k]) << (k * 8);
                    sum[k] += ((in[x] >> (k * 8)) & 0xff) - ((out[x] >> (k * 8)) & 0xff);
                }
                outRow[x] = v;
            }
        }
    };
    for (int it = 0; it < 3; ++it) {
        for (int y = 0; y < bh; ++y) rowPass(rowOf(y), bw);
        columnPass();
    }
    cairo_surface_mark_dirty(surface);
}

namespace {

// An offscreen layer the size of the canvas' target with the same transform, for effects that need pixels.
struct Layer {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Pixels per canvas unit, taken from the area the transform scales by, so rotation does not
    // affect it. Uneven scales of 2 and 8 give 4.
    double scale = 1;

    explicit Layer(cairo_t* parent) {
        cairo_surface_t* target = cairo_get_target(parent);
        const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
        cr = cairo_create(surface);
        cairo_matrix_t m;
        cairo_get_matrix(parent, &m);
        // Sharing the parent's transform makes a drawing land on the same pixels in the layer as
        // it would on the canvas.
        cairo_set_matrix(cr, &m);
        scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    }
    ~Layer() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
};

}  // namespace

// The colours used by draw do not matter, as its alpha alone masks `color`. The offset and radius
// are in canvas units.
void glowOf(Canvas& c, double dx, double dy, double radius, double alpha, Rgb color,
            const std::function<void()>& draw) {
    Layer layer(c.cr);
    cairo_t* saved = c.cr;
    c.cr = layer.cr;
    draw();
    c.cr = saved;
    blurSurface(layer.surface, radius * layer.scale);
    double ddx = dx, ddy = dy;
    // The offset is converted to pixels while the canvas transform is still in force, because the
    // layer is composited under the identity matrix.
    cairo_user_to_device_distance(c.cr, &ddx, &ddy);
    cairo_save(c.cr);
    cairo_identity_matrix(c.cr);
    // Lifts the caller's clip so that the soft edge can spread past it; cairo_restore brings the
    // clip back.
    cairo_reset_clip(c.cr);
    setColor(c.cr, color, alpha);
    cairo_mask_surface(c.cr, layer.surface, ddx, ddy);
    cairo_restore(c.cr);
}

// The path callback is handed the layer's context and must build its shape on that one, or the
// shadow stays empty.
void dropShadow(Canvas& c, double dx, double dy, double radius, double alpha,
                const std::function<void(cairo_t*)>& path) {
    glowOf(c, dx, dy, radius, alpha, {0, 0, 0}, [&] {
        path(c.cr);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_fill(c.cr);
    });
}

// The ring is what remains of the gold disc after the face is laid over it: r = 70 with inner =
// 0.88 gives a face of 61.6 and a ring of 8.4. The measures in d are fractions of r.
void goldRingedDisc(Canvas& c, double cx, double cy, double r, const RingedDisc& d) {
    cairo_t* cr = c.cr;
    dropShadow(c, 0, r * d.shadowDy, r * d.shadowBlur, d.shadowAlpha,
               [&](cairo_t* p) { circlePath(p, cx, cy, r); });
    circlePath(cr, cx, cy, r);
    setGold(cr, cx - r, cy - r, cx + r, cy + r);
    cairo_fill(cr);
    circlePath(cr, cx, cy, r * d.inner);
    fillRadial(cr, cx + r * d.lightDx, cy + r * d.lightDy, r * d.lightR, d.light, d.dark);
    // fillRadial keeps its path, so it is dropped here to stop the face from joining the caller's
    // next shape.
    cairo_new_path(cr);
}

void discGloss(cairo_t* cr, double cx, double cy, double r, const DiscGloss& g) {
    cairo_save(cr);
    circlePath(cr, cx, cy, r * g.clip);
    cairo_clip(cr);
    ovalPath(cr, cx, cy + r * g.centreDy, r * g.radius, g.squash);
    setGradient(cr, cairo_pattern_create_linear(0, cy + r * g.top, 0, cy + r * g.bottom),
                {{0, {1, 1, 1}, g.alpha}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// draw runs twice, first into the shadow's layer and then on the canvas, so it must give the same
// shape both times.
void withShadow(Canvas& c, double dx, double dy, double radius, double alpha,
                const std::function<void()>& draw, Rgb shadowColor) {
    glowOf(c, dx, dy, radius, alpha, shadowColor, draw);
    draw();
}

void grain(Canvas& c, double alpha, unsigned seed, double cellUnits) {
    cairo_matrix_t m;
    cairo_get_matrix(c.cr, &m);
    const bool axisAligned = m.xy == 0 && m.yx == 0;
    // The tile is made at device resolution and painted untransformed: the fast path for a full-screen
    // sprite. Under rotation it falls back to a transformed pattern.
    const double cellPx = axisAligned ? std::max(1.0, cellUnits * std::fabs(m.xx)) : 1.0;
    constexpr int kCells = 96;
    const int tilePx = std::max(kCells, int(std::lround(kCells * cellPx)));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> cells(std::size_t(kCells) * kCells);
    for (auto& v : cells) v = u(rng);
    // The modulo makes cell 96 read cell 0, so neighbouring tiles join without a seam.
    auto cell = [&](int x, int y) { return cells[std::size_t((y % kCells) * kCells + (x % kCells))]; };

    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tilePx, tilePx);
    cairo_surface_flush(tile);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
    const int stride = cairo_image_surface_get_stride(tile) / 4;
    const double k = double(kCells) / tilePx;
    for (int y = 0; y < tilePx; ++y) {
        const double fy = y * k;
        const int cy = int(fy);
        const double ty = fy - cy;
        for (int x = 0; x < tilePx; ++x) {
            const double fx = x * k;
            const int cx = int(fx);
            const double tx = fx - cx;
            // Bilinear value noise that wraps at the tile edge.
            const double v = (cell(cx, cy) * (1 - tx) + cell(cx + 1, cy) * tx) * (1 - ty) +
                             (cell(cx, cy + 1) * (1 - tx) + cell(cx + 1, cy + 1) * tx) * ty;
            // The size of the noise value becomes opacity and its sign picks white or black, so
            // the grain lightens some spots and darkens others.
            const auto a = std::uint32_t(std::min(1.0, std::fabs(v)) * 255);
            const std::uint32_t c8 = v > 0 ? a : 0;  // premultiplied white or black
            data[y * stride + x] = (a << 24) | (c8 << 16) | (c8 << 8) | c8;
        }
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_save(c.cr);
    if (axisAligned) {
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_identity_matrix(c.cr);
    } else {
        cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
        cairo_matrix_t pm;
        // A pattern matrix maps canvas space to tile space, hence the inverse: one cell then
        // covers cellUnits canvas units.
        cairo_matrix_init_scale(&pm, 1 / cellUnits, 1 / cellUnits);
        cairo_pattern_set_matrix(p, &pm);
    }
    cairo_set_source(c.cr, p);
    // Paints everything inside the current clip, not just the canvas rectangle, so a caller
    // wanting grain on one shape clips to it first.
    cairo_paint_with_alpha(c.cr, alpha);
    cairo_restore(c.cr);
    cairo_pattern_destroy(p);
    cairo_surface_destroy(tile);
}

// Clear inside the inner radius, darkening up to alpha at the outer one and staying there beyond
// it.
void vignette(Canvas& c, double inner, double outer, double alpha) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    setGradient(c.cr, cairo_pattern_create_radial(c.w / 2, c.h / 2, inner, c.w / 2, c.h / 2, outer),
                {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, alpha}});
    cairo_fill(c.cr);
}

// Draws at 1/factor of the resolution and enlarges the result, which saves work on soft content
// but loses fine detail.
void smoothLayer(Canvas& c, double factor, const std::function<void()>& draw) {
    cairo_matrix_t m;
    cairo_get_matrix(c.cr, &m);
    cairo_surface_t* target = cairo_get_target(c.cr);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    // The spare pixel gives the bilinear filter a neighbour at the far edge: a 1920-pixel target
    // with a factor of 4 gets a layer 481 wide.
    const int lw = std::max(2, int(std::ceil(tw / factor)) + 1),
              lh = std::max(2, int(std::ceil(th / factor)) + 1);
    cairo_surface_t* low = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
    cairo_t* cr = cairo_create(low);
    // The reduction is set before the canvas transform so that it applies last, to device pixels;
    // drawing code keeps using ordinary canvas units.
    cairo_scale(cr, 1 / factor, 1 / factor);
    cairo_transform(cr, &m);
    cairo_t* saved = c.cr;
    c.cr = cr;
    draw();
    c.cr = saved;
    cairo_destroy(cr);
    cairo_save(c.cr);
    cairo_identity_matrix(c.cr);
    cairo_scale(c.cr, factor, factor);
    cairo_set_source_surface(c.cr, low, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_BILINEAR);
    // Padding repeats the border pixels, so enlarging does not fade the edges into transparency.
    cairo_pattern_set_extend(cairo_get_source(c.cr), CAIRO_EXTEND_PAD);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    cairo_surface_destroy(low);
}

// The numbering matches suitPath: 1 is the diamond, 2 the club and 3 the heart, with other values
// drawn as a spade.
bool suitIsRed(int suit) {
    return suit == 1 || suit == 3;
}
Rgb suitColor(int suit) {
    return suitIsRed(suit) ? pal::red : pal::ink;
}

// Each shape is drawn in a unit box centred on the origin with y pointing down, so `size` is
// roughly the height of the symbol. The transform is undone before the caller fills or strokes.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_new_sub_path(cr);
    switch (suit) {
        case 1:  // diamond, slightly concave sides
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.30, 0.26, -0.12, 0.39, 0);
            cairo_curve_to(cr, 0.26, 0.12, 0.12, 0.30, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.30, -0.26, 0.12, -0.39, 0);
            cairo_curve_to(cr, -0.26, -0.12, -0.12, -0.30, 0, -0.5);
            cairo_close_path(cr);
            break;
        case 2: {  // club: three lobes and a flared stem, all wound the same way
            const double r = 0.215;
            cairo_arc(cr, 0, -0.265, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.255, 0.085, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.255, 0.085, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // A small disc plugs the gap between the three lobes. With cairo's default winding
            // rule, overlapping parts turning the same way stay solid instead of cutting holes.
            cairo_arc(cr, 0, 0.0, 0.14, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -0.045, 0.05);
            cairo_line_to(cr, 0.045, 0.05);
            cairo_curve_to(cr, 0.05, 0.30, 0.12, 0.44, 0.22, 0.5);
            cairo_line_to(cr, -0.22, 0.5);
            cairo_curve_to(cr, -0.12, 0.44, -0.05, 0.30, -0.045, 0.05);
            cairo_close_path(cr);
            break;
        }
        case 3:  // heart
            cairo_move_to(cr, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.36, -0.5, 0.12, -0.5, -0.17);
            cairo_curve_to(cr, -0.5, -0.38, -0.35, -0.5, -0.245, -0.5);
            cairo_curve_to(cr, -0.12, -0.5, -0.035, -0.43, 0, -0.31);
            cairo_curve_to(cr, 0.035, -0.43, 0.12, -0.5, 0.245, -0.5);
            cairo_curve_to(cr, 0.35, -0.5, 0.5, -0.38, 0.5, -0.17);
            cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.36, 0, 0.5);
            cairo_close_path(cr);
            break;
        default:  // spade
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.34, 0.5, -0.12, 0.5, 0.11);
            cairo_curve_to(cr, 0.5, 0.29, 0.37, 0.38, 0.25, 0.38);
            cairo_curve_to(cr, 0.14, 0.38, 0.07, 0.33, 0.04, 0.27);
            cairo_curve_to(cr, 0.06, 0.38, 0.11, 0.45, 0.21, 0.5);
            cairo_line_to(cr, -0.21, 0.5);
            cairo_curve_to(cr, -0.11, 0.45, -0.06, 0.38, -0.04, 0.27);
            cairo_curve_to(cr, -0.07, 0.33, -0.14, 0.38, -0.25, 0.38);
            cairo_curve_to(cr, -0.37, 0.38, -0.5, 0.29, -0.5, 0.11);
            cairo_curve_to(cr, -0.5, -0.12, -0.12, -0.34, 0, -0.5);
            cairo_close_path(cr);
            break;
    }
    cairo_restore(cr);
}

// Lets a painter work in its own lw x lh units inside a w x h box, turned about the box's centre.
// The card back in the shoe, 150 x 210 units in a 30 x 96 box, is scaled by 0.2 across and about
// 0.46 down. Nothing clips the painter to the box, and lw and lh must not be zero.
void nested(Canvas& c, double x, double y, double w, double h, double lw, double lh,
            const std::function<void(Canvas&)>& paint, double rotationDeg) {
    cairo_save(c.cr);
    cairo_translate(c.cr, x + w / 2, y + h / 2);
    cairo_rotate(c.cr, rotationDeg * M_PI / 180);
    // Moves the origin back from the centre to the box's corner after the rotation, so that the
    // nested painter starts at (0, 0).
    cairo_translate(c.cr, -w / 2, -h / 2);
    cairo_scale(c.cr, w / lw, h / lh);
    Canvas sub{c.cr, lw, lh, c.fonts};
    paint(sub);
    cairo_restore(c.cr);
}

}  // namespace chipstack::art::detail
