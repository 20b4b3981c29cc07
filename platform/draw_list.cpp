#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"

namespace chipstack {
namespace {

// Clamping lets callers pass values outside 0 to 1; the additive colours rely on negative input
// becoming 0.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The button colour for its current state; values above 1 are clamped when drawn.
Color buttonTint(const Scene& scene, const Node& node) {
    if (!node.button) return {1, 1, 1, 1};
    const ColorBlock& block = node.button->colors;
    Color c = block.normal;
    switch (scene.buttonVisual(node)) {
        case ButtonVisual::Normal:
            c = block.normal;
            break;
        case ButtonVisual::Highlighted:
            c = block.highlighted;
            break;
        case ButtonVisual::Pressed:
            c = block.pressed;
            break;
        case ButtonVisual::Selected:
            c = block.selected;
            break;
        case ButtonVisual::Disabled:
            c = block.disabled;
            break;
    }
    const float m = block.colorMultiplier;
    // Alpha is multiplied too, so the multiplier also changes how opaque the button is.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

TextLook textLook(const Label& label) {
    return {label.fontSize, label.color, label.align, label.bold, label.serif, label.shadow, label.oneLine};
}

// Fills a draw list in place, reusing the items (and their strings) of the previous frame.
struct ListWriter {
    DrawList& out;
    // Items written so far this frame; entries from here on still hold the previous frame.
    std::size_t used = 0;

    DrawItem& next(const DrawItem& placement) {
        if (used == out.size()) out.emplace_back();
        DrawItem& item = out[used++];
        item.pixelWidth = placement.pixelWidth;
        item.pixelHeight = placement.pixelHeight;
        item.centerX = placement.centerX;
        item.centerY = placement.centerY;
        item.width = placement.width;
        item.height = placement.height;
        item.angle = placement.angle;
        item.flipX = placement.flipX;
        item.flipY = placement.flipY;
        item.source = placement.source;
        item.round = false;
        item.turning = false;
        item.paintScale = 1;
        item.clip = placement.clip;
        return item;
    }
};

// Where the node stands in the canvas, with the poses of the frame for it and its ancestors.
Node::WorldPlacement placementOf(const Node& node, const PoseSource* poses) {
    if (!poses || poses->empty()) return node.world();
    LocalPose pose;
    bool moved = false;
    // One posed ancestor is enough to move the node, so the search goes up the parents and stops
    // at the first pose found.
    for (const Node* n = &node; n && !moved; n = n->parent()) moved = poses->poseOf(*n, pose);
    if (!moved) return node.world();  // the very same arithmetic as at rest
    const auto local = [poses](const Node& n) {
        LocalPose p;
        return poses->poseOf(n, p) ? p : LocalPose::of(n);
    };
    const LocalPose own = local(node);
    Node::WorldPlacement w{own.x, own.y, own.scaleX, own.scaleY, own.rotation};
    for (const Node* parent = node.parent(); parent; parent = parent->parent()) {
        const LocalPose p = local(*parent);
        // Carries the position into the parent's space by scaling, then turning, then shifting.
        // With a parent at (100, 0), scaleX 2 and rotation 90, a child at (10, 0) becomes lx = 20
        // and lands at (100, 20).
        const double rad = p.rotation * M_PI / 180.0;
        const double lx = w.x * p.scaleX, ly = w.y * p.scaleY;
        w.x = static_cast<float>(p.x + lx * std::cos(rad) - ly * std::sin(rad));
        w.y = static_cast<float>(p.y + lx * std::sin(rad) + ly * std::cos(rad));
        w.scaleX *= p.scaleX;
        w.scaleY *= p.scaleY;
        w.rotation += p.rotation;
    }
    return w;
}

// A glowing frame around the button with key focus, over the button and its label, so keyboard and
// remote players always see where Enter goes.
void appendFocusRing(const Node& node, const CanvasMapping& mapping, const PoseSource* poses,
                     ListWriter& out) {
    constexpr float kMargin = 14;  // canvas units around the button
    const auto w = placementOf(node, poses);
    // The painted size ignores the button's animated scale, so a pulse keeps the same texture
    // size. The drawn size below scales the button but not the margin: 200 units at node scale 2
    // and mapping scale 1 are painted 228 wide and drawn 428 wide.
    const float width = node.size.width + 2 * kMargin, height = node.size.height + 2 * kMargin;
    DrawItem ring;
    ring.pixelWidth = std::max(1, static_cast<int>(std::lround(width * mapping.scale)));
    ring.pixelHeight = std::max(1, static_cast<int>(std::lround(height * mapping.scale)));
    const auto centre = mapping.toOutput(w.x, w.y);
    ring.centerX = centre.x;
    ring.centerY = centre.y;
    ring.width = (node.size.width * std::fabs(w.scaleX) + 2 * kMargin) * mapping.scale;
    ring.height = (node.size.height * std::fabs(w.scaleY) + 2 * kMargin) * mapping.scale;
    ring.angle = -w.rotation;
    ring.source = &node;
    if (ring.width <= 0 || ring.height <= 0) return;
    DrawItem& item = out.next(ring);
    item.kind = DrawItem::Kind::Sprite;
    // The ring shares its source node with the button's image and label; the part tells them apart
    // when frames are matched.
    item.part = DrawItem::Part::FocusRing;
    item.content = "common/focus_ring";
    item.r = item.g = item.b = item.a = 255;
    item.addR = item.addG = item.addB = 0;
}

// The output pixels a clipping node lets its descendants draw on, within `outer` when that is not empty.
PixelRect clipOf(const Node& node, const CanvasMapping& mapping, const PoseSource* poses,
                 const PixelRect& outer) {
    const auto w = placementOf(node, poses);
    const float hw = node.size.width * std::fabs(w.scaleX) * mapping.scale / 2;
    const float hh = node.size.height * std::fabs(w.scaleY) * mapping.scale / 2;
    const auto centre = mapping.toOutput(w.x, w.y);
    const int x0 = static_cast<int>(std::floor(centre.x - hw)),
              y0 = static_cast<int>(std::floor(centre.y - hh));
    const int x1 = static_cast<int>(std::ceil(centre.x + hw)),
              y1 = static_cast<int>(std::ceil(centre.y + hh));
    const PixelRect own{x0, y0, x1 - x0, y1 - y0};
    return outer.empty() ? own : intersect(outer, own);
}

void appendNode(const Scene& scene, const Node& node, const CanvasMapping& mapping, const PoseSource* poses,
                ListWriter& out, const PixelRect& clip) {
    if (!node.activeSelf() || node.destroyed()) return;
    const bool hasImage = node.image && node.image->enabled && !node.image->shownSprite().empty();
    const bool hasText = node.label && !node.label->text.empty();
    if ((hasImage || hasText) && node.size.width > 0 && node.size.height > 0) {
        const auto w = placementOf(node, poses);
        DrawItem base;
        // Painted at the node's size on the output, not at its animated scale: a card flip or a pulse
        // stretches the same texture instead of painting a new one every frame.
        base.pixelWidth = std::max(1, static_cast<int>(std::lround(node.size.width * mapping.scale)));
        base.pixelHeight = std::max(1, static_cast<int>(std::lround(node.size.height * mapping.scale)));
        const auto centre = mapping.toOutput(w.x, w.y);
        base.centerX = centre.x;
        base.centerY = centre.y;
        base.width = node.size.width * std::fabs(w.scaleX) * mapping.scale;
        base.height = node.size.height * std::fabs(w.scaleY) * mapping.scale;
        base.angle = -w.rotation;  // counter-clockwise in y-up canvas units is clockwise negative on screen
        base.flipX = w.scaleX < 0;
        base.flipY = w.scaleY < 0;
        base.source = &node;
        base.clip = clip;
        // Wholly outside its clip, an item is no part of the picture.
        const bool shown = clip.empty() || overlapping(itemBounds(base), clip);
        if (base.width > 0 && base.height > 0 && shown) {
            if (hasImage) {
                const Color c = node.image->color * buttonTint(scene, node);
                if (c.a > 0) {
                    DrawItem& item = out.next(base);
                    item.kind = DrawItem::Kind::Sprite;
                    item.part = DrawItem::Part::Image;
                    item.content = node.image->shownSprite();
                    item.r = toByte(c.r);
                    item.g = toByte(c.g);
                    item.b = toByte(c.b);
                    item.a = toByte(c.a);
                    item.addR = toByte(c.r - 1);
                    item.addG = toByte(c.g - 1);
                    item.addB = toByte(c.b - 1);
                }
            }
            if (hasText && node.label->color.a > 0) {
                DrawItem& item = out.next(base);
                item.kind = DrawItem::Kind::Text;
                item.part = DrawItem::Part::Label;
                item.content = node.label->text;
                item.text = textLook(*node.label);
                item.r = item.g = item.b = item.a = 255;
                item.addR = item.addG = item.addB = 0;
            }
        }
    }
    const PixelRect inner = node.clipsChildren ? clipOf(node, mapping, poses, clip) : clip;
    // (An empty clip of a clipping node shows none of its descendants; otherwise empty means none.)
    if (!node.clipsChildren || !inner.empty())
        for (const auto& child : node.children()) appendNode(scene, *child, mapping, poses, out, inner);
    // Full-screen buttons (a rules panel closed by a tap anywhere) get no ring: it would frame the screen.
    const bool screenSized =
        node.size.width >= kCanvasWidth * 0.8f || node.size.height >= kCanvasHeight * 0.8f;
    if (&node == scene.selected() && Scene::isClickable(node) && !screenSized)
        appendFocusRing(node, mapping, poses, out);
}

}  // namespace

bool operator==(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || a.pixelWidth != b.pixelWidth || a.pixelHeight != b.pixelHeight || a.r != b.r ||
        a.g != b.g || a.b != b.b || a.a != b.a || a.addR != b.addR || a.addG != b.addG || a.addB != b.addB ||
        a.turning != b.turning || a.content != b.content || a.clip != b.clip ||
        (a.kind == DrawItem::Kind::Text && (!(a.text == b.text) || a.paintScale != b.paintScale)))
        return false;
    // Sprites landing on whole pixels look the same wherever they round to the same pixel: chips gliding
    // to a stop by ever smaller steps are not drawn again for every fraction of a pixel.
    const bool snappedA = drawnAtPaintedSize(a), snappedB = drawnAtPaintedSize(b);
    if (snappedA && snappedB) return paintedRect(a) == paintedRect(b);
    return snappedA == snappedB && a.centerX == b.centerX && a.centerY == b.centerY && a.width == b.width &&
           a.height == b.height && a.angle == b.angle && a.flipX == b.flipX && a.flipY == b.flipY;
}

void TurnTracker::mark(DrawList& next) {
    next_.clear();
    byNode_.clear();
    labelsByNode_.clear();
    std::size_t cursor = 0;
    for (DrawItem& item : next) {
        item.turning = false;
        if (item.part == DrawItem::Part::FocusRing || !item.source) continue;
        const Turn* was = nullptr;
        if (cursor < turns_.size() && turns_[cursor].source == item.source &&
            turns_[cursor].part == item.part) {
            was = &turns_[cursor++];
        } else {
            if (byNode_.empty() && labelsByNode_.empty())
                for (std::size_t i = 0; i < turns_.size(); ++i)
                    (turns_[i].part == DrawItem::Part::Image ? byNode_ : labelsByNode_)
                        .emplace(turns_[i].source, i);
            const auto& index = item.part == DrawItem::Part::Image ? byNode_ : labelsByNode_;
            if (const auto it = index.find(item.source); it != index.end()) was = &turns_[it->second];
        }
        Turn turn{item.source, item.part, item.angle, item.width, item.height, kRestFrames, kRestFrames};
        if (was) {
            turn.restingFrames = was->angle != item.angle ? 0 : std::min(kRestFrames, was->restingFrames + 1);
            turn.sizeRestingFrames = was->width != item.width || was->height != item.height
                                         ? 0
                                         : std::min(kRestFrames, was->sizeRestingFrames + 1);
        }
        if (item.part == DrawItem::Part::Image)
            item.turning = item.angle != 0 && turn.restingFrames < kRestFrames;
        if (turn.sizeRestingFrames >= kRestFrames) paintAtDrawnSize(item);
        next_.push_back(turn);
    }
    std::swap(turns_, next_);
}

void paintAtDrawnSize(DrawItem& item) {
    if (item.paintScale != 1 || item.part == DrawItem::Part::FocusRing) return;
    const float sx = item.width / static_cast<float>(item.pixelWidth);
    const float sy = item.height / static_cast<float>(item.pixelHeight);
    // Even within a pixel or so of the texture's size, and not so large that its texture would be huge.
    const bool even =
        std::fabs(sx - sy) * static_cast<float>(std::max(item.pixelWidth, item.pixelHeight)) < 1.5f;
    if (!even || sy > 2 || sy < 0.05f) return;
    const int w = std::max(1, static_cast<int>(std::lround(item.width)));
    const int h = std::max(1, static_cast<int>(std::lround(item.height)));
    if (w == item.pixelWidth && h == item.pixelHeight) return;
    item.paintScale = static_cast<float>(h) / static_cast<float>(item.pixelHeight);
    item.pixelWidth = w;
    item.pixelHeight = h;
}

void buildDrawList(const Scene& scene, const CanvasMapping& mapping, DrawList& out, const PoseSource* poses) {
    ListWriter writer{out};
    if (mapping.scale > 0)
        for (const Node* screen : scene.screensInDrawingOrder())
            appendNode(scene, *screen, mapping, poses, writer, PixelRect{});
    out.resize(writer.used);
}

DrawList buildDrawList(const Scene& scene, const CanvasMapping& mapping) {
    DrawList out;
    buildDrawList(scene, mapping, out);
    return out;
}

bool drawnAtPaintedSize(const DrawItem& item) {
    // Sizes are compared after rounding, because the painted size was rounded too: a width of 66.4
    // painted at 66 still qualifies.
    return item.angle == 0 && !item.flipX && !item.flipY && std::lround(item.width) == item.pixelWidth &&
           std::lround(item.height) == item.pixelHeight;
}

// Meaningful for items that pass drawnAtPaintedSize, as angle, flips and drawn size are ignored.
// The corner is rounded and the size kept whole: 5 pixels centred at 10 start at 7.5, which rounds
// to 8.
PixelRect paintedRect(const DrawItem& item) {
    return {static_cast<int>(std::lround(item.centerX - item.pixelWidth / 2.0f)),
            static_cast<int>(std::lround(item.centerY - item.pixelHeight / 2.0f)), item.pixelWidth,
            item.pixelHeight};
}

PixelRect itemBounds(const DrawItem& item) {
    float hw = item.width / 2, hh = item.height / 2;
    if (item.angle != 0) hw = hh = item.round ? std::max(hw, hh) : std::sqrt(hw * hw + hh * hh);
    // Whole-pixel snapping moves an item by up to half a pixel, and linear filtering reaches one further.
    constexpr float kMargin = 2;
    const int x0 = static_cast<int>(std::floor(item.centerX - hw - kMargin));
    const int y0 = static_cast<int>(std::floor(item.centerY - hh - kMargin));
    const int x1 = static_cast<int>(std::ceil(item.centerX + hw + kMargin));
    const int y1 = static_cast<int>(std::ceil(item.centerY + hh + kMargin));
    const PixelRect bounds{x0, y0, x1 - x0, y1 - y0};
    return item.clip.empty() ? bounds : intersect(bounds, item.clip);
}

}  // namespace chipstack
