/*
 * Picks the per-user data directory by trying environment variables in order. The lookup is passed
 * in, so the choice can be made against a substitute environment; nothing is created on disk.
 */
#include "platform/sdl/data_dir.h"

#include <cstdlib>

namespace chipstack {

EnvLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied because a later change to the environment may invalidate getenv's pointer.
        return std::string(value);
    };
}

std::filesystem::path defaultDataDir(const EnvLookup& env) {
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        std::filesystem::path base(*xdg);
        if (base.is_absolute()) return base / "chipstack";
    }
    if (auto home = env("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "chipstack";
    }
    return std::filesystem::path(".") / "chipstack-data";
}

std::filesystem::path defaultDataDir() {
    return defaultDataDir(processEnvironment());
}

}  // namespace chipstack
