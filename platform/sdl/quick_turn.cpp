#include "platform/sdl/quick_turn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CHIPSTACK_QUICK_TURN_AVX2 1
#endif

namespace chipstack {

namespace {

// v / 255 rounded, for v up to 255 * 255.
std::uint32_t div255(std::uint32_t v) {
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

// The straight-alpha pixel s over the opaque pixel d.
std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, na = 255 - a;
    const std::uint32_t r = div255(((s >> 16) & 0xff) * a + ((d >> 16) & 0xff) * na);
    const std::uint32_t g = div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * na);
    const std::uint32_t b = div255((s & 0xff) * a + (d & 0xff) * na);
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

#if CHIPSTACK_QUICK_TURN_AVX2
// div255(s * a + d * (255 - a)) on sixteen 16-bit channels: none of the sums passes 65535.
__attribute__((target("avx2"))) inline __m256i blendChannels(__m256i s, __m256i a, __m256i d) {
    const __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                       _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    const __m256i t = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels at a time of one row's run, untinted: samples gathered, then (onto `under`, the backing's
// pixels for `dst`) blended with the same rounding as over(). Returns how many pixels it did, a multiple of
// eight; the caller does the rest. Positions stay within the source on the run, so 32 bits hold them.
__attribute__((target("avx2"))) int turnRunAvx2(const std::uint32_t* source, int sourceWidth, std::int64_t sx,
                                                std::int64_t sy, std::int64_t stepX, std::int64_t stepY,
                                                int count, std::uint32_t* dst, const std::uint32_t* under) {
    const int blocks = count / 8;
    if (blocks == 0) return 0;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(sx)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(stepX))));
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(sy)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(stepY))));
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int>(stepX * 8));
    const __m256i stepY8 = _mm256_set1_epi32(static_cast<int>(stepY * 8));
    const __m256i width = _mm256_set1_epi32(sourceWidth);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    // Each pixel's alpha byte copied to its four channels, within each 128-bit half.
    const __m256i alphas = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3,
                                            3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    for (int b = 0; b < blocks; ++b) {
        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vy, 16), width), _mm256_srai_epi32(vx, 16));
        __m256i p = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source), index, 4);
        auto* at = reinterpret_cast<__m256i*>(dst + 8 * b);
        // Blocks wholly opaque (most of a turning sprite) need no blending: it would give p itself.
        if (under && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(p, opaque), opaque)) != -1) {
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + 8 * b));
            const __m256i a = _mm256_shuffle_epi8(p, alphas);
            const __m256i lo = blendChannels(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(a, zero),
                                             _mm256_unpacklo_epi8(d, zero));
            const __m256i hi = blendChannels(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(a, zero),
                                             _mm256_unpackhi_epi8(d, zero));
            p = _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
        }
        _mm256_storeu_si256(at, p);
        vx = _mm256_add_epi32(vx, stepX8);
        vy = _mm256_add_epi32(vy, stepY8);
    }
    return blocks * 8;
}
#endif

}  // namespace

