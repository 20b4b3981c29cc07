#pragma once

#include <string_view>

// Every key the program keeps in the preference store, each with what it holds. Tables of the store other
// than the key-value table are listed at the end.
namespace chipstack::prefkeys {

// The chip balance, an integer; written at every stake and payment.
inline constexpr std::string_view kBalance = "balance";
// 1 when sound plays, 0 when muted.
inline constexpr std::string_view kSound = "Sound";
// The slot machine's last chosen level, 1..5.
inline constexpr std::string_view kSlotLevel = "slotlevel";
// The moment ("YYYY-MM-DD HH:MM:SS", local time) from which the daily reward can be claimed again.
inline constexpr std::string_view kDailyReward = "dailyReward";
// The moment from which the timed reward can be claimed again.
inline constexpr std::string_view kTimeReward = "timeReward";
// The moment after which the review prompt may next appear.
inline constexpr std::string_view kReviewDate = "reviewDate";
// 1 once the player has answered the review prompt with OK.
inline constexpr std::string_view kIsReviewed = "isReviewed";
// The player's game speed: 1 (normal), 2 (fast) or 4 (turbo).
inline constexpr std::string_view kSpeed = "speed";
// The coach at the skill tables, 1 on, 0 off: each choice's value at a decision and what a mistake cost. It
// was Video Poker's trainer first and keeps that key (core/coach_setting.h).
inline constexpr std::string_view kVideoPokerTrainer = "videoPokerTrainer";
// The host of the page that holds the first advert service's share of videos (from --ad-rate-host).
inline constexpr std::string_view kAdRateHost = "adRateHost";
// The host of the product page opened when the review service fails (from --product-page-host).
inline constexpr std::string_view kProductPageHost = "productPageHost";
// The reality check's interval in minutes: 0 (off, the default), 30 or 60. Between rounds, once that long has
// passed since the visit began or the last check, the game pauses with the time played and the visit's net.
inline constexpr std::string_view kRealityCheck = "realityCheck";
// The sandbox purchase service's confirmed transactions not yet delivered (a text list), and its running
// transaction number. The service lies below this layer and names them itself; a test holds the two equal.
inline constexpr std::string_view kSandboxPurchasesPending = "sandbox.purchases.pending";
inline constexpr std::string_view kSandboxPurchasesCount = "sandbox.purchases.count";
// The coach's practice mode at Video Poker: 1 when the hint no longer holds the cards for the player.
inline constexpr std::string_view kCoachPractice = "coachPractice";

}  // namespace chipstack::prefkeys
