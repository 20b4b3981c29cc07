#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <time.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "art/art.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/tick_motion.h"

namespace chipstack {
namespace {

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point t) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// How long ago the kernel started this process, in milliseconds (to its 10 ms clock tick); -1 if unknown.
double processAgeMilliseconds() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) return -1;
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - double(startTicks) / double(ticksPerSecond)) *
           1000;
}

// The folder of kept pictures for this build of the program and its assets: named by the program file's
// size and time and the assets folder's time, so a new build or new artwork paints anew. Folders of other
// builds go.
std::filesystem::path pictureFolder(const std::filesystem::path& base, const art::ArtLibrary& art) {
    std::error_code ec;
    std::uint64_t mark = 1469598103934665603ull;
    const auto mix = [&mark](std::uint64_t v) { mark = (mark ^ v) * 1099511628211ull; };
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        mix(std::filesystem::file_size(exe, ec));
        mix(static_cast<std::uint64_t>(std::filesystem::last_write_time(exe, ec).time_since_epoch().count()));
    }
    if (!art.assetsDir().empty())
        mix(static_cast<std::uint64_t>(
            std::filesystem::last_write_time(art.assetsDir(), ec).time_since_epoch().count()));
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(mark));
    for (const auto& entry : std::filesystem::directory_iterator(base, ec))
        if (entry.path().filename() != name) std::filesystem::remove_all(entry.path(), ec);
    return base / name;
}

// SDL's software renderer otherwise reaches the window through a hidden OpenGL texture.
void useNativeFramebuffer() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without a GPU device, OpenGL would be Mesa's software rasteriser: a tenth of a second to start and near
// 100 MB of memory for no speed over SDL's own software renderer. A choice made through SDL_RENDER_DRIVER
// is left alone.
struct RendererChoice {
    bool software = false;
    const char* why = "";
};

RendererChoice chooseRenderer() {
    RendererChoice choice;
    if (const char* asked = SDL_getenv("SDL_RENDER_DRIVER"); asked && *asked) {
        choice = {SDL_strcasecmp(asked, "software") == 0, " (SDL_RENDER_DRIVER)"};
    } else {
        std::error_code ec;
        if (!std::filesystem::exists("/dev/dri", ec)) {
            choice = {true, " (no GPU device)"};
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
    }
    if (choice.software) useNativeFramebuffer();
    return choice;
}

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

struct DestroyWindow {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

// Where CHIPSTACK_FRAME_TIMES points: the wall-clock time of every frame put up, one line each in
// microseconds, for the desktop benchmark to read frame rates and intervals from.
struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct DesktopWindow::Impl {
    SdlSession session;
    std::unique_ptr<std::FILE, CloseFile> frameTimes;
    std::unique_ptr<SDL_Window, DestroyWindow> window;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer;
    Uint32 wakeEvent = Uint32(-1);
};

CanvasMapping::Point DesktopWindow::toCanvas(float windowX, float windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);  // pointer events come in window units, not output pixels
    return CanvasMapping::fit(w, h).toCanvas(windowX, windowY);
}

void DesktopWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_.warn(std::string("cannot switch fullscreen: ") + SDL_GetError());
    redrawAnyway_ = true;
}

void DesktopWindow::handleKey(const SDL_KeyboardEvent& key, bool down) {
    Scene& scene = *scene_;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            scene.setCancelHeld(down);
            return;
        default:
            break;
    }
    if (!down) return;
    switch (key.keysym.sym) {
        case SDLK_UP:
            scene.navigate(NavDirection::Up);
            break;
        case SDLK_DOWN:
            scene.navigate(NavDirection::Down);
            break;
        case SDLK_LEFT:
            scene.navigate(NavDirection::Left);
            break;
        case SDLK_RIGHT:
            scene.navigate(NavDirection::Right);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!key.repeat && !scene.pressShortcut('\n')) scene.submit();
            break;
        case SDLK_SPACE:
            if (!key.repeat) scene.submit();
            break;
        case SDLK_F11:
            if (!key.repeat) toggleFullscreen();
            break;
        default:
            if (key.repeat) break;
            // Letters and digits (on the main row or the keypad) click the button bound to them.
            if (key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z)
                scene.pressShortcut(static_cast<char>(key.keysym.sym));
            else if (key.keysym.sym >= SDLK_0 && key.keysym.sym <= SDLK_9)
                scene.pressShortcut(static_cast<char>('0' + (key.keysym.sym - SDLK_0)));
            else if (key.keysym.sym >= SDLK_KP_1 && key.keysym.sym <= SDLK_KP_9)
                scene.pressShortcut(static_cast<char>('1' + (key.keysym.sym - SDLK_KP_1)));
            break;
    }
}

