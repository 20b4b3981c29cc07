#pragma once

// The textures of the sprites and labels a renderer draws, painted once per content and pixel size and
// kept until the cache passes its byte cap (least recently used first, never one the frame being drawn
// uses) or the output scale changes. A picture of a quarter of the output or more goes once it has not
// been drawn for a few seconds: a screen that is not shown keeps no backdrop.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/art.h"
#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/sdl/paint_pool.h"
#include "platform/sdl/quick_turn.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace chipstack {

// Premultiplied ARGB to straight ARGB, in place: what SDL's blend mode expects.
void unpremultiply(art::Bitmap& bitmap);

// How far in from the bitmap's edges its last pixel that is not opaque lies: beyond that inset every pixel
// is opaque. -1 when that inset would leave less than half of each side.
int opaqueInset(const PixelView& bitmap);
inline int opaqueInset(const art::Bitmap& b) {
    return opaqueInset(PixelView{b.pixels.data(), b.width, b.height});
}

// Whether every pixel with any coverage lies within the ellipse inscribed in the bitmap (a disc, a chip, a
// wheel), give or take a pixel: such a sprite reaches no further than that ellipse however it turns.
bool withinInscribedEllipse(const PixelView& bitmap);
inline bool withinInscribedEllipse(const art::Bitmap& b) {
    return withinInscribedEllipse(PixelView{b.pixels.data(), b.width, b.height});
}

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::size_t bytes = 0;
        bool opaque = false;  // every pixel opaque: drawn without blending when its alpha is full
        // Within this many pixels of the edges lie all the pixels that are not opaque (soft edges, round
        // corners): a part of the texture further in is drawn without blending too. -1: none such.
        int opaqueInset = -1;
        bool round = false;  // see withinInscribedEllipse
        // The straight pixels, kept for sprites that turn (round ones, or turned when painted) so a quick
        // turn can sample them; empty otherwise.
        std::shared_ptr<const std::vector<std::uint32_t>> pixels;
        // With SDL's software renderer, where the texture keeps its pixels: a copy at painted size can be
        // written straight from them (null otherwise). XRGB: the texture is the target's opaque format.
        // For a texture with clear pixels, each row's shown span and the longest clear run inside it, so a
        // blend need not read what it would leave as it is (a glow's margins, a cabinet's window).
        struct RowSpan {
            std::uint16_t from = 0, to = 0;          // shown pixels lie in [from, to)
            std::uint16_t holeFrom = 0, holeTo = 0;  // and none in [holeFrom, holeTo)
        };
        std::vector<RowSpan> rows;
        const std::uint32_t* texels = nullptr;
        int texelPitch = 0;  // in pixels
        bool xrgb = false;

        // The straight pixels a quick turn samples, row after row: the kept copy, or the texture's own.
        const std::uint32_t* turnSource() const {
            if (pixels) return pixels->data();
            return turnable && texels && texelPitch == width ? texels : nullptr;
        }
        bool turnable = false;  // may turn: its pixels are kept, or its texture's serve
        std::list<std::string>::iterator lru;
        std::int64_t usedInFrame = 0;
    };
    // Bitmaps painted at once, at most (beyond one larger than this).
    static constexpr std::size_t kPaintPartBytes = std::size_t(8) << 20;
    struct Stats {
        std::size_t textures = 0;
        std::size_t bytes = 0;
        std::int64_t painted = 0;      // since construction
        double paintMilliseconds = 0;  // painting and uploading, since construction
    };

    // The renderer, art and log must outlive the cache; `pool` may be null (everything is painted on the
    // calling thread). Opaque textures are made in
    // `opaqueFormat` when it is the target's XRGB8888, so copying them needs no conversion.
    TextureCache(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log, PaintPool* pool,
                 std::size_t capBytes, std::uint32_t opaqueFormat = 0);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of every item of a frame, painting the missing ones for `pixelsPerUnit` output pixels per
    // canvas unit; null where painting or uploading failed. Marks the items whose texture is round.
    std::vector<const Entry*> texturesFor(DrawList& list, float pixelsPerUnit);

    // Pictures painted while saving is on are written to `dir` and, on a later start, read from it
    // instead of painted again: the first frame of a warm start waits for no painting. `dir` should name
    // the build of the art (a new program paints anew).
    void keepOnDisk(std::filesystem::path dir) { diskDir_ = std::move(dir); }
    void saveToDisk(bool on) { saving_ = on && diskDir_.has_value(); }

    // Frames a full-size picture stays after it was last drawn.
    static constexpr std::int64_t kLargeKeptFrames = 180;

    // Drops textures beyond the cap, and full-size pictures not drawn for a while (`outputPixels`: the
    // output's area); call once a frame is drawn. What the last frame drew stays.
    void trim(long long outputPixels = 0);
    void clear();
    Stats stats() const;

private:
    const Entry* store(std::string key, art::Bitmap& straight, bool sprite, bool turned);
    // What copies of the picture need to know of it (size, opacity, shown spans, roundness).
    static void describe(Entry& entry, const PixelView& picture, bool opaque, bool sprite);
    const Entry* keep(std::string key, Entry& entry);
    // A picture kept on disk made into a texture; `found` false when there is none to read.
    const Entry* readKept(const std::string& key, bool turned, bool& found);
    bool openKept(const std::string& key, std::ifstream& in, int& width, int& height) const;
    SDL_Texture* upload(const art::Bitmap& straight, bool opaque, Entry& entry);
    void drop(std::unordered_map<std::string, Entry>::iterator it);
    std::filesystem::path diskPath(const std::string& key) const;
    bool readFromDisk(const std::string& key, art::Bitmap& straight) const;
    void writeToDisk(const std::string& key, const art::Bitmap& straight);
    // Drops the least recently used textures that this frame does not use until `coming` more bytes fit.
    void makeRoom(std::size_t coming);

    SDL_Renderer* renderer_;
    art::ArtLibrary& art_;
    Log& log_;
    PaintPool* pool_;
    std::size_t capBytes_;
    std::uint32_t opaqueFormat_;
    int maxWidth_ = 0, maxHeight_ = 0;  // 0: no limit
    bool software_ = false;             // SDL's software renderer: textures hold plain pixels

    // What each place of the last frame's list was given: an item that asks for the same texture as the
    // one before it at its place gets that entry without making and hashing its key (entries stay put in
    // the map until dropped, and a dropped one is struck from here).
    struct Recent {
        DrawItem::Kind kind = DrawItem::Kind::Sprite;
        int pixelWidth = 0, pixelHeight = 0;
        float paintScale = 1;
        TextLook text;
        std::string content;
        Entry* entry = nullptr;
    };
    static bool sameTexture(const Recent& recent, const DrawItem& item);
    std::vector<Recent> recent_;

    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> lru_;  // most recently used first
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;  // counts calls of texturesFor
    std::int64_t painted_ = 0;
    double paintMs_ = 0;
    bool warnedUploadFailure_ = false;
    std::optional<std::filesystem::path> diskDir_;
    bool saving_ = false;
    bool warnedDiskFailure_ = false;
};

}  // namespace chipstack
