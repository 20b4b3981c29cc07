#pragma once

// A tinted sprite (a pulsing glow, a dimmed or coloured tile) blended here rather than by SDL: its
// software blitter takes a slow generic path for a colour- or alpha-modulated blend, pixel by pixel with
// divisions. This does the very same arithmetic, eight pixels at a time where the processor allows, so the
// picture is the same to the last bit.

#include <cstdint>

namespace chipstack {

struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Blends `width` x `height` straight-alpha ARGB pixels of `source` (rows of `sourcePitch` pixels),
// modulated by `tint`, onto `target` (rows of `targetPitch` pixels) as SDL's blend mode does. With
// `targetAlpha` the target is ARGB and its alpha is blended too; without, it is XRGB and the top byte is
// cleared, as SDL leaves it.
void blendTinted(const std::uint32_t* source, int sourcePitch, Tint tint, std::uint32_t* target,
                 int targetPitch, int width, int height, bool targetAlpha);

}  // namespace chipstack
