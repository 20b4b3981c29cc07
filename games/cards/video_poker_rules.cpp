/*
 * Builds the nine-entry pay column from handWin, entry k holding type k + 1 because type 0 pays
 * nothing, and leaves ranking to the shared poker code.
 */
#include "games/cards/video_poker_rules.h"

#include "games/cards/poker_rank.h"

namespace chipstack::videopoker {

std::array<int, kTypeCount - 1> payColumn(int currentBet) {
    std::array<int, kTypeCount - 1> column{};
    for (int k = 0; k < kTypeCount - 1; ++k) column[static_cast<std::size_t>(k)] = handWin(k + 1, currentBet);
    return column;
}

int handType(std::span<const int, kCardsPerHand> cards) {
    return poker::getType(cards, poker::Variant::JacksOrBetter);
}

}  // namespace chipstack::videopoker
