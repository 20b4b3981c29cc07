// libFuzzer target: the stored date-time form. Whatever parses must format back to the same text, and
// whatever is formatted must parse back to the same moment.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using chipstack::LocalDateTime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = LocalDateTime::parse(text)) {
        if (parsed->format() != text) std::abort();
    }
    if (size >= 8) {
        std::int64_t seconds;
        std::memcpy(&seconds, data, sizeof seconds);
        // Years 1 to 9999, the range the stored form can hold.
        const std::int64_t lo = LocalDateTime::fromCivil(1, 1, 1).seconds;
        const std::int64_t hi = LocalDateTime::fromCivil(9999, 12, 31, 23, 59, 59).seconds;
        const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
        const LocalDateTime t{lo + static_cast<std::int64_t>(static_cast<std::uint64_t>(seconds) % span)};
        const auto back = LocalDateTime::parse(t.format());
        if (!back || *back != t) std::abort();
    }
    return 0;
}
