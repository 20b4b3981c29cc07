#pragma once

// The video poker machine's stake steps and its Jacks or Better pay table, as plain functions shared by
// the screen, the trainer and the return tools.

#include <array>
#include <span>
#include <string_view>

namespace chipstack::videopoker {

// Hands are typed by the shared ranking's jacks-or-better variant: 1 royal flush .. 9 jacks or better,
// 0 below that. What each type pays per stake unit, per hand:
inline constexpr int kTypeCount = 10;
inline constexpr std::array<int, kTypeCount> winList = {0, 2500, 500, 250, 90, 60, 40, 30, 20, 10};

// The stake runs from 50 to 2500 in steps of 50; one stake covers all five hands.
inline constexpr int kBetStep = 50;
inline constexpr int kMinBet = 50;
inline constexpr int kMaxBet = 2500;
inline constexpr int kHands = 5;
inline constexpr int kCardsPerHand = 5;

// Stake units: the stake divided by 50, rounded down.
constexpr int unitCount(int currentBet) {
    return currentBet / kBetStep;
}
// Bet One: up one step, and from the top back to the lowest stake (2500 -> 50).
constexpr int betOne(int currentBet) {
    return currentBet >= kMaxBet ? kMinBet : currentBet + kBetStep;
}
// A hand's win at this stake: its pay per unit times the units; 0 for a type outside the table.
constexpr int handWin(int type, int currentBet) {
    return type > 0 && type < kTypeCount ? winList[static_cast<std::size_t>(type)] * unitCount(currentBet)
                                         : 0;
}
// The pay-table column at this stake, top (royal flush) to bottom (jacks or better).
std::array<int, kTypeCount - 1> payColumn(int currentBet);

// The hand's type by the shared ranking's jacks-or-better variant (0: pays nothing).
int handType(std::span<const int, kCardsPerHand> cards);

// The hand names printed beside the pay-table column, top to bottom.
inline constexpr std::array<std::string_view, kTypeCount - 1> kHandNames = {
    "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",     "FLUSH",
    "STRAIGHT",    "THREE OF A KIND", "TWO PAIRS",      "JACKS OR BETTER"};

}  // namespace chipstack::videopoker
