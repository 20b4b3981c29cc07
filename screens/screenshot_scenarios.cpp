/*
 * Pairs each screenshot name with the steps that bring the headless app to that screen.
 */
#include "screens/screenshot_scenarios.h"

#include "platform/headless/headless_app.h"

namespace chipstack {

std::vector<ScreenshotScenario> screenshotScenarios() {
    return {
        {"lobby", [](HeadlessApp& app) { app.frames(2); }},
        {"store",
         [](HeadlessApp& app) {
             // Needs a screen showing this button.
             app.click("btnShop");
             app.frames(2);
         }},
    };
}

}  // namespace chipstack
