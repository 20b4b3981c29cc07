#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/loop.h"
#include "platform/services.h"

namespace chipstack {

// The device facts and settings of a desktop: the screen saver, the loop's frame rate, the browser.
class DesktopSystem : public System {
public:
    explicit DesktopSystem(Log& log) : log_(log) {}

    // The loop whose frame rate this sets; the App owns it, so it is attached once the App exists.
    void attachLoop(Loop& loop);

    void setSleepTimeout(int timeout) override;
    void setTargetFrameRate(int fps) override;
    int targetFrameRate() const override;
    std::string platformName() const override { return "LinuxPlayer"; }
    // Opens the page in the desktop's browser through xdg-open. SDL reports success whenever it could start
    // a process, so a missing xdg-open is caught here first.
    bool openUrl(const std::string& url) override;
    // Nothing to wait for on the desktop: onDone(true) runs at once.
    void initializeServices(const std::string& environment, std::function<void(bool ok)> onDone) override;

private:
    Log& log_;
    Loop* loop_ = nullptr;
    int frameRate_ = 60;
};

// Whether an executable of that name is on $PATH.
bool onSearchPath(const std::string& program);

// <directory of the running executable>/assets, where artwork and sound overrides are dropped in.
std::filesystem::path assetsDirBesideExecutable();

}  // namespace chipstack
