/*
 * Turns log calls into text and delivers it: FileLog to standard error and an optional file,
 * MemoryLog to a vector for later queries. FileLog stamps the line first and takes its mutex only
 * for output. MemoryLog stores level and message apart and builds the "[level] message" text when
 * asked, without a time. A file failure sets fileFailed_, after which lines go to standard error
 * alone.
 */
#include "platform/file_log.h"

#include <cerrno>
#include <ctime>
#include <system_error>

namespace chipstack {
namespace {

std::string formatLine(LogLevel level, std::string_view message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form is needed because write calls this before taking the lock.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line;
    // The fixed part is at most 31 characters: 19 for the stamp, 7 for "warning", 5 for brackets,
    // spaces and newline.
    line.reserve(message.size() + 40);
    line.append(stamp).append(" [").append(logLevelName(level)).append("] ").append(message).push_back('\n');
    return line;
}

// Evaluated as an argument, so errno is read before formatLine makes library calls that could
// change it.
std::string errnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

std::string entryLine(const MemoryLog::Entry& e) {
    std::string line = "[";
    line.append(logLevelName(e.level)).append("] ").append(e.message);
    return line;
}

}  // namespace

FileLog::FileLog(std::optional<std::filesystem::path> file, LogLevel stderrLevel)
    : stderrLevel_(stderrLevel) {
    if (!file) return;
    path_ = std::move(*file);
    file_ = std::fopen(path_.c_str(), "ae");  // "e": close on exec, so launched openers don't inherit it
    if (!file_) {
        fileFailed_ = true;
        const std::string warning =
            formatLine(LogLevel::Warning, "cannot open log file " + path_.string() + ": " + errnoText() +
                                              "; logging to standard error only");
        std::fputs(warning.c_str(), stderr);
    }
}

FileLog::~FileLog() {
    if (file_) std::fclose(file_);
}

void FileLog::write(LogLevel level, std::string_view message) {
    const std::string line = formatLine(level, message);
    std::lock_guard lock(mutex_);
    if (level >= stderrLevel_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (file_ && !fileFailed_) {
        // Flushed per line so the last words before a crash reach the file.
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
            // Latched for good: later calls skip the file. The warning is printed whatever
            // stderrLevel_ is.
            fileFailed_ = true;
            const std::string warning =
                formatLine(LogLevel::Warning, "cannot write log file " + path_.string() + ": " + errnoText() +
                                                  "; logging to standard error only");
            std::fputs(warning.c_str(), stderr);
        }
    }
}

void MemoryLog::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<MemoryLog::Entry> MemoryLog::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> MemoryLog::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(entryLine(e));
    return out;
}

// Takes no lock itself, since count locks the same non-recursive mutex.
bool MemoryLog::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts entries, not occurrences; an empty text matches every entry.
std::size_t MemoryLog::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const Entry& e : entries_) {
        if (entryLine(e).find(text) != std::string::npos) ++n;
    }
    return n;
}

void MemoryLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace chipstack
