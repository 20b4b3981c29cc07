#pragma once

// Draws a Scene into an SDL_Renderer: the 1920 x 1080 canvas scaled to fit the output and letterboxed in
// black. Sprites and labels are painted by the ArtLibrary at output resolution and kept as textures.
// Each frame first reduces the scene to a draw list; an unchanged list means nothing needs drawing, and
// with a target that keeps its picture only the changed areas are drawn again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "art/art.h"
#include "platform/canvas_mapping.h"
#include "platform/changed_areas.h"
#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/paint_pool.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace chipstack {

struct SceneRendererOptions {
    // Textures beyond this go, least recently used first (the frame being drawn keeps all it needs).
    std::size_t cacheBytes = std::size_t(20) << 20;
    // Threads that paint the textures a frame is missing, each with its own ArtLibrary, beside the calling
    // thread; -1 picks from the cores. Painting a screen's artwork is what a new screen waits for.
    int paintThreads = -1;
    // The pixel format of the target (SDL_PIXELFORMAT_*; 0: unknown): opaque textures are made in it.
    std::uint32_t targetFormat = 0;
    // Where the first frame's pictures are kept for the next start (see TextureCache::keepOnDisk).
    std::optional<std::filesystem::path> pictureDir;
    // The surface a software renderer without a window draws into, when the caller knows it: a turning
    // sprite is then turned straight into it (a window's own surface is found from the window).
    SDL_Surface* drawSurface = nullptr;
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
    // between presents, only the areas that changed are drawn again, at most at the canvas's resolution:
    // a larger output gets them scaled up.
    // With `poses`, things the tick moves are drawn between the last two ticks.
    bool renderIfChanged(const Scene& scene, bool force = false, const PoseSource* poses = nullptr);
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
        std::int64_t itemsDrawn = 0;     // textures copied, since construction
        std::int64_t pixelsDrawn = 0;    // output pixels of the areas drawn again, since construction
    };
    Stats stats() const;

private:
    using Entry = TextureCache::Entry;

    void drawList(DrawList& list, const CanvasMapping& mapping);
    // Draws again only inside the areas, over what the target already shows.
    void drawAreas(const DrawList& list, const std::vector<const Entry*>& entries,
                   const CanvasMapping& mapping, const std::vector<PixelRect>& areas);
    // `clip`: the part of the output being drawn, when it is less than the whole.
    void drawItem(const DrawItem& item, const Entry& entry, const PixelRect* clip = nullptr);
    // drawItem within the item's own clip, set as the renderer's.
    void drawWithin(const DrawItem& item, const Entry& entry, const PixelRect* clip);
    void setClip(const PixelRect& clip);
    void copy(const DrawItem& item, SDL_Texture* texture);
    // A copy at painted size written straight into the target's pixels, as SDL would write it
    // (`plain`: without blending); false when that cannot be done.
    bool copyIntoTarget(const DrawItem& item, const Entry& entry, bool plain);
    // A turning sprite while it moves: turned here, the quick way, and copied once. With `backing` (what
    // lies under it, opaque, over its whole bounds) it is blended onto that here and copied plainly.
    bool quickTurn(const DrawItem& item, const Entry& entry,
                   const std::vector<std::uint32_t>* backing = nullptr);
    // The same onto `backing`, turned straight into the target's pixels over `area` (all of which the
    // current clip holds), with no texture between; false when the target's pixels cannot be reached.
    bool turnIntoTarget(const DrawItem& item, const Entry& entry, const std::vector<std::uint32_t>& backing,
                        const PixelRect& area);
    // The surface the renderer is drawing into now, when its pixels can be written directly.
    SDL_Surface* targetSurface() const;
    void dropQuickTurns();
    void dropStage();
    // Puts the frame up: only `parts` of the window where they are given and the window allows it.
    void present(const std::vector<PixelRect>& parts);
    // Every texture is painted for one output scale; a new scale makes them all stale.
    void useScale(float scale);

    SDL_Renderer* renderer_;
    std::unique_ptr<PaintPool> pool_;  // null: everything is painted on the calling thread
    bool keepsPicture_ = false;        // the software renderer: the target keeps its pixels after a present
    std::uint32_t targetFormat_ = 0;
    SDL_Surface* drawSurface_ = nullptr;
    SDL_Surface* frameSurface_ = nullptr;  // targetSurface() for the frame being drawn
    PixelRect drawClip_;                   // the clip rectangle set on the renderer, in output pixels
    TextureCache cache_;
    float cachedScale_ = 0;

    struct QuickTurn {
        SDL_Texture* texture = nullptr;
        PixelRect area;
        DrawItem madeFor;
        bool composed = false;  // the texture holds the sprite blended onto its backing
        std::int64_t usedInFrame = 0;
        // What the items under the sprite show within its bounds, while they stay as they were: a frame
        // that redraws only the sprite's own area copies it in one go instead of drawing them again.
        std::vector<std::uint32_t> backing;
        PixelRect backingArea;
        DrawList under;  // the items drawn before the sprite that reach its bounds, as they were
    };
    std::unordered_map<const Node*, QuickTurn> quickTurns_;  // one streaming texture per turning node
    // The picture of an area as the items at its bottom drew it, while they stay as they were: a light
    // going on or off over a table (a pulsing glow, a lit bet) then draws only itself and what lies over it.
    struct Kept {
        PixelRect area;
        DrawList under;
        std::vector<std::uint32_t> pixels;  // the target's own, area.w a row
        std::int64_t usedInFrame = 0;
    };
    // Keeps or reuses the picture of `area` under its changes; returns the index drawing starts from then
    // (0: nothing kept). The renderer's clip is `area`.
    std::size_t keepUnder(const DrawList& list, const std::vector<const Entry*>& entries,
                          const std::vector<PixelRect>& bounds, const PixelRect& area);
    bool coveredByFirst(const DrawList& list, const std::vector<const Entry*>& entries,
                        const std::vector<PixelRect>& bounds, const PixelRect& area) const;
    std::vector<Kept> kept_;
    std::vector<PixelRect> keptCandidates_, lastCandidates_;  // areas that found nothing kept, by frame
    std::size_t keptBytes_ = 0;
    static constexpr std::size_t kKeptBytes = std::size_t(2) << 20;
    static constexpr std::int64_t kKeptFrames = 120;  // unused this long (frames drawn), a kept picture goes
    TurnTracker turns_;
    SDL_Texture* stage_ = nullptr;  // the canvas-sized picture of an output larger than the canvas
    int stageW_ = 0, stageH_ = 0;

    DrawList presented_;
    DrawList next_;  // this frame's list, compared with the presented one
    CanvasMapping presentedMapping_;
    bool invalid_ = true;  // the next renderIfChanged draws whatever the list says
    std::int64_t frames_ = 0;
    std::int64_t partialFrames_ = 0;
    std::int64_t itemsDrawn_ = 0;
    std::int64_t pixelsDrawn_ = 0;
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
    SDL_Surface* surface() const { return surface_; }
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