void DesktopWindow::handle(const SDL_Event& e) {
    Scene& scene = *scene_;
    quietFrames_ = 0;
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESIZED:
                    redrawAnyway_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    redrawAnyway_ = true;
                    const CanvasMapping m = renderer_->mapping();
                    log_.debug("window " + std::to_string(e.window.data1) + "x" +
                               std::to_string(e.window.data2) + ", drawing " + std::to_string(m.outputWidth) +
                               "x" + std::to_string(m.outputHeight));
                    break;
                }
                case SDL_WINDOWEVENT_LEAVE:
                    scene.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    scene.setCancelHeld(false);
                    break;  // its key-up goes elsewhere
                case SDL_WINDOWEVENT_CLOSE:
                    running_ = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            log_.info("renderer: textures were reset; painting them again");
            renderer_->dropTextures();
            redrawAnyway_ = true;
            break;
        // Touches arrive as finger events; SDL's mouse copies of them are ignored.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                const auto p = toCanvas(float(e.motion.x), float(e.motion.y));
                scene.pointerMove(p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const auto p = toCanvas(float(e.button.x), float(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    scene.pointerDown(p.x, p.y);
                else
                    scene.pointerUp(p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger drives the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const auto p = toCanvas(e.tfinger.x * float(w), e.tfinger.y * float(h));
            if (e.type == SDL_FINGERDOWN) {
                scene.pointerDown(p.x, p.y);
            } else if (e.type == SDL_FINGERMOTION) {
                scene.pointerMove(p.x, p.y);
            } else {
                scene.pointerUp(p.x, p.y);
                scene.pointerLeave();  // a lifted finger hovers over nothing
                fingerDown_ = false;
            }
            break;
        }
        case SDL_KEYDOWN:
            handleKey(e.key, true);
            break;
        case SDL_KEYUP:
            handleKey(e.key, false);
            break;
        default:
            break;  // including the main-thread queue's wake-up: the next frame drains it
    }
}

void DesktopWindow::run(Scene& scene, Loop& loop, SteadyClock::time_point started,
                        const std::function<void()>& afterFirstFrame) {
    scene_ = &scene;
    std::int64_t lastFrameAt = 0;  // on the loop's timeline
    loop.afterFrame = [this, &loop, &lastFrameAt] {
        frameDue_ = true;
        lastFrameAt = loop.now();
    };
    // Moving things are drawn between the last two ticks, by the time of the frame.
    TickMotion motion;
    loop.beforeTick = [&motion, &scene] { motion.beforeTick(scene); };
    loop.afterTick = [&motion, &scene, &loop] { motion.afterTick(scene, loop.now()); };
    // The lobby's creation step runs now and its picture goes up at once, not a frame later.
    scene.runPendingCreation();
    renderer_->renderIfChanged(scene, true);
    const auto st = renderer_->stats();
    std::ostringstream msg;
    msg.precision(0);
    msg << std::fixed << "first frame drawn " << millisecondsSince(started) << " ms after start-up began";
    if (const double age = processAgeMilliseconds(); age >= 0) msg << " (process age " << age << " ms)";
    msg << "; painted " << st.texturesPainted << " textures in " << st.paintMilliseconds << " ms";
    log_.info(msg.str());
    if (afterFirstFrame) afterFirstFrame();

    auto last = SteadyClock::now();  // the time spent on the first picture is not game time
    while (running_) {
        // Sleep until the next frame. Ticks due before it run when it does: nothing they change shows
        // earlier, and waking for them too nearly doubles an idle screen's cost. A screen that has not
        // changed for a second wakes for every other frame only, unless an event comes first; the first
        // change puts it back on every frame. Waking for every frame anyway, it sleeps to the frame and then
        // takes the events that came meanwhile: what they change shows in that frame either way, and one
        // sleep costs far less than SDL's wait (its event pumps and poll) and a sleep after it.
        const std::int64_t period = timing::framePeriodMicros(loop.frameRate());
        const bool quiet = quietFrames_ >= loop.frameRate();
        const std::int64_t step = quiet ? 2 * period : period;
        // The loop's clock stands where the last wake left it; drawing since has taken real time too.
        const std::int64_t sinceWake =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - last).count();
        const std::int64_t waitMicros =
            std::max<std::int64_t>(0, lastFrameAt + step - loop.now() - sinceWake);
        SDL_Event e;
        // SDL waits in whole milliseconds: the last part of the wait is slept to the microsecond, so frames
        // go up at even intervals.
        const auto due = SteadyClock::now() + std::chrono::microseconds(waitMicros);
        if (!quiet) {
            if (waitMicros > 0) std::this_thread::sleep_until(due);
            while (running_ && SDL_PollEvent(&e)) handle(e);
        } else if (SDL_WaitEventTimeout(&e, static_cast<int>(waitMicros / 1000))) {
            handle(e);
            while (running_ && SDL_PollEvent(&e)) handle(e);
        } else if (waitMicros > 0) {
            std::this_thread::sleep_until(due);
        }
        if (!running_) break;

        const auto now = SteadyClock::now();
        std::int64_t elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        // After a stall (a dragged window, a suspended laptop) skip ahead instead of racing through it.
        loop.advance(std::min<std::int64_t>(elapsed, 250000));

        // Frames that caught up after a stall are drawn once, as the last of them.
        if (!frameDue_) continue;
        frameDue_ = false;
        motion.at(lastFrameAt);
        const bool drew = renderer_->renderIfChanged(scene, redrawAnyway_, &motion);
        redrawAnyway_ = false;
        if (drew && impl_->frameTimes) {
            const auto t = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(
                impl_->frameTimes.get(), "%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(t).count()));
            std::fflush(impl_->frameTimes.get());
        }
        quietFrames_ = drew ? 0 : quietFrames_ + 1;
    }
    loop.afterFrame = nullptr;
    loop.beforeTick = nullptr;
    loop.afterTick = nullptr;
    scene_ = nullptr;
}

WindowOptions fitWindow(const WindowOptions& asked, int desktopWidth, int desktopHeight) {
    int maxW = DesktopWindow::kLargestWindowSide, maxH = DesktopWindow::kLargestWindowSide;
    if (desktopWidth > 0 && desktopHeight > 0) {
        maxW = std::min(maxW, desktopWidth);
        maxH = std::min(maxH, desktopHeight);
    }
    WindowOptions fitted = asked;
    fitted.width = std::min(fitted.width, maxW);
    fitted.height = std::min(fitted.height, maxH);
    return fitted;
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& options, art::ArtLibrary& art,
                                                   Log& log) {
#if defined(__GLIBC__)
    // Textures and painted bitmaps are large and come and go with the screens. glibc would raise its
    // mapping threshold after the first is freed and keep the later ones in its heaps for good; a fixed
    // threshold gives each its own mapping, returned when it goes. Few heaps: the paint threads' share.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    // The desktop's own screen-saver setting holds until the game asks to stay awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const RendererChoice choice = chooseRenderer();
    // A click that focuses the window also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.error(std::string("cannot start the video system: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->wakeEvent = SDL_RegisterEvents(1);
    if (const char* path = SDL_getenv("CHIPSTACK_FRAME_TIMES"); path && *path) {
        impl->frameTimes.reset(std::fopen(path, "w"));
        if (!impl->frameTimes) log.warn(std::string("cannot write frame times to ") + path);
    }

    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) mode = {};
    const WindowOptions fitted = fitWindow(options, mode.w, mode.h);
    if (fitted.width != options.width || fitted.height != options.height) {
        const std::string note = "window " + std::to_string(options.width) + "x" +
                                 std::to_string(options.height) +
                                 " is larger than the desktop allows; opening " +
                                 std::to_string(fitted.width) + "x" + std::to_string(fitted.height);
        log.warn(note);
        std::cerr << "chipstack: " << note << "\n";
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window.reset(SDL_CreateWindow("Chipstack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        fitted.width, fitted.height, flags));
    if (!impl->window) {
        log.error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window.get(), 480, 270);
    impl->renderer.reset(SDL_CreateRenderer(
        impl->window.get(), -1, choice.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    if (!impl->renderer && !choice.software) {
        log.warn(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        useNativeFramebuffer();
        impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!impl->renderer) {
        log.error(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer.get(), &info);
    log.info(std::string("renderer ") + (info.name ? info.name : "?") + choice.why + ", window " +
             std::to_string(fitted.width) + "x" + std::to_string(fitted.height) +
             (options.fullscreen ? " (fullscreen)" : ""));
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(
        std::move(impl), art, log,
        options.pictureCacheDir ? std::optional(pictureFolder(*options.pictureCacheDir, art))
                                : std::nullopt));
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl, art::ArtLibrary& art, Log& log,
                             std::optional<std::filesystem::path> pictureDir)
    : impl_(std::move(impl)),
      window_(impl_->window.get()),
      renderer_(std::make_unique<SceneRenderer>(
          impl_->renderer.get(), art, log,
          SceneRendererOptions{.targetFormat = SDL_GetWindowPixelFormat(impl_->window.get()),
                               .pictureDir = std::move(pictureDir)})),
      log_(log) {}

DesktopWindow::~DesktopWindow() {
    renderer_.reset();  // its textures go before the SDL renderer
}

void DesktopWindow::showError(const std::string& message) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Chipstack", message.c_str(), window_);
}

void DesktopWindow::showErrorWithoutWindow(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Chipstack", message.c_str(), nullptr);
}

std::function<void()> DesktopWindow::wakeHook() const {
    if (impl_->wakeEvent == Uint32(-1)) return {};
    return [event = impl_->wakeEvent] {
        SDL_Event e{};
        e.type = event;
        SDL_PushEvent(&e);
    };
}

}  // namespace chipstack
