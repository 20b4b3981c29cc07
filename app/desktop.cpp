/*
 * Builds the desktop services in the order they depend on each other, hands them to the App, runs
 * the window's loop until it ends, then saves and takes the App down. A data directory that cannot
 * be locked, a window that cannot open or a store that cannot be read ends the run with status 1
 * before any App exists. The services are locals, destroyed in the reverse of their order here, so
 * a new one belongs after those it uses.
 */
#include "app/desktop.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "art/art.h"
#include "core/app.h"
#include "core/pref_keys.h"
#include "core/save_guard.h"
#include "platform/file_log.h"
#include "platform/main_thread_queue.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_system.h"
#include "platform/sdl/instance_lock.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/seeded_random.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "screens/sandbox_screen.h"
#include "screens/screens.h"

namespace chipstack {

int runDesktop(const CommandLine& options) {
    // Read before any set-up, because the window's loop is given it as the moment the program
    // started.
    const auto started = DesktopWindow::SteadyClock::now();
    const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : defaultDataDir();
    InstanceLock::Result lock = InstanceLock::acquire(dataDir);  // creates the directory
    // The log is opened only once the lock is held, so a second copy refused here never writes
    // into the first one's chipstack.log.
    if (!lock) {
        std::cerr << "chipstack: " << lock.message << "\n";
        DesktopWindow::showErrorWithoutWindow("Chipstack cannot start: " + lock.message + ".");
        return 1;
    }
    FileLog log(dataDir / "chipstack.log");
    log.info("Chipstack " CHIPSTACK_VERSION " starting, data directory " + dataDir.string());

    art::ArtLibrary art(assetsDirBesideExecutable(), log);
    // Opened before the store, so that a store that fails can be reported in a window.
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(
        {options.windowWidth, options.windowHeight, options.fullscreen, dataDir / "pictures"}, art, log);
    if (!window) return 1;

    std::string prefsError;
    std::unique_ptr<SqlitePrefs> prefs = SqlitePrefs::open(dataDir, log, &prefsError);
    if (!prefs) {
        // Never play on chips that were not read: say what and where, and stop.
        const std::string message = "Your chips cannot be read or saved: " + prefsError +
                                    ".\nChipstack will not start until the data folder can be used.";
        std::cerr << "chipstack: " << message << "\n";
        window->showError(message);
        return 1;
    }
    LocalClock clock;
    SeededRandom random(options.seed);
    // Without --seed this line is where to find the number that replays the session.
    log.info("random seed " + std::to_string(random.seed()));

    MainThreadQueue queue;
    // Set before the HTTP service gets the queue, so nothing can be posted without the hook in
    // place.
    if (auto wake = window->wakeHook()) queue.setWakeHook(std::move(wake));
    CurlHttp http(queue, log);
    SdlAudio audio(art, log);

    DesktopSystem system(log);
    // The desktop has no app store and no advert network: sandbox services stand in, and say so on screen.
    SandboxServices sandbox(*prefs, log, options.sandbox);
    // Stored before the App is built, so that it starts with the new hosts; an option left out
    // keeps the host saved earlier.
    if (options.adRateHost) prefs->setString(prefkeys::kAdRateHost, *options.adRateHost);
    if (options.productPageHost) prefs->setString(prefkeys::kProductPageHost, *options.productPageHost);
    PlatformServices platform;
    platform.system = &system;
    platform.purchases = &sandbox.purchases();
    platform.primaryAds = &sandbox.primaryAds();
    platform.videoAds = &sandbox.videoAds();
    platform.review = &sandbox.review();
    auto app = std::make_unique<App>(
        AppServices{*prefs, clock, random, http, audio, log, platform, options.edition}, makeScreenSet());
    app->scene().instantiate([&sandbox] { return buildSandboxOverlay(sandbox); });
    system.attachLoop(app->loop());
    // Work posted to the queue runs here, between frames, and not in the middle of a screen's
    // update.
    app->loop().beforeFrame = [&queue] { queue.drain(); };

    app->start();
    window->run(app->scene(), app->loop(), started, [&audio] { audio.open(); });

    log.info("Chipstack closing");
    // Yields a message only when the save did not succeed. The player is told while the window is
    // still open, and the exit status stays 0.
    const std::optional<std::string> lost =
        saveBeforeClosing(*prefs, log, kClosingPatience,
                          [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
    if (lost) {
        std::cerr << "chipstack: " << *lost << "\n";
        window->showError(*lost);
    }
    app.reset();  // destroy steps run while every service is still there
    return 0;
}

}  // namespace chipstack
