#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chipstack {

// The path of the ad-rate page on its configured host.
inline constexpr std::string_view kAdRatePath = "/site/brindlecove/home/adrate2024";

// What the ad-rate page said: a ratio, or why the page was not usable (for the log).
struct AdRateReading {
    std::optional<double> ratio;
    std::string why;   // empty when ratio is set
    std::string note;  // set when the page's number had to be changed to serve (for the log)
};

// The ratio stands between the first two "****" separators and ends at the first "|" after the first
// separator; anything may come before, between and after. The number is read the same way under every
// locale: an optional sign, digits with at most one '.' decimal point, an optional exponent, surrounding
// blanks ignored. Non-finite values are refused so that a page cannot make every draw fail or succeed
// in an undefined way; a finite value outside 0..1 is a chance no draw can mean, and is held to the
// nearer end, with a note.
AdRateReading parseAdRate(std::string_view body);

// A host as the program's settings take it: a host name, a dotted IPv4 address or a bracketed IPv6
// address, optionally followed by ":port" (1..65535). Nothing that could carry a path, credentials or a
// second host.
bool validHost(std::string_view host);

// The page's address on `host` (a host name, optionally with ":port"); empty when no host is configured.
std::string adRateUrl(std::string_view host);

}  // namespace chipstack

#include <functional>

#include "platform/http.h"
#include "platform/log.h"

namespace chipstack {

// Fetches the ad-rate page from `host` and hands a usable ratio to onRatio, on the main thread. With no
// host configured, or one that is not a valid host, the fetch is skipped with one log line; a failed
// request or an unusable body is logged and onRatio is not called.
void fetchAdRate(Http& http, const std::string& host, Log& log, std::function<void(double ratio)> onRatio);

}  // namespace chipstack
