#pragma once

#include <functional>
#include <string>
#include <vector>

namespace chipstack {

class HeadlessApp;

// A named screen state for --screenshot: `prepare` drives a started HeadlessApp (seeded) to the state.
struct ScreenshotScenario {
    std::string name;  // the PNG's file name without extension
    std::function<void(HeadlessApp&)> prepare;
};

std::vector<ScreenshotScenario> screenshotScenarios();

}  // namespace chipstack
