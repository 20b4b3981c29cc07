#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>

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

void appendNode(const Scene& scene, const Node& node, const CanvasMapping& mapping, DrawList& out) {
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
                    DrawItem item = base;
                    item.content = node.image->shownSprite();
                    item.r = toByte(c.r);
                    item.g = toByte(c.g);
                    item.b = toByte(c.b);
                    item.a = toByte(c.a);
                    out.push_back(std::move(item));
                }
            }
            if (hasText && node.label->color.a > 0) {
                DrawItem item = base;
                item.kind = DrawItem::Kind::Text;
                item.content = node.label->text;
                item.style = textStyle(*node.label);
                out.push_back(std::move(item));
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
           a.b == b.b && a.a == b.a && a.content == b.content &&
           (a.kind == DrawItem::Kind::Sprite || sameStyle(a.style, b.style));
}

DrawList buildDrawList(const Scene& scene, const CanvasMapping& mapping) {
    DrawList out;
    if (mapping.scale <= 0) return out;
    for (const Node* screen : scene.screensInDrawingOrder()) appendNode(scene, *screen, mapping, out);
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

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log, std::size_t cacheBytes)
    : renderer_(renderer), art_(art), log_(log), cacheBytes_(cacheBytes) {
    if (!renderer_) throw std::logic_error("SceneRenderer: no SDL renderer given");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
    }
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
    DrawList list = buildDrawList(scene, m);
    if (!force && !invalid_ && m.scale == cachedScale_ && list == presented_) return false;
    drawList(list, m);
    SDL_RenderPresent(renderer_);
    presented_ = std::move(list);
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
    const CanvasMapping::Rect vp = m.viewport();
    const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(renderer_, &clip);  // keeps the letterbox bars black

    for (const DrawItem& item : list) {
        SDL_Texture* tex = texture(item);
        if (!tex) continue;
        SDL_SetTextureColorMod(tex, item.r, item.g, item.b);
        SDL_SetTextureAlphaMod(tex, item.a);
        const bool unrotated = item.angle == 0 && !item.flipX && !item.flipY;
        if (unrotated && std::fabs(item.width - float(item.pixelWidth)) < 0.5f &&
            std::fabs(item.height - float(item.pixelHeight)) < 0.5f) {
            // Drawn at its painted size: land on whole pixels so text and edges stay sharp.
            const SDL_Rect dst{static_cast<int>(std::lround(item.centerX - item.pixelWidth / 2.0f)),
                               static_cast<int>(std::lround(item.centerY - item.pixelHeight / 2.0f)),
                               item.pixelWidth, item.pixelHeight};
            SDL_RenderCopy(renderer_, tex, nullptr, &dst);
            continue;
        }
        const SDL_FRect dst{item.centerX - item.width / 2, item.centerY - item.height / 2, item.width, item.height};
        if (unrotated) {
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        } else {
            const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SceneRenderer::texture(const DrawItem& item) {
    std::string key = textureKey(item);
    if (auto it = textures_.find(key); it != textures_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.texture;
    }
    int w = item.pixelWidth, h = item.pixelHeight;
    if (maxTextureWidth_ > 0) w = std::min(w, maxTextureWidth_);
    if (maxTextureHeight_ > 0) h = std::min(h, maxTextureHeight_);

    const auto start = std::chrono::steady_clock::now();
    art::Bitmap bitmap = item.kind == DrawItem::Kind::Sprite
                             ? art_.paint(item.content, w, h)
                             : art_.paintText(item.content, item.style, w, h, cachedScale_);
    SDL_Texture* tex = bitmap.empty() ? nullptr : upload(bitmap);
    paintMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!tex) return nullptr;
    ++painted_;

    const std::size_t bytes = std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4;
    evictBeyond(cacheBytes_ > bytes ? cacheBytes_ - bytes : 0);
    lru_.push_front(key);
    textures_.emplace(std::move(key), Entry{tex, bytes, lru_.begin()});
    bytes_ += bytes;
    return tex;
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