void turnNearest(const PixelView& source, const DrawItem& item, const PixelRect& area, std::uint32_t* out,
                 int pitch, const std::uint32_t* backing) {
    if (area.empty()) return;
    // Pixels the sprite does not reach show the backing, or nothing.
    const auto fillOutside = [&](int y, int from, int to) {
        std::uint32_t* row = out + std::size_t(y) * std::size_t(pitch);
        if (backing)
            std::copy(backing + std::size_t(y) * std::size_t(area.w) + std::size_t(from),
                      backing + std::size_t(y) * std::size_t(area.w) + std::size_t(to), row + from);
        else
            std::fill(row + from, row + to, 0u);
    };
    if (source.width <= 0 || source.height <= 0 || item.width <= 0 || item.height <= 0) {
        for (int y = 0; y < area.h; ++y) fillOutside(y, 0, area.w);
        return;
    }
    const double rad = item.angle * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // Output pixel centre -> the item's own frame (unturned, unmirrored) -> source pixels.
    const double toSourceX = source.width / double(item.width),
                 toSourceY = source.height / double(item.height);
    const double mirrorX = item.flipX ? -1 : 1, mirrorY = item.flipY ? -1 : 1;
    // Per output pixel to the right and per row down, in 16.16 fixed point source pixels.
    constexpr double kOne = 65536.0;
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::floor(v * kOne)); };
    const std::int64_t stepXx = fixed(c * mirrorX * toSourceX), stepXy = fixed(-s * mirrorY * toSourceY);
    const std::int64_t stepYx = fixed(s * mirrorX * toSourceX), stepYy = fixed(c * mirrorY * toSourceY);
    const double dx0 = area.x + 0.5 - item.centerX, dy0 = area.y + 0.5 - item.centerY;
    const std::int64_t rowX = fixed(((c * dx0 + s * dy0) * mirrorX + item.width / 2.0) * toSourceX);
    const std::int64_t rowY = fixed(((-s * dx0 + c * dy0) * mirrorY + item.height / 2.0) * toSourceY);

    // The tint, painted in once per channel value.
    std::array<std::uint8_t, 256> tintR, tintG, tintB, tintA;
    for (int v = 0; v < 256; ++v) {
        tintR[std::size_t(v)] = static_cast<std::uint8_t>(v * item.r / 255);
        tintG[std::size_t(v)] = static_cast<std::uint8_t>(v * item.g / 255);
        tintB[std::size_t(v)] = static_cast<std::uint8_t>(v * item.b / 255);
        tintA[std::size_t(v)] = static_cast<std::uint8_t>(v * item.a / 255);
    }
    const std::int64_t limitX = std::int64_t(source.width) << 16, limitY = std::int64_t(source.height) << 16;
    // A round sprite covers, on each row, only the span inside its circle (its larger radius, a pixel more).
    const double radius = std::max(item.width, item.height) / 2.0 + 1;
    std::vector<int> first(std::size_t(area.h), 0), last(std::size_t(area.h), area.w);
    if (item.round)
        for (int y = 0; y < area.h; ++y) {
            const double dy = area.y + y + 0.5 - item.centerY;
            if (std::fabs(dy) > radius) {
                last[std::size_t(y)] = 0;
                continue;
            }
            const double half = std::sqrt(radius * radius - dy * dy);
            first[std::size_t(y)] = std::max(0, static_cast<int>(std::floor(item.centerX - half - area.x)));
            last[std::size_t(y)] =
                std::min(area.w, static_cast<int>(std::ceil(item.centerX + half - area.x)) + 1);
        }
    // Narrows [lo, hi) to the x for which start + step * x lies in [0, limit).
    const auto inside = [](std::int64_t start, std::int64_t step, std::int64_t limit, int& lo, int& hi) {
        if (step == 0) {
            if (start < 0 || start >= limit) hi = lo;
            return;
        }
        // x > (-start) / step and x < (limit - start) / step, or the other way round for a negative step.
        const auto ceilDiv = [](std::int64_t a, std::int64_t b) {
            return a / b + ((a % b != 0) && ((a < 0) == (b < 0)) ? 1 : 0);
        };
        std::int64_t first = 0, past = 0;
        if (step > 0) {
            first = ceilDiv(-start, step);
            past = ceilDiv(limit - start, step);
        } else {
            first = ceilDiv(limit - 1 - start, step);
            past = ceilDiv(-1 - start, step);
        }
        lo = static_cast<int>(std::clamp<std::int64_t>(first, lo, hi));
        hi = static_cast<int>(std::clamp<std::int64_t>(past, lo, hi));
    };
#if CHIPSTACK_QUICK_TURN_AVX2
    // 32-bit positions: the source is far smaller than 32768 pixels a side.
    const bool wide = __builtin_cpu_supports("avx2") && limitX < (std::int64_t(1) << 31) &&
                      limitY < (std::int64_t(1) << 31);
