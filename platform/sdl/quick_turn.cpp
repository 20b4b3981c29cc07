#include "platform/sdl/quick_turn.h"

#include <array>
#include <cmath>

namespace chipstack {

void turnNearest(const PixelView& source, const DrawItem& item, const PixelRect& area, std::uint32_t* out,
                 int pitch) {
    if (area.empty()) return;
    for (int y = 0; y < area.h; ++y) std::fill_n(out + std::size_t(y) * std::size_t(pitch), area.w, 0u);
    if (source.width <= 0 || source.height <= 0 || item.width <= 0 || item.height <= 0) return;
    const double rad = item.angle * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // Output pixel centre -> the item's own frame (unturned, unmirrored) -> source pixels.
    const double toSourceX = source.width / double(item.width),
                 toSourceY = source.height / double(item.height);
    const double mirrorX = item.flipX ? -1 : 1, mirrorY = item.flipY ? -1 : 1;
    // Per output pixel to the right and per row down, in 16.16 fixed point source pixels.
    constexpr double kOne = 65536.0;
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::floor(v * kOne)); };
    const std::int64_t stepXx = fixed(c * mirrorX * toSourceX), stepXy = fixed(-s * mirrorY * toSourceY);
    const std::int64_t stepYx = fixed(s * mirrorX * toSourceX), stepYy = fixed(c * mirrorY * toSourceY);
    const double dx0 = area.x + 0.5 - item.centerX, dy0 = area.y + 0.5 - item.centerY;
    std::int64_t rowX = fixed(((c * dx0 + s * dy0) * mirrorX + item.width / 2.0) * toSourceX);
    std::int64_t rowY = fixed(((-s * dx0 + c * dy0) * mirrorY + item.height / 2.0) * toSourceY);

    // The tint, painted in once per channel value.
    std::array<std::uint8_t, 256> tintR, tintG, tintB, tintA;
    for (int v = 0; v < 256; ++v) {
        tintR[std::size_t(v)] = static_cast<std::uint8_t>(v * item.r / 255);
        tintG[std::size_t(v)] = static_cast<std::uint8_t>(v * item.g / 255);
        tintB[std::size_t(v)] = static_cast<std::uint8_t>(v * item.b / 255);
        tintA[std::size_t(v)] = static_cast<std::uint8_t>(v * item.a / 255);
    }
    const bool tinted = item.tinted();
    const std::int64_t limitX = std::int64_t(source.width) << 16, limitY = std::int64_t(source.height) << 16;
    // A round sprite covers, on each row, only the span inside its circle (its larger radius, a pixel more).
    const double radius = std::max(item.width, item.height) / 2.0 + 1;
    for (int y = 0; y < area.h; ++y, rowX += stepYx, rowY += stepYy) {
        std::uint32_t* dst = out + std::size_t(y) * std::size_t(pitch);
        int first = 0, last = area.w;
        if (item.round) {
            const double dy = area.y + y + 0.5 - item.centerY;
            if (std::fabs(dy) > radius) continue;
            const double half = std::sqrt(radius * radius - dy * dy);
            first = std::max(0, static_cast<int>(std::floor(item.centerX - half - area.x)));
            last = std::min(area.w, static_cast<int>(std::ceil(item.centerX + half - area.x)) + 1);
        }
        std::int64_t sx = rowX + stepXx * first, sy = rowY + stepXy * first;
        for (int x = first; x < last; ++x, sx += stepXx, sy += stepXy) {
            if (sx < 0 || sy < 0 || sx >= limitX || sy >= limitY) continue;
            std::uint32_t p =
                source.pixels[std::size_t(sy >> 16) * std::size_t(source.width) + std::size_t(sx >> 16)];
            if (tinted && p)
                p = (std::uint32_t(tintA[p >> 24]) << 24) | (std::uint32_t(tintR[(p >> 16) & 0xff]) << 16) |
                    (std::uint32_t(tintG[(p >> 8) & 0xff]) << 8) | tintB[p & 0xff];
            dst[x] = p;
        }
    }
}

}  // namespace chipstack
