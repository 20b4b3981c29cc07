#include "games/cards/baccarat_rules.h"

#include <array>

namespace chipstack::baccarat {

int handTotal(std::span<const int> cardNums) {
    int sum = 0;
    for (int v : cardNums) sum += v;
    return sum % 10;
}

bool bankerDraws(int bankerTotal, int playerThirdCardNum) {
    if (playerThirdCardNum == 0) return bankerTotal <= 5;
    // Highest Banker total that still draws, by the Player's third card mod 10.
    static constexpr std::array<int, 10> kDrawsUpTo = {3, 3, 4, 4, 5, 5, 6, 6, 2, 3};
    return bankerTotal <= kDrawsUpTo[static_cast<std::size_t>((playerThirdCardNum % 10 + 10) % 10)];
}

int returnHundredths(int typeID, int winningType) {
    if (typeID == winningType) {
        switch (winningType) {
            case kTie:
                return 900;
            case kBanker:
                return 195;
            case kPlayer:
                return 200;
            default:
                return 0;
        }
    }
    if (winningType == kTie && (typeID == kBanker || typeID == kPlayer)) return 100;
    return 0;
}

std::int64_t totalReturn(std::span<const PlacedChip> chips, int winningType) {
    // Exact fixed-point sum: a 32-bit float sum drops chips once it passes 2^24.
    std::int64_t hundredths = 0;
    for (const PlacedChip& c : chips)
        hundredths += static_cast<std::int64_t>(c.count) * returnHundredths(c.typeID, winningType);
    return hundredths / 100;
}

}  // namespace chipstack::baccarat