#endif
    // Each row's run whose samples fall inside the source, worked out once, so the loops over it check
    // nothing.
    for (int y = 0; y < area.h; ++y) {
        int& lo = first[std::size_t(y)];
        int& hi = last[std::size_t(y)];
        if (lo >= hi) continue;
        inside(rowX + stepYx * y, stepXx, limitX, lo, hi);
        inside(rowY + stepYy * y, stepXy, limitY, lo, hi);
    }
    // Only what lies outside the run is filled: within it each pixel is written once, and the backing
    // read only where the sprite is not opaque.
    for (int y = 0; y < area.h; ++y) {
        const int lo = std::min(first[std::size_t(y)], area.w);
        const int hi = std::clamp(last[std::size_t(y)], lo, area.w);
        fillOutside(y, 0, lo);
        fillOutside(y, hi, area.w);
    }
#if CHIPSTACK_QUICK_TURN_AVX2
    // The turned walk reads the source in no order a prefetcher follows; between frames it has left the
    // caches, and each sample waiting on memory stalls the walk. One pass ahead asking for all of it, in
    // order, costs a fraction of that.
    {
        const char* bytes = reinterpret_cast<const char*>(source.pixels);
        const std::size_t size = std::size_t(source.width) * std::size_t(source.height) * 4;
        for (std::size_t at = 0; at < size; at += 64) _mm_prefetch(bytes + at, _MM_HINT_T0);
    }
#endif
    const auto run = [&](auto tinted, auto onto) {
        // In bands of a few rows by a hundred-odd pixels, so a steep turn still reads the source from a
        // few hundred cache lines at a time.
        constexpr int kRows = 8, kColumns = 128;
        for (int y0 = 0; y0 < area.h; y0 += kRows)
            for (int x0 = 0; x0 < area.w; x0 += kColumns)
                for (int y = y0; y < std::min(area.h, y0 + kRows); ++y) {
                    int lo = std::max(x0, first[std::size_t(y)]);
                    const int hi = std::min(x0 + kColumns, last[std::size_t(y)]);
                    if (lo >= hi) continue;
                    std::uint32_t* dst = out + std::size_t(y) * std::size_t(pitch);
                    const std::uint32_t* under =
                        decltype(onto)::value ? backing + std::size_t(y) * std::size_t(area.w) : nullptr;
                    std::int64_t sx = rowX + stepYx * y + stepXx * lo, sy = rowY + stepYy * y + stepXy * lo;
#if CHIPSTACK_QUICK_TURN_AVX2
                    if (!decltype(tinted)::value && wide) {
                        const int done = turnRunAvx2(source.pixels, source.width, sx, sy, stepXx, stepXy,
                                                     hi - lo, dst + lo, under ? under + lo : nullptr);
                        lo += done;
                        sx += stepXx * done;
                        sy += stepXy * done;
                    }
#endif
                    for (int x = lo; x < hi; ++x, sx += stepXx, sy += stepXy) {
                        std::uint32_t p = source.pixels[std::size_t(sy >> 16) * std::size_t(source.width) +
                                                        std::size_t(sx >> 16)];
                        if constexpr (decltype(tinted)::value)
                            if (p)
                                p = (std::uint32_t(tintA[p >> 24]) << 24) |
                                    (std::uint32_t(tintR[(p >> 16) & 0xff]) << 16) |
                                    (std::uint32_t(tintG[(p >> 8) & 0xff]) << 8) | tintB[p & 0xff];
                        if constexpr (decltype(onto)::value) {
                            // Most of a turning sprite is opaque or empty: only its soft edges blend.
                            const std::uint32_t a = p >> 24;
                            if (a == 255)
                                dst[x] = p;
                            else if (a != 0)
                                dst[x] = over(p, under[x]);
                            else
                                dst[x] = under[x];
                        } else {
                            dst[x] = p;
                        }
                    }
                }
    };
    const bool tinted = item.tinted();
    if (backing) {
        if (tinted)
            run(std::true_type{}, std::true_type{});
        else
            run(std::false_type{}, std::true_type{});
    } else {
        if (tinted)
            run(std::true_type{}, std::false_type{});
        else
            run(std::false_type{}, std::false_type{});
    }
}

}  // namespace chipstack
