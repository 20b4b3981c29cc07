#pragma once

// Copies of an untinted texture at its painted size straight into a 32-bit target's pixels, written as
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

// `width` by `height` pixels of `source` onto `target` (rows of `pitch` pixels). `blend`: straight-alpha
// blending (SDL_BLENDMODE_BLEND); otherwise a plain copy (SDL_BLENDMODE_NONE), converting the layout.
void quickCopy(const PixelRows& source, std::uint32_t* target, int pitch, PixelLayout targetLayout, int width,
               int height, bool blend);

}  // namespace chipstack
