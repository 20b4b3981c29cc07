#pragma once

#include <array>
#include <string_view>

namespace chipstack {

// The game a single-game edition opens at once over the lobby.
enum class EditionGame {
    None,
    SicBo,
    FishPrawnCrab,
    ThreeCardPoker,
    Baccarat,
    Blackjack,
    Caribbean,
    Holdem,
    Keno,
    Slot,
    VideoPoker
};

// One row of the edition table: the application identifier and the four per-edition values.
struct EditionRow {
    std::string_view identifier;
    std::string_view iapPrefix;         // product-ID prefix, ends in a point
    std::string_view videoAdsId;        // the secondary video-ad service's game ID
    std::string_view rewardedAdUnitId;  // the primary network's rewarded ad unit
    std::string_view adAppId;           // the primary network's app ID (read by the platform only)
    EditionGame opens;
};

// The 15 rows in insertion order. Row 4 (index 3) is the all-in-one casino, the default edition.
const std::array<EditionRow, 15>& editionTable();
inline constexpr std::string_view kDefaultEdition = "com.chipstack.casino";

// The lobby's single-game look-up: the first row, in the lobby's own order, whose identifier equals
// `identifier` exactly (case-sensitive). EditionGame::None when nothing matches.
EditionGame singleGameFor(std::string_view identifier);

}  // namespace chipstack
