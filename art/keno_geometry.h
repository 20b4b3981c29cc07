#pragma once

// Geometry the keno board sprite shares with the screen that lays buttons over it: the board sprite paints
// 10 x 8 equal cells filling its box, each with a tile inset inside its cell; the number buttons are the
// size of a tile, so their marked and drawn sprites cover the printed number exactly.

namespace chipstack::art::keno {

inline constexpr int kColumns = 10;
inline constexpr int kRows = 8;
// A tile's share of its cell, across and down.
inline constexpr double kTileWidth = 0.944;
inline constexpr double kTileHeight = 0.925;
// The corner radius of a tile, as a share of its height.
inline constexpr double kTileRadius = 0.16;

// The ball tray's sockets: 4 across, 5 down, equal cells filling the tray's box.
inline constexpr int kTrayColumns = 4;
inline constexpr int kTrayRows = 5;

}  // namespace chipstack::art::keno
