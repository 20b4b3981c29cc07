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
// transparent; with `backing` (opaque, area.w pixels a row: what lies under the sprite) the sprite is
// blended onto it instead (straight alpha, rounded), an opaque picture ready for a plain copy. A round
// sprite (item.round) is sampled only within its circle.
void turnNearest(const PixelView& source, const DrawItem& item, const PixelRect& area, std::uint32_t* out,
                 int pitch, const std::uint32_t* backing = nullptr);

}  // namespace chipstack
