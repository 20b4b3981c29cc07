/*
 * Fetches a small text page over HTTP and turns it into one advert ratio. fetchAdRate builds the
 * address with adRateUrl, and its response callback passes the body to parseAdRate, which gives
 * either a number or the reason it found none. A reason ends up as a log warning, and only a
 * parsed number reaches the caller's onRatio, so every failure leaves the caller's ratio
 * untouched.
 */
#include "store/ad_rate.h"

#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace chipstack {
namespace {

constexpr std::string_view kSeparator = "****";

// A view of nothing but blanks becomes an empty view, which parseAdRate then refuses as not a
// number.
std::string_view trimBlanks(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A short, printable excerpt of page text for a log line.
std::string excerpt(std::string_view s) {
    constexpr std::size_t kMax = 24;
    std::string out;
    // Bytes outside printable ASCII become '?', so control characters and line breaks in a page
    // cannot split the log line.
    for (char ch : s.substr(0, kMax)) out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
    if (s.size() > kMax) out += "...";
    return out;
}

}  // namespace

AdRateReading parseAdRate(std::string_view body) {
    // Splitting at every separator and taking the second piece is the text between the first two.
    const auto open = body.find(kSeparator);
    if (open == std::string_view::npos) return {std::nullopt, "no \"****\" separator"};
    const std::string_view afterOpen = body.substr(open + kSeparator.size());
    // The search starts after the whole first separator, so "********" counts as two separators
    // with nothing between them. For "a****0.25|b****c" the piece between is "0.25|b" and the
    // number text is "0.25".
    const auto close = afterOpen.find(kSeparator);
    if (close == std::string_view::npos) return {std::nullopt, "no second \"****\" separator"};
    const std::string_view between = afterOpen.substr(0, close);
    const auto bar = between.find('|');
    if (bar == std::string_view::npos) return {std::nullopt, "no \"|\" after the ratio"};

    const std::string_view text = trimBlanks(between.substr(0, bar));
    // from_chars takes no leading '+', and reads "inf" and "nan": both are handled here.
    std::string_view digits = text;
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // The empty test catches "" and a lone "+", ptr != end catches trailing text as in "0.5x", and
    // the sign test stops "+-0.5" from passing as -0.5 once its plus is removed.
    if (digits.empty() || ec != std::errc() || ptr != end ||
        (plus && (digits.front() == '+' || digits.front() == '-')) || !std::isfinite(value))
        return {std::nullopt, concat("\"", excerpt(text), "\" is not a number")};
    return {value, {}};
}

std::string adRateUrl(std::string_view host) {
    if (host.empty()) return {};
    return "https://" + std::string(host) + std::string(kAdRatePath);
}

}  // namespace chipstack

namespace chipstack {

void fetchAdRate(Http& http, const std::string& host, Log& log, std::function<void(double)> onRatio) {
    if (host.empty()) {
        log.info("ad-rate page: no host configured; the advert ratio stays as it is");
        return;
    }
    // The callback keeps a reference to log, so the log must outlive the request, while onRatio is
    // moved in and lives with the callback.
    http.get(adRateUrl(host), [&log, onRatio = std::move(onRatio)](const HttpResponse& r) {
        if (!r.ok) {
            log.warn("ad-rate page: " + (r.error.empty() ? "status " + std::to_string(r.status) : r.error));
            return;
        }
        const AdRateReading reading = parseAdRate(r.body);
        if (!reading.ratio) {
            log.warn("ad-rate page: " + reading.why + "; the advert ratio stays as it is");
            return;
        }
        log.info("ad-rate page: advert ratio " + std::to_string(*reading.ratio));
        if (onRatio) onRatio(*reading.ratio);
    });
}

}  // namespace chipstack
