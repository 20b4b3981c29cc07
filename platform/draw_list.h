#pragma once

// A frame reduced to what it shows: the textured quads of the visible nodes in drawing order, in output
// pixels. Everything that changes the picture is in an item, so two equal lists look the same; a backend
// draws a list and compares it with the last one to find what it must draw again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas_mapping.h"
#include "platform/node.h"
#include "platform/tick_motion.h"
#include "platform/types.h"

namespace chipstack {

class Scene;

// How a label's text is painted.
struct TextLook {
    float fontSize = 32;  // canvas units
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false, serif = false, shadow = false, oneLine = false;

    friend bool operator==(const TextLook&, const TextLook&) = default;
};

// One textured quad of a frame.
struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text };
    // Which part of its node an item shows; with the node it names the item from frame to frame.
    enum class Part : std::uint8_t { Image, Label, FocusRing };

    Kind kind = Kind::Sprite;
    std::string content;                  // the sprite key, or the label text
    TextLook text;                        // labels only
    int pixelWidth = 0, pixelHeight = 0;  // the size the texture is painted at
    float centerX = 0, centerY = 0;       // output pixels
    float width = 0, height = 0;          // drawn size in output pixels, before rotation
    float angle = 0;                      // degrees clockwise on the output
    bool flipX = false, flipY = false;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // colour and alpha modulation
    // A tint above 1 (a highlighted button) brightens: its excess is added in a second, additive pass.
    std::uint8_t addR = 0, addG = 0, addB = 0;
    // Turning: drawn with a quick rotation; when it comes to rest it is drawn again the smooth way.
    bool turning = false;
    // The painted size over the node's own size on the output: above or below 1 for an item painted at
    // the size its (resting, evenly) scaled node is drawn at, so text inside grows or shrinks with it.
    float paintScale = 1;

    // Output pixels outside this rectangle are left as they are, when it is not empty (an ancestor that
    // clips its children).
    PixelRect clip;

    // Not part of the picture: where the item comes from, and what the backend learnt of its texture.
    const Node* source = nullptr;
    Part part = Part::Image;
    bool round = false;  // the texture's pixels lie within the ellipse inside its rectangle

    bool tinted() const { return r != 255 || g != 255 || b != 255 || a != 255; }
    bool brightened() const { return addR || addG || addB; }

    // Equal when they look the same: identity and what is known of the texture do not count.
    friend bool operator==(const DrawItem& a, const DrawItem& b);
};
using DrawList = std::vector<DrawItem>;

// The visible nodes of the scene in drawing order (screens by sorting order, then the tree pre-order;
// an image before the label of the same node; the focus ring after the selected button's subtree).
// Reads the scene only.
DrawList buildDrawList(const Scene& scene, const CanvasMapping& mapping);
// The same into `out`, reusing its items and their strings, so an idle frame allocates nothing; with
// `poses`, moving nodes are placed where the frame's poses put them.
void buildDrawList(const Scene& scene, const CanvasMapping& mapping, DrawList& out,
                   const PoseSource* poses = nullptr);

// Follows items from frame to frame: one whose angle changed within the last few frames is marked
// turning, so a backend may turn it the quick way while it moves and the smooth way once it rests; one
// whose drawn size stays put is painted at that size (see paintAtDrawnSize), while one that grows or
// shrinks stretches the texture of its node's size instead of painting a new one every frame.
class TurnTracker {
public:
    static constexpr int kRestFrames = 4;  // frames without a change before an item counts as resting

    // Marks the items of this frame's list; an item seen for the first time is resting.
    void mark(DrawList& next);

private:
    struct Turn {
        const Node* source = nullptr;
        DrawItem::Part part = DrawItem::Part::Image;
        float angle = 0;
        float width = 0, height = 0;
        int restingFrames = kRestFrames;
        int sizeRestingFrames = kRestFrames;
    };
    // The images of the last frame in list order: this frame's list mostly meets them in the same order.
    std::vector<Turn> turns_, next_;
    std::unordered_map<const Node*, std::size_t> byNode_;  // images, filled only when the order differs
    std::unordered_map<const Node*, std::size_t> labelsByNode_;
};

// An item scaled evenly (a group drawn smaller, a chip shown at 0.8) is painted at the size it is drawn,
// so it is copied pixel for pixel rather than scaled and blended on every frame that touches it.
// Uneven or mirrored-only scales (a card's flip) keep the texture of the node's own size.
void paintAtDrawnSize(DrawItem& item);

// Unturned and unscaled: drawn pixel for pixel at whole-pixel positions.
bool drawnAtPaintedSize(const DrawItem& item);
// Where such an item lands: its painted size at its centre rounded to whole pixels.
PixelRect paintedRect(const DrawItem& item);

// The output pixels an item can touch, with a margin for filtering and rounding: the bounding box of its
// turned rectangle, or of its circle when it is round.
PixelRect itemBounds(const DrawItem& item);

}  // namespace chipstack
