#pragma once

// Baccarat's fixed drawing rules and its payout, as plain functions shared by the table and the simulator.

#include <cstdint>
#include <span>

namespace chipstack::baccarat {

// Bet-area type IDs, which are also the winner codes.
inline constexpr int kTie = 1;
inline constexpr int kBanker = 2;
inline constexpr int kPlayer = 3;

// A side's total: the sum of its card values modulo 10 (a card not dealt counts 0).
int handTotal(std::span<const int> cardNums);

// Either two-card total of 8 or 9 ends the round at once.
constexpr bool isNatural(int playerTotal, int bankerTotal) {
    return playerTotal > 7 || bankerTotal > 7;
}

// The Player draws a third card on 0 to 5 and stands on 6 or 7.
constexpr bool playerDraws(int playerTotal) {
    return playerTotal <= 5;
}

// The Banker's decision on its two-card total, given the value of the Player's third card
// (0 when the Player stood; a ten-value card counts 10 here and keys the table as 0).
bool bankerDraws(int bankerTotal, int playerThirdCardNum);

// kTie, kBanker or kPlayer.
constexpr int winner(int playerTotal, int bankerTotal) {
    return playerTotal == bankerTotal ? kTie : (playerTotal < bankerTotal ? kBanker : kPlayer);
}

// A chip's return in hundredths of its value, stake included: 900 on a winning Tie, 195 on a winning
// Banker, 200 on a winning Player, 100 for Banker and Player chips on a tie (the stake comes back),
// 0 for a losing chip.
int returnHundredths(int typeID, int winningType);
inline bool chipLoses(int typeID, int winningType) {
    return returnHundredths(typeID, winningType) == 0;
}

struct PlacedChip {
    int typeID = 0;
    int count = 0;  // the chip's value
};

// The round's return, summed over all chips and truncated once at the end, so two 5s on a winning
// Banker return 19 (9.75 + 9.75), not 9 + 9.
std::int64_t totalReturn(std::span<const PlacedChip> chips, int winningType);

}  // namespace chipstack::baccarat
