#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sandbox/sandbox.h"

namespace chipstack {

class HeadlessApp;

// A named screen state for --screenshot: `prepare` drives a started HeadlessApp (seeded) to the state.
struct ScreenshotScenario {
    std::string name;  // the PNG's file name without extension
    std::function<void(HeadlessApp&)> prepare;
    SandboxSettings sandbox = {};  // a scenario of a failing service says which
};

std::vector<ScreenshotScenario> screenshotScenarios();

}  // namespace chipstack
