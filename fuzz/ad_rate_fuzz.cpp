// libFuzzer target: the ad-rate page parser on arbitrary bodies.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/ad_rate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const chipstack::AdRateReading r = chipstack::parseAdRate(body);
    // Exactly one of a ratio and a reason; a ratio is always a chance in 0..1 and needs both separators and
    // a bar.
    if (r.ratio.has_value() == !r.why.empty()) std::abort();
    if (r.ratio) {
        if (!std::isfinite(*r.ratio) || *r.ratio < 0 || *r.ratio > 1) std::abort();
        const auto open = body.find("****");
        if (open == std::string_view::npos) std::abort();
        const auto close = body.find("****", open + 4);
        if (close == std::string_view::npos ||
            body.substr(open + 4, close - open - 4).find('|') == std::string_view::npos)
            std::abort();
    }
    return 0;
}
