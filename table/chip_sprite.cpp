/*
 * Maps a chip's value and look to a sprite key: 50 when placed gives "common/chip_50_table", while
 * 5000 gives the empty key.
 */
#include "table/chip_sprite.h"

namespace chipstack {

std::string chipSpriteKey(int value, ChipLook look) {
    std::string face;
    if (value >= 1 && value <= 1000)
        face = std::to_string(value);
    else if (value == 10000)
        face = "10K";
    else if (value == 50000)
        face = "50K";
    else if (value == 1000000)
        face = "1M";
    else
        return {};
    return "common/chip_" + face + (look == ChipLook::Placed ? "_table" : "");
}

}  // namespace chipstack
