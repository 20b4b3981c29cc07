#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sandbox/sandbox.h"

namespace chipstack {

struct CommandLine {
    std::string edition;  // empty: the default edition
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshotDir;
    // Hosts (name[:port]) of the ad-rate page and of the product page; stored, so they stay set.
    std::optional<std::string> adRateHost;
    std::optional<std::string> productPageHost;
    // The desktop's sandbox services: adverts fail to load now and then unless --sandbox-fail says otherwise.
    SandboxSettings sandbox{.adLoadFailureChance = 0.1};
    // The store commands, each run alone while no game runs: a backup, a restore, the history as CSV.
    std::optional<std::filesystem::path> backupFile;
    std::optional<std::filesystem::path> restoreFile;
    std::optional<std::filesystem::path> exportFile;
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;  // what is wrong, when options is empty
};

// Parses the arguments after the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
// The text of --help: the usage, what the options do and the keys.
std::string helpText();

}  // namespace chipstack
