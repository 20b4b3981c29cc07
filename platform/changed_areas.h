#pragma once

// Where two frames differ, so a backend that keeps its picture between frames draws only those areas.

#include <cstddef>
#include <vector>

#include "platform/canvas_mapping.h"
#include "platform/draw_list.h"

namespace chipstack {

// The bounds of every item that changed between the lists, old place and new, merged into at most
// `maxRects` rectangles (nearby ones joined where that adds few pixels). Items are followed by their node
// from one list to the other: one that appeared, went, changed or moved in the drawing order counts, the
// rest do not. Empty when the lists look the same.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, std::size_t maxRects = 10);

}  // namespace chipstack
