#pragma once

// Card ids 0..51: rank index = id mod 13 (0 ace .. 12 king), suit index = id div 13.

#include <string>
#include <string_view>

namespace chipstack {

inline constexpr std::string_view kCardBackSprite = "card_back";

constexpr int cardRank(int id) {
    return id % 13;
}
constexpr int cardSuit(int id) {
    return id / 13;
}
// The value in the counting games: ace 1, two to nine their pips, ten and court cards 10.
constexpr int cardValue(int id) {
    return cardRank(id) + 1 > 10 ? 10 : cardRank(id) + 1;
}

// "card/card_<rank>_<s>" with s = 4 - suit index.
std::string cardSpriteKey(int id);

}  // namespace chipstack
