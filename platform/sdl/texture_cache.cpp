#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "platform/sdl/quick_turn.h"

namespace chipstack {
namespace {

constexpr std::size_t kTrimAfterBytes = std::size_t(4) << 20;
constexpr char kDiskMagic[4] = {'C', 'S', 'P', '1'};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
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
        const TextLook& s = item.text;
        appendBytes(key, s.fontSize);
        appendBytes(key, s.color.r);
        appendBytes(key, s.color.g);
        appendBytes(key, s.color.b);
        appendBytes(key, s.color.a);
        key.push_back(static_cast<char>(s.align));
        key.push_back(static_cast<char>((s.bold ? 1 : 0) | (s.serif ? 2 : 0) | (s.shadow ? 4 : 0) |
                                        (s.oneLine ? 8 : 0)));
        appendBytes(key, item.paintScale);
    }
    key += item.content;
    return key;
}

}  // namespace

void unpremultiply(art::Bitmap& bitmap) {
    for (std::uint32_t& p : bitmap.pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        // Adding a / 2 rounds to nearest: alpha 128 with colour 64 gives (16320 + 64) / 128 = 128.
        // The cap matters when a colour exceeds its alpha, since a result above 255 would spill
        // into the neighbouring channel.
        const auto straight = [a](std::uint32_t c) {
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
        };
        p = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
            straight(p & 0xff);
    }
}

int opaqueInset(const PixelView& bitmap) {
    int inset = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels + std::size_t(y) * std::size_t(bitmap.width);
        const int fromEdgeY = std::min(y, bitmap.height - 1 - y);
        // Only pixels deeper than the inset found so far can deepen it.
        for (int x = inset; x < bitmap.width - inset; ++x)
            if ((row[x] >> 24) != 0xff)
                inset = std::max(inset, std::min({fromEdgeY, x, bitmap.width - 1 - x}) + 1);
    }
    return 4 * inset > std::min(bitmap.width, bitmap.height) ? -1 : inset;
}

