/*
 * Joins one App to in-memory, scripted and recorded services, and drives it by node names. The
 * constructor builds everything but shows no lobby; start() does, so it comes before clicks and
 * lookups. Clicks act on the scene at once, while anything that takes time needs ticks() or
 * frames().
 */
#include "app/headless_app.h"

#include <stdexcept>
#include <string>

#include "platform/sqlite/sqlite_prefs.h"
#include "platform/timing.h"
#include "screens/sandbox_screen.h"
#include "screens/screens.h"

namespace chipstack {

HeadlessApp::HeadlessApp(HeadlessOptions options)
    : random_(options.seed), http_(queue_), services_([this](int fps) {
          // While the App is being constructed app_ is still null, so a frame rate asked for then
          // is dropped.
          if (app_) app_->loop().setFrameRate(fps);
      }) {
    if (options.dataDir) {
        std::string error;
        prefs_ = SqlitePrefs::open(*options.dataDir, log_, &error);
        if (!prefs_) throw std::runtime_error("HeadlessApp: " + error);
    } else
        prefs_ = std::make_unique<MemoryPrefs>(options.unwatched ? HeadlessOptions::kUnwatchedRounds
                                                                 : RoundBook::kKeptPerGame);
    sandbox_ = std::make_unique<SandboxServices>(*prefs_, log_, options.sandbox);
    PlatformServices platform;
    platform.system = &services_.system;
    platform.purchases = &sandbox_->purchases();
    platform.primaryAds = &sandbox_->primaryAds();
    platform.videoAds = &sandbox_->videoAds();
    platform.review = &sandbox_->review();
    app_ = std::make_unique<App>(
        AppServices{*prefs_, clock_, random_, http_, audio_, log_, platform, options.edition},
        makeScreenSet());
    app_->scene().instantiate([this] { return buildSandboxOverlay(*sandbox_); });
    app_->loop().beforeFrame = [this] { queue_.drain(); };
    if (options.unwatched) {
        app_->loop().setFramesEnabled(false);
        audio_.recording = false;
    }
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::start() {
    app_->start();
    // Runs the lobby's creation step now, so its buttons can be clicked right after start() with
    // no frame in between.
    app_->scene().runPendingCreation();
}

bool HeadlessApp::click(std::string_view name) {
    // Clickability is part of the search, so a hidden or disabled node does not hide a usable one
    // of the same name.
    return clickNode(
        app_->scene().findIf([name](const Node& n) { return n.name == name && Scene::isClickable(n); }));
}

bool HeadlessApp::clickNode(Node* node) {
    if (!node) return false;
    return app_->scene().click(*node);
}

void HeadlessApp::pointAt(Node* node) {
    if (!node) return;
    const auto w = node->world();
    app_->scene().pointerMove(w.x, w.y);
}

void HeadlessApp::holdBack(bool held) {
    app_->scene().setCancelHeld(held);
}

void HeadlessApp::navigate(NavDirection direction) {
    app_->scene().navigate(direction);
}

void HeadlessApp::submit() {
    app_->scene().submit();
}

bool HeadlessApp::pressShortcut(char key) {
    return app_->scene().pressShortcut(key);
}

void HeadlessApp::ticks(int n) {
    // Widened before the multiplication, so a long run does not overflow an int.
    app_->loop().advance(static_cast<std::int64_t>(n) * timing::kTickMicros);
}

void HeadlessApp::frames(int n) {
    // A frame's length follows the current frame rate, so the same n can cover a different time; a
    // tick's length is fixed.
    app_->loop().advance(static_cast<std::int64_t>(n) * timing::framePeriodMicros(app_->loop().frameRate()));
}

std::string HeadlessApp::label(std::string_view name) {
    Node* n = find(name);
    // The returned text names the node, so a failed comparison shows which one was missing.
    if (!n || !n->label) return "<no node " + std::string(name) + ">";
    return n->label->text;
}

std::string HeadlessApp::sprite(std::string_view name) {
    Node* n = find(name);
    if (!n || !n->image) return "<no node " + std::string(name) + ">";
    return n->image->shownSprite();
}

}  // namespace chipstack
