#pragma once

#include <string_view>

// Every key the game keeps in the preference store.
namespace chipstack::prefkeys {

inline constexpr std::string_view kBalance = "balance";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kSlotLevel = "slotlevel";
inline constexpr std::string_view kDailyReward = "dailyReward";
inline constexpr std::string_view kTimeReward = "timeReward";
inline constexpr std::string_view kReviewDate = "reviewDate";
inline constexpr std::string_view kIsReviewed = "isReviewed";
// The player's game speed: 1 (normal), 2 (fast) or 4 (turbo).
inline constexpr std::string_view kSpeed = "speed";
// Video poker: 1 when the trainer shows what each hold is worth.
inline constexpr std::string_view kVideoPokerTrainer = "videoPokerTrainer";

}  // namespace chipstack::prefkeys
