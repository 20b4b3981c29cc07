#include "platform/sdl/local_clock.h"

#include <ctime>

namespace chipstack {

LocalDateTime LocalClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (tm_sec 60) folds into the last second of its minute so format() stays a valid time.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return LocalDateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, second);
}

}  // namespace chipstack
