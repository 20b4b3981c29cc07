#pragma once

// The scene: screens (root nodes) in drawing order, look-ups, deferred destruction, the screen lifecycle,
// animation clips, pointer and key input with focus. Backend-independent; backends feed input and draw it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/node.h"

namespace chipstack {

// A named clip: `sample` poses the node at a normalized time in [0, 1]; events call the node's record.
struct AnimationClip {
    double length = 1;  // seconds
    std::function<void(Node&, double normalizedTime)> sample;
    std::vector<std::pair<double, std::string>> events;  // normalized time, event name
};

enum class NavDirection { Up, Down, Left, Right };

enum class ButtonVisual { Normal, Highlighted, Pressed, Selected, Disabled };

class Scene {
public:
    using Template = std::function<std::shared_ptr<Node>()>;

    Scene(Audio& audio, Log& log);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds a screen from its template and adds it on top of the scene. If its root is active, its
    // controller's shown step runs at once; the creation step runs before the next tick or frame.
    Node* instantiate(const Template& screenTemplate);
    Node* addScreen(std::shared_ptr<Node> root);
    std::vector<Node*> screensInDrawingOrder() const;

    // The first active node of that name in the whole scene, or null. A found node is remembered while
    // it stays active and no node of its name joins the scene or is shown, so repeated look-ups of one
    // name walk the scene once (names are given before a node joins the scene).
    Node* find(std::string_view name) const;
    // The first active node, in scene order, that satisfies the predicate.
    Node* findIf(const std::function<bool(const Node&)>& predicate) const;
    // Changes whenever a node joins or leaves the scene, is shown or hidden, or is destroyed: a search
    // over which nodes are there and active (names being fixed once in the scene) holds while it stays.
    std::uint64_t structureVersion() const { return structureVersion_; }
    // Destruction takes effect at the end of the current tick or frame; destroy steps run now.
    void destroy(Node* node);

    void addClip(std::string name, AnimationClip clip);
    // Clips play this many times faster (the player's game speed); 1 by default.
    void setAnimationSpeed(double speed) { animationSpeed_ = speed > 0 ? speed : 1; }
    double animationSpeed() const { return animationSpeed_; }
    const AnimationClip* clip(std::string_view name) const;

    // Lifecycle, driven by the loop.
    void runPendingCreation() {
        if (!pendingCreation_.empty()) createPending();  // inline: nothing is pending on most ticks
    }
    void tick();
    void frame(double deltaSeconds);
    void flushDestroyed() {
        if (!pendingDestroy_.empty()) destroyPending();
    }

    // Focus and input. Coordinates are canvas units (origin at the centre, y up).
    Node* selected() const { return selected_; }
    void select(Node* node);
    void selectByName(std::string_view name);  // a name not found clears the selection
    void pointerMove(float x, float y);
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);
    void pointerLeave();
    Node* hovered() const { return hovered_; }
    void navigate(NavDirection direction);
    void submit();
    // Clicks the first button of the topmost screens with that shortcut that a tap at its centre would
    // reach (so a modal panel over it blocks it); false when there is none.
    bool pressShortcut(char key);
    void setCancelHeld(bool held) {
        if (held && !cancelHeld_) ++cancelPresses_;
        cancelHeld_ = held;
    }
    bool cancelHeld() const { return cancelHeld_; }
    // How many times the Cancel input has gone down: a reader that compares it with the count it saw last
    // notices a press even when the key was up again before the next tick.
    long cancelPresses() const { return cancelPresses_; }

    // The topmost tap-catching node under the point, and the button that receives a tap there.
    Node* hitTest(float x, float y) const;
    Node* buttonAt(float x, float y) const;
    // Clicks the node's button if it is visible and interactable; false otherwise.
    bool click(Node& node);
    ButtonVisual buttonVisual(const Node& node) const;
    static bool isClickable(const Node& node);

    Audio& audio() { return audio_; }
    Log& log() { return log_; }

private:
    friend class Node;
    void controllerAttached(Controller& c);
    // Runs the hover-end step of `old` when the pointer has left it (`pointerLeft`), or when the focus
    // has left it and the pointer is not on it.
    void endHover(Node* old, bool pointerLeft);
    void forgetController(Controller& c);
    // Controllers are kept in scene order, so a tick reaches them without walking every node; the order is
    // rebuilt by one walk only after a screen or controller came or went.
    void registerController(Controller& c);
    // Nodes under `root` have joined the scene or been shown: remembered look-ups of their names may
    // now find an earlier node.
    void structureChanged() { ++structureVersion_; }
    void nodesAppeared(Node& root) {
        structureChanged();
        mayAnimate_ = true;                        // it may bring clips still playing
        if (!found_.empty()) forgetFoundAt(root);  // inline: a node is shown on most ticks of a spin
    }
    void forgetFoundAt(Node& root);
    const std::vector<Controller*>& controllersInOrder() {
        if (controllerOrderStale_) orderControllers();
        return controllers_;
    }
    void orderControllers();
    void createPending();
    void destroyPending();

    Audio& audio_;
    Log& log_;
    std::vector<std::shared_ptr<Node>> screens_;
    std::vector<Node*> pendingDestroy_;
    std::vector<Controller*> pendingCreation_;
    std::vector<Controller*> controllers_;
    // While a tick or frame steps through controllers_, a controller that goes leaves a null (compacted
    // afterwards) instead of shifting the list under the loop.
    bool stepping_ = false;
    bool leftNull_ = false;
    enum StepKind { kTickStep, kFrameStep };
    void stepControllers(StepKind kind);
    bool steps(const Controller* c) const;
    bool controllerOrderStale_ = false;
    // For ticks and for frames, the positions in controllers_ of those that step (created, in this scene,
    // shown, with a step of their own), kept until a controller comes, goes or is created, or a node with a
    // controller at or below it changes activity or place: most ticks change none of that.
    struct Steppers {
        std::vector<std::size_t> at;
        std::uint64_t builtAt = 0;  // the steppersVersion_ it was made for
    };
    std::array<Steppers, 2> steppers_;
    std::uint64_t steppersVersion_ = 1;
    void controllerActivityChanged() { ++steppersVersion_; }
    mutable std::map<std::string, Node*, std::less<>> found_;
    // A bit per (length, last character) of the names in found_: most nodes that appear are told apart
    // from every remembered name without a string comparison.
    mutable std::uint64_t foundKeys_ = 0;
    static std::uint64_t keyBit(std::string_view name) {
        return std::uint64_t{1} << ((name.size() * 31 +
                                     (name.empty() ? 0 : static_cast<unsigned char>(name.back()))) %
                                    64);
    }
    std::map<std::string, AnimationClip, std::less<>> clips_;
    // False once a frame found no clip playing, until one starts or nodes join or are shown: an idle
    // screen's frames do not walk every node for clips.
    bool mayAnimate_ = true;
    std::uint64_t structureVersion_ = 1;
    double animationSpeed_ = 1;
    Node* selected_ = nullptr;
    Node* hovered_ = nullptr;
    Node* pressed_ = nullptr;
    bool cancelHeld_ = false;
    long cancelPresses_ = 0;
};

}  // namespace chipstack
