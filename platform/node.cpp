/*
 * Builds and walks the node tree, finding the owning scene by climbing to the root, so a subtree
 * changes scene simply by being moved. Changes of structure and activity are reported to that
 * scene, which keeps track of the controllers and animations below it. Destroying only marks
 * nodes: they stay in the tree, and the look-ups and cloning pass over them.
 */
#include "platform/node.h"

#include <cmath>
#include <stdexcept>

#include "platform/scene.h"

namespace chipstack {

// Compares the scene's running press count with the last one seen here, so several presses between
// two calls give a single true. With seen 3 and a count of 5 it returns true and stores 5; the
// next call returns false. Off a scene it returns false and leaves the stored count alone.
bool Controller::takeCancelPress() {
    const Scene* s = node_ ? node_->scene() : nullptr;
    if (!s) return false;
    const long presses = s->cancelPresses();
    const bool pressed = presses != cancelPressesSeen_;
    cancelPressesSeen_ = presses;
    return pressed;
}

void Controller::noteShown(const Scene& scene) {
    cancelPressesSeen_ = scene.cancelPresses();
}

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() = default;

std::string numbered(std::string_view prefix, long long n, std::string_view suffix) {
    std::string text(prefix);
    text += std::to_string(n);
    text += suffix;
    return text;
}

std::shared_ptr<Node> makeNode(std::string name, Vec3 position, Size size) {
    auto n = std::make_shared<Node>(std::move(name));
    n->position = position;
    n->size = size;
    return n;
}

Node& Node::addChild(std::shared_ptr<Node> child) {
    if (!child) throw std::logic_error("Node::addChild: null child under '" + name + "'");
    // The parameter holds its own reference, so the child survives leaving its old parent. Adding
    // a node again to the same parent moves it to the end of the list.
    if (child->parent_) child->detach();
    child->parent_ = this;
    Node& ref = *child;
    children_.push_back(std::move(child));
    // The flag must reach the new ancestors, or changeActive() on one of them would take its short
    // path and miss these controllers.
    if (ref.controllersBelow_) markControllersBelow();
    if (Scene* s = scene()) {
        ref.setSceneRecursive(s);
        s->nodesAppeared(ref);
        if (ref.controllersBelow_) s->controllerActivityChanged();
    }
    return ref;
}

Node& Node::addChild(std::string childName) {
    return addChild(std::make_shared<Node>(std::move(childName)));
}

std::shared_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    // The scene is reachable only through the parent chain, so it must be told before parent_ is
    // cleared.
    if (Scene* s = scene()) s->structureChanged();
    if (controllersBelow_)
        if (Scene* s = scene()) s->controllerActivityChanged();
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // This copy keeps the node alive when the parent's reference is erased.
            std::shared_ptr<Node> self = *it;
            siblings.erase(it);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->scene_;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setSceneRecursive(Scene* s) {
    if (controller_ && s) {
        s->registerController(*controller_);
        // A controller already created is registered again when its subtree moves, but not
        // announced as new.
        if (!controller_->created_) s->controllerAttached(*controller_);
    }
    for (auto& c : children_) c->setSceneRecursive(s);
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

// The loop stops at the root instead of running past it, since the root's own flag and scene
// pointer are still needed.
bool Node::activeInScene(const Scene& s) const {
    const Node* n = this;
    for (; n->parent_; n = n->parent_)
        if (!n->active_) return false;
    return n->active_ && n->scene_ == &s;
}

void Node::markControllersBelow() {
    // Stopping at the first marked node is enough, because its ancestors are marked already.
    for (Node* n = this; n && !n->controllersBelow_; n = n->parent_) n->controllersBelow_ = true;
}

void Node::changeActive(bool active) {
    Scene* s = scene();
    if (s && active) s->nodesAppeared(*this);
    if (s && !active) s->structureChanged();
    if (!controllersBelow_) {  // no controller here or below: nothing is shown, hidden or stepped differently
        active_ = active;
        return;
    }
    if (s) s->controllerActivityChanged();
    const bool wasVisible = activeInHierarchy();
    active_ = active;
    const bool visible = activeInHierarchy();
    // Under an inactive ancestor both readings are false, so no callback runs. Only this node's
    // own controller is called from here, not those of its descendants.
    if (!controller_ || wasVisible == visible || destroyed_) return;
    if (visible) {
        // Must come before onShown(), so that presses made while hidden are already counted as
        // seen if the callback asks for one.
        if (s) controller_->noteShown(*s);
        controller_->onShown();
    } else {
        controller_->onHidden();
    }
}

// Takes the first live child matching each part and never backtracks to a later one of the same
// name. An empty path gives this node itself, and a trailing slash is ignored.
Node* Node::findPath(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// Searches depth first: a match deep under an earlier child wins over a later direct child.
Node* Node::findDescendant(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == childName) return c.get();
        if (Node* found = c->findDescendant(childName)) return found;
    }
    return nullptr;
}

void Node::attachController(std::unique_ptr<Controller> c) {
    if (controller_) throw std::logic_error("Node '" + name + "' already has a controller");
    controller_ = std::move(c);
    controller_->node_ = this;
    markControllersBelow();
    // Runs before onAttached(), so a wrong binding throws before the controller sets itself up;
    // node_ is already set for the checks to use.
    for (const auto& check : controllerChecks) check(*controller_);
    controller_->onAttached();
    if (Scene* s = scene()) {
        s->registerController(*controller_);
        s->controllerAttached(*controller_);
    }
}

std::shared_ptr<Node> Node::clone() const {
    auto copy = std::make_shared<Node>(name);
    copy->position = position;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->size = size;
    copy->sortingOrder = sortingOrder;
    copy->image = image;
    copy->label = label;
    copy->button = button;
    copy->sounds = sounds;
    if (animator) copy->animator.emplace();  // a clone starts with nothing playing
    copy->active_ = active_;
    if (record_) copy->record_ = record_->clone();
    for (const auto& c : children_)
        if (!c->destroyed_) copy->addChild(c->clone());
    return copy;
}

void Node::playSound(std::string_view clip) {
    Scene* s = scene();
    if (!s || destroyed_) return;
    for (const auto& src : sounds) {
        if (clip.empty() || src.clip == clip) {
            s->audio().play(src.clip);
            return;
        }
    }
}

void Node::playAnimation(std::string_view clipName, double normalizedStart) {
    Scene* s = scene();
    if (!s) return;
    const AnimationClip* c = s->clip(clipName);
    if (!c)
        throw std::logic_error("Unknown animation clip '" + std::string(clipName) + "' on node '" + name +
                               "'");
    if (!animator) animator.emplace();
    auto& playing = animator->playing;
    // Restarting a clip replaces its state, which keeps one state per clip name.
    std::erase_if(playing, [&](const AnimationState& st) { return st.clip == clipName; });
    // For a clip of 2 seconds, a start of 0.5 gives 1 second elapsed, and -0.5 gives -1, a hold of
    // one second.
    playing.push_back({std::string(clipName), normalizedStart * c->length, false});
    s->mayAnimate_ = true;
    if (c->sample) c->sample(*this, 0);
}

// Climbs from the node to the root, turning and scaling the offset by each ancestor in turn. A
// child at (10, 0) under a root at (100, 50) with scale 2 and rotation 90 has a scaled offset of
// (20, 0) and lands at (100, 70).
Node::WorldPlacement Node::world() const {
    WorldPlacement w{position.x, position.y, scale.x, scale.y, rotation};
    for (const Node* p = parent_; p; p = p->parent_) {
        const double lx = w.x * p->scale.x, ly = w.y * p->scale.y;
        if (p->rotation == 0) {
            // cos 0 and sin 0 are exactly 1 and 0: the same sums, without the trigonometry.
            w.x = static_cast<float>(p->position.x + lx);
            w.y = static_cast<float>(p->position.y + ly);
        } else {
            const double rad = p->rotation * M_PI / 180.0;
            w.x = static_cast<float>(p->position.x + lx * std::cos(rad) - ly * std::sin(rad));
            w.y = static_cast<float>(p->position.y + lx * std::sin(rad) + ly * std::cos(rad));
        }
        w.scaleX *= p->scale.x;
        w.scaleY *= p->scale.y;
        w.rotation += p->rotation;
    }
    return w;
}

void Node::markDestroyed() {
    if (destroyed_) return;
    // Set before the callback, so a nested call on this node returns at once and onDestroy() runs
    // once, parents before children.
    destroyed_ = true;
    if (controller_) controller_->onDestroy();
    for (auto& c : children_) c->markDestroyed();
}

}  // namespace chipstack
