#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/sdl/quick_copy.h"
#include "platform/sdl/quick_turn.h"

namespace chipstack {
namespace {

SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return !inner.empty() && intersect(outer, inner) == inner;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log,
                             SceneRendererOptions options)
    : renderer_(renderer),
      pool_([&]() -> std::unique_ptr<PaintPool> {
          if (!renderer) throw std::logic_error("SceneRenderer: no SDL renderer given");
          int threads = options.paintThreads;
          // Three besides this one: more paint a new screen little sooner (its largest pictures bound it)
          // and each keeps its own fonts and heap, a few MB apiece.
          if (threads < 0)
              threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
          if (threads <= 0) return nullptr;
          return std::make_unique<PaintPool>(threads, art.assetsDir(), log);
      }()),
      keepsPicture_([renderer] {
          SDL_RendererInfo info;
          return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      }()),
      targetFormat_(options.targetFormat),
      drawSurface_(options.drawSurface),
      cache_(renderer, art, log, pool_.get(), options.cacheBytes, options.targetFormat) {
    if (options.pictureDir) cache_.keepOnDisk(*options.pictureDir);
}

SceneRenderer::~SceneRenderer() {
    dropQuickTurns();
    dropStage();
}

void SceneRenderer::dropQuickTurns() {
    for (auto& [node, turn] : quickTurns_) SDL_DestroyTexture(turn.texture);
    quickTurns_.clear();
}

CanvasMapping SceneRenderer::mapping() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return CanvasMapping::fit(0, 0);
    return CanvasMapping::fit(w, h);
}

void SceneRenderer::draw(const Scene& scene) {
    const CanvasMapping m = mapping();
    DrawList list = buildDrawList(scene, m);
    for (DrawItem& item : list) paintAtDrawnSize(item);  // as a window shows the scene at rest
    drawList(list, m);
    invalid_ = true;  // what is on the target now was never presented
}

