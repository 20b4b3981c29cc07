#pragma once

// Pieces of the recall panel that every game screen opens with HISTORY: the last rounds as recorded,
// newest first, each drawn small with the game's own pictures (GameScreenScript::drawRecall) beside its
// stakes, return and net; one opens larger on a click. Drawn from the record alone, never recomputed.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace chipstack::recall {

inline constexpr int kRounds = 20;
inline constexpr Color kCream = Color::rgb(0xf6ecd2);
inline constexpr Color kGold = Color::rgb(0xf5d77a);
inline constexpr Color kWinGreen = Color::rgb(0x7ee08a);
inline constexpr Color kLossRed = Color::rgb(0xff8a7a);

// A picture centred at `pos` under `parent` (taps pass through it).
Node& picture(Node& parent, std::string key, Vec3 pos, Size size, Color tint = {1, 1, 1, 1});
// A line of text centred at `pos`.
Node& text(Node& parent, std::string words, Vec3 pos, Size size, float fontSize, Color color = kCream,
           TextAlign align = TextAlign::Center, bool bold = false);

// 1234567 → "1,234,567"; negatives keep their sign.
std::string withThousands(std::int64_t n);
// A net figure with its sign: "+30", "-10", "0".
std::string signedThousands(std::int64_t n);

}  // namespace chipstack::recall
