/*
 * Gives the sandbox a frame clock and control of its overlay panels. Callers queue work with after
 * and everyFrame, and each call of frame advances the counter, then handles the back key, the
 * timers that are due and the per-frame functions, in that order. showPanel and hidePanel work as
 * a pair around focusBefore_, which holds one name, so it remembers the focus for one panel at a
 * time.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/sandbox/sandbox.h"
#include "platform/scene.h"

namespace chipstack {

// Throws instead of returning null, so callers use the result unchecked. A path with a slash is
// followed step by step; a plain name is searched for among the descendants.
Node& SandboxStage::part(std::string_view path) const {
    if (!root_) throw std::logic_error("sandbox overlay is not attached");
    Node* n = path.find('/') == std::string_view::npos ? root_->findDescendant(path) : root_->findPath(path);
    if (!n) throw std::logic_error("sandbox overlay has no node \"" + std::string(path) + "\"");
    return *n;
}

void SandboxStage::showPanel(std::string_view name, std::string_view focus) {
    Node& panel = part(name);
    Scene* scene = panel.scene();
    // Kept by name, since the node itself may be destroyed while the panel is open.
    if (scene && scene->selected()) focusBefore_ = scene->selected()->name;
    panel.setActive(true);
    if (scene) scene->selectByName(focus);
}

void SandboxStage::hidePanel(std::string_view name) {
    Node& panel = part(name);
    panel.setActive(false);
    // Focus left inside the panel goes back to where it was before; focus the app has moved meanwhile
    // (to a message it showed) stays.
    Scene* scene = panel.scene();
    if (scene) {
        Node* selected = scene->selected();
        bool inside = false;
        for (Node* n = selected; n; n = n->parent()) inside = inside || n == &panel;
        if (!selected || inside) scene->selectByName(focusBefore_);
    }
    focusBefore_.clear();
}

void SandboxStage::after(int frames, std::function<void()> fn) {
    // Waits at least one frame: after(0) called in frame 10 is due in frame 11, even from inside a
    // timer.
    timers_.push_back({frame_ + std::max(frames, 1), nextOrder_++, std::move(fn)});
}

void SandboxStage::everyFrame(std::function<bool()> fn) {
    perFrame_.push_back(std::move(fn));
}

void SandboxStage::onBackKey() {
    // The back key answers the topmost sandbox panel the way its dismissing control would.
    for (const char* button : {"btnAdvertClose", "btnAdvertSkip", "btnReviewNotNow", "btnCheckoutCancel"}) {
        Node& b = part(button);
        if (b.activeInHierarchy() && b.button && b.button->interactable && b.button->onClick) {
            b.button->onClick(b);
            return;
        }
    }
}

void SandboxStage::frame() {
    ++frame_;
    if (root_ && root_->scene()) {
        const bool held = root_->scene()->cancelHeld();
        // Acts on the change from released to held, so holding the key down doesn't dismiss one
        // panel after another.
        if (held && !backWasHeld_) onBackKey();
        backWasHeld_ = held;
    }
    // Timers added while these run wait for a later frame.
    std::vector<Timer> due;
    // Due timers are moved out before they run, because a timer may call after and so grow
    // timers_.
    auto split =
        std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > frame_; });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.order < b.order; });
    for (Timer& t : due) t.fn();

    // Taken out for the same reason: a function added by everyFrame during the loop first runs in
    // the next frame. One that returns false is dropped.
    auto running = std::move(perFrame_);
    perFrame_.clear();
    for (auto& fn : running)
        if (fn()) perFrame_.push_back(std::move(fn));
}

}  // namespace chipstack
