#include "platform/sdl/tinted_blend.h"

#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CHIPSTACK_TINTED_BLEND_AVX2 1
#endif

namespace chipstack {
namespace {

// SDL's order: the tint, then the alpha multiplied into the colour, then the colour over the target with
// the rest of the alpha; every product divided by 255, rounded down.
std::uint32_t blendPixel(std::uint32_t s, Tint t, std::uint32_t d, bool targetAlpha) {
    std::uint32_t sa = (s >> 24) * t.a / 255;
    std::uint32_t sr = ((s >> 16) & 0xff) * t.r / 255, sg = ((s >> 8) & 0xff) * t.g / 255,
                  sb = (s & 0xff) * t.b / 255;
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
    const std::uint32_t rest = 255 - sa;
    const std::uint32_t r = sr + rest * ((d >> 16) & 0xff) / 255, g = sg + rest * ((d >> 8) & 0xff) / 255,
                        b = sb + rest * (d & 0xff) / 255;
    const std::uint32_t a = targetAlpha ? sa + rest * (d >> 24) / 255 : 0;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

#if CHIPSTACK_TINTED_BLEND_AVX2
// v / 255 rounded down, exactly, for every 16-bit v.
__attribute__((target("avx2"))) inline __m256i div255(__m256i v) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(v, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Four pixels as sixteen 16-bit channels (blue, green, red, alpha each), blended as blendPixel does.
__attribute__((target("avx2"))) inline __m256i blendChannels(__m256i s, __m256i tint, __m256i d) {
    const __m256i m = div255(_mm256_mullo_epi16(s, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, 0xff), 0xff);
    // The colour takes the alpha; the alpha channel keeps its own value.
    const __m256i p = _mm256_blend_epi16(div255(_mm256_mullo_epi16(m, alpha)), m, 0x88);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return _mm256_add_epi16(p, div255(_mm256_mullo_epi16(rest, d)));
}

// Returns how many pixels of the row it did, a multiple of eight; the caller does the rest.
__attribute__((target("avx2"))) int blendRowAvx2(const std::uint32_t* s, Tint t, std::uint32_t* d, int count,
                                                 bool targetAlpha) {
    const __m256i tint =
        _mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi32(targetAlpha ? -1 : 0x00ffffff);
    const int done = count / 8 * 8;
    for (int x = 0; x < done; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        auto* at = reinterpret_cast<__m256i*>(d + x);
        const __m256i dp = _mm256_loadu_si256(at);
        const __m256i lo =
            blendChannels(_mm256_unpacklo_epi8(sp, zero), tint, _mm256_unpacklo_epi8(dp, zero));
        const __m256i hi =
            blendChannels(_mm256_unpackhi_epi8(sp, zero), tint, _mm256_unpackhi_epi8(dp, zero));
        _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(lo, hi), keep));
    }
    return done;
}
#endif

}  // namespace

void blendTinted(const std::uint32_t* source, int sourcePitch, Tint tint, std::uint32_t* target,
                 int targetPitch, int width, int height, bool targetAlpha) {
#if CHIPSTACK_TINTED_BLEND_AVX2
    const bool wide = __builtin_cpu_supports("avx2");
#endif
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* s = source + std::size_t(y) * std::size_t(sourcePitch);
        std::uint32_t* d = target + std::size_t(y) * std::size_t(targetPitch);
        int x = 0;
#if CHIPSTACK_TINTED_BLEND_AVX2
        if (wide) x = blendRowAvx2(s, tint, d, width, targetAlpha);
#endif
        for (; x < width; ++x) d[x] = blendPixel(s[x], tint, d[x], targetAlpha);
    }
}

}  // namespace chipstack
