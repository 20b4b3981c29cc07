#pragma once

#include <cstdint>

namespace chipstack {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Size {
    float width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// The logical canvas: landscape, origin at its centre, y up.
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

}  // namespace chipstack
