/*
 * Turns artwork keys and text into bitmaps with cairo and Pango, and writes bitmaps out as PNG
 * files. Both paint methods follow the same path: allocate a pixel target, draw through a cairo
 * context, destroy the context, then take the bitmap out of the target. Artwork comes from a PNG
 * in the assets directory if there is a readable one, else from the painter found for the key,
 * else from a placeholder. The font map and the set of keys already warned about live as long as
 * the library and are shared by its calls.
 */
#include "art/art.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <system_error>

#include "art/canvas.h"
#include "art/catalog.h"
#include "art/painters.h"

namespace chipstack::art {

using namespace detail;

struct ArtLibrary::Impl {
    PangoFontMap* fonts = pango_cairo_font_map_new();
    std::set<std::string, std::less<>> warned;  // unknown keys already reported

    ~Impl() { g_object_unref(fonts); }
};

namespace {

// A bitmap and a cairo surface sharing its pixels when cairo's row stride is the packed one (it is for
// ARGB32), otherwise a separate surface copied row by row at the end.
struct Target {
    // Rows are packed, four bytes a pixel, in cairo's ARGB32 layout: native byte order with colour
    // premultiplied by alpha. All zeros means fully transparent.
    Bitmap bitmap;
    cairo_surface_t* surface = nullptr;
    bool shared = false;

