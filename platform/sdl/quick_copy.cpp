#include "platform/sdl/quick_copy.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CHIPSTACK_QUICK_COPY_AVX2 1
#endif

namespace chipstack {
namespace {

// A source pixel blended over a target pixel: each channel (s * a >> 8) + (d * (255 - a) >> 8), the
// alpha channel's own with 255 in place of a; clear pixels leave the target, opaque ones replace it.
std::uint32_t blendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t na = 255 - a;
    const auto channel = [&](int shift, std::uint32_t weight) {
        return ((((s >> shift) & 0xff) * weight >> 8) + (((d >> shift) & 0xff) * na >> 8)) << shift;
    };
    return channel(24, 255) | channel(16, a) | channel(8, a) | channel(0, a);
}

// v / 255 rounded down, for v up to 255 * 255.
std::uint32_t div255(std::uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

// A tinted pixel as SDL's modulating blit writes it: the colour and alpha scaled by the tint, then
// (blending) the colour by its alpha, added to the target's share.
std::uint32_t tintOne(std::uint32_t s, std::uint32_t d, PixelTint t, bool blend, bool xrgbTarget) {
    std::uint32_t c[4] = {s & 0xff, (s >> 8) & 0xff, (s >> 16) & 0xff, s >> 24};
    const std::uint32_t m[4] = {t.b, t.g, t.r, t.a};
    for (int k = 0; k < 4; ++k) c[k] = div255(c[k] * m[k]);
    if (blend) {
        const std::uint32_t a = c[3], na = 255 - a;
        for (int k = 0; k < 3; ++k) c[k] = div255(c[k] * a) + div255(na * ((d >> (8 * k)) & 0xff));
        c[3] = a + div255(na * (d >> 24));
    }
    return (xrgbTarget ? 0u : c[3] << 24) | c[2] << 16 | c[1] << 8 | c[0];
}

#if CHIPSTACK_QUICK_COPY_AVX2
// div255 on sixteen 16-bit channels.
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i v) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

// tintOne on four pixels' sixteen channels; `m` the tint in each pixel's four.
__attribute__((target("avx2"))) inline __m256i tintChannels(__m256i s, __m256i d, __m256i m, bool blend) {
    s = div255x16(_mm256_mullo_epi16(s, m));
    if (!blend) return s;
    // Each pixel's (tinted) alpha in its four channels, then 255 in place of it in the alpha channel.
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i ownShare = div255x16(_mm256_mullo_epi16(s, _mm256_blend_epi16(a, full, 0x88)));
    return _mm256_add_epi16(ownShare, div255x16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))));
}

// tintOne on eight pixels at a time.
__attribute__((target("avx2"))) void tintRowAvx2(const std::uint32_t* s, std::uint32_t* d, int count,
                                                 PixelTint t, bool blend, bool xrgbTarget) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i m =
        _mm256_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
    const __m256i keep = _mm256_set1_epi32(xrgbTarget ? 0x00ffffff : -1);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo =
            tintChannels(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), m, blend);
        const __m256i hi =
            tintChannels(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), m, blend);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                            _mm256_and_si256(_mm256_packus_epi16(lo, hi), keep));
    }
    for (; x < count; ++x) d[x] = tintOne(s[x], d[x], t, blend, xrgbTarget);
}

// blendOne's sums on sixteen 16-bit channels, with each pixel's alpha in its four.
__attribute__((target("avx2"))) inline __m256i blendChannels(__m256i s, __m256i d, __m256i alphas) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i weights = _mm256_blend_epi16(alphas, full, 0x88);  // 255 for the alpha channel
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, weights), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, alphas)), 8));
}

// blendOne on eight pixels at a time.
__attribute__((target("avx2"))) void blendRowAvx2(const std::uint32_t* s, std::uint32_t* d, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    // Each pixel's alpha in its four 16-bit channels, within 128-bit halves: pixels 0-1 and 4-5, then 2-3
    // and 6-7, as the unpacking below spreads them.
    const __m256i spread = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3,
                                            -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i spreadHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,
                                              11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i alpha = _mm256_and_si256(sp, alphaMask);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
            continue;
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo = blendChannels(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero),
                                         _mm256_shuffle_epi8(sp, spread));
        const __m256i hi = blendChannels(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero),
                                         _mm256_shuffle_epi8(sp, spreadHi));
        __m256i out = _mm256_packus_epi16(lo, hi);
        out = _mm256_blendv_epi8(out, sp, opaque);
        out = _mm256_blendv_epi8(out, dp, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    for (; x < count; ++x) d[x] = blendOne(s[x], d[x]);
}

