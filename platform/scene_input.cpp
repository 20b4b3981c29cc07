// The scene's input: hit tests, hover, pointer presses and clicks, arrow-key navigation between buttons,
// the selection and letter shortcuts, and how a button looks in each of those states.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/scene.h"
#include "platform/scene_walk.h"

namespace chipstack {

using scene_walk::forEachPreOrder;

namespace {

// An image, when present, decides alone: a button whose image is disabled or lets taps through is
// not hit itself, though a tap-catching child can still lead to it through owningButton.
bool catchesTaps(const Node& n) {
    if (n.image) return n.image->enabled && n.image->catchesTaps;
    return n.button.has_value();
}

bool contains(const Node& n, float x, float y) {
    const auto w = n.world();
    // The position is the middle of the node, so half extents are compared, edges included. The
    // absolute value keeps a mirrored node hittable: width 200 at scale -0.5 gives hw = 50, not
    // -50.
    const float hw = n.size.width * std::fabs(w.scaleX) / 2, hh = n.size.height * std::fabs(w.scaleY) / 2;
    return x >= w.x - hw && x <= w.x + hw && y >= w.y - hh && y <= w.y + hh;
}

// Goes against drawing order, last child first and the node itself last, so the topmost match
// wins. An inactive or destroyed node hides its whole subtree; children are tried even outside
// their parent's bounds.
Node* hitIn(Node& n, float x, float y) {
    if (!n.activeSelf() || n.destroyed()) return nullptr;
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Node* hit = hitIn(**it, x, y)) return hit;
    if (catchesTaps(n) && n.size.width > 0 && n.size.height > 0 && contains(n, x, y)) return &n;
    return nullptr;
}

// The result may be a button that is not interactable, so callers check isClickable before acting
// on it.
Node* owningButton(Node* n) {
    for (; n; n = n->parent())
        if (n->button) return n;
    return nullptr;
}

}  // namespace

// Callers must update hovered_ or selected_ first, because the test compares the old node with the
// new state.
void Scene::endHover(Node* old, bool pointerLeft) {
    // The pointer leaving ends a hover even where the focus stays (a tooltip goes with the pointer); the
    // focus leaving ends it only where the pointer is not.
    if (!old || old == hovered_ || (!pointerLeft && old == selected_) || old->destroyed() || !old->button ||
        !old->button->onHoverEnd)
        return;
    auto end = old->button->onHoverEnd;
    end(*old);
}

void Scene::select(Node* node) {
    if (node == selected_) return;
    Node* old = selected_;
    // Stored before any hover step runs, so a step that reads or changes the selection sees the
    // new one.
    selected_ = node;
    endHover(old, false);
    if (node && node->button && node->button->onHover && isClickable(*node)) {
        auto hover = node->button->onHover;
        hover(*node);
    }
}

void Scene::selectByName(std::string_view name) {
    select(find(name));
}

bool Scene::isClickable(const Node& node) {
    return node.button && node.button->interactable && node.activeInHierarchy() && !node.destroyed();
}

Node* Scene::hitTest(float x, float y) const {
    for (auto screens = screensInDrawingOrder(); !screens.empty(); screens.pop_back())
        if (Node* hit = hitIn(*screens.back(), x, y)) return hit;
    return nullptr;
}

Node* Scene::buttonAt(float x, float y) const {
    return owningButton(hitTest(x, y));
}

void Scene::pointerMove(float x, float y) {
    Node* b = buttonAt(x, y);
    // Movement within one button stops here, so onHover runs on entry rather than on each motion.
    if (b == hovered_) return;
    Node* old = hovered_;
    hovered_ = b;
    endHover(old, true);
    if (b && isClickable(*b) && b->button->onHover) {
        auto hover = b->button->onHover;
        hover(*b);
    }
}

void Scene::pointerDown(float x, float y) {
    // A touch may press with no motion before it, so the hover is brought up to date first. The
    // button is then looked up again, since hover steps may change the scene.
    pointerMove(x, y);
    Node* b = buttonAt(x, y);
    pressed_ = b && isClickable(*b) ? b : nullptr;
}

void Scene::pointerUp(float x, float y) {
    Node* b = buttonAt(x, y);
    Node* p = pressed_;
    pressed_ = nullptr;
    // Release must land on the button that was pressed; sliding off before letting go cancels the
    // click.
    if (p && b == p) click(*p);
}

void Scene::pointerLeave() {
    Node* old = hovered_;
    hovered_ = nullptr;
    pressed_ = nullptr;
    endHover(old, true);
}

bool Scene::click(Node& node) {
    if (!isClickable(node) || !node.button->onClick) return false;
    if (node.button->focusOnTap) select(&node);
    auto handler = node.button->onClick;  // the handler may replace the button's binding
    handler(node);
    return true;
}

void Scene::navigate(NavDirection dir) {
    std::vector<Node*> candidates;
    for (Node* s : screensInDrawingOrder())
        forEachPreOrder(*s, [&](Node& n) {
            if (isClickable(n) && &n != selected_) candidates.push_back(&n);
        });
    if (candidates.empty()) return;
    // With no usable selection, any arrow key picks the first clickable button in scene order.
    if (!selected_ || !isClickable(*selected_)) {
        select(candidates.front());
        return;
    }
    const auto from = selected_->world();
    Node* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (Node* c : candidates) {
        const auto to = c->world();
        const double dx = to.x - from.x, dy = to.y - from.y;
        double along = 0, across = 0;
        switch (dir) {
            case NavDirection::Right:
                along = dx, across = dy;
                break;
            case NavDirection::Left:
                along = -dx, across = dy;
                break;
            case NavDirection::Up:
                along = dy, across = dx;
                break;
            case NavDirection::Down:
                along = -dy, across = dx;
                break;
        }
        // Skips buttons behind the selection or level with it, within one canvas unit.
        if (along <= 1) continue;
        // Sideways distance weighs 2.5 times as much. Going right, a button at (100, 0) from the
        // selection scores 100 and beats one at (40, 30), which scores 40 + 75 = 115. Ties keep
        // the earlier candidate.
        const double score = along + 2.5 * std::fabs(across);
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    if (best) select(best);
}

void Scene::submit() {
    if (selected_) click(*selected_);
}

bool Scene::pressShortcut(char key) {
    if (key == 0) return false;
    auto screens = screensInDrawingOrder();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        Node* hit = nullptr;
        forEachPreOrder(**it, [&](Node& n) {
            // The walk cannot stop early, so once a button is found the remaining visits return at
            // once.
            if (hit || !n.button || n.button->shortcut != key || !isClickable(n)) return;
            const auto w = n.world();
            if (buttonAt(w.x, w.y) == &n) hit = &n;
        });
        if (hit) return click(*hit);
    }
    return false;
}

// The order sets precedence: a button both selected and hovered shows Selected. Pressed lasts
// until release or pointerLeave, even while the pointer is elsewhere.
ButtonVisual Scene::buttonVisual(const Node& node) const {
    if (!node.button) return ButtonVisual::Normal;
    if (!node.button->interactable) return ButtonVisual::Disabled;
    if (&node == pressed_) return ButtonVisual::Pressed;
    if (&node == selected_) return ButtonVisual::Selected;
    if (&node == hovered_) return ButtonVisual::Highlighted;
    return ButtonVisual::Normal;
}

}  // namespace chipstack
