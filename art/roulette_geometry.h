#pragma once

// Geometry of the roulette wheel sprite, shared by the wheel, the ball and the tests that check them.
// Radii are fractions of the sprite's side, measured from its centre. Angles follow the math convention
// (degrees, counter-clockwise from +x, y up); in cairo's y-down space a point at angle a is
// (cx + r cos a, cy - r sin a).

#include <array>

namespace chipstack::art::wheel {

inline constexpr int kPockets = 37;

// The number in pocket i, counter-clockwise from pocket 0 (so a real wheel reads clockwise from 0).
inline constexpr std::array<int, kPockets> kPocketNumbers = {
    1, 33, 16, 24, 5, 10, 23, 8,  30, 11, 36, 13, 27, 6,  34, 17, 25, 2, 21,
    4, 19, 15, 32, 0, 26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14, 20};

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