std::vector<TextureCache::Entry::RowSpan> rowSpans(const PixelView& bitmap) {
    std::vector<TextureCache::Entry::RowSpan> rows(std::size_t(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels + std::size_t(y) * std::size_t(bitmap.width);
        int from = 0, to = bitmap.width;
        while (from < to && (row[from] >> 24) == 0) ++from;
        while (to > from && (row[to - 1] >> 24) == 0) --to;
        int holeFrom = from, holeTo = from;
        for (int x = from; x < to;) {
            if (row[x] >> 24) {
                ++x;
                continue;
            }
            int end = x;
            while (end < to && (row[end] >> 24) == 0) ++end;
            if (end - x > holeTo - holeFrom) holeFrom = x, holeTo = end;
            x = end;
        }
        rows[std::size_t(y)] = {std::uint16_t(from), std::uint16_t(to), std::uint16_t(holeFrom),
                                std::uint16_t(holeTo)};
    }
    return rows;
}

bool withinInscribedEllipse(const PixelView& bitmap) {
    if (bitmap.width < 8 || bitmap.height < 8) return false;
    const double rx = bitmap.width / 2.0, ry = bitmap.height / 2.0;
    // A pixel's centre may stand up to a pixel and a half beyond the ellipse: antialiased edges.
    const double slackX = 1.5 / rx, slackY = 1.5 / ry;
    for (int y = 0; y < bitmap.height; ++y) {
        const double dy = (y + 0.5 - ry) / ry;
        const double reach = 1 + std::max(slackX, slackY);
        const double rest = reach * reach - dy * dy;
        const std::uint32_t* row = bitmap.pixels + std::size_t(y) * std::size_t(bitmap.width);
        for (int x = 0; x < bitmap.width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            const double dx = (x + 0.5 - rx) / rx;
            if (dx * dx > rest) return false;
        }
    }
    return true;
}

TextureCache::TextureCache(SDL_Renderer* renderer, art::ArtLibrary& art, Log& log, PaintPool* pool,
                           std::size_t capBytes, std::uint32_t opaqueFormat)
    : renderer_(renderer),
      art_(art),
      log_(log),
      pool_(pool),
      capBytes_(capBytes),
      opaqueFormat_(opaqueFormat ? opaqueFormat : std::uint32_t(SDL_PIXELFORMAT_ARGB8888)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxWidth_ = info.max_texture_width;
        maxHeight_ = info.max_texture_height;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

TextureCache::~TextureCache() {
    clear();
}

std::vector<const TextureCache::Entry*> TextureCache::texturesFor(DrawList& list, float pixelsPerUnit) {
    ++frame_;
    std::vector<const Entry*> out(list.size(), nullptr);
    std::unordered_map<std::string, std::vector<std::size_t>> missing;  // key -> items that need it
    std::vector<PaintJob> jobs, mainJobs;
    std::vector<std::string> jobKeys, mainJobKeys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i < recent_.size() && recent_[i].entry && sameTexture(recent_[i], list[i])) {
            Entry& entry = *recent_[i].entry;
            lru_.splice(lru_.begin(), lru_, entry.lru);
            entry.usedInFrame = frame_;
            out[i] = &entry;
            continue;
        }
        std::string key = textureKey(list[i]);
        if (auto it = entries_.find(key); it != entries_.end()) {
            lru_.splice(lru_.begin(), lru_, it->second.lru);
            it->second.usedInFrame = frame_;
            out[i] = &it->second;
            continue;
        }
        auto [slot, fresh] = missing.try_emplace(key);
        slot->second.push_back(i);
        if (!fresh) continue;
        PaintJob job;
        job.item = &list[i];
        job.width = maxWidth_ > 0 ? std::min(list[i].pixelWidth, maxWidth_) : list[i].pixelWidth;
        job.height = maxHeight_ > 0 ? std::min(list[i].pixelHeight, maxHeight_) : list[i].pixelHeight;
        job.pixelsPerUnit = pixelsPerUnit * list[i].paintScale;
        // A key without a painter shows the placeholder and warns once: this thread's library keeps count.
        const bool here = !pool_ || (list[i].kind == DrawItem::Kind::Sprite && !art_.knows(list[i].content));
        (here ? mainJobs : jobs).push_back(std::move(job));
        (here ? mainJobKeys : jobKeys).push_back(std::move(key));
    }
    if (diskDir_ && !missing.empty()) {
        // Pictures kept from an earlier start are read, not painted.
        for (auto [batch, keys] : {std::pair{&jobs, &jobKeys}, std::pair{&mainJobs, &mainJobKeys}}) {
            std::size_t kept = 0;
            for (std::size_t j = 0; j < batch->size(); ++j) {
                const std::string& key = (*keys)[j];
                bool found = false;
                const Entry* entry = (*batch)[j].item->kind == DrawItem::Kind::Sprite
                                         ? readKept(key, (*batch)[j].item->angle != 0, found)
                                         : nullptr;
                if (found) {
                    for (std::size_t i : missing[key]) out[i] = entry;
                    missing.erase(key);
                    continue;
                }
                if (kept != j) {
                    (*batch)[kept] = std::move((*batch)[j]);
                    (*keys)[kept] = std::move((*keys)[j]);
                }
                ++kept;
            }
            batch->resize(kept);
            keys->resize(kept);
        }
    }
    if (!missing.empty()) {
        // Room first: older textures go before the new ones are painted, not after, so a new screen's
        // pictures (and, while they are painted, their bitmaps) do not come on top of all of the last
        // screen's.
        std::size_t coming = 0;
        for (const auto* batch : {&jobs, &mainJobs})
            for (const PaintJob& job : *batch) coming += std::size_t(job.width) * std::size_t(job.height) * 4;
        makeRoom(2 * coming);
        const auto start = std::chrono::steady_clock::now();
        const auto upload = [&](PaintJob& job, const std::string& key) {
            if (job.error) std::rethrow_exception(job.error);
            unpremultiply(job.bitmap);
            // Sprites only: labels (a balance) differ from start to start, and paint quickly.
            if (saving_ && job.item->kind == DrawItem::Kind::Sprite) writeToDisk(key, job.bitmap);
            const Entry* entry =
                store(key, job.bitmap, job.item->kind == DrawItem::Kind::Sprite, job.item->angle != 0);
            job.bitmap = {};  // uploaded: its memory goes now, not with the whole batch
            for (std::size_t i : missing[key]) out[i] = entry;
        };
        // Painted in parts of a few MB, largest first, each uploaded and its bitmaps freed before the next:
        // a new screen's bitmaps are never all held at once beside their textures.
        std::vector<std::size_t> order(jobs.size());
        for (std::size_t j = 0; j < order.size(); ++j) order[j] = j;
        const auto bytesOf = [&](std::size_t j) {
            return std::size_t(jobs[j].width) * std::size_t(jobs[j].height) * 4;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return bytesOf(a) > bytesOf(b); });
        for (std::size_t at = 0; at < order.size();) {
            std::vector<PaintJob> part;
            std::vector<std::size_t> partJobs;
            for (std::size_t bytes = 0;
                 at < order.size() && (part.empty() || bytes + bytesOf(order[at]) <= kPaintPartBytes); ++at) {
                bytes += bytesOf(order[at]);
                part.push_back(std::move(jobs[order[at]]));
                partJobs.push_back(order[at]);
            }
            if (pool_)
                pool_->paint(part, art_);
            else
                for (PaintJob& job : part) job.run(art_);
            for (std::size_t k = 0; k < part.size(); ++k) upload(part[k], jobKeys[partJobs[k]]);
        }
        for (std::size_t j = 0; j < mainJobs.size(); ++j) {
            mainJobs[j].run(art_);
            upload(mainJobs[j], mainJobKeys[j]);
        }
#if defined(__GLIBC__)
        // A new screen's worth: the painters' and the last screen's freed memory goes back to the system
        // (the heaps keep it otherwise, between the pieces still in use).
        if (coming >= kTrimAfterBytes) malloc_trim(0);
#endif
        paintMs_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    for (std::size_t i = 0; i < list.size(); ++i) list[i].round = out[i] && out[i]->round;
    recent_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        Recent& r = recent_[i];
        const DrawItem& item = list[i];
        r.entry = const_cast<Entry*>(out[i]);  // the map's own entry, handed out read-only
        if (!r.entry || sameTexture(r, item)) continue;
        r.kind = item.kind;
        r.pixelWidth = item.pixelWidth;
        r.pixelHeight = item.pixelHeight;
        r.paintScale = item.paintScale;
        r.text = item.text;
        r.content = item.content;
    }
    return out;
}

