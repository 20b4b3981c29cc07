/*
 * Carries desktop settings to SDL and the loop, opens web pages and finds the assets directory. A
 * frame rate set before a loop is attached waits in frameRate_ until attachLoop() hands it over;
 * from then on the loop's own value is the one reported. Opening a page first looks for xdg-open
 * on $PATH and only then asks SDL.
 */
#include "platform/sdl/desktop_system.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace chipstack {

bool onSearchPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry means the current directory: "/bin::/opt" tries /bin, then ".", then
        // /opt.
        const std::filesystem::path candidate =
            std::filesystem::path(dir.empty() ? "." : std::string(dir)) / program;
        // Directories can pass X_OK too, since for them that bit grants entry.
        if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return true;
        // Without a colon, substr took all that was left, so the last entry has been tried.
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

std::filesystem::path assetsDirBesideExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec) / "assets";
    return exe.parent_path() / "assets";
}

void DesktopSystem::attachLoop(Loop& loop) {
    loop_ = &loop;
    loop_->setFrameRate(frameRate_);
}

void DesktopSystem::setSleepTimeout(int timeout) {
    // Only -1 keeps the screen awake; other values, 0 included, let the screen saver run.
    if (timeout == -1)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopSystem::setTargetFrameRate(int fps) {
    frameRate_ = fps > 0 ? fps : 60;
    if (loop_) loop_->setFrameRate(frameRate_);
}

int DesktopSystem::targetFrameRate() const {
    return loop_ ? loop_->frameRate() : frameRate_;
}

bool DesktopSystem::openUrl(const std::string& url) {
    // The address may carry identifiers, so it stays off the log.
    if (!onSearchPath("xdg-open")) {
        log_.warn("cannot open a web page: xdg-open is not installed (package xdg-utils)");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_.warn(std::string("cannot open a web page: ") + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopSystem::initializeServices(const std::string& /*environment*/,
                                       std::function<void(bool ok)> onDone) {
    if (onDone) onDone(true);
}

}  // namespace chipstack
