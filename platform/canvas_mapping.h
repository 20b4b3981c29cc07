#pragma once

// Where the 1920 x 1080 canvas sits on an output of some pixel size: scaled uniformly to fit, centred,
// letterboxed. Shared by drawing (canvas to pixels) and input (pixels to canvas).

namespace chipstack {

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding both (an empty one adds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);
// Where both overlap; empty when they do not.
PixelRect intersect(const PixelRect& a, const PixelRect& b);
bool overlapping(const PixelRect& a, const PixelRect& b);
long long area(const PixelRect& r);

struct CanvasMapping {
    struct Point {
        float x = 0, y = 0;
    };
    using Rect = PixelRect;

    int outputWidth = 0, outputHeight = 0;
    float scale = 1;                 // output pixels per canvas unit
    float offsetX = 0, offsetY = 0;  // the canvas's top-left corner in output pixels

    static CanvasMapping fit(int outputWidth, int outputHeight);

    // Canvas units (origin at the centre, y up) to output pixels (origin top-left, y down), and back.
    Point toOutput(float canvasX, float canvasY) const;
    Point toCanvas(float outputX, float outputY) const;
    // The canvas area in whole output pixels.
    Rect viewport() const;
};

}  // namespace chipstack
