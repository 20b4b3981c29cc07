/*
 * Maps each log level to the lower-case word printed between the brackets of a log line.
 */
#include "platform/log.h"

namespace chipstack {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace chipstack
