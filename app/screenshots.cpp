/*
 * Renders a list of scenarios to PNG files and prints the path of each one written. The art
 * library, the offscreen target and the renderer are built once and reused, while every scenario
 * gets its own newly started app with the same seed and edition. The first failure ends the run
 * with status 1 and leaves the pictures already written in place.
 */
#include "app/screenshots.h"

#include <exception>
#include <iostream>
#include <system_error>

#include "app/headless_app.h"
#include "app/screenshot_scenarios.h"
#include "art/art.h"
#include "platform/file_log.h"
#include "platform/sdl/desktop_system.h"
#include "platform/sdl/scene_renderer.h"

namespace chipstack {

int runScreenshots(const std::filesystem::path& dir, const std::string& edition) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "chipstack: cannot create the screenshot directory " << dir.string() << ": "
                  << ec.message() << "\n";
        return 1;
    }
    FileLog log(std::nullopt, LogLevel::Warning);
    try {
        art::ArtLibrary art(assetsDirBesideExecutable(), log);
        // The window's drawing code, into memory: no window or video driver needed.
        OffscreenTarget target{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
        SceneRenderer renderer(target.renderer(), art, log);
        for (const ScreenshotScenario& scenario : screenshotScenarios()) {
            HeadlessApp app({.edition = edition, .seed = 7, .sandbox = scenario.sandbox});
            app.start();
            // An empty prepare is allowed and pictures the app as start() leaves it; calling an
            // empty std::function would throw.
            if (scenario.prepare) scenario.prepare(app);
            // The app logs to its own list, so its warnings and errors are copied out here under
            // the scenario's name before the app is destroyed.
            for (const auto& entry : app.log().entries())
                if (entry.level >= LogLevel::Warning)
                    log.write(entry.level, scenario.name + ": " + entry.message);
            renderer.draw(app.scene());
            const std::filesystem::path file = dir / (scenario.name + ".png");
            if (!art::writePng(target.readPixels(), file)) {
                std::cerr << "chipstack: cannot write " << file.string() << "\n";
                return 1;
            }
            std::cout << file.string() << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "chipstack: screenshots failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace chipstack