// Copies `count` pixels with the top byte cleared (`keep` 0x00ffffff) or set (`set` 0xff000000).
__attribute__((target("avx2"))) void convertRowAvx2(const std::uint32_t* s, std::uint32_t* d, int count,
                                                    std::uint32_t keep, std::uint32_t set) {
    const __m256i k = _mm256_set1_epi32(static_cast<int>(keep)), o = _mm256_set1_epi32(static_cast<int>(set));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_or_si256(_mm256_and_si256(p, k), o));
    }
    for (; x < count; ++x) d[x] = (s[x] & keep) | set;
}
#endif

void convertRow(const std::uint32_t* s, std::uint32_t* d, int count, std::uint32_t keep, std::uint32_t set,
                bool avx2) {
#if CHIPSTACK_QUICK_COPY_AVX2
    if (avx2) return convertRowAvx2(s, d, count, keep, set);
#endif
    (void)avx2;
    for (int x = 0; x < count; ++x) d[x] = (s[x] & keep) | set;
}

}  // namespace

bool quickCopy(const PixelRows& source, std::uint32_t* target, int pitch, PixelLayout targetLayout, int width,
               int height, bool blend, PixelTint tint) {
    if (blend && source.layout == PixelLayout::Xrgb && tint.r == 255 && tint.g == 255 && tint.b == 255 &&
        tint.a != 255)
        return false;
    if (width <= 0 || height <= 0) return true;
    if (!tint.none()) {
        // Modulated, an XRGB source counts as opaque.
        const bool xrgbTarget = targetLayout == PixelLayout::Xrgb;
        const bool fromXrgb = source.layout == PixelLayout::Xrgb;
#if CHIPSTACK_QUICK_COPY_AVX2
        const bool wide = !fromXrgb && __builtin_cpu_supports("avx2");
#else
        const bool wide = false;
#endif
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* s = source.pixels + std::size_t(y) * std::size_t(source.pitch);
            std::uint32_t* d = target + std::size_t(y) * std::size_t(pitch);
#if CHIPSTACK_QUICK_COPY_AVX2
            if (wide) {
                tintRowAvx2(s, d, width, tint, blend, xrgbTarget);
                continue;
            }
#endif
            for (int x = 0; x < width; ++x)
                d[x] = tintOne(fromXrgb ? s[x] | 0xff000000u : s[x], d[x], tint, blend, xrgbTarget);
        }
        return true;
    }
    // An XRGB source has no alpha to blend with: it is converted as it is copied, the top byte cleared
    // even between two XRGB pictures (which a plain copy leaves as it is).
    const bool clearTop = source.layout == PixelLayout::Xrgb && blend && targetLayout == PixelLayout::Xrgb;
    if (source.layout == PixelLayout::Xrgb) blend = false;
#if CHIPSTACK_QUICK_COPY_AVX2
    const bool avx2 = __builtin_cpu_supports("avx2");
    const bool simd = avx2;
#else
    const bool simd = false;
#endif
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* s = source.pixels + std::size_t(y) * std::size_t(source.pitch);
        std::uint32_t* d = target + std::size_t(y) * std::size_t(pitch);
        if (blend) {
#if CHIPSTACK_QUICK_COPY_AVX2
            if (avx2) {
                blendRowAvx2(s, d, width);
                continue;
            }
#endif
            for (int x = 0; x < width; ++x) d[x] = blendOne(s[x], d[x]);
        } else if (source.layout == targetLayout && !clearTop) {
            std::memcpy(d, s, std::size_t(width) * 4);
        } else if (targetLayout == PixelLayout::Xrgb) {
            // Into XRGB the alpha byte is cleared; from XRGB into ARGB the pixel is opaque.
            convertRow(s, d, width, 0x00ffffffu, 0, simd);
        } else {
            convertRow(s, d, width, 0xffffffffu, 0xff000000u, simd);
        }
    }
    return true;
}

}  // namespace chipstack
