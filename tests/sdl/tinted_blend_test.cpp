#include "platform/sdl/tinted_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace chipstack {
namespace {

// What SDL's software renderer draws for a tinted texture copied pixel for pixel with its blend mode onto a
// target of `format` holding `under`.
std::vector<std::uint32_t> drawnBySdl(const std::vector<std::uint32_t>& sprite,
                                      const std::vector<std::uint32_t>& under, int w, int h, Tint t,
                                      std::uint32_t format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<std::uint32_t> out(under.size());
    if (!surface || !renderer || !texture) {
        ADD_FAILURE() << SDL_GetError();
    } else {
        for (int y = 0; y < h; ++y)
            std::copy_n(
                under.data() + y * w, w,
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch));
        SDL_UpdateTexture(texture, nullptr, sprite.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
        SDL_SetTextureAlphaMod(texture, t.a);
        const SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderFlush(renderer);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                               y * surface->pitch),
                        w, out.data() + y * w);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return out;
}

// Every bit of every pixel as SDL has it, onto ARGB and XRGB targets, for tints that touch the colour, the
// alpha or both, over sprites with every kind of alpha and rows longer and shorter than a block of eight.
// (An untinted sprite takes another of SDL's paths, which rounds otherwise: it is left to SDL.)
TEST(TintedBlend, GivesSdlsOwnPixels) {
    std::mt19937 random(7);
    const int w = 37, h = 5;
    std::vector<std::uint32_t> sprite(std::size_t(w) * h), under(sprite.size());
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        const std::uint32_t alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : random() & 0xff;
        sprite[i] = (alpha << 24) | (random() & 0xffffff);
        under[i] = random();
    }
    sprite[3] = 0xff000000u | (random() & 0xffffff);
    for (const Tint t : {Tint{255, 255, 255, 5}, Tint{255, 255, 255, 128}, Tint{255, 214, 0, 255},
                         Tint{140, 140, 153, 191}, Tint{1, 254, 77, 254}}) {
        for (const std::uint32_t format :
             {std::uint32_t(SDL_PIXELFORMAT_ARGB8888), std::uint32_t(SDL_PIXELFORMAT_RGB888)}) {
            SCOPED_TRACE("tint " + std::to_string(t.r) + "," + std::to_string(t.g) + "," +
                         std::to_string(t.b) + "," + std::to_string(t.a) +
                         (format == SDL_PIXELFORMAT_RGB888 ? " onto XRGB" : " onto ARGB"));
            const std::vector<std::uint32_t> want = drawnBySdl(sprite, under, w, h, t, format);
            std::vector<std::uint32_t> got = under;
            blendTinted(sprite.data(), w, t, got.data(), w, w, h, format == SDL_PIXELFORMAT_ARGB8888);
            const std::uint32_t mask = format == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
            int wrong = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                if ((got[i] & mask) != (want[i] & mask) && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << i << ": sprite " << std::hex << sprite[i] << " over "
                                  << under[i] << " gives " << got[i] << ", SDL " << want[i];
        }
    }
}

}  // namespace
}  // namespace chipstack
