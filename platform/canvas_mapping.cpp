/*
 * Turns an output size into one uniform scale and two offsets, then uses them to carry points
 * between canvas units and output pixels. fit fills the mapping; toOutput, toCanvas and viewport
 * read it without changing it. The rectangle helpers are stateless and treat x + w and y + h as
 * exclusive far edges.
 */
#include "platform/canvas_mapping.h"

#include <algorithm>
#include <cmath>

#include "platform/types.h"

namespace chipstack {

// Empty inputs leave first, since their corner would otherwise stretch the result towards a place
// that holds nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlapping(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

long long area(const PixelRect& r) {
    return r.empty() ? 0 : static_cast<long long>(r.w) * r.h;
}

CanvasMapping CanvasMapping::fit(int outputWidth, int outputHeight) {
    CanvasMapping m;
    m.outputWidth = std::max(0, outputWidth);
    m.outputHeight = std::max(0, outputHeight);
    // The smaller ratio keeps both sides inside: 3840 x 2400 gives a scale of 2 and bars of (2400
    // - 2160) / 2 = 120 pixels above and below.
    m.scale = std::min(m.outputWidth / kCanvasWidth, m.outputHeight / kCanvasHeight);
    m.offsetX = (m.outputWidth - kCanvasWidth * m.scale) / 2;
    m.offsetY = (m.outputHeight - kCanvasHeight * m.scale) / 2;
    return m;
}

CanvasMapping::Point CanvasMapping::toOutput(float canvasX, float canvasY) const {
    return {offsetX + (canvasX + kCanvasWidth / 2) * scale, offsetY + (kCanvasHeight / 2 - canvasY) * scale};
}

CanvasMapping::Point CanvasMapping::toCanvas(float outputX, float outputY) const {
    // An output with a zero side has scale 0, which must not be divided by.
    if (scale <= 0) return {};
    return {(outputX - offsetX) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (outputY - offsetY) / scale};
}

CanvasMapping::Rect CanvasMapping::viewport() const {
    const int x0 = static_cast<int>(std::lround(offsetX)), y0 = static_cast<int>(std::lround(offsetY));
    const int x1 = static_cast<int>(std::lround(offsetX + kCanvasWidth * scale));
    const int y1 = static_cast<int>(std::lround(offsetY + kCanvasHeight * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace chipstack
