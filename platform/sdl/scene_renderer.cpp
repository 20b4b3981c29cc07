#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace chipstack {
namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The button colour for its current state; values above 1 are clamped when drawn.
Color buttonTint(const Scene& scene, const Node& node) {
    if (!node.button) return {1, 1, 1, 1};
    const ColorBlock& block = node.button->colors;
    Color c = block.normal;
    switch (scene.buttonVisual(node)) {
        case ButtonVisual::Normal: c = block.normal; break;
        case ButtonVisual::Highlighted: c = block.highlighted; break;
        case ButtonVisual::Pressed: c = block.pressed; break;
        case ButtonVisual::Selected: c = block.selected; break;
        case ButtonVisual::Disabled: c = block.disabled; break;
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
           a.content == b.content &&
           (a.kind == DrawItem::Kind::Sprite || sameStyle(a.style, b.style));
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

void unpremultiply(art::Bitmap& bitmap) {
    for (std::uint32_t& p : bitmap.pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        const auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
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
    Painters(int count, std::filesystem::path assetsDir, Log& log) : count_(count), assetsDir_(std::move(assetsDir)), log_(log) {}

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

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log, SceneRendererOptions options)
    : renderer_(renderer), art_(art), log_(log), cacheBytes_(options.cacheBytes) {
    if (!renderer_) throw std::logic_error("SceneRenderer: no SDL renderer given");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
    }
    int threads = options.paintThreads;
    if (threads < 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7);
    if (threads > 0) painters_ = std::make_unique<Painters>(threads, art_.assetsDir(), log_);
}

SceneRenderer::~SceneRenderer() { dropTextures(); }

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
    if (!force && !invalid_ && m.scale == cachedScale_ && next_ == presented_) return false;
    drawList(next_, m);
    SDL_RenderPresent(renderer_);
    std::swap(presented_, next_);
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
    return {textures_.size(), bytes_, painted_, paintMs_, frames_};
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
        const Entry* entry = entries[i];
        if (!entry) continue;
        SDL_Texture* tex = entry->texture;
        SDL_SetTextureColorMod(tex, item.r, item.g, item.b);
        SDL_SetTextureAlphaMod(tex, item.a);
        // A plain copy is several times faster than blending in the software renderer (the backdrop).
        SDL_SetTextureBlendMode(tex, entry->opaque && item.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy(item, tex);
        if (item.addR || item.addG || item.addB) {
            SDL_SetTextureColorMod(tex, item.addR, item.addG, item.addB);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
            copy(item, tex);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only now: the frame's own textures are the most recently used, so they go last.
    evictBeyond(cacheBytes_);
}

void SceneRenderer::copy(const DrawItem& item, SDL_Texture* tex) {
    const bool unrotated = item.angle == 0 && !item.flipX && !item.flipY;
    if (unrotated && std::fabs(item.width - float(item.pixelWidth)) < 0.5f &&
        std::fabs(item.height - float(item.pixelHeight)) < 0.5f) {
        // Drawn at its painted size: land on whole pixels so text and edges stay sharp.
        const SDL_Rect dst{static_cast<int>(std::lround(item.centerX - item.pixelWidth / 2.0f)),
                           static_cast<int>(std::lround(item.centerY - item.pixelHeight / 2.0f)), item.pixelWidth,
                           item.pixelHeight};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
        return;
    }
    const SDL_FRect dst{item.centerX - item.width / 2, item.centerY - item.height / 2, item.width, item.height};
    if (unrotated) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    } else {
        const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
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
        job.width = maxTextureWidth_ > 0 ? std::min(list[i].pixelWidth, maxTextureWidth_) : list[i].pixelWidth;
        job.height = maxTextureHeight_ > 0 ? std::min(list[i].pixelHeight, maxTextureHeight_) : list[i].pixelHeight;
        job.pixelsPerUnit = cachedScale_;
        // A key without a painter shows the placeholder and warns once: this thread's library keeps count.
        const bool here = !painters_ || (list[i].kind == DrawItem::Kind::Sprite && !art_.knows(list[i].content));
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
            return std::int64_t(jobs[a].width) * jobs[a].height > std::int64_t(jobs[b].width) * jobs[b].height;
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
    const bool opaque =
        std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xff; });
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
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (tex && SDL_UpdateTexture(tex, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    if (!tex) {
        if (!warnedUploadFailure_)
            log_.error(std::string("renderer: cannot make a texture (") + SDL_GetError() + "); leaving it out");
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
    if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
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
