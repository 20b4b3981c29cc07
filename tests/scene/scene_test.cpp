/*
 * Drives a scene by hand and checks what its nodes and controllers do: lifecycle order, animation
 * timing, routing of taps and shortcut keys, look-up and cloning, and tick counts. The tests share
 * a fixture that joins a recording audio service, an in-memory log, a scene and a loop. addScreen
 * puts in a 1920 by 1080 root whose controller writes its steps to the fixture's journal. Time
 * passes when a test calls loop.advance or scene.frame, so the expected counts are exact.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/loop.h"

namespace chipstack {
namespace {

struct Journal {
    std::vector<std::string> steps;
};

// Writes its lifecycle steps to a journal it does not own, so the record survives the controller.
// Ticks go to a counter instead, which keeps the step list short enough to compare whole.
class RecordingController : public Controller {
public:
    explicit RecordingController(Journal& j) : j_(j) {}
    void onShown() override { j_.steps.push_back("shown"); }
    void onCreate() override { j_.steps.push_back("create"); }
    void onHidden() override { j_.steps.push_back("hidden"); }
    void onTick() override { ++ticks; }
    void onDestroy() override { j_.steps.push_back("destroy"); }
    int ticks = 0;

private:
    Journal& j_;
};

// Copies the animation events of its node into a vector owned by the test. A clone writes to the
// same vector, which must be alive whenever an event can fire.
struct Events : NodeRecord {
    std::vector<std::string>* out;
    explicit Events(std::vector<std::string>* o) : out(o) {}
    void onAnimationEvent(Node&, std::string_view e) override { out->emplace_back(e); }
    std::unique_ptr<NodeRecord> clone() const override { return std::make_unique<Events>(out); }
};

struct SceneFixture : ::testing::Test {
    Journal journal;  // outlives the scene, whose destructor runs destroy steps
    RecordingAudio audio;
    MemoryLog log;
    // The scene is built from audio and log, and the loop from the scene, so they are declared in
    // that order; members are destroyed in reverse.
    Scene scene{audio, log};
    Loop loop{scene};

    Node* addScreen() {
        // The controller is set inside the builder, before the root is handed to the scene, so its
        // first shown step is already in the journal when this returns.
        return scene.instantiate([this] {
            auto root = makeNode("screen", {}, {1920, 1080});
            root->setController<RecordingController>(journal);
            return root;
        });
    }
};

TEST_F(SceneFixture, LifecycleRunsShownThenCreateThenTicksAndDestroysAtTheEndOfTheFrame) {
    Node* s = addScreen();
    // Create is held back until the first tick, so shown is the one step recorded so far.
    EXPECT_EQ(journal.steps, std::vector<std::string>{"shown"});
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"shown", "create"}));
    EXPECT_EQ(s->controller<RecordingController>()->ticks, 1);

    s->setActive(false);
    loop.advance(Loop::kTickMicros * 3);
    EXPECT_EQ(s->controller<RecordingController>()->ticks, 1) << "hidden screens get no ticks";
    s->setActive(true);
    EXPECT_EQ(journal.steps.back(), "shown");

    // A weak pointer watches the node without keeping it alive. destroy runs the destroy step and
    // hides the node from find at once, but the node itself is released in flushDestroyed.
    std::weak_ptr<Node> weak = s->shared_from_this();
    scene.destroy(s);
    EXPECT_EQ(journal.steps.back(), "destroy");
    EXPECT_FALSE(weak.expired()) << "removal waits for the end of the frame";
    EXPECT_EQ(scene.find("screen"), nullptr);
    scene.flushDestroyed();
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneFixture, ClipStartedAtMinusKHoldsItsFirstFrameForKLengths) {
    // Event times are fractions of the clip, and so is the time passed to sample: 0.5 in a 0.2 s
    // clip is 0.1 s after the start, and the final rotation is 1.
    scene.addClip("flip",
                  AnimationClip{.length = 0.2,
                                .sample = [](Node& n, double t) { n.rotation = static_cast<float>(t); },
                                .events = {{0.0, "start"}, {0.5, "middle"}}});
    Node* s = addScreen();
    std::vector<std::string> fired;
    Node& card = s->addChild("card");
    card.setRecord<Events>(&fired);
    card.playAnimation("flip", -2);
    loop.setFrameRate(50);
    // 2 clip lengths = 0.4 s = 20 frames at 50 fps: nothing fires before.
    for (int i = 0; i < 19; ++i) scene.frame(0.02);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(card.rotation, 0.0f);
    scene.frame(0.02);
    EXPECT_EQ(fired, std::vector<std::string>{"start"});
    // Five frames of 0.02 s make 0.1 s, half the clip length, which is where middle fires.
    for (int i = 0; i < 5; ++i) scene.frame(0.02);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle"}));
    // These 0.2 s run past the remaining 0.1 s: the last sample stays at 1 and the finished clip
    // leaves the playing list.
    for (int i = 0; i < 10; ++i) scene.frame(0.02);
    EXPECT_EQ(card.rotation, 1.0f);
    EXPECT_TRUE(card.animator->playing.empty());
}

TEST_F(SceneFixture, TapsGoToTheTopmostButtonAndNeedPressAndReleaseOnIt) {
    Node* s = addScreen();
    int under = 0, over = 0;
    // Positions are centres, so a covers x from -100 to 100 and b, added later and so on top,
    // covers 0 to 100. A tap at 60 lies on both and one at -60 on a alone.
    Node& a = s->addChild(makeNode("a", {0, 0}, {200, 200}));
    a.image.emplace();
    a.button = Button{.onClick = [&](Node&) { ++under; }};
    Node& b = s->addChild(makeNode("b", {50, 0}, {100, 100}));
    b.image.emplace();
    b.button = Button{.onClick = [&](Node&) { ++over; }};

    scene.pointerDown(60, 0);
    scene.pointerUp(60, 0);
    scene.pointerDown(-60, 0);
    scene.pointerUp(-60, 0);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    scene.pointerDown(-60, 0);
    scene.pointerUp(60, 0);  // released elsewhere: no click
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);

    b.button->interactable = false;  // a disabled button still swallows the tap
    scene.pointerDown(60, 0);
    scene.pointerUp(60, 0);
    EXPECT_EQ(under + over, 2);
}

TEST_F(SceneFixture, ShortcutKeysClickOnlyButtonsATapWouldReach) {
    Node* s = addScreen();
    int starts = 0, closes = 0;
    Node& start = s->addChild(makeNode("start", {300, -300}, {200, 100}));
    start.image.emplace();
    start.button = Button{.onClick = [&](Node&) { ++starts; }, .shortcut = '\n'};
    Node& hidden = s->addChild(makeNode("hidden", {0, 0}, {100, 100}));
    hidden.image.emplace();
    hidden.button = Button{.onClick = [&](Node&) { ++starts; }, .shortcut = 'q'};
    hidden.setActive(false);

    EXPECT_TRUE(scene.pressShortcut('\n'));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(scene.pressShortcut('q')) << "an inactive button takes no key";
    EXPECT_FALSE(scene.pressShortcut(0));
    start.button->interactable = false;
    EXPECT_FALSE(scene.pressShortcut('\n'));
    start.button->interactable = true;

    // A full-screen panel over the button catches the tap, and so the key.
    Node& panel = s->addChild(makeNode("panel", {0, 0}, {1920, 1080}));
    panel.image.emplace();
    panel.button = Button{.onClick = [&](Node&) { ++closes; }};
    EXPECT_FALSE(scene.pressShortcut('\n'));
    EXPECT_EQ(starts, 1);
    panel.setActive(false);
    EXPECT_TRUE(scene.pressShortcut('\n'));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(closes, 0);
}

TEST_F(SceneFixture, PathsFindAndClonesCopyTheSubtree) {
    Node* s = addScreen();
    Node& b1 = s->addChild("B1");
    Node& txt = b1.addChild("txtNum");
    txt.label = Label{.text = "(5)"};
    EXPECT_EQ(s->findPath("B1/txtNum"), &txt);
    EXPECT_EQ(s->findPath("B1/none"), nullptr);
    auto copy = b1.clone();
    ASSERT_NE(copy->findPath("txtNum"), nullptr);
    EXPECT_EQ(copy->findPath("txtNum")->label->text, "(5)");
    b1.setActive(false);
    EXPECT_EQ(scene.find("txtNum"), nullptr) << "look-ups see only active nodes";
    scene.selectByName("missing");
    EXPECT_EQ(scene.selected(), nullptr);
}

// Counts its ticks and runs `hook` in each.
class HookController : public Controller {
public:
    void onTick() override {
        ++ticks;
        // An empty std::function throws when called, so the hook is tested first.
        if (hook) hook();
    }
    std::function<void()> hook;
    int ticks = 0;
};

TEST_F(SceneFixture, ControllersBelowAScreenTickOnlyWhileShownAndInTheScene) {
    Node* s = addScreen();
    auto& early = s->addChild("early").setController<HookController>();  // steps before those below panel
    Node& panel = s->addChild("panel");
    auto& late = panel.addChild("late").setController<HookController>();
    loop.advance(Loop::kTickMicros);
    ASSERT_EQ(late.ticks, 1);

    panel.setActive(false);  // an ancestor without a controller of its own
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 1);

    // A step that shows or hides a later controller's node is seen by that controller in the same tick.
    early.hook = [&] { panel.setActive(true); };
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 2);
    early.hook = [&] { panel.setActive(false); };
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 2);
    early.hook = nullptr;

    // Moved out of the scene and back, under a shown and then a hidden parent.
    panel.setActive(true);
    loop.advance(Loop::kTickMicros);
    ASSERT_EQ(late.ticks, 3);
    // The returned pointer keeps the detached node alive, and with it the controller that late
    // refers to.
    std::shared_ptr<Node> moved = late.node().detach();
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 3);
    panel.addChild(moved);
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 4);
    Node& hidden = s->addChild("hidden");
    hidden.setActive(false);
    // The node still hangs under panel here: addChild moves it without a detach first.
    hidden.addChild(moved);
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 4);
    panel.addChild(moved);
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 5);

    // Destroyed by an earlier step: skipped at once.
    early.hook = [&] { scene.destroy(&panel); };
    // The pointer in moved still shares ownership of the node, so late can be read after its panel
    // is destroyed.
    loop.advance(Loop::kTickMicros);
    EXPECT_EQ(late.ticks, 5);
}

TEST_F(SceneFixture, LoopRunsFiftyTicksAndSixtyFramesASecond) {
    struct FrameCounter : Controller {
        void onFrame() override { ++frames; }
        int frames = 0;
    };
    Node* s = addScreen();
    auto& framed = s->addChild("framed").setController<FrameCounter>();  // a tick step of its own: none
    // One second in microseconds: ticks of 20 ms give 50, and the 60 frames come from the loop's
    // own default rate.
    loop.advance(1000000);
    EXPECT_EQ(s->controller<RecordingController>()->ticks, 50);
    EXPECT_EQ(loop.frameCount(), 60);
    EXPECT_EQ(framed.frames, 60);
}

}  // namespace
}  // namespace chipstack
