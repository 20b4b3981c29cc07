#pragma once

// Which picture a chip of a given value shows. Pure, so the screens, the tests and the art sheet agree.

#include <string>

namespace chipstack {

enum class ChipLook { Selector, Placed };

// Values up to 1000 (and above 0) draw "common/chip_<v>", 10000 / 50000 / 1000000 draw the 10K / 50K / 1M
// pictures, and placed chips add "_table". Any other value has no picture: the empty key.
std::string chipSpriteKey(int value, ChipLook look);

}  // namespace chipstack
