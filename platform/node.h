#pragma once

// The scene's building block: a named node in a tree with optional image, label, button, data record,
// sound sources, animator and controller. Nodes are owned by their parent (screens by the Scene).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace chipstack {

class Node;
class Scene;

struct Image {
    std::string sprite;          // resource key of the base sprite
    std::string overrideSprite;  // drawn instead of `sprite` when not empty
    Color color;
    bool enabled = true;
    bool catchesTaps = true;

    const std::string& shownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
};

enum class TextAlign { Left, Center, Right };

struct Label {
    std::string text;
    float fontSize = 32;  // canvas units
    Color color = Color::rgb(0xf6ecd2);
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool serif = false;
    bool shadow = false;
    bool oneLine = false;  // never wraps: a text too wide for its box is drawn smaller instead
};

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{1.08f, 1.08f, 1.0f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color selected{1.0f, 0.93f, 0.7f, 1};
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct Button {
    bool interactable = true;
    ColorBlock colors;
    std::function<void(Node&)> onClick;
    // Pointer entering the button, or key focus arriving on it.
    std::function<void(Node&)> onHover;
    // Pointer and key focus both gone from the button again.
    std::function<void(Node&)> onHoverEnd;
    // A tap also moves the key focus here before the click runs, so a game that acts on the focused
    // control (a bet placed on the focused area) does the same for pointer and keys.
    bool focusOnTap = false;
    // A key that clicks the button wherever a tap on it would reach it: a lower-case letter or a digit, or
    // '\n' for Enter (which then goes here instead of to the focused control). 0: none.
    char shortcut = 0;
};

// A record attached to a node; animations call back into it by event name.
class NodeRecord {
public:
    virtual ~NodeRecord() = default;
    virtual void onAnimationEvent(Node& /*node*/, std::string_view /*event*/) {}
    virtual std::unique_ptr<NodeRecord> clone() const = 0;
};

// A sound source on a node playing one clip.
struct SoundSource {
    std::string clip;
    bool playOnAwake = false;
};

// Plays named clips of the scene's clip library on its node.
struct AnimationState {
    std::string clip;
    double elapsed = 0;  // seconds since the clip started; negative while held on its first frame
    bool started = false;
};

struct Animator {
    std::vector<AnimationState> playing;  // at most one state per clip name
};

// The controller of a screen (or of any node): the platform drives its lifecycle.
class Controller {
public:
    virtual ~Controller() = default;
    // Runs once when the controller is put on its node, with the node tree complete: bind fields here.
    virtual void onAttached() {}
    virtual void onShown() {}
    virtual void onCreate() {}
    virtual void onHidden() {}
    // The default steps do nothing and note that they were reached, so the scene stops calling them; an
    // override never calls them.
    virtual void onTick() { idleSteps_ |= kTickIdle; }
    virtual void onFrame() { idleSteps_ |= kFrameIdle; }
    virtual void onDestroy() {}

    Node& node() const { return *node_; }

    // True once for each press of the Cancel input made while this controller's node was shown: the count
    // starts again each time it is shown, so a press that another screen took (the one that brought this
    // one back, or one made while this was hidden) is never seen here.
    bool takeCancelPress();

private:
    friend class Node;
    friend class Scene;
    void noteShown(const Scene& scene);

    Node* node_ = nullptr;
    long cancelPressesSeen_ = 0;
    bool created_ = false;
    Scene* registeredIn_ = nullptr;
    static constexpr unsigned kTickIdle = 1, kFrameIdle = 2;
    unsigned idleSteps_ = 0;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;    // degrees about the axis facing the viewer, counter-clockwise positive
    Size size;             // for drawing and hit tests, centred on the position
    int sortingOrder = 0;  // drawing order of a screen root; higher draws on top
    // Descendants are drawn only within this node's own rectangle (unturned): a reel's strip beyond its
    // window, hidden under the cabinet anyway, is then no part of what a moving reel redraws.
    bool clipsChildren = false;

    std::optional<Image> image;
    std::optional<Label> label;
    std::optional<Button> button;
    std::vector<SoundSource> sounds;
    std::optional<Animator> animator;

    // Tree
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node& addChild(std::shared_ptr<Node> child);
    Node& addChild(std::string childName);  // a new empty child
    std::shared_ptr<Node> detach();         // removes this node from its parent
    Scene* scene() const;
    Node* root();

    // Visibility
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // activeInHierarchy() && scene() == &s, in one walk to the root.
    bool activeInScene(const Scene& s) const;
    void setActive(bool active) {
        if (active_ != active) changeActive(active);  // most calls change nothing: no call for those
    }
    bool destroyed() const { return destroyed_; }

    // Look-ups below this node: a slash path of child names ("B1/txtNum"), or a name anywhere below.
    Node* findPath(std::string_view path) const;
    Node* findDescendant(std::string_view childName) const;

    // Data record
    template <class T>
    T* record() const {
        return dynamic_cast<T*>(record_.get());
    }
    NodeRecord* rawRecord() const { return record_.get(); }
    template <class T, class... Args>
    T& setRecord(Args&&... args) {
        auto rec = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *rec;
        record_ = std::move(rec);
        return ref;
    }
    void setRecord(std::unique_ptr<NodeRecord> rec) { record_ = std::move(rec); }

    // Controller
    template <class T>
    T* controller() const {
        return dynamic_cast<T*>(controller_.get());
    }
    Controller* rawController() const { return controller_.get(); }
    template <class T, class... Args>
    T& setController(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachController(std::move(c));
        return ref;
    }
    void attachController(std::unique_ptr<Controller> c);
    // Checks run on the controller when it is attached: a button bound to an operation of another
    // controller type registers one here, so a wrong binding fails at once instead of doing nothing.
    // A check throws std::logic_error saying what is wrong.
    std::vector<std::function<void(const Controller&)>> controllerChecks;

    // A deep copy of this node and its children (records, images, labels, buttons, sounds); no controller.
    std::shared_ptr<Node> clone() const;

    // Plays the sound source with that clip (or the first one when clip is empty).
    void playSound(std::string_view clip = {});
    // Starts a clip of the scene's library at a normalized time (negative holds the first frame).
    void playAnimation(std::string_view clip, double normalizedStart = 0);

    // World-space placement, ignoring shear: centre, accumulated scale and rotation.
    struct WorldPlacement {
        float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    };
    WorldPlacement world() const;

private:
    void changeActive(bool active);
    friend class Scene;
    void markDestroyed();
    void setSceneRecursive(Scene* scene);

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on screen roots and inherited by children
    std::vector<std::shared_ptr<Node>> children_;
    bool active_ = true;
    bool destroyed_ = false;
    // This node or one below it has had a controller; then so have all its ancestors. Kept once set (a
    // detached subtree leaves it on its old ancestors): only a change of activity or place under such a
    // node can change which controllers the scene steps.
    bool controllersBelow_ = false;
    void markControllersBelow();
    std::unique_ptr<NodeRecord> record_;
    std::unique_ptr<Controller> controller_;
};

// Convenience builders used by the screen templates.
std::shared_ptr<Node> makeNode(std::string name, Vec3 position = {}, Size size = {});

// A numbered node name: prefix, n and suffix as one text ("hand" 3 "card0"). Appended in place: GCC 12
// at -O3 warns (-Wrestrict) about the temporaries of literal + std::to_string + literal.
std::string numbered(std::string_view prefix, long long n, std::string_view suffix = {});

}  // namespace chipstack
