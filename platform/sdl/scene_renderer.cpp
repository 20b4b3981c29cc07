#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace chipstack {
namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The button colour for its current state; values above 1 are clamped when drawn.
Color buttonTint(const Scene& scene, const Node& node) {
    if (!node.button) return {1, 1, 1, 1};
    const ColorBlock& block = node.button->colors;
    Color c = block.normal;
    switch (scene.buttonVisual(node)) {
        case ButtonVisual::Normal:
            c = block.normal;
            break;
        case ButtonVisual::Highlighted:
            c = block.highlighted;
            break;
        case ButtonVisual::Pressed:
            c = block.pressed;
            break;
        case ButtonVisual::Selected:
            c = block.selected;
            break;
        case ButtonVisual::Disabled:
            c = block.disabled;
            break;
    }
    const float m = block.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

art::TextStyle textStyle(const Label& label) {
    art::TextStyle s;
    s.fontSize = label.fontSize;
    s.color = label.color;
    s.align = label.align == TextAlign::Left    ? art::TextAlign::Left
              : label.align == TextAlign::Right ? art::TextAlign::Right
                                                : art::TextAlign::Center;
    s.bold = label.bold;
    s.serif = label.serif;
    s.shadow = label.shadow;
    return s;
}

bool sameStyle(const art::TextStyle& a, const art::TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.align == b.align && a.bold == b.bold &&
           a.serif == b.serif && a.shadow == b.shadow;
}

// Fills a draw list in place, reusing the items (and their strings) of the previous frame, so an idle
// frame allocates nothing.
struct ListWriter {
    DrawList& out;
    std::size_t used = 0;

    DrawItem& next(const DrawItem& placement) {
        if (used == out.size()) out.emplace_back();
        DrawItem& item = out[used++];
        item.pixelWidth = placement.pixelWidth;
        item.pixelHeight = placement.pixelHeight;
        item.centerX = placement.centerX;
        item.centerY = placement.centerY;
        item.width = placement.width;
        item.height = placement.height;
        item.angle = placement.angle;
        item.flipX = placement.flipX;
        item.flipY = placement.flipY;
        return item;
    }
};

// A glowing frame around the button with key focus, over the button and its label, so keyboard and
// remote players always see where Enter goes.
void appendFocusRing(const Node& node, const CanvasMapping& mapping, ListWriter& out) {
    constexpr float kMargin = 14;  // canvas units around the button
    const auto w = node.world();
    const float width = node.size.width + 2 * kMargin, height = node.size.height + 2 * kMargin;
    DrawItem ring;
    ring.pixelWidth = std::max(1, static_cast<int>(std::lround(width * mapping.scale)));
    ring.pixelHeight = std::max(1, static_cast<int>(std::lround(height * mapping.scale)));
    const auto centre = mapping.toOutput(w.x, w.y);
    ring.centerX = centre.x;
    ring.centerY = centre.y;
    ring.width = (node.size.width * std::fabs(w.scaleX) + 2 * kMargin) * mapping.scale;
    ring.height = (node.size.height * std::fabs(w.scaleY) + 2 * kMargin) * mapping.scale;
    ring.angle = -w.rotation;
    if (ring.width <= 0 || ring.height <= 0) return;
    DrawItem& item = out.next(ring);
    item.kind = DrawItem::Kind::Sprite;
    item.content = "common/focus_ring";
    item.r = item.g = item.b = item.a = 255;
    item.addR = item.addG = item.addB = 0;
}

void appendNode(const Scene& scene, const Node& node, const CanvasMapping& mapping, ListWriter& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    const bool hasImage = node.image && node.image->enabled && !node.image->shownSprite().empty();
    const bool hasText = node.label && !node.label->text.empty();
    if ((hasImage || hasText) && node.size.width > 0 && node.size.height > 0) {
        const auto w = node.world();
        DrawItem base;
        // Painted at the node's size on the output, not at its animated scale: a card flip or a pulse
        // stretches the same texture instead of painting a new one every frame.
        base.pixelWidth = std::max(1, static_cast<int>(std::lround(node.size.width * mapping.scale)));
        base.pixelHeight = std::max(1, static_cast<int>(std::lround(node.size.height * mapping.scale)));
        const auto centre = mapping.toOutput(w.x, w.y);
        base.centerX = centre.x;
        base.centerY = centre.y;
        base.width = node.size.width * std::fabs(w.scaleX) * mapping.scale;
        base.height = node.size.height * std::fabs(w.scaleY) * mapping.scale;
        base.angle = -w.rotation;  // counter-clockwise in y-up canvas units is clockwise negative on screen
        base.flipX = w.scaleX < 0;
        base.flipY = w.scaleY < 0;
        if (base.width > 0 && base.height > 0) {
            if (hasImage) {
                const Color c = node.image->color * buttonTint(scene, node);
                if (c.a > 0) {
                    DrawItem& item = out.next(base);
                    item.kind = DrawItem::Kind::Sprite;
                    item.content = node.image->shownSprite();
                    item.r = toByte(c.r);
                    item.g = toByte(c.g);
                    item.b = toByte(c.b);
                    item.a = toByte(c.a);
                    item.addR = toByte(c.r - 1);
                    item.addG = toByte(c.g - 1);
                    item.addB = toByte(c.b - 1);
                }
            }
            if (hasText && node.label->color.a > 0) {
                DrawItem& item = out.next(base);
                item.kind = DrawItem::Kind::Text;
                item.content = node.label->text;
                item.style = textStyle(*node.label);
                item.r = item.g = item.b = item.a = 255;
                item.addR = item.addG = item.addB = 0;
            }
        }
    }
    for (const auto& child : node.children()) appendNode(scene, *child, mapping, out);
    // Full-screen buttons (a rules panel closed by a tap anywhere) get no ring: it would frame the screen.
    const bool screenSized = node.size.width >= kCanvasWidth * 0.8f || node.size.height >= kCanvasHeight * 0.8f;
    if (&node == scene.selected() && Scene::isClickable(node) && !screenSized)
        appendFocusRing(node, mapping, out);
}

template <class T>
void appendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Identifies the texture an item needs: what is painted and at which pixel size.
std::string textureKey(const DrawItem& item) {
    std::string key;
    key.reserve(item.content.size() + 48);
    key.push_back(item.kind == DrawItem::Kind::Sprite ? 'S' : 'T');
    appendBytes(key, item.pixelWidth);
    appendBytes(key, item.pixelHeight);
    if (item.kind == DrawItem::Kind::Text) {
        const art::TextStyle& s = item.style;
        appendBytes(key, s.fontSize);
        appendBytes(key, s.color.r);
        appendBytes(key, s.color.g);
        appendBytes(key, s.color.b);
        appendBytes(key, s.color.a);
        key.push_back(static_cast<char>(s.align));
        key.push_back(static_cast<char>((s.bold ? 1 : 0) | (s.serif ? 2 : 0) | (s.shadow ? 4 : 0)));
    }
    key += item.content;
    return key;
}

}  // namespace

