// The scene graph: screens and their drawing order, look-ups by name, destruction at the end of a frame,
// animation clips, and the controllers' ticks and frames.
#include "platform/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/scene_walk.h"

namespace chipstack {

using scene_walk::forEachPreOrder;

Scene::Scene(Audio& audio, Log& log) : audio_(audio), log_(log) {}

Scene::~Scene() {
    // Destroy steps of whatever is still alive, so controllers can let go of services.
    for (auto& s : screens_)
        if (!s->destroyed()) s->markDestroyed();
}

Node* Scene::instantiate(const Template& screenTemplate) {
    if (!screenTemplate) throw std::logic_error("Scene::instantiate: empty screen template");
    return addScreen(screenTemplate());
}

Node* Scene::addScreen(std::shared_ptr<Node> root) {
    if (!root) throw std::logic_error("Scene::addScreen: the template built no node");
    // A screen has no parent. The shared pointer held here keeps the node alive while its old
    // parent lets go of it.
    if (root->parent()) root->detach();
    // Taken before the move, which leaves root empty.
    Node* r = root.get();
    screens_.push_back(std::move(root));
    controllerOrderStale_ = true;
    // A node moved over from another scene changes what that scene has to step, so the old scene
    // is told before the link is overwritten.
    if (r->scene_ && r->scene_ != this) r->scene_->controllerActivityChanged();
    r->scene_ = this;
    r->setSceneRecursive(this);
    // The new tree may arrive with clips already playing, and frame() skips its search for them
    // while this flag is false.
    mayAnimate_ = true;
    structureChanged();
    if (r->activeSelf() && r->controller_) {
        r->controller_->noteShown(*this);
        r->controller_->onShown();
    }
    return r;
}

std::vector<Node*> Scene::screensInDrawingOrder() const {
    std::vector<Node*> out;
    for (const auto& s : screens_)
        if (!s->destroyed()) out.push_back(s.get());
    // The sort is stable, so screens with equal sortingOrder stay in the order they were added.
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* a, const Node* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {

// The plain walk of find: a name look-up runs on many taps and focus changes, so no call through a
// std::function per node.
Node* findNamed(Node& n, std::string_view name) {
    // An inactive or destroyed node hides its whole subtree from the search, whatever the state of
    // its children.
    if (!n.activeSelf() || n.destroyed()) return nullptr;
    // Names of one length often differ only at the end ("btn17", "btn18"): that byte first.
    if (n.name.size() == name.size() && (name.empty() || n.name.back() == name.back()) && n.name == name)
        return &n;
    for (const auto& c : n.children())
        if (Node* f = findNamed(*c, name)) return f;
    return nullptr;
}

}  // namespace

// Drops the cached look-ups for every name in the subtree, even where the entry points at another
// node of that name. That costs no more than a fresh walk on the next find.
void Scene::forgetFoundAt(Node& root) {
    auto forget = [&](Node& n) {
        // A cheap filter ahead of the map: a clear bit means no entry can have this name, while a
        // set bit may come from another name, so the map still decides.
        if (!(foundKeys_ & keyBit(n.name))) return;
        if (auto it = found_.find(n.name); it != found_.end()) found_.erase(it);
    };
    if (root.children().empty())
        forget(root);  // most often one overlay or chip
    else
        forEachPreOrder(root, forget);
}

// Returns the first active match, taking screens in the order they were added, not drawn, and
// parents before children. Only hits are cached, so a name that is absent costs a full walk each
// time.
Node* Scene::find(std::string_view name) const {
    if (auto it = found_.find(name); it != found_.end()) {
        Node* n = it->second;
        // The cached node is trusted only after these checks, since it may have been renamed,
        // hidden or moved since. Reading it at all relies on destroyPending removing entries
        // before their nodes are freed.
        if (!n->destroyed() && n->name == name && n->activeInScene(*this)) return n;
        // The stale entry has to go, because the emplace below would not overwrite it.
        found_.erase(it);
    }
    for (const auto& s : screens_)
        if (Node* f = findNamed(*s, name)) {
            found_.emplace(std::string(name), f);
            foundKeys_ |= keyBit(name);
            return f;
        }
    return nullptr;
}

Node* Scene::findIf(const std::function<bool(const Node&)>& predicate) const {
    // A named struct, since the walk has to call itself. It holds the predicate by reference,
    // which is enough for the length of this call.
    struct Walk {
        const std::function<bool(const Node&)>& predicate;
        Node* operator()(Node& n) const {
            if (!n.activeSelf() || n.destroyed()) return nullptr;
            if (predicate(n)) return &n;
            for (const auto& c : n.children())
                if (Node* f = (*this)(*c)) return f;
            return nullptr;
        }
    };
    for (const auto& s : screens_)
        if (Node* f = Walk{predicate}(*s)) return f;
    return nullptr;
}

// Only marks and queues the node; destroyPending releases it later, so raw pointers gathered
// during a frame stay usable. Its controllers leave the stepping lists right away. The early
// return keeps a node from being queued twice.
void Scene::destroy(Node* node) {
    if (!node || node->destroyed()) return;
    forEachPreOrder(*node, [&](Node& n) {
        if (n.controller_) forgetController(*n.controller_);
    });
    node->markDestroyed();
    pendingDestroy_.push_back(node);
    structureChanged();
}

void Scene::addClip(std::string name, AnimationClip c) {
    // A clip added under an existing name replaces the old one, and states playing that name use
    // the new clip from their next update, because they look it up by name.
    clips_[std::move(name)] = std::move(c);
}

const AnimationClip* Scene::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// Queues a controller for its creation step at most once, and not at all if that step has already
// run.
void Scene::controllerAttached(Controller& c) {
    if (!c.created_ &&
        std::find(pendingCreation_.begin(), pendingCreation_.end(), &c) == pendingCreation_.end())
        pendingCreation_.push_back(&c);
}

void Scene::forgetController(Controller& c) {
    std::erase(pendingCreation_, &c);
    if (c.registeredIn_ == this) {
        if (stepping_) {
            // During a pass the slot is blanked instead of erased, because the pass walks by
            // index: erasing A from [A, B, C] while at index 0 would move B there, and index 1
            // would then reach C, skipping B.
            std::replace(controllers_.begin(), controllers_.end(), &c, static_cast<Controller*>(nullptr));
            leftNull_ = true;
        } else {
            std::erase(controllers_, &c);
        }
        c.registeredIn_ = nullptr;
        controllerActivityChanged();
    }
}

void Scene::registerController(Controller& c) {
    if (c.registeredIn_ == this) return;
    c.registeredIn_ = this;
    controllers_.push_back(&c);
    // Appending puts the controller last whatever its place in the tree, so the order has to be
    // rebuilt.
    controllerOrderStale_ = true;
    controllerActivityChanged();
}

void Scene::orderControllers() {
    // Registrations are cleared first, so a controller no longer found under any screen does not
    // go on counting as registered here. Slots may be null after a removal during a pass.
    for (Controller* c : controllers_)
        if (c) c->registeredIn_ = nullptr;
    controllers_.clear();
    for (std::size_t i = 0; i < screens_.size(); ++i)
        forEachPreOrder(*screens_[i], [&](Node& n) {
            if (!n.controller_ || n.destroyed()) return;
            n.controller_->registeredIn_ = this;
            controllers_.push_back(n.controller_.get());
        });
    controllerOrderStale_ = false;
    controllerActivityChanged();
}

void Scene::createPending() {
    // A creation step may instantiate further screens; those run in the same pass.
    for (std::size_t i = 0; i < pendingCreation_.size();) {
        Controller* c = pendingCreation_[i];
        // Controllers on inactive nodes stay queued, so their creation step waits until a pass
        // finds them active.
        if (c->node().destroyed() || !c->node().activeInHierarchy()) {
            ++i;
            continue;
        }
        // Taken off the queue and flagged before onCreate runs, so nothing that step triggers can
        // create the same controller twice.
        pendingCreation_.erase(pendingCreation_.begin() + static_cast<std::ptrdiff_t>(i));
        c->created_ = true;
        controllerActivityChanged();
        c->onCreate();
        // onCreate may add to the queue, remove from it or activate nodes passed over earlier, so
        // the scan starts again from the front.
        i = 0;
    }
}

bool Scene::steps(const Controller* c) const {
    return c && c->created_ && !c->node().destroyed() && c->node().activeInScene(*this);
}

// Runs one kind of step over the controllers in order. Each kind caches the indices of those that
// need it, and the cache holds as long as steppersVersion_ is unchanged.
void Scene::stepControllers(StepKind kind) {
    void (Controller::*step)() = kind == kTickStep ? &Controller::onTick : &Controller::onFrame;
    const unsigned idle = kind == kTickStep ? Controller::kTickIdle : Controller::kFrameIdle;
    // Controllers added by a step are reached from the next step on; those that go are skipped.
    const std::size_t count = controllersInOrder().size();
    Steppers& list = steppers_[kind];
    if (list.builtAt != steppersVersion_) {
        list.at.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (steps(controllers_[i]) && !(controllers_[i]->idleSteps_ & idle)) list.at.push_back(i);
        list.builtAt = steppersVersion_;
    }
    stepping_ = true;
    // Once a step changes which controllers step, the rest are checked one by one as they are reached.
    const std::uint64_t version = steppersVersion_;
    // Equal to count, this keeps the second loop from running unless a step changes the version.
    std::size_t checkedFrom = count;
    for (std::size_t k = 0; k < list.at.size(); ++k) {
        const std::size_t i = list.at[k];
        Controller* c = controllers_[i];
        (c->*step)();
        // With five controllers and the list {0, 2, 4}, a change made by the step at 2 ends this
        // loop, and indices 3 and 4 are then tested afresh. So 3 can run if it has just become
        // active, and 4 is passed over if it is gone.
        if (steppersVersion_ != version) {
            checkedFrom = i + 1;
            break;
        }
        if (c->idleSteps_ & idle) list.builtAt = 0;  // the default step: left out from the next pass on
    }
    for (std::size_t i = checkedFrom; i < count && i < controllers_.size(); ++i)
        if (Controller* c = controllers_[i]; steps(c)) (c->*step)();
    stepping_ = false;
    // Blanked slots are removed only once the pass is over. That shifts the indices, so the cached
    // lists must be rebuilt.
    if (leftNull_) {
        std::erase(controllers_, nullptr);
        leftNull_ = false;
        controllerActivityChanged();
    }
}

void Scene::tick() {
    stepControllers(kTickStep);
}

void Scene::frame(double dt) {
    std::vector<Node*> animated;
    // Animated nodes are gathered before the controllers run, so a node that gets its first clip
    // in an onFrame begins to advance on the next frame.
    if (mayAnimate_) {
        for (std::size_t i = 0; i < screens_.size(); ++i)
            forEachPreOrder(*screens_[i], [&](Node& n) {
                if (n.animator && !n.animator->playing.empty()) animated.push_back(&n);
            });
        mayAnimate_ = !animated.empty();
    }
    stepControllers(kFrameStep);

    for (Node* n : animated) {
        // The controller steps in between may have destroyed or hidden the node, or taken its
        // animator.
        if (n->destroyed() || !n->activeInHierarchy() || !n->animator) continue;
        std::vector<std::string> fired;
        auto& playing = n->animator->playing;
        for (auto& st : playing) {
            const AnimationClip* c = clip(st.clip);
            if (!c || c->length <= 0) {
                // An unknown or zero-length clip counts as finished, with no sample and no events.
                // Skipping it also avoids dividing by zero.
                st.elapsed = std::numeric_limits<double>::max();
                continue;
            }
            // Event times are fractions of the clip. At length 2, elapsed 0.5 and a step of 0.25,
            // the fraction goes from 0.25 to 0.375, so an event at 0.3 fires.
            const double before = st.elapsed / c->length;
            st.elapsed += dt * animationSpeed_;
            const double after = st.elapsed / c->length;
            if (after < 0) continue;  // held on the first frame
            // Capped at 1, so a step that overshoots still leaves the node in the clip's final
            // pose.
            if (c->sample) c->sample(*n, std::min(after, 1.0));
            const bool firstPlayingStep = !st.started;
            st.started = true;
            for (const auto& [t, event] : c->events) {
                // Later steps exclude their starting point so no event fires twice. The first step
                // includes 0, or an event at the very start would be missed.
                const bool crossed = firstPlayingStep ? (t >= 0 && t <= after) : (t > before && t <= after);
                if (crossed) fired.push_back(event);
            }
        }
        // Finished states go only after sampling and event collection, so an event at 1 still
        // fires.
        std::erase_if(playing, [&](const AnimationState& st) {
            const AnimationClip* c = clip(st.clip);
            return !c || c->length <= 0 || st.elapsed >= c->length;
        });
        // Fired after the update: a handler may restart a clip on this node.
        for (const auto& event : fired)
            if (n->rawRecord() && !n->destroyed()) n->rawRecord()->onAnimationEvent(*n, event);
    }
}

void Scene::destroyPending() {
    auto gone = [](Node* n) { return n && n->destroyed(); };
    // Input pointers are cleared while the nodes still exist, since reading destroyed() after the
    // release would touch freed memory.
    if (gone(selected_)) selected_ = nullptr;
    if (gone(hovered_)) hovered_ = nullptr;
    if (gone(pressed_)) pressed_ = nullptr;
    // Moved out first, so a destroy call made during the releases queues for the next pass instead
    // of changing the list being walked.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    structureChanged();
    std::erase_if(found_, [](const auto& entry) { return entry.second->destroyed(); });  // about to be freed
    for (Node* n : pending) {
        // A child is released through its parent; a node without one is a screen, and erasing its
        // shared pointer lets it go.
        if (n->parent()) {
            n->detach();
        } else {
            std::erase_if(screens_, [&](const std::shared_ptr<Node>& s) { return s.get() == n; });
            controllerOrderStale_ = true;
        }
    }
}

}  // namespace chipstack
