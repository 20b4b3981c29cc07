#pragma once

// Geometry of the slot machine's reel window, shared by the cabinet and line sprites and the screen that
// places the reels behind them. Lengths are in logical canvas units.

namespace chipstack::art::slotgeo {

inline constexpr double kReelWidth = 200;
inline constexpr double kReelGap = 14;
inline constexpr double kCellHeight = 170;
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr double kWindowWidth = kReels * kReelWidth + (kReels - 1) * kReelGap;  // 1056
inline constexpr double kWindowHeight = kRows * kCellHeight;                           // 510

// The cabinet sprite and where the reel window sits in it (from its top-left corner).
inline constexpr double kCabinetWidth = 1300;
inline constexpr double kCabinetHeight = 1020;
inline constexpr double kWindowLeft = (kCabinetWidth - kWindowWidth) / 2;
inline constexpr double kWindowTop = 190;

// Centre of reel r (0..4) from the window's left edge, and of row k (0 top .. 2 bottom) from its top.
inline constexpr double reelCentre(int r) {
    return kReelWidth / 2 + r * (kReelWidth + kReelGap);
}
inline constexpr double rowCentre(int k) {
    return kCellHeight / 2 + k * kCellHeight;
}

}  // namespace chipstack::art::slotgeo