bool TextureCache::sameTexture(const Recent& r, const DrawItem& item) {
    // What textureKey holds, field by field.
    if (r.kind != item.kind || r.pixelWidth != item.pixelWidth || r.pixelHeight != item.pixelHeight ||
        r.content != item.content)
        return false;
    return item.kind != DrawItem::Kind::Text || (r.text == item.text && r.paintScale == item.paintScale);
}

const TextureCache::Entry* TextureCache::store(std::string key, art::Bitmap& straight, bool sprite,
                                               bool turned) {
    if (straight.empty()) return nullptr;
    const bool opaque = std::all_of(straight.pixels.begin(), straight.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 0xff; });
    Entry entry;
    SDL_Texture* tex = upload(straight, opaque, entry);
    if (!tex) return nullptr;
    ++painted_;
    entry.texture = tex;
    describe(entry, {straight.pixels.data(), straight.width, straight.height}, opaque, sprite);
    // Sprites that may turn keep their pixels for the quick turn (round ones, and ones turned already),
    // unless the texture's own can be read.
    entry.turnable = sprite && (entry.round || turned);
    if (entry.turnable && !entry.turnSource()) {
        entry.pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(straight.pixels));
        entry.bytes *= 2;
    }
    return keep(std::move(key), entry);
}

void TextureCache::describe(Entry& entry, const PixelView& picture, bool opaque, bool sprite) {
    entry.width = picture.width;
    entry.height = picture.height;
    entry.bytes = std::size_t(picture.width) * std::size_t(picture.height) * 4;
    entry.opaque = opaque;
    entry.opaqueInset = opaque ? 0 : opaqueInset(picture);
    if (!opaque && picture.width <= 65535 && picture.height > 0) entry.rows = rowSpans(picture);
    // Only a sprite may turn the quick way; a label's bounds stay its turned rectangle's.
    entry.round = sprite && !entry.opaque && withinInscribedEllipse(picture);
}

