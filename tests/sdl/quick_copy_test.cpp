#include "platform/sdl/quick_copy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace chipstack {
namespace {

// SDL's own blit of `source` onto `target`, the software renderer's copy of a texture.
std::vector<std::uint32_t> sdlBlit(const std::vector<std::uint32_t>& source, Uint32 sourceFormat,
                                   const std::vector<std::uint32_t>& target, Uint32 targetFormat, int w,
                                   int h, bool blend, PixelTint tint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(source.data()), w, h, 32,
                                                        w * 4, sourceFormat);
    std::vector<std::uint32_t> out = target;
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, targetFormat);
    EXPECT_TRUE(s && d) << SDL_GetError();
    if (s && d) {
        SDL_SetSurfaceBlendMode(s, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(s, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(s, tint.a);
        EXPECT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    return out;
}

// Every alpha over every kind of target pixel, in rows whose length is no multiple of eight, in each pair of
// layouts and both modes, untinted and tinted: the quick copy writes exactly what SDL writes.
TEST(QuickCopy, WritesWhatSdlsBlitWrites) {
    constexpr int w = 61, h = 37;
    std::mt19937 random(11);
    std::vector<std::uint32_t> source(std::size_t(w) * h), target(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::uint32_t alpha = i % 7 == 0 ? 0 : i % 5 == 0 ? 255 : std::uint32_t(random() % 256);
        source[i] = (random() & 0x00ffffffu) | alpha << 24;
        target[i] = static_cast<std::uint32_t>(random());
    }
    // Runs of eight alike: the wholly clear and wholly opaque blocks take their own ways.
    for (int x = 0; x < 16; ++x) {
        source[std::size_t(x)] &= 0x00ffffffu;
        source[std::size_t(w + x)] |= 0xff000000u;
    }
    const struct {
        Uint32 sdl;
        PixelLayout layout;
    } layouts[] = {{SDL_PIXELFORMAT_ARGB8888, PixelLayout::Argb},
                   {SDL_PIXELFORMAT_RGB888, PixelLayout::Xrgb}};
    const PixelTint tints[] = {
        {}, {255, 255, 255, 115}, {200, 100, 50, 255}, {140, 141, 142, 153}, {0, 0, 0, 0}};
    for (const auto& from : layouts)
        for (const auto& to : layouts)
            for (const bool blend : {false, true})
                for (const PixelTint& tint : tints) {
                    SCOPED_TRACE(std::string(SDL_GetPixelFormatName(from.sdl)) + " onto " +
                                 SDL_GetPixelFormatName(to.sdl) + (blend ? ", blended" : ", plain") +
                                 ", tint " + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," +
                                 std::to_string(tint.b) + "," + std::to_string(tint.a));
                    const std::vector<std::uint32_t> want =
                        sdlBlit(source, from.sdl, target, to.sdl, w, h, blend, tint);
                    std::vector<std::uint32_t> got = target;
                    if (!quickCopy({source.data(), w, from.layout}, got.data(), w, to.layout, w, h, blend,
                                   tint)) {
                        // Left to SDL, and only where SDL blends its own way.
                        EXPECT_TRUE(blend && from.layout == PixelLayout::Xrgb && tint.a != 255 &&
                                    tint.r == 255);
                        EXPECT_EQ(got, target);
                        continue;
                    }
                    int differing = 0;
                    for (std::size_t i = 0; i < got.size(); ++i)
                        if (got[i] != want[i] && differing++ < 3)
                            ADD_FAILURE() << "pixel " << i << ": " << std::hex << source[i] << " onto "
                                          << target[i] << " gives " << got[i] << ", SDL " << want[i];
                    EXPECT_EQ(differing, 0);
                }
}

}  // namespace
}  // namespace chipstack
