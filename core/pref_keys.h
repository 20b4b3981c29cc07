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

}  // namespace chipstack::prefkeys
