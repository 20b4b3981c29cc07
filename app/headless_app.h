#pragma once

// The public harness over the headless backend: one App with in-memory (or on-disk) prefs, a manual
// clock, scripted random numbers and recorded sound, driven by node names. Tests, the simulator and
// the screenshot mode use it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/store_screen.h"
#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/main_thread_queue.h"
#include "platform/sandbox/sandbox.h"
#include "store/editions.h"

namespace chipstack {

struct HeadlessOptions {
    std::string edition = std::string(kDefaultEdition);
    std::uint64_t seed = 7;
    std::optional<std::filesystem::path> dataDir;  // in-memory prefs when absent
    SandboxSettings sandbox;                       // the sandbox services never fail unless a test says so
    // A run nobody watches or listens to: no frames (only ticks), no record of the sounds played, and a
    // round history that keeps only the last kUnwatchedRounds of each game whole (the totals stay exact).
    bool unwatched = false;
    static constexpr std::size_t kUnwatchedRounds = 20;
};

struct HeadlessServices {
    explicit HeadlessServices(std::function<void(int)> onFrameRate) : system(std::move(onFrameRate)) {}
    HeadlessSystem system;
};

class HeadlessApp {
public:
    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // The start-up of the app, lobby first, up to the end of the lobby's creation step.
    void start();

    // A tap on the first active interactable button of that name; false if there is none.
    bool click(std::string_view name);
    bool clickNode(Node* node);
    // The pointer resting on a node (hover).
    void pointAt(Node* node);
    void holdBack(bool held);
    void navigate(NavDirection direction);
    void submit();
    // A key with a button shortcut (a letter, or '\n' for Enter); false when no reachable button has it.
    bool pressShortcut(char key);

    void ticks(int n);
    void frames(int n);

    Prefs& prefs() { return *prefs_; }
    ManualClock& clock() { return clock_; }
    ScriptedRandom& random() { return random_; }
    HeadlessServices& services() { return services_; }
    MemoryLog& log() { return log_; }
    RecordingAudio& audio() { return audio_; }
    CannedHttp& http() { return http_; }
    SandboxServices& sandbox() { return *sandbox_; }

    Node* find(std::string_view name) { return app_->scene().find(name); }
    // The label text / shown sprite of the named active node ("<no node NAME>" when missing).
    std::string label(std::string_view name);
    std::string sprite(std::string_view name);

    template <class T>
    T* screen() {
        for (Node* s : app_->scene().screensInDrawingOrder())
            if (auto* c = s->controller<T>()) return c;
        return nullptr;
    }

    App& app() { return *app_; }
    Scene& scene() { return app_->scene(); }

private:
    MemoryLog log_;
    std::unique_ptr<Prefs> prefs_;
    ManualClock clock_;
    ScriptedRandom random_;
    RecordingAudio audio_;
    MainThreadQueue queue_;
    CannedHttp http_;
    HeadlessServices services_;
    std::unique_ptr<SandboxServices> sandbox_;  // outlives the App, whose store detaches from it
    std::unique_ptr<App> app_;
};

}  // namespace chipstack
