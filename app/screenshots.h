#pragma once

#include <filesystem>
#include <string>

namespace chipstack {

// Draws every screen state of the screenshot scenarios offscreen to dir/<name>.png. Returns the exit status.
int runScreenshots(const std::filesystem::path& dir, const std::string& edition);

}  // namespace chipstack