bool SceneRenderer::renderIfChanged(const Scene& scene, bool force, const PoseSource* poses) {
    // The first frame's pictures are kept for the next start; the rest are painted when shown.
    cache_.saveToDisk(frames_ == 0);
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) outW = outH = 0;
    // In software, an output larger than the canvas is drawn at the canvas's resolution on a stage that the
    // final copy scales up: a 4K window costs about what a 1080p one does.
    const float outScale = CanvasMapping::fit(outW, outH).scale;
    const bool staged = keepsPicture_ && outScale > 1;
    const int drawW = staged ? static_cast<int>(std::ceil(float(outW) / outScale)) : outW;
    const int drawH = staged ? static_cast<int>(std::ceil(float(outH) / outScale)) : outH;
    bool newStage = false;
    if (staged && (!stage_ || stageW_ != drawW || stageH_ != drawH)) {
        dropStage();
        stage_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, drawW, drawH);
        stageW_ = drawW;
        stageH_ = drawH;
        newStage = true;
    } else if (!staged && stage_) {
        dropStage();
        newStage = true;
    }
    const bool onStage = staged && stage_;
    const CanvasMapping m = onStage ? CanvasMapping::fit(drawW, drawH) : CanvasMapping::fit(outW, outH);
    buildDrawList(scene, m, next_, poses);
    if (keepsPicture_) turns_.mark(next_);
    const bool sameOutput = m.outputWidth == presentedMapping_.outputWidth &&
                            m.outputHeight == presentedMapping_.outputHeight && m.scale == cachedScale_;
    const bool whole = force || invalid_ || !sameOutput || newStage;
    if (!whole && next_ == presented_) return false;
    if (onStage) SDL_SetRenderTarget(renderer_, stage_);
    // A software frame keeps its pixels, so a small change (a turning wheel, a flipped card) is drawn
    // again where it happened; over most of the screen a whole frame is cheaper.
    std::vector<PixelRect> areas;
    if (!whole && keepsPicture_) {
        // The textures first: what they hold (a round sprite) bounds the areas.
        const std::vector<const Entry*> entries = cache_.texturesFor(next_, m.scale);
        areas = changedAreas(presented_, next_);
        long long areaPixels = 0;
        for (const auto& a : areas) areaPixels += area(a);
        if (!areas.empty() && areaPixels * 2 < area(m.viewport()))
            drawAreas(next_, entries, m, areas);
        else
            areas.clear();
    }
    if (areas.empty()) {
        drawList(next_, m);
        areas = {PixelRect{0, 0, m.outputWidth, m.outputHeight}};
    }
    // The parts of the window that changed, when not the whole.
    std::vector<PixelRect> shown;
    if (!(areas.size() == 1 && areas[0] == PixelRect{0, 0, m.outputWidth, m.outputHeight}))
        for (const PixelRect& a : areas)
            if (const PixelRect part = intersect(a, PixelRect{0, 0, m.outputWidth, m.outputHeight});
                !part.empty())
                shown.push_back(part);
    if (onStage) {
        shown.clear();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Nearest pixels: a part copied alone scales exactly as it would within the whole.
        SDL_SetTextureScaleMode(stage_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(stage_, SDL_BLENDMODE_NONE);
        const PixelRect stageRect{0, 0, drawW, drawH};
        const double kx = double(outW) / drawW, ky = double(outH) / drawH;
        for (const PixelRect& a : areas) {
            const PixelRect part = intersect(a, stageRect);
            if (part.empty()) continue;
            const int x0 = static_cast<int>(std::floor(part.x * kx)),
                      y0 = static_cast<int>(std::floor(part.y * ky));
            const int x1 = static_cast<int>(std::ceil((part.x + part.w) * kx));
            const int y1 = static_cast<int>(std::ceil((part.y + part.h) * ky));
            const SDL_Rect src = toSdl(part), dst{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopy(renderer_, stage_, &src, &dst);
            if (!whole) shown.push_back({dst.x, dst.y, dst.w, dst.h});
        }
    }
    present(shown);
    // Quick turns of nodes that stopped turning a while ago go.
    for (auto it = quickTurns_.begin(); it != quickTurns_.end();)
        if (it->second.usedInFrame + 120 < frames_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = quickTurns_.erase(it);
        } else {
            ++it;
        }
    std::swap(presented_, next_);
    presentedMapping_ = m;
    invalid_ = false;
    return true;
}

void SceneRenderer::present(const std::vector<PixelRect>& parts) {
    // SDL's software present sends the whole window to the display every frame, and the display's copy of
    // it crowds this program's caches too; what did not change need not go again. The window's surface is
    // the one the renderer draws into, so its drawing is flushed first.
    SDL_Window* window = keepsPicture_ && !parts.empty() ? SDL_RenderGetWindow(renderer_) : nullptr;
    if (window && SDL_RenderFlush(renderer_) == 0) {
        std::vector<SDL_Rect> rects;
        rects.reserve(parts.size());
        for (const PixelRect& p : parts) rects.push_back(toSdl(p));
        if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0) return;
    }
    SDL_RenderPresent(renderer_);
}

void SceneRenderer::dropStage() {
    if (stage_) SDL_DestroyTexture(stage_);
    stage_ = nullptr;
    stageW_ = stageH_ = 0;
}

void SceneRenderer::dropTextures() {
    cache_.clear();
    kept_.clear();
    keptBytes_ = 0;
    dropQuickTurns();
    dropStage();
    invalid_ = true;
}

SceneRenderer::Stats SceneRenderer::stats() const {
    const TextureCache::Stats c = cache_.stats();
    return {c.textures, c.bytes,        c.painted,   c.paintMilliseconds,
            frames_,    partialFrames_, itemsDrawn_, pixelsDrawn_};
}

void SceneRenderer::useScale(float scale) {
    if (scale == cachedScale_) return;
    kept_.clear();
    keptBytes_ = 0;
    cache_.clear();  // the stage, if any, stays: it may be the target being drawn
    dropQuickTurns();
    cachedScale_ = scale;
}

void SceneRenderer::drawList(DrawList& list, const CanvasMapping& m) {
    useScale(m.scale);
    // A whole frame is a new screen, or most of one: the pictures kept for the last one's small changes
    // would be no use, and would stand beside the new screen's while it is painted.
    kept_.clear();
    keptBytes_ = 0;
    for (auto it = quickTurns_.begin(); it != quickTurns_.end();)
        if (it->second.usedInFrame < frames_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = quickTurns_.erase(it);
        } else {
            ++it;
        }
    ++frames_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (m.scale <= 0) return;
    const std::vector<const Entry*> entries = cache_.texturesFor(list, m.scale);
    const SDL_Rect clip = toSdl(m.viewport());
    pixelsDrawn_ += area(m.viewport());
    SDL_RenderSetClipRect(renderer_, &clip);  // keeps the letterbox bars black
    drawClip_ = m.viewport();
    frameSurface_ = targetSurface();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (entries[i]) drawItem(list[i], *entries[i]);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only now: the frame's own textures are the most recently used, so they go last.
    cache_.trim(area(m.viewport()));
}

