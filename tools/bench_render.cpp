// Times what the desktop window spends on a screen: painting each texture of the first frame, building and
// comparing the draw list of an idle frame, and redrawing the whole frame in SDL's software renderer.
//
//   bench_render [--size WxH] [--scenario NAME] [--frames N] [--turn NODE] [--click NAME]... [--play]
//
// --turn NODE turns that node a little every frame (the roulette "wheel", say) to time animated frames.
// --click NAME taps those buttons in order after the scenario, then times the game's own frames as they
// play out (--scenario roulette --click btnDeal: a spin); --play times them with no click (an idle screen
// whose reward glow pulses, say).
//
// Prints one line per measurement; the slowest textures first.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "app/screenshot_scenarios.h"
#include "art/art.h"
#include "platform/file_log.h"
#include "platform/sdl/desktop_system.h"
#include "platform/sdl/scene_renderer.h"

namespace {

using namespace chipstack;
using Steady = std::chrono::steady_clock;

// The result keeps fractions of a millisecond, so callers can multiply by 1000 for microseconds
// without losing short timings.
double msSince(Steady::time_point t) {
    return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

// Returns the exit status itself, so main can print the help and leave in one statement.
int usage() {
    std::cerr << "usage: bench_render [--size WxH] [--scenario NAME] [--frames N] [--turn NODE] [--click "
                 "NAME]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720, frames = 200;
    std::string scenarioName = "lobby", turn;
    std::vector<std::string> clicks;
    bool play = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--play") {
            play = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const std::string v = argv[++i];
        if (a == "--size") {
            if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
                return usage();
        } else if (a == "--scenario") {
            scenarioName = v;
        } else if (a == "--click") {
            clicks.push_back(v);
        } else if (a == "--turn") {
            turn = v;
        } else if (a == "--frames") {
            frames = std::max(1, std::atoi(v.c_str()));
        } else {
            return usage();
        }
    }
    const auto scenarios = screenshotScenarios();
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [&](const ScreenshotScenario& s) { return s.name == scenarioName; });
    if (found == scenarios.end()) {
        std::cerr << "bench_render: no scenario named " << scenarioName << "\n";
        return 2;
    }

    FileLog log(std::nullopt, LogLevel::Warning);
    HeadlessApp app;
    app.start();
    if (found->prepare) found->prepare(app);

    art::ArtLibrary art(assetsDirBesideExecutable(), log);
    OffscreenTarget target(width, height);
    SceneRenderer renderer(target.renderer(), art, log, {.drawSurface = target.surface()});  // as a window
    const CanvasMapping mapping = renderer.mapping();
    const DrawList list = buildDrawList(app.scene(), mapping);

    // Each texture of the frame on its own, as the first frame paints them.
    struct Cost {
        std::string what;
        double ms;
    };
    std::vector<Cost> costs;
    double paintTotal = 0;
    for (const DrawItem& item : list) {
        const auto t = Steady::now();
        PaintJob job{.item = &item,
                     .width = item.pixelWidth,
                     .height = item.pixelHeight,
                     .pixelsPerUnit = mapping.scale};
        job.run(art);
        unpremultiply(job.bitmap);
        const double ms = msSince(t);
        paintTotal += ms;
        costs.push_back({(item.kind == DrawItem::Kind::Sprite ? "sprite " : "text   ") + item.content + " " +
                             std::to_string(item.pixelWidth) + "x" + std::to_string(item.pixelHeight),
                         ms});
    }
    std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
    std::printf("scenario %s at %dx%d: %zu draw items\n", scenarioName.c_str(), width, height, list.size());
    std::printf("painting every texture once: %.1f ms\n", paintTotal);
    for (std::size_t i = 0; i < std::min<std::size_t>(costs.size(), 8); ++i)
        std::printf("  %7.2f ms  %s\n", costs[i].ms, costs[i].what.c_str());

    auto t = Steady::now();
    renderer.renderIfChanged(app.scene(), true);
    std::printf("first frame (paint, upload, draw): %.1f ms, %zu textures of %.1f MB\n", msSince(t),
                renderer.stats().cachedTextures, double(renderer.stats().cachedBytes) / (1 << 20));

    t = Steady::now();
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += renderer.renderIfChanged(app.scene()) ? 1 : 0;
    std::printf("idle frame (build and compare the draw list): %.1f us, %d redrawn\n",
                msSince(t) * 1000 / frames, drawn);

    t = Steady::now();
    for (int i = 0; i < frames; ++i) renderer.renderIfChanged(app.scene(), true);
    std::printf("full redraw from cached textures: %.2f ms\n", msSince(t) / frames);

    if (!turn.empty()) {
        Node* node = app.find(turn);
        if (!node) {
            std::cerr << "bench_render: no node named " << turn << "\n";
            return 2;
        }
        const auto before = renderer.stats();
        t = Steady::now();
        for (int i = 0; i < frames; ++i) {
            node->rotation += 3;
            renderer.renderIfChanged(app.scene());
        }
        std::printf("frame with %s turning: %.2f ms (%lld of %d drawn in part)\n", turn.c_str(),
                    msSince(t) / frames,
                    static_cast<long long>(renderer.stats().partialFrames - before.partialFrames), frames);
    }

    if (!clicks.empty() || play) {
        for (const std::string& name : clicks)
            if (!app.click(name)) {
                std::cerr << "bench_render: no button named " << name << " to click\n";
                return 2;
            }
        const auto before = renderer.stats();
        double worst = 0, total = 0;
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            app.frames(1);
            const auto f = Steady::now();
            drawn += renderer.renderIfChanged(app.scene()) ? 1 : 0;
            const double ms = msSince(f);
            total += ms;
            worst = std::max(worst, ms);
        }
        const auto after = renderer.stats();
        std::printf(
            "%s: %d of %d frames drawn (%lld in part), %.2f ms a frame, worst %.1f ms; %.1f textures "
            "and %.0f thousand pixels a drawn frame\n",
            clicks.empty() ? "playing" : "after clicking", drawn, frames,
            static_cast<long long>(after.partialFrames - before.partialFrames), total / frames, worst,
            drawn ? double(after.itemsDrawn - before.itemsDrawn) / drawn : 0.0,
            drawn ? double(after.pixelsDrawn - before.pixelsDrawn) / drawn / 1000 : 0.0);
    }

    t = Steady::now();
    for (int i = 0; i < frames; ++i) app.frames(1);
    std::printf("scene tick and frame steps of one 60 Hz frame: %.1f us\n", msSince(t) * 1000 / frames);
    return 0;
}
