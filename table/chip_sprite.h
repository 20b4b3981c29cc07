#pragma once

// Which picture a chip of a given value shows. Pure, so the screens, the tests and the art sheet agree.

#include <cstdint>
#include <string>
#include <vector>

namespace chipstack {

enum class ChipLook { Selector, Placed };

// Values up to 1000 (and above 0) draw "common/chip_<v>", 10000 / 50000 / 1000000 draw the 10K / 50K / 1M
// pictures, and placed chips add "_table". Any other value has no picture: the empty key.
std::string chipSpriteKey(int value, ChipLook look);

// `amount` as the fewest chips of the denominations that have a picture (1M, 50K, 10K, 1000, 500, 100, 25,
// 10, 5, 1), largest first; empty for an amount of 0 or less.
std::vector<int> fewestChips(std::int64_t amount);

}  // namespace chipstack
