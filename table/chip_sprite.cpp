/*
 * Maps chip values to picture keys and splits amounts into chips; every denomination used for
 * splitting also has a picture.
 */
#include "table/chip_sprite.h"

#include <array>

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

std::vector<int> fewestChips(std::int64_t amount) {
    // Must stay in descending order, since the largest that fits is taken repeatedly: 65 becomes
    // 25, 25, 10, 5. The final 1 lets any positive amount come out exactly.
    static constexpr std::array<int, 10> kDenominations = {1000000, 50000, 10000, 1000, 500,
                                                           100,     25,    10,    5,    1};
    std::vector<int> chips;
    for (int d : kDenominations)
        for (; amount >= d; amount -= d) chips.push_back(d);
    return chips;
}

}  // namespace chipstack
