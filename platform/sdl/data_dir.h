#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace chipstack {

// Looks up an environment variable; nullopt when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment, read at each call.
EnvLookup processEnvironment();

// Where the desktop keeps its preferences, log and lock when no --data-dir is given:
// $XDG_DATA_HOME/chipstack, else $HOME/.local/share/chipstack, else ./chipstack-data.
// Empty or relative values of XDG_DATA_HOME are ignored, as the XDG base directory rules ask.
std::filesystem::path defaultDataDir(const EnvLookup& env);
std::filesystem::path defaultDataDir();

}  // namespace chipstack
