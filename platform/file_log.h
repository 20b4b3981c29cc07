#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace chipstack {

// The program's log: "YYYY-MM-DD HH:MM:SS [level] message" lines on standard error (from a minimum level)
// and, when a path is given, every line appended to that file. Safe to write from any thread.
// A file that cannot be opened or written is reported once on standard error; the log never throws.
class FileLog : public Log {
public:
    explicit FileLog(std::optional<std::filesystem::path> file = std::nullopt,
                     LogLevel stderrLevel = LogLevel::Info);
    ~FileLog() override;

    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void write(LogLevel level, std::string_view message) override;

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    LogLevel stderrLevel_;
    bool fileFailed_ = false;
};

// Keeps the lines in memory, for tests and the headless backend. Safe to write from any thread.
class MemoryLog : public Log {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    void write(LogLevel level, std::string_view message) override;

    std::vector<Entry> entries() const;
    // Each entry as "[level] message".
    std::vector<std::string> lines() const;
    // Matches against "[level] message", so contains("[error]") finds any error.
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace chipstack
