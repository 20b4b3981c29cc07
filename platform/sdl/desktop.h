#pragma once

// The desktop window: SDL's video, one window with its renderer, its input and its drawing, around a
// scene and its loop. The top layer makes the App and hands its scene and loop to run().

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/art.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/sdl/scene_renderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace chipstack {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Where the lobby's painted pictures are kept between starts (a folder per build of the program).
    std::optional<std::filesystem::path> pictureCacheDir;
};

// The window that `asked` opens on a desktop of that size (0 when unknown): at most the desktop's size
// and DesktopWindow::kLargestWindowSide on a side, which would otherwise cost only memory and time.
WindowOptions fitWindow(const WindowOptions& asked, int desktopWidth, int desktopHeight);

class DesktopWindow {
public:
    using SteadyClock = std::chrono::steady_clock;
    static constexpr int kLargestWindowSide = 8192;

    // Starts SDL's video and opens the window with a renderer (accelerated when a GPU is there); null,
    // with the reason logged, when it cannot.
    static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, art::ArtLibrary& art, Log& log);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Tells the player about a problem that ends the program, in a dialog over the window (or alone).
    void showError(const std::string& message) const;
    // The same before any window exists (the data folder is refused before one opens); nothing happens
    // where no display can show it.
    static void showErrorWithoutWindow(const std::string& message);

    // Wakes the window's loop from another thread (for the main-thread queue); empty if unavailable.
    std::function<void()> wakeHook() const;

    // Runs until the window closes; afterFirstFrame runs once the first picture is up.
    void run(Scene& scene, Loop& loop, SteadyClock::time_point started,
             const std::function<void()>& afterFirstFrame);

private:
    struct Impl;
    DesktopWindow(std::unique_ptr<Impl> impl, art::ArtLibrary& art, Log& log,
                  std::optional<std::filesystem::path> pictureDir);

    void handle(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    CanvasMapping::Point toCanvas(float windowX, float windowY) const;
    void toggleFullscreen();

    std::unique_ptr<Impl> impl_;
    SDL_Window* window_;
    std::unique_ptr<SceneRenderer> renderer_;
    Log& log_;
    Scene* scene_ = nullptr;  // while running
    bool running_ = true;
    bool redrawAnyway_ = true;  // the window lost its picture (exposed, resized, textures reset)
    bool frameDue_ = false;
    int quietFrames_ = 0;  // frame checks in a row that found nothing to draw, with no event between
    std::int64_t finger_ = 0;
    bool fingerDown_ = false;
};

}  // namespace chipstack
