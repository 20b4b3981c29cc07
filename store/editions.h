#pragma once

#include <array>
#include <string_view>

namespace chipstack {

// One row of the edition table: the application identifier and the four per-edition values. Which game
// a single-game edition opens is said by the games' registry rows.
struct EditionRow {
    std::string_view identifier;
    std::string_view iapPrefix;         // product-ID prefix, ends in a point
    std::string_view videoAdsId;        // the secondary video-ad service's game ID
    std::string_view rewardedAdUnitId;  // the primary network's rewarded ad unit
    std::string_view adAppId;           // the primary network's app ID (read by the platform only)
};

// The 15 rows in insertion order. Row 4 (index 3) is the all-in-one casino, the default edition.
const std::array<EditionRow, 15>& editionTable();
inline constexpr std::string_view kDefaultEdition = "com.chipstack.casino";

}  // namespace chipstack