CanvasMapping CanvasMapping::fit(int outputWidth, int outputHeight) {
    CanvasMapping m;
    m.outputWidth = std::max(0, outputWidth);
    m.outputHeight = std::max(0, outputHeight);
    m.scale = std::min(m.outputWidth / kCanvasWidth, m.outputHeight / kCanvasHeight);
    m.offsetX = (m.outputWidth - kCanvasWidth * m.scale) / 2;
    m.offsetY = (m.outputHeight - kCanvasHeight * m.scale) / 2;
    return m;
}

CanvasMapping::Point CanvasMapping::toOutput(float canvasX, float canvasY) const {
    return {offsetX + (canvasX + kCanvasWidth / 2) * scale, offsetY + (kCanvasHeight / 2 - canvasY) * scale};
}

CanvasMapping::Point CanvasMapping::toCanvas(float outputX, float outputY) const {
    if (scale <= 0) return {};
    return {(outputX - offsetX) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (outputY - offsetY) / scale};
}

CanvasMapping::Rect CanvasMapping::viewport() const {
    const int x0 = static_cast<int>(std::lround(offsetX)), y0 = static_cast<int>(std::lround(offsetY));
    const int x1 = static_cast<int>(std::lround(offsetX + kCanvasWidth * scale));
    const int y1 = static_cast<int>(std::lround(offsetY + kCanvasHeight * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool operator==(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight &&
           a.centerX == b.centerX && a.centerY == b.centerY && a.width == b.width && a.height == b.height &&
           a.angle == b.angle && a.flipX == b.flipX && a.flipY == b.flipY && a.r == b.r && a.g == b.g &&
           a.b == b.b && a.a == b.a && a.addR == b.addR && a.addG == b.addG && a.addB == b.addB &&
           a.content == b.content && (a.kind == DrawItem::Kind::Sprite || sameStyle(a.style, b.style));
}

void buildDrawList(const Scene& scene, const CanvasMapping& mapping, DrawList& out) {
    ListWriter writer{out};
    if (mapping.scale > 0)
        for (const Node* screen : scene.screensInDrawingOrder()) appendNode(scene, *screen, mapping, writer);
    out.resize(writer.used);
}

DrawList buildDrawList(const Scene& scene, const CanvasMapping& mapping) {
    DrawList out;
    buildDrawList(scene, mapping, out);
    return out;
}

bool drawnAtPaintedSize(const DrawItem& item) {
    return item.angle == 0 && !item.flipX && !item.flipY && std::lround(item.width) == item.pixelWidth &&
           std::lround(item.height) == item.pixelHeight;
}

CanvasMapping::Rect itemBounds(const DrawItem& item) {
    float hw = item.width / 2, hh = item.height / 2;
    if (item.angle != 0) hw = hh = std::sqrt(hw * hw + hh * hh);
    // Whole-pixel snapping moves an item by up to half a pixel, and linear filtering reaches one further.
    constexpr float kMargin = 2;
    const int x0 = static_cast<int>(std::floor(item.centerX - hw - kMargin));
    const int y0 = static_cast<int>(std::floor(item.centerY - hh - kMargin));
    const int x1 = static_cast<int>(std::ceil(item.centerX + hw + kMargin));
    const int y1 = static_cast<int>(std::ceil(item.centerY + hh + kMargin));
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

CanvasMapping::Rect unite(const CanvasMapping::Rect& a, const CanvasMapping::Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::int64_t area(const CanvasMapping::Rect& r) {
    return std::int64_t(r.w) * r.h;
}

bool overlapping(const CanvasMapping::Rect& a, const CanvasMapping::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool nearOrOverlapping(const CanvasMapping::Rect& a, const CanvasMapping::Rect& b) {
    constexpr int kJoin = 16;  // drawing two rectangles this close costs more than their gap
    return a.x <= b.x + b.w + kJoin && b.x <= a.x + a.w + kJoin && a.y <= b.y + b.h + kJoin &&
           b.y <= a.y + a.h + kJoin;
}

}  // namespace

std::vector<CanvasMapping::Rect> changedAreas(const DrawList& before, const DrawList& after,
                                              std::size_t maxRects) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<CanvasMapping::Rect> rects;
    const std::size_t oldMiddle = before.size() - head - tail, newMiddle = after.size() - head - tail;
    for (std::size_t i = 0; i < std::max(oldMiddle, newMiddle); ++i) {
        // Where nothing was added or removed, items are compared one to one; otherwise the whole middle
        // of both lists counts as changed.
        const bool paired = oldMiddle == newMiddle;
        if (paired && before[head + i] == after[head + i]) continue;
        if (i < oldMiddle) rects.push_back(itemBounds(before[head + i]));
        if (i < newMiddle) rects.push_back(itemBounds(after[head + i]));
    }

    std::vector<CanvasMapping::Rect> merged;
    for (const auto& r : rects) {
        CanvasMapping::Rect grown = r;
        // Joining can bring a rectangle near others already merged, so repeat until none is near.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t j = 0; j < merged.size(); ++j)
                if (nearOrOverlapping(grown, merged[j])) {
                    grown = unite(grown, merged[j]);
                    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
        }
        merged.push_back(grown);
    }
    while (merged.size() > std::max<std::size_t>(1, maxRects)) {
        // Join the pair that grows the least.
        std::size_t bestA = 0, bestB = 1;
        std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < merged.size(); ++a)
            for (std::size_t b = a + 1; b < merged.size(); ++b) {
                const std::int64_t growth =
                    area(unite(merged[a], merged[b])) - area(merged[a]) - area(merged[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        merged[bestA] = unite(merged[bestA], merged[bestB]);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return merged;
}

void unpremultiply(art::Bitmap& bitmap) {
    for (std::uint32_t& p : bitmap.pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        const auto straight = [a](std::uint32_t c) {
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
        };
        p = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
            straight(p & 0xff);
    }
}

struct SceneRenderer::PaintJob {
    const DrawItem* item = nullptr;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    art::Bitmap bitmap;
    std::exception_ptr error;

    void run(art::ArtLibrary& art) {
        try {
            bitmap = item->kind == DrawItem::Kind::Sprite
                         ? art.paint(item->content, width, height)
                         : art.paintText(item->content, item->style, width, height, pixelsPerUnit);
        } catch (...) {
            error = std::current_exception();
        }
    }
};

// Worker threads that each own an ArtLibrary (cairo and pango objects must not be shared between threads)
// and paint one batch at a time together with the calling thread.
class SceneRenderer::Painters {
public:
    Painters(int count, std::filesystem::path assetsDir, Log& log)
        : count_(count), assetsDir_(std::move(assetsDir)), log_(log) {}

    ~Painters() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (auto& t : threads_) t.join();
    }

    // Paints every job; returns when all are done. `own` is the calling thread's library.
    void paint(std::vector<PaintJob>& jobs, art::ArtLibrary& own) {
        if (threads_.empty())
            for (int i = 0; i < count_; ++i) threads_.emplace_back([this] { workerLoop(); });
        std::unique_lock lock(mutex_);
        jobs_ = &jobs;
        next_ = 0;
        unfinished_ = jobs.size();
        work_.notify_all();
        while (next_ < jobs_->size()) runOne(lock, own);
        done_.wait(lock, [&] { return unfinished_ == 0; });
        jobs_ = nullptr;
    }

private:
    // Called with the lock held and a job left; paints it unlocked.
    void runOne(std::unique_lock<std::mutex>& lock, art::ArtLibrary& art) {
        PaintJob& job = (*jobs_)[next_++];
        lock.unlock();
        job.run(art);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_all();
    }

    void workerLoop() {
        art::ArtLibrary art(assetsDir_, log_);
        std::unique_lock lock(mutex_);
        while (true) {
            work_.wait(lock, [&] { return stopping_ || (jobs_ && next_ < jobs_->size()); });
            if (stopping_) return;
            runOne(lock, art);
        }
    }

    const int count_;
    const std::filesystem::path assetsDir_;
    Log& log_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::vector<PaintJob>* jobs_ = nullptr;
    std::size_t next_ = 0, unfinished_ = 0;
    bool stopping_ = false;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log,
                             SceneRendererOptions options)
    : renderer_(renderer), art_(art), log_(log), cacheBytes_(options.cacheBytes) {
    if (!renderer_) throw std::logic_error("SceneRenderer: no SDL renderer given");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
        keepsPicture_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    int threads = options.paintThreads;
    if (threads < 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7);
    if (threads > 0) painters_ = std::make_unique<Painters>(threads, art_.assetsDir(), log_);
}

SceneRenderer::~SceneRenderer() {
    dropTextures();
}

CanvasMapping SceneRenderer::mapping() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return CanvasMapping::fit(0, 0);
    return CanvasMapping::fit(w, h);
}

void SceneRenderer::draw(const Scene& scene) {
    const CanvasMapping m = mapping();
    drawList(buildDrawList(scene, m), m);
    invalid_ = true;  // what is on the target now was never presented
}

bool SceneRenderer::renderIfChanged(const Scene& scene, bool force) {
    const CanvasMapping m = mapping();
    buildDrawList(scene, m, next_);
    const bool sameOutput = m.outputWidth == presentedMapping_.outputWidth &&
                            m.outputHeight == presentedMapping_.outputHeight && m.scale == cachedScale_;
    const bool whole = force || invalid_ || !sameOutput;
    if (!whole && next_ == presented_) return false;
    // A software frame keeps its pixels, so a small change (a turning wheel, a flipped card) is drawn
    // again where it happened; over most of the screen a whole frame is cheaper.
    std::vector<CanvasMapping::Rect> areas;
    if (!whole && keepsPicture_) areas = changedAreas(presented_, next_);
    std::int64_t areaPixels = 0;
    for (const auto& a : areas) areaPixels += std::int64_t(a.w) * a.h;
    const auto vp = m.viewport();
    if (!areas.empty() && areaPixels * 2 < std::int64_t(vp.w) * vp.h)
        drawAreas(next_, m, areas);
    else
        drawList(next_, m);
    SDL_RenderPresent(renderer_);
    std::swap(presented_, next_);
    presentedMapping_ = m;
    invalid_ = false;
    return true;
}

void SceneRenderer::dropTextures() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    lru_.clear();
    bytes_ = 0;
    invalid_ = true;
}

SceneRenderer::Stats SceneRenderer::stats() const {
    return {textures_.size(), bytes_, painted_, paintMs_, frames_, partialFrames_};
}

void SceneRenderer::drawList(const DrawList& list, const CanvasMapping& m) {
    // Every texture is painted for one output scale; a new scale makes them all stale.
    if (m.scale != cachedScale_) {
        dropTextures();
        cachedScale_ = m.scale;
    }
    ++frames_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (m.scale <= 0) return;
    const std::vector<const Entry*> entries = textures(list);
    const CanvasMapping::Rect vp = m.viewport();
    const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(renderer_, &clip);  // keeps the letterbox bars black

    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (entries[i]) drawItem(item, *entries[i]);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only now: the frame's own textures are the most recently used, so they go last.
    evictBeyond(cacheBytes_);
}

void SceneRenderer::drawAreas(const DrawList& list, const CanvasMapping& m,
                              const std::vector<CanvasMapping::Rect>& areas) {
    ++frames_;
    ++partialFrames_;
    const std::vector<const Entry*> entries = textures(list);
    std::vector<CanvasMapping::Rect> bounds(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) bounds[i] = itemBounds(list[i]);
    const SDL_Rect vp{m.viewport().x, m.viewport().y, m.viewport().w, m.viewport().h};
    for (CanvasMapping::Rect a : areas) {
        // SDL's software renderer scales a plain copy only within the clip rectangle, which samples
        // differently from the whole copy; so an area takes in every such sprite it cuts. A turned or
        // mirrored copy is scaled whole first and clipped after, the same either way.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const DrawItem& item = list[i];
                if (drawnAtPaintedSize(item) || item.angle != 0 || item.flipX || item.flipY) continue;
                const CanvasMapping::Rect both = unite(a, bounds[i]);
                if (overlapping(a, bounds[i]) && (both.w != a.w || both.h != a.h)) {
                    a = both;
                    grew = true;
                }
            }
        }
        const SDL_Rect area{a.x, a.y, a.w, a.h};
        SDL_Rect clip;
        if (!SDL_IntersectRect(&area, &vp, &clip)) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SDL_Rect b{bounds[i].x, bounds[i].y, bounds[i].w, bounds[i].h};
            if (entries[i] && SDL_HasIntersection(&b, &clip)) drawItem(list[i], *entries[i]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    evictBeyond(cacheBytes_);
}

void SceneRenderer::drawItem(const DrawItem& item, const Entry& entry) {
    SDL_Texture* tex = entry.texture;
    SDL_SetTextureColorMod(tex, item.r, item.g, item.b);
    SDL_SetTextureAlphaMod(tex, item.a);
    // A plain copy is several times faster than blending in the software renderer (the backdrop).
    const bool plain = entry.opaque && item.a == 255 && drawnAtPaintedSize(item);
    SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(item, tex);
    if (item.addR || item.addG || item.addB) {
        SDL_SetTextureColorMod(tex, item.addR, item.addG, item.addB);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
        copy(item, tex);
    }
}

void SceneRenderer::copy(const DrawItem& item, SDL_Texture* tex) {
    if (drawnAtPaintedSize(item)) {
        // Land on whole pixels so text and edges stay sharp.
        const SDL_Rect dst{static_cast<int>(std::lround(item.centerX - item.pixelWidth / 2.0f)),
                           static_cast<int>(std::lround(item.centerY - item.pixelHeight / 2.0f)),
                           item.pixelWidth, item.pixelHeight};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
        return;
    }
    const SDL_FRect dst{item.centerX - item.width / 2, item.centerY - item.height / 2, item.width,
                        item.height};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (item.angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, item.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

std::vector<const SceneRenderer::Entry*> SceneRenderer::textures(const DrawList& list) {
    std::vector<const Entry*> out(list.size(), nullptr);
    std::vector<std::string> keys(list.size());
    std::unordered_map<std::string, std::vector<std::size_t>> missing;  // key -> items that need it
    std::vector<PaintJob> jobs, mainJobs;
    std::vector<std::string> jobKeys, mainJobKeys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        keys[i] = textureKey(list[i]);
        if (auto it = textures_.find(keys[i]); it != textures_.end()) {
            lru_.splice(lru_.begin(), lru_, it->second.lru);
            out[i] = &it->second;
            continue;
        }
        auto [slot, fresh] = missing.try_emplace(keys[i]);
        slot->second.push_back(i);
        if (!fresh) continue;
        PaintJob job;
        job.item = &list[i];
        job.width =
            maxTextureWidth_ > 0 ? std::min(list[i].pixelWidth, maxTextureWidth_) : list[i].pixelWidth;
        job.height =
            maxTextureHeight_ > 0 ? std::min(list[i].pixelHeight, maxTextureHeight_) : list[i].pixelHeight;
        job.pixelsPerUnit = cachedScale_;
        // A key without a painter shows the placeholder and warns once: this thread's library keeps count.
        const bool here =
            !painters_ || (list[i].kind == DrawItem::Kind::Sprite && !art_.knows(list[i].content));
        (here ? mainJobs : jobs).push_back(std::move(job));
        (here ? mainJobKeys : jobKeys).push_back(keys[i]);
    }
    if (missing.empty()) return out;

    const auto start = std::chrono::steady_clock::now();
    if (jobs.size() == 1) {
        mainJobs.push_back(std::move(jobs.front()));
        mainJobKeys.push_back(std::move(jobKeys.front()));
        jobs.clear();
        jobKeys.clear();
    }
    if (!jobs.empty()) {
        // Largest first, so the slowest (the backdrop) is not left to start last.
        std::vector<std::size_t> order(jobs.size());
        for (std::size_t j = 0; j < order.size(); ++j) order[j] = j;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::int64_t(jobs[a].width) * jobs[a].height >
                   std::int64_t(jobs[b].width) * jobs[b].height;
        });
        std::vector<PaintJob> sorted;
        std::vector<std::string> sortedKeys;
        for (std::size_t j : order) {
            sorted.push_back(std::move(jobs[j]));
            sortedKeys.push_back(std::move(jobKeys[j]));
        }
        jobs = std::move(sorted);
        jobKeys = std::move(sortedKeys);
        painters_->paint(jobs, art_);
    }
    for (PaintJob& job : mainJobs) job.run(art_);
    for (std::vector<PaintJob>* batch : {&jobs, &mainJobs}) {
        std::vector<std::string>& batchKeys = batch == &jobs ? jobKeys : mainJobKeys;
        for (std::size_t j = 0; j < batch->size(); ++j) {
            PaintJob& job = (*batch)[j];
            if (job.error) std::rethrow_exception(job.error);
            const Entry* entry = store(batchKeys[j], job.bitmap);
            for (std::size_t i : missing[batchKeys[j]]) out[i] = entry;
        }
    }
    paintMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return out;
}

const SceneRenderer::Entry* SceneRenderer::store(std::string key, art::Bitmap& bitmap) {
    if (bitmap.empty()) return nullptr;
    const bool opaque = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 0xff; });
    SDL_Texture* tex = upload(bitmap);
    if (!tex) return nullptr;
    ++painted_;
    const std::size_t bytes = std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4;
    lru_.push_front(key);
    bytes_ += bytes;
    return &textures_.emplace(std::move(key), Entry{tex, bytes, opaque, lru_.begin()}).first->second;
}

SDL_Texture* SceneRenderer::upload(art::Bitmap& bitmap) {
    unpremultiply(bitmap);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height);
    if (tex && SDL_UpdateTexture(tex, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    if (!tex) {
        if (!warnedUploadFailure_)
            log_.error(std::string("renderer: cannot make a texture (") + SDL_GetError() +
                       "); leaving it out");
        warnedUploadFailure_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Linear filtering per texture rather than through the process-wide hint.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

void SceneRenderer::evictBeyond(std::size_t bytes) {
    while (bytes_ > bytes && !lru_.empty()) {
        auto it = textures_.find(lru_.back());
        lru_.pop_back();
        if (it == textures_.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        textures_.erase(it);
    }
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

art::Bitmap OffscreenTarget::readPixels() const {
    art::Bitmap b;
    b.width = width_;
    b.height = height_;
    b.pixels.resize(std::size_t(width_) * std::size_t(height_));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, b.pixels.data(), width_ * 4) != 0)
        throw std::runtime_error(std::string("cannot read the offscreen pixels: ") + SDL_GetError());
    for (std::uint32_t& p : b.pixels) p |= 0xff000000u;
    return b;
}

}  // namespace chipstack