    Target(int w, int h) {
        bitmap.width = w;
        bitmap.height = h;
        bitmap.pixels.assign(std::size_t(w) * std::size_t(h), 0);
        // A packed row is w * 4 bytes, so 100 pixels need a stride of 400. Only then can cairo
        // draw straight into the vector, which must not be resized while the surface uses it.
        if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w) == w * 4) {
            surface = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
            shared = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
            // Even a failed create call returns a surface object, which is released before the
            // fallback below replaces it.
            if (!shared) cairo_surface_destroy(surface);
        }
        if (!shared) surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    ~Target() { cairo_surface_destroy(surface); }
    // A copy would destroy the same surface twice, and a shared surface would still point at the
    // first object's pixels.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Call once, as the last use of the target: it moves the bitmap out. The flush completes
    // pending drawing before the pixels are read.
    Bitmap finish() {
        cairo_surface_flush(surface);
        if (!shared) {
            const int stride = cairo_image_surface_get_stride(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < bitmap.height; ++y)
                std::memcpy(bitmap.pixels.data() + std::size_t(y) * std::size_t(bitmap.width),
                            data + std::size_t(y) * std::size_t(stride), std::size_t(bitmap.width) * 4);
        }
        // Finishing makes cairo let go of the pixel memory before its ownership passes to the
        // caller; the destructor still drops the surface reference.
        cairo_surface_finish(surface);
        return std::move(bitmap);
    }
};

// Paints a loaded PNG stretched over the canvas; false when the file is not a readable PNG.
bool paintOverride(cairo_t* cr, const std::filesystem::path& file, int w, int h) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    const bool ok = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS &&
                    cairo_image_surface_get_width(img) > 0 && cairo_image_surface_get_height(img) > 0;
    if (ok) {
        cairo_save(cr);
        // Each axis scales on its own, so the aspect ratio is not kept: a 100x50 image on a
        // 200x200 canvas is scaled by 2 and 4.
        cairo_scale(cr, double(w) / cairo_image_surface_get_width(img),
                    double(h) / cairo_image_surface_get_height(img));
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Padding repeats the edge pixels, so filtering at the border does not blend in
        // transparency from outside the image.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    return ok;
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path assetsDir, Log& log)
    : assetsDir_(std::move(assetsDir)), log_(log), impl_(std::make_unique<Impl>()) {}

ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::knows(std::string_view key) const {
    return findPainter(key).has_value();
}

Bitmap ArtLibrary::paint(std::string_view key, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    Target target(width, height);
    cairo_t* cr = cairo_create(target.surface);
    Canvas canvas{cr, double(width), double(height), impl_->fonts};

    bool done = false;
    std::error_code ec;
    const std::filesystem::path file = assetsDir_ / (std::string(key) + ".png");
    // The error code overload makes a missing or inaccessible file count as no override instead of
    // throwing. The file is looked up on every call, so nothing is cached here.
    if (!assetsDir_.empty() && std::filesystem::is_regular_file(file, ec)) {
        done = paintOverride(cr, file, width, height);
        if (!done)
            log_.warn("art: " + file.string() + " is not a readable PNG; painting " + std::string(key) +
                      " instead");
    }
    if (!done) {
        if (auto painter = findPainter(key)) {
            (*painter)(canvas);
        } else {
            paintPlaceholder(canvas);
            // insert() reports true only for a new key, so each unknown key is logged once per
            // library however often it is painted.
            if (impl_->warned.insert(std::string(key)).second)
                log_.warn("art: no artwork for key '" + std::string(key) + "'; showing a placeholder");
        }
    }
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers all the steps above. The bitmap is returned even then.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        log_.error("art: cairo failed painting '" + std::string(key) +
                   "': " + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    return target.finish();
}

Bitmap ArtLibrary::paintText(std::string_view text, const TextStyle& style, int width, int height,
                             float pixelsPerUnit) {
    if (width <= 0 || height <= 0) return {};
    Target target(width, height);
    cairo_t* cr = cairo_create(target.surface);
    Canvas canvas{cr, double(width), double(height), impl_->fonts};

    Font font;
    // The size is in pixels with a floor of 1: a fontSize of 12 at 2 pixels per unit gives 24.
    font.px = std::max(1.0, double(style.fontSize) * double(pixelsPerUnit));
    font.serif = style.serif;
    font.bold = style.bold;
    PangoLayout* layout = makeLayout(canvas, text, font);
    if (style.oneLine) {
        PangoRectangle ink;
        // Measured before any width is set, since a wrapped layout would not give the line's
        // natural width. Pango units are divided by PANGO_SCALE to get pixels.
        pango_layout_get_extents(layout, nullptr, &ink);
        const double natural = ink.width / double(PANGO_SCALE);
        if (natural > width) {
            g_object_unref(layout);
            // Shrinks in proportion, with 2% to spare because glyph widths do not scale exactly:
            // 40 px text 400 wide in a width of 200 becomes 19.6 px. If the 1 px floor still
            // leaves it too wide, the wrapping below applies.
            font.px = std::max(1.0, font.px * width / natural * 0.98);
            layout = makeLayout(canvas, text, font);
        }
    }
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.align == TextAlign::Left    ? PANGO_ALIGN_LEFT
                                       : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_CENTER);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Centres the text block vertically: height 100 with a block 40 high and logical.y 0 gives 30.
    // A block taller than the bitmap gets a negative top and is cut at both ends.
    const double top = (height - logical.height / double(PANGO_SCALE)) / 2 - logical.y / double(PANGO_SCALE);

    if (style.shadow) {
        // Drawn first so the text lands on top. The measures follow the font size, and the
        // strength follows the text's alpha: at alpha 0.5 it is 0.425.
        glowOf(canvas, font.px * 0.05, font.px * 0.07, font.px * 0.12, 0.85 * style.color.a, {0, 0, 0}, [&] {
            cairo_move_to(canvas.cr, 0, top);
            cairo_set_source_rgb(canvas.cr, 0, 0, 0);
            pango_cairo_show_layout(canvas.cr, layout);
        });
    }
    cairo_move_to(cr, 0, top);
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);

    cairo_destroy(cr);
    return target.finish();
}

// Expects packed ARGB32 rows as paint() returns them, and rejects a pixel vector too short for its
// width and height before any row is read.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty() || bitmap.pixels.size() < std::size_t(bitmap.width) * std::size_t(bitmap.height))
        return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The data pointer is null when the surface could not be created; the copy is skipped and the
    // result is false. Rows go one by one because cairo's stride may exceed the packed width.
    if (data) {
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(data + std::size_t(y) * std::size_t(stride),
                        bitmap.pixels.data() + std::size_t(y) * std::size_t(bitmap.width),
                        std::size_t(bitmap.width) * 4);
    }
    // Cairo must be told that the pixels were changed behind its back before it reads the surface
    // again.
    cairo_surface_mark_dirty(surface);
    const bool ok = data && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // Leaves no half-written PNG behind; an earlier file at this path is removed as well.
    if (!ok) std::filesystem::remove(file, ec);
    return ok;
}

}  // namespace chipstack::art