const TextureCache::Entry* TextureCache::keep(std::string key, Entry& entry) {
    lru_.push_front(key);
    entry.lru = lru_.begin();
    entry.usedInFrame = frame_;
    bytes_ += entry.bytes;
    return &entries_.emplace(std::move(key), entry).first->second;
}

SDL_Texture* TextureCache::upload(const art::Bitmap& straight, bool opaque, Entry& entry) {
    // An opaque texture in the target's format (the window's XRGB) copies without converting pixels.
    std::uint32_t format = opaque && opaqueFormat_ == SDL_PIXELFORMAT_RGB888
                               ? opaqueFormat_
                               : std::uint32_t(SDL_PIXELFORMAT_ARGB8888);
    // The software renderer's textures are plain pixels in memory, reachable through a lock when streaming.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, access, straight.width, straight.height);
    if (!tex && format != SDL_PIXELFORMAT_ARGB8888) {
        format = SDL_PIXELFORMAT_ARGB8888;
        tex = SDL_CreateTexture(renderer_, format, access, straight.width, straight.height);
    }
    if (tex && SDL_UpdateTexture(tex, nullptr, straight.pixels.data(), straight.width * 4) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (tex && software_ && SDL_LockTexture(tex, nullptr, &locked, &pitch) == 0) {
        // Its pixels stay where they are for the texture's life; they are used only if they are the
        // picture's own (first and last rows checked), so a renderer that hands out a scratch copy is not.
        const auto* texels = static_cast<const std::uint32_t*>(locked);
        const std::size_t w = std::size_t(straight.width), last = std::size_t(straight.height - 1);
        if (pitch % 4 == 0 &&
            std::equal(straight.pixels.begin(), straight.pixels.begin() + std::ptrdiff_t(w), texels) &&
            std::equal(straight.pixels.begin() + std::ptrdiff_t(last * w), straight.pixels.end(),
                       texels + last * std::size_t(pitch / 4))) {
            entry.texels = texels;
            entry.texelPitch = pitch / 4;
            entry.xrgb = format == SDL_PIXELFORMAT_RGB888;
        }
        SDL_UnlockTexture(tex);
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

void TextureCache::drop(std::unordered_map<std::string, Entry>::iterator it) {
    for (Recent& r : recent_)
        if (r.entry == &it->second) r.entry = nullptr;
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    lru_.erase(it->second.lru);
    entries_.erase(it);
}

void TextureCache::makeRoom(std::size_t coming) {
    // Least recently used first; what this frame uses is at the front, and stays however large.
    while (bytes_ + coming > capBytes_ && !lru_.empty()) {
        const auto it = entries_.find(lru_.back());
        if (it->second.usedInFrame == frame_) break;
        drop(it);
    }
}

void TextureCache::trim(long long outputPixels) {
    makeRoom(0);
    if (outputPixels <= 0) return;
    for (auto it = lru_.end(); it != lru_.begin();) {
        const auto entry = entries_.find(*--it);
        if (entry->second.usedInFrame + kLargeKeptFrames >= frame_) break;  // the rest are newer
        if (4LL * entry->second.width * entry->second.height < outputPixels) continue;
        it = std::next(it);  // stays valid: the entry dropped is the one before it
        drop(entry);
    }
}

std::filesystem::path TextureCache::diskPath(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(fnv1a(key)));
    return *diskDir_ / name;
}

// A kept picture: the magic, its key's length and the key, width and height, then the straight pixels.
bool TextureCache::openKept(const std::string& key, std::ifstream& in, int& width, int& height) const {
    in.open(diskPath(key), std::ios::binary);
    if (!in) return false;
    char magic[4];
    std::uint32_t keyLength = 0;
    std::int32_t w = 0, h = 0;
    if (!in.read(magic, 4) || std::memcmp(magic, kDiskMagic, 4) != 0 ||
        !in.read(reinterpret_cast<char*>(&keyLength), sizeof keyLength) || keyLength != key.size())
        return false;
    std::string stored(keyLength, '\0');
    if (!in.read(stored.data(), keyLength) || stored != key ||
        !in.read(reinterpret_cast<char*>(&w), sizeof w) || !in.read(reinterpret_cast<char*>(&h), sizeof h) ||
        w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}

const TextureCache::Entry* TextureCache::readKept(const std::string& key, bool turned, bool& found) {
    found = false;
    if (!software_) {
        art::Bitmap straight;
        if (!readFromDisk(key, straight)) return nullptr;
        found = true;
        return store(key, straight, true, turned);
    }
    // Read straight into the texture: a kept backdrop is not held twice, as a bitmap beside its texture.
    std::ifstream in;
    int w = 0, h = 0;
    if (!openKept(key, in, w, h)) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* locked = nullptr;
    int pitch = 0;
    if (!tex) return nullptr;
    if (SDL_LockTexture(tex, nullptr, &locked, &pitch) != 0 || pitch != w * 4 ||
        !in.read(static_cast<char*>(locked), std::streamsize(w) * h * 4)) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    SDL_UnlockTexture(tex);
    found = true;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    ++painted_;
    Entry entry;
    entry.texture = tex;
    const auto* texels = static_cast<const std::uint32_t*>(locked);
    const std::size_t count = std::size_t(w) * std::size_t(h);
    const bool opaque =
        std::all_of(texels, texels + count, [](std::uint32_t p) { return (p >> 24) == 0xff; });
    describe(entry, {texels, w, h}, opaque, true);
    entry.texels = texels;  // the software renderer's texture keeps its pixels where the lock found them
    entry.texelPitch = w;
    entry.turnable = entry.round || turned;
    return keep(key, entry);
}

bool TextureCache::readFromDisk(const std::string& key, art::Bitmap& straight) const {
    std::ifstream in;
    int w = 0, h = 0;
    if (!openKept(key, in, w, h)) return false;
    straight.width = w;
    straight.height = h;
    straight.pixels.resize(std::size_t(w) * std::size_t(h));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(straight.pixels.data()),
                                     static_cast<std::streamsize>(straight.pixels.size() * 4)));
}

void TextureCache::writeToDisk(const std::string& key, const art::Bitmap& straight) {
    std::error_code ec;
    std::filesystem::create_directories(*diskDir_, ec);
    const std::filesystem::path path = diskPath(key), part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::uint32_t keyLength = static_cast<std::uint32_t>(key.size());
        const std::int32_t w = straight.width, h = straight.height;
        out.write(kDiskMagic, 4);
        out.write(reinterpret_cast<const char*>(&keyLength), sizeof keyLength);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(reinterpret_cast<const char*>(&w), sizeof w);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(straight.pixels.data()),
                  static_cast<std::streamsize>(straight.pixels.size() * 4));
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // Whole or not at all: a start never reads half a picture.
    if (!ec) std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        if (!warnedDiskFailure_)
            log_.warn("renderer: cannot keep painted pictures in " + diskDir_->string() +
                      "; painting them each start");
        warnedDiskFailure_ = true;
    }
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    lru_.clear();
    recent_.clear();
    bytes_ = 0;
}

TextureCache::Stats TextureCache::stats() const {
    return {entries_.size(), bytes_, painted_, paintMs_};
}

}  // namespace chipstack
