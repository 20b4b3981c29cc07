#pragma once

// A quick turn of a sprite for frames in motion: nearest-pixel sampling with the item's tint painted in,
// into a buffer covering the item's bounds, ready for one plain blended copy. The smooth turn (SDL's own)
// is for the picture at rest.

#include <cstdint>

#include "platform/canvas_mapping.h"
#include "platform/draw_list.h"

namespace chipstack {

// Straight-alpha ARGB pixels, row after row.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

// Turns `source` as `item` places it (centre, drawn size, angle, mirroring, tint) into `out`, rows of
// `pitch` pixels standing for the output pixels of `area`. Pixels the sprite does not cover become fully
// transparent. A round sprite (item.round) is sampled only within its circle.
void turnNearest(const PixelView& source, const DrawItem& item, const PixelRect& area, std::uint32_t* out,
                 int pitch);

// Blends the straight-alpha pixels of `over` (rows of `pitch`) onto the opaque `under` (area.w a row), in
// place in `over`: the result is opaque, ready for a plain copy.
void blendOnto(std::uint32_t* over, int pitch, const std::uint32_t* under, const PixelRect& area);

}  // namespace chipstack
