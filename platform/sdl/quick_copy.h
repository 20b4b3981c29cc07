#pragma once

// Copies of a texture at its painted size straight into a 32-bit target's pixels, written as
// SDL's software renderer writes them (its blend rounds as it does), eight pixels at a time where the
// processor allows: SDL blends and converts these one pixel at a time.

#include <cstdint>

namespace chipstack {

// The 32-bit layouts both ends may have.
enum class PixelLayout : std::uint8_t { Argb, Xrgb };

struct PixelRows {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    PixelLayout layout = PixelLayout::Argb;
};

// The colour and alpha a texture is modulated by (SDL_SetTextureColorMod, SDL_SetTextureAlphaMod).
struct PixelTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// `width` by `height` pixels of `source` onto `target` (rows of `pitch` pixels). `blend`: straight-alpha
// blending (SDL_BLENDMODE_BLEND); otherwise a plain copy (SDL_BLENDMODE_NONE), converting the layout.
// False, with nothing written, for the one case SDL blends its own way: an XRGB source faded by alpha
// alone.
bool quickCopy(const PixelRows& source, std::uint32_t* target, int pitch, PixelLayout targetLayout, int width,
               int height, bool blend, PixelTint tint = {});

}  // namespace chipstack
