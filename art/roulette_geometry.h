#pragma once

// Geometry of the roulette wheel sprite, shared by the wheel, the ball and the tests that check them.
// Radii are fractions of the sprite's side, measured from its centre. Angles follow the math convention
// (degrees, counter-clockwise from +x, y up); in cairo's y-down space a point at angle a is
// (cx + r cos a, cy - r sin a).

#include <array>

#include "gamedata/roulette_wheel.h"

namespace chipstack::art::wheel {

inline constexpr int kPockets = gamedata::kRoulettePockets;
inline constexpr const std::array<int, kPockets>& kPocketNumbers = gamedata::kRoulettePocketNumbers;

// Pocket i is centred at kFirstPocketDeg + i * 360/37 degrees.
inline constexpr double kFirstPocketDeg = 309;

// Where the ball rests: the radius of the pocket centres. The ball sprite puts the ball on this ring.
inline constexpr double kPocketRing = 0.36;
// The radius of the number labels' centres, on the band just outside the pockets.
inline constexpr double kNumberRing = 0.43;

// Bands: the pockets span kPocketInner..kPocketOuter, the numbers kNumberInner..kNumberOuter, then the rim.
inline constexpr double kPocketInner = 0.32;
inline constexpr double kPocketOuter = 0.40;
inline constexpr double kNumberInner = 0.40;
inline constexpr double kNumberOuter = 0.46;
inline constexpr double kRimOuter = 0.495;

inline constexpr double kBallDiameter = 0.035;

inline constexpr double pocketAngleDeg(int pocket) {
    return kFirstPocketDeg + pocket * (360.0 / kPockets);
}

}  // namespace chipstack::art::wheel
