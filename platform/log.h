/*
 * Declares the log interface: implementations override write, and the four shorthands forward to
 * it with a fixed level.
 */
#pragma once

#include <string>
#include <string_view>

namespace chipstack {

// Ordered by rising severity; FileLog compares levels with >=, so the order matters.
enum class LogLevel { Debug, Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// The diagnostic log. Never pass a secret to it.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;

    void debug(std::string_view m) { write(LogLevel::Debug, m); }
    void info(std::string_view m) { write(LogLevel::Info, m); }
    void warn(std::string_view m) { write(LogLevel::Warning, m); }
    void error(std::string_view m) { write(LogLevel::Error, m); }
};

}  // namespace chipstack
