/*
 * Builds a card's sprite key from its id: 14 has rank index 1 and suit index 1, giving
 * "card/card_2_3".
 */
#include "table/cards.h"

namespace chipstack {

std::string cardSpriteKey(int id) {
    static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                             "8", "9", "10", "J", "Q", "K"};
    return std::string("card/card_") + kRanks[cardRank(id)] + "_" + std::to_string(4 - cardSuit(id));
}

}  // namespace chipstack