void SceneRenderer::drawAreas(const DrawList& list, const std::vector<const Entry*>& entries,
                              const CanvasMapping& m, const std::vector<PixelRect>& areas) {
    ++frames_;
    ++partialFrames_;
    frameSurface_ = targetSurface();
    std::vector<PixelRect> bounds(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) bounds[i] = itemBounds(list[i]);
    const PixelRect vp = m.viewport();
    for (PixelRect a : areas) {
        // SDL's software renderer scales a plain copy only within the clip rectangle, which samples
        // differently from the whole copy; so an area takes in every such sprite it cuts. A turned or
        // mirrored copy is scaled whole first and clipped after, the same either way.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const DrawItem& item = list[i];
                if (drawnAtPaintedSize(item) || item.angle != 0 || item.flipX || item.flipY) continue;
                const PixelRect both = unite(a, bounds[i]);
                if (overlapping(a, bounds[i]) && both != a) {
                    a = both;
                    grew = true;
                }
            }
        }
        const PixelRect clipped = intersect(a, vp);
        if (clipped.empty()) continue;
        const SDL_Rect clip = toSdl(clipped);
        pixelsDrawn_ += area(clipped);
        SDL_RenderSetClipRect(renderer_, &clip);
        drawClip_ = clipped;
        // A turning sprite whose bounds hold the whole area: what lies under it is kept, so while that
        // stays as it was only the sprite and what lies over it are drawn.
        std::size_t turning = list.size();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].turning && list[i].clip.empty() && entries[i] && entries[i]->turnSource() &&
                !list[i].brightened() && list[i].source && contains(intersect(bounds[i], vp), clipped)) {
                turning = i;
                break;
            }
        std::size_t from = 0;
        const std::vector<std::uint32_t>* backing = nullptr;
        if (turning < list.size()) {
            QuickTurn& turn = quickTurns_[list[turning].source];
            const PixelRect whole = intersect(bounds[turning], vp);
            DrawList under;
            for (std::size_t i = 0; i < turning; ++i)
                if (entries[i] && overlapping(bounds[i], whole)) under.push_back(list[i]);
            if (!turn.backing.empty() && turn.under == under && turn.backingArea == whole) {
                from = turning;
                backing = &turn.backing;
            } else if (clipped == whole) {
                // Drawn here in full, then read back once as the backing of the frames that follow.
                SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, &clip);
                for (std::size_t i = 0; i < turning; ++i)
                    if (entries[i] && overlapping(bounds[i], clipped))
                        drawItem(list[i], *entries[i], &clipped);
                turn.backing.resize(std::size_t(whole.w) * std::size_t(whole.h));
                if (SDL_RenderReadPixels(renderer_, &clip, SDL_PIXELFORMAT_ARGB8888, turn.backing.data(),
                                         whole.w * 4) == 0) {
                    turn.under = std::move(under);
                    turn.backingArea = whole;
                    turn.madeFor = DrawItem{};  // the texture is made again, onto this backing
                    for (std::uint32_t& p : turn.backing) p |= 0xff000000u;
                    backing = &turn.backing;
                } else {
                    turn.backing.clear();
                }
                from = turning;
            }
        }
        if (from == 0 && turning == list.size()) from = keepUnder(list, entries, bounds, clipped);
        if (from == 0 && !coveredByFirst(list, entries, bounds, clipped)) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (std::size_t i = from; i < list.size(); ++i) {
            if (!entries[i] || !overlapping(bounds[i], clipped)) continue;
            if (i == turning && backing &&
                ((clipped == intersect(bounds[i], vp) &&
                  turnIntoTarget(list[i], *entries[i], *backing, clipped)) ||
                 quickTurn(list[i], *entries[i], backing))) {
                ++itemsDrawn_;
                continue;
            }
            drawItem(list[i], *entries[i], &clipped);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    lastCandidates_.swap(keptCandidates_);
    keptCandidates_.clear();
    // Kept pictures of areas that stopped changing go.
    for (auto it = kept_.begin(); it != kept_.end();)
        if (it->usedInFrame + kKeptFrames < frames_) {
            keptBytes_ -= it->pixels.size() * 4;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    cache_.trim(area(m.viewport()));
}

std::size_t SceneRenderer::keepUnder(const DrawList& list, const std::vector<const Entry*>& entries,
                                     const std::vector<PixelRect>& bounds, const PixelRect& area) {
    SDL_Surface* surface = frameSurface_;
    if (!surface || area.x < 0 || area.y < 0 || area.x + area.w > surface->w || area.y + area.h > surface->h)
        return 0;
    // The items reaching the area, bottom first, in this frame and the last one drawn: as far as they are
    // alike from the bottom, they drew the same picture here.
    std::vector<std::size_t> now;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (entries[i] && overlapping(bounds[i], area)) now.push_back(i);
    std::size_t alike = 0;
    for (const DrawItem& was : presented_) {
        if (!overlapping(itemBounds(was), area)) continue;
        if (alike == now.size() || !(list[now[alike]] == was)) break;
        ++alike;
    }
    // One plain item is as quick to draw again as to copy. All of them alike: what changed went (a light
    // going off), and the picture of what is left is all there is to draw.
    if (alike < 2) return 0;
    const std::size_t after = alike < now.size() ? now[alike] : list.size();
    const auto sameUnder = [&](const Kept& k) {
        if (k.area != area || k.under.size() != alike) return false;
        for (std::size_t t = 0; t < alike; ++t)
            if (!(k.under[t] == list[now[t]])) return false;
        return true;
    };
    auto found = std::find_if(kept_.begin(), kept_.end(), sameUnder);
    const std::size_t bytes = std::size_t(area.w) * std::size_t(area.h) * 4;
    if (found == kept_.end()) {
        // Kept only for an area that came the frame before too: one that moves on every frame (a reel
        // coming to rest) would only be read and dropped.
        keptCandidates_.push_back(area);
        if (bytes > kKeptBytes ||
            std::find(lastCandidates_.begin(), lastCandidates_.end(), area) == lastCandidates_.end())
            return 0;
        // Drawn here once, then kept; least recently used pictures make room.
        if (!coveredByFirst(list, entries, bounds, area)) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            const SDL_Rect clip = toSdl(area);
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (std::size_t t = 0; t < alike; ++t) drawItem(list[now[t]], *entries[now[t]], &area);
        while (keptBytes_ + bytes > kKeptBytes && !kept_.empty()) {
            const auto oldest =
                std::min_element(kept_.begin(), kept_.end(),
                                 [](const Kept& a, const Kept& b) { return a.usedInFrame < b.usedInFrame; });
            keptBytes_ -= oldest->pixels.size() * 4;
            kept_.erase(oldest);
        }
        if (SDL_RenderFlush(renderer_) != 0) return after;
        Kept k;
        k.area = area;
        for (std::size_t t = 0; t < alike; ++t) k.under.push_back(list[now[t]]);
        k.pixels.resize(bytes / 4);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return after;
        for (int y = 0; y < area.h; ++y)
            std::memcpy(k.pixels.data() + std::size_t(y) * std::size_t(area.w),
                        static_cast<const std::uint8_t*>(surface->pixels) +
                            std::size_t(area.y + y) * std::size_t(surface->pitch) + std::size_t(area.x) * 4,
                        std::size_t(area.w) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        k.usedInFrame = frames_;
        keptBytes_ += bytes;
        kept_.push_back(std::move(k));
        return after;
    }
    if (SDL_RenderFlush(renderer_) != 0) return 0;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
    for (int y = 0; y < area.h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        std::size_t(area.y + y) * std::size_t(surface->pitch) + std::size_t(area.x) * 4,
                    found->pixels.data() + std::size_t(y) * std::size_t(area.w), std::size_t(area.w) * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    found->usedInFrame = frames_;
    itemsDrawn_ += 1;
    return after;
}

bool SceneRenderer::coveredByFirst(const DrawList& list, const std::vector<const Entry*>& entries,
                                   const std::vector<PixelRect>& bounds, const PixelRect& area) const {
    // The first item reaching the area, when it is opaque, untinted and at its painted size over all of
    // it (the backdrop), writes every pixel: the area needs no clearing first.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!entries[i] || !overlapping(bounds[i], area)) continue;
        const DrawItem& item = list[i];
        return entries[i]->opaqueInset == 0 && item.a == 255 && item.clip.empty() &&
               drawnAtPaintedSize(item) && contains(paintedRect(item), area);
    }
    return false;
}

void SceneRenderer::setClip(const PixelRect& clip) {
    drawClip_ = clip;
    const SDL_Rect r = toSdl(clip);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SceneRenderer::drawItem(const DrawItem& item, const Entry& entry, const PixelRect* clip) {
    if (item.clip.empty()) return drawWithin(item, entry, clip);
    const PixelRect outer = drawClip_;
    const PixelRect inside = intersect(outer, item.clip);
    if (inside.empty()) return;
    setClip(inside);
    drawWithin(item, entry, &inside);
    setClip(outer);
}

void SceneRenderer::drawWithin(const DrawItem& item, const Entry& entry, const PixelRect* clip) {
    ++itemsDrawn_;
    // A turning sprite has its tint painted in with its quick turn. One at rest keeps SDL's modulating
    // blend: its plain blend rounds differently, so a tint painted in beforehand would change the resting
    // picture by a few levels at soft edges.
    if (item.turning && item.clip.empty() && quickTurn(item, entry)) return;
    SDL_Texture* tex = entry.texture;
    SDL_SetTextureColorMod(tex, item.r, item.g, item.b);
    SDL_SetTextureAlphaMod(tex, item.a);
    // A plain copy is several times faster than blending in the software renderer (the backdrop); so is
    // one of the opaque inside of a texture with soft edges, where only that inside is drawn.
    bool plain = false;
    if (item.a == 255 && entry.opaqueInset >= 0 && drawnAtPaintedSize(item)) {
        if (entry.opaqueInset == 0) {
            plain = true;
        } else if (clip) {
            const PixelRect r = paintedRect(item);
            const int k = entry.opaqueInset;
            plain = contains(PixelRect{r.x + k, r.y + k, r.w - 2 * k, r.h - 2 * k}, intersect(*clip, r));
        }
    }
    if (item.brightened() || !copyIntoTarget(item, entry, plain)) {
        SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy(item, tex);
    }
    if (item.brightened()) {
        SDL_SetTextureColorMod(tex, item.addR, item.addG, item.addB);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
        copy(item, tex);
    }
}

bool SceneRenderer::copyIntoTarget(const DrawItem& item, const Entry& entry, bool plain) {
    SDL_Surface* surface = frameSurface_;
    if (!surface || !entry.texels || !drawnAtPaintedSize(item)) return false;
    const PixelRect r = paintedRect(item);
    if (r.w != entry.width || r.h != entry.height) return false;
    const PixelRect part = intersect(intersect(r, drawClip_), PixelRect{0, 0, surface->w, surface->h});
    if (part.empty()) return true;
    // What the renderer has queued lands first, so what is drawn before this is not drawn over it later.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const PixelRows source{
        entry.texels + std::size_t(part.y - r.y) * std::size_t(entry.texelPitch) + std::size_t(part.x - r.x),
        entry.texelPitch, entry.xrgb ? PixelLayout::Xrgb : PixelLayout::Argb};
    auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                    std::size_t(part.y) * std::size_t(surface->pitch)) +
                   part.x;
    const PixelLayout layout =
        surface->format->format == SDL_PIXELFORMAT_RGB888 ? PixelLayout::Xrgb : PixelLayout::Argb;
    const PixelTint tint{item.r, item.g, item.b, item.a};
    bool done = true;
    if (!plain && tint.none() && !entry.rows.empty() && !entry.xrgb) {
        // Blended untinted, a clear pixel leaves the target as it is: each row only where it shows.
        const int x0 = part.x - r.x, x1 = x0 + part.w;
        for (int y = 0; y < part.h; ++y) {
            const Entry::RowSpan& span = entry.rows[std::size_t(part.y - r.y + y)];
            const auto blendRun = [&](int from, int to) {
                from = std::max(from, x0);
                to = std::min(to, x1);
                if (from < to)
                    quickCopy(
                        {source.pixels + std::size_t(y) * std::size_t(source.pitch) + std::size_t(from - x0),
                         source.pitch, source.layout},
                        target + std::size_t(y) * std::size_t(surface->pitch / 4) + std::size_t(from - x0),
                        surface->pitch / 4, layout, to - from, 1, true);
            };
            blendRun(span.from, span.holeFrom);
            blendRun(span.holeTo, span.to);
        }
    } else {
        done = quickCopy(source, target, surface->pitch / 4, layout, part.w, part.h, !plain, tint);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return done;
}

void SceneRenderer::copy(const DrawItem& item, SDL_Texture* tex) {
    if (drawnAtPaintedSize(item)) {
        // Land on whole pixels so text and edges stay sharp.
        const SDL_Rect dst = toSdl(paintedRect(item));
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

bool SceneRenderer::quickTurn(const DrawItem& item, const Entry& entry,
                              const std::vector<std::uint32_t>* backing) {
    if (!entry.turnSource() || item.brightened() || !item.source) return false;
    QuickTurn& turn = quickTurns_[item.source];
    const PixelRect area = backing ? turn.backingArea : itemBounds(item);
    const bool composed = backing != nullptr;
    if (!turn.texture || !(turn.madeFor == item) || turn.area != area || turn.composed != composed) {
        // Composed, the texture is opaque and copied plainly: in the target's own format if it is XRGB.
        const std::uint32_t format = composed && targetFormat_ == SDL_PIXELFORMAT_RGB888 && !stage_
                                         ? targetFormat_
                                         : std::uint32_t(SDL_PIXELFORMAT_ARGB8888);
        Uint32 madeFormat = 0;
        int madeW = 0, madeH = 0;
        if (turn.texture) SDL_QueryTexture(turn.texture, &madeFormat, nullptr, &madeW, &madeH);
        if (!turn.texture || madeW != area.w || madeH != area.h || madeFormat != format) {
            if (turn.texture) SDL_DestroyTexture(turn.texture);
            turn.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
            if (!turn.texture) {
                quickTurns_.erase(item.source);
                return false;
            }
        }
        SDL_SetTextureBlendMode(turn.texture, composed ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(turn.texture, nullptr, &pixels, &pitch) != 0) return false;
        auto* out = static_cast<std::uint32_t*>(pixels);
        turnNearest({entry.turnSource(), entry.width, entry.height}, item, area, out, pitch / 4,
                    composed ? backing->data() : nullptr);
        SDL_UnlockTexture(turn.texture);
        turn.madeFor = item;
        turn.area = area;
        turn.composed = composed;
    }
    turn.usedInFrame = frames_;
    const SDL_Rect dst = toSdl(area);
    SDL_RenderCopy(renderer_, turn.texture, nullptr, &dst);
    return true;
}

SDL_Surface* SceneRenderer::targetSurface() const {
    // A stage is a texture, whose pixels SDL keeps to itself.
    if (!keepsPicture_ || stage_) return nullptr;
    SDL_Surface* surface = drawSurface_;
    if (!surface)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return nullptr;
    // The turn writes opaque 0xAARRGGBB: right for both, as XRGB ignores the top byte.
    const std::uint32_t f = surface->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

bool SceneRenderer::turnIntoTarget(const DrawItem& item, const Entry& entry,
                                   const std::vector<std::uint32_t>& backing, const PixelRect& area) {
    if (!entry.turnSource() || item.brightened() || !item.source) return false;
    SDL_Surface* surface = targetSurface();
    if (!surface || area.x < 0 || area.y < 0 || area.x + area.w > surface->w || area.y + area.h > surface->h)
        return false;
    // What the renderer has queued lands first, so nothing drawn before the turn is drawn over it later.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                std::size_t(area.y) * std::size_t(surface->pitch) + std::size_t(area.x) * 4;
    turnNearest({entry.turnSource(), entry.width, entry.height}, item, area,
                reinterpret_cast<std::uint32_t*>(row), surface->pitch / 4, backing.data());
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // A texture made for a frame that could not turn straight into the target no longer matches it.
    if (auto it = quickTurns_.find(item.source); it != quickTurns_.end()) {
        it->second.madeFor = DrawItem{};
        it->second.usedInFrame = frames_;
    }
    return true;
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
