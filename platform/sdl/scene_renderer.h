#pragma once

// Draws a Scene into an SDL_Renderer: the 1920 x 1080 canvas scaled to fit the output and letterboxed in
// black. Sprites and labels are painted by the ArtLibrary at output resolution and kept as textures.
// Each frame first reduces the scene to a draw list; an unchanged list means nothing needs drawing.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/art.h"
#include "platform/log.h"
#include "platform/scene.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace chipstack {

// Where the canvas sits in an output of width x height pixels: a uniform scale, centred.
struct CanvasMapping {
    struct Point {
        float x = 0, y = 0;
    };

    int outputWidth = 0, outputHeight = 0;
    float scale = 1;                 // output pixels per canvas unit
    float offsetX = 0, offsetY = 0;  // the canvas's top-left corner in output pixels

    static CanvasMapping fit(int outputWidth, int outputHeight);

    // Canvas units (origin at the centre, y up) to output pixels (origin top-left, y down), and back.
    Point toOutput(float canvasX, float canvasY) const;
    Point toCanvas(float outputX, float outputY) const;
    // The canvas area in whole output pixels: x, y, width, height.
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Rect viewport() const;
};

// One textured quad of a frame. Everything that changes the picture is in here, so comparing two
// lists tells whether the frame looks the same.
struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text };
    Kind kind = Kind::Sprite;
    std::string content;                  // the sprite key, or the label text
    art::TextStyle style;                 // labels only
    int pixelWidth = 0, pixelHeight = 0;  // the size the texture is painted at
    float centerX = 0, centerY = 0;       // output pixels
    float width = 0, height = 0;          // drawn size in output pixels, before rotation
    float angle = 0;                      // degrees clockwise on the output
    bool flipX = false, flipY = false;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // colour and alpha modulation
    // A tint above 1 (a highlighted button) brightens: its excess is added in a second, additive pass.
    std::uint8_t addR = 0, addG = 0, addB = 0;

    friend bool operator==(const DrawItem& a, const DrawItem& b);
};
using DrawList = std::vector<DrawItem>;

// The visible nodes of the scene in drawing order (screens by sorting order, then the tree pre-order;
// an image before the label of the same node). Reads the scene only.
DrawList buildDrawList(const Scene& scene, const CanvasMapping& mapping);
// The same into `out`, reusing its items and their strings.
void buildDrawList(const Scene& scene, const CanvasMapping& mapping, DrawList& out);

// Unturned and unscaled: drawn pixel for pixel at whole-pixel positions.
bool drawnAtPaintedSize(const DrawItem& item);

// The output pixels an item can touch: its turned bounding box with a margin for filtering and rounding.
CanvasMapping::Rect itemBounds(const DrawItem& item);

// Where two frames differ: the bounds of the items between their common beginning and common end, old
// and new, merged into at most `maxRects` rectangles (nearby ones joined). Empty when the lists are equal.
std::vector<CanvasMapping::Rect> changedAreas(const DrawList& before, const DrawList& after,
                                              std::size_t maxRects = 4);

// Premultiplied ARGB to straight ARGB, in place: what SDL's blend mode expects.
void unpremultiply(art::Bitmap& bitmap);

struct SceneRendererOptions {
    std::size_t cacheBytes = std::size_t(256) << 20;  // textures beyond this go, least recently used first
    // Threads that paint the textures a frame is missing, each with its own ArtLibrary, beside the calling
    // thread; -1 picks from the cores. Painting a screen's artwork is what a new screen waits for.
    int paintThreads = -1;
};

class SceneRenderer {
public:
    // The renderer, art and log must outlive this object; the log must take lines from any thread.
    SceneRenderer(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log, SceneRendererOptions options = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The canvas placement for the renderer's current output size.
    CanvasMapping mapping() const;

    // Draws the scene into the current target without presenting.
    void draw(const Scene& scene);
    // Draws and presents when the picture differs from the last one presented, or when forced (the window
    // was exposed or resized). Returns whether it drew. With SDL's software renderer, whose picture stays
    // between presents, only the areas that changed are drawn again.
    bool renderIfChanged(const Scene& scene, bool force = false);
    // The renderer lost its textures (SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET): forget them all
    // and draw again next time.
    void dropTextures();

    struct Stats {
        std::size_t cachedTextures = 0;
        std::size_t cachedBytes = 0;
        std::int64_t texturesPainted = 0;  // since construction
        double paintMilliseconds = 0;      // time spent painting and uploading, since construction
        std::int64_t framesDrawn = 0;
        std::int64_t partialFrames = 0;  // frames that drew only their changed areas
    };
    Stats stats() const;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        bool opaque = false;  // every pixel opaque: drawn without blending when its alpha is full
        std::list<std::string>::iterator lru;
    };
    class Painters;
    struct PaintJob;

    void drawList(const DrawList& list, const CanvasMapping& mapping);
    // Draws again only inside the areas, over what the target already shows.
    void drawAreas(const DrawList& list, const CanvasMapping& mapping,
                   const std::vector<CanvasMapping::Rect>& areas);
    void drawItem(const DrawItem& item, const Entry& entry);
    void copy(const DrawItem& item, SDL_Texture* texture);
    // Looks up the texture of every item, painting the missing ones; null where painting failed.
    std::vector<const Entry*> textures(const DrawList& list);
    const Entry* store(std::string key, art::Bitmap& bitmap);
    SDL_Texture* upload(art::Bitmap& bitmap);
    void evictBeyond(std::size_t bytes);

    SDL_Renderer* renderer_;
    art::ArtLibrary& art_;
    Log& log_;
    std::size_t cacheBytes_;
    std::unique_ptr<Painters> painters_;              // null: everything is painted on the calling thread
    int maxTextureWidth_ = 0, maxTextureHeight_ = 0;  // 0: no limit
    bool keepsPicture_ = false;  // the software renderer: the target keeps its pixels after a present

    std::unordered_map<std::string, Entry> textures_;
    std::list<std::string> lru_;  // most recently used first
    std::size_t bytes_ = 0;
    float cachedScale_ = 0;  // textures belong to one output scale

    DrawList presented_;
    DrawList next_;  // this frame's list, compared with the presented one
    CanvasMapping presentedMapping_;
    bool invalid_ = true;  // the next renderIfChanged draws whatever the list says
    std::int64_t painted_ = 0;
    double paintMs_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t partialFrames_ = 0;
    bool warnedUploadFailure_ = false;
};

// A software renderer drawing into a memory surface, with no window or video driver: the screenshot mode
// and the tests use it.
class OffscreenTarget {
public:
    // Throws std::runtime_error with SDL's message when the surface or renderer cannot be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels drawn so far, opaque ARGB.
    art::Bitmap readPixels() const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace chipstack
