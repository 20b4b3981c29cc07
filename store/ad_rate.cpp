/*
 * Gets an advert ratio from a page on a configured host and passes it to a callback. fetchAdRate
 * checks the host with validHost, builds the address with adRateUrl and, when the reply arrives,
 * lets parseAdRate cut the number out of the body. The parsing and host checks keep no state and
 * do no network work. A failure at any step ends in a log line without the callback, so the
 * caller's ratio stays unchanged, while a finite number outside 0..1 is clamped and still
 * delivered.
 */
#include "store/ad_rate.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace chipstack {
namespace {

constexpr std::string_view kSeparator = "****";

// All-blank text returns early because first is npos there, and substr would throw on it. For "
// 0.5 " first is 1 and the last non-blank is 3, so the length is 3 - 1 + 1 = 3.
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
    // Control characters and non-ASCII bytes become '?', so page text cannot split the log line. A
    // text of 30 characters gives 24 of them and "...".
    for (char ch : s.substr(0, kMax)) out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
    if (s.size() > kMax) out += "...";
    return out;
}

// ":N" with N in 1..65535.
bool validPort(std::string_view colonPort) {
    // Six characters are the colon and five digits, enough for 65535. The ptr test below refuses
    // trailing text such as ":80x", and ":65536" parses but fails the range test.
    if (colonPort.size() < 2 || colonPort.size() > 6 || colonPort.front() != ':') return false;
    const std::string_view digits = colonPort.substr(1);
    unsigned port = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return ec == std::errc() && ptr == digits.data() + digits.size() && port >= 1 && port <= 65535;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Dot-separated labels of letters, digits and inner hyphens; all-numeric labels must make an IPv4 address.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > 253) return false;
    bool numeric = true;
    int labels = 0;
    // The loop also runs at pos == size, so a name ending in a point gives an empty last label and
    // is refused: for "a." pos becomes 2, the size.
    for (std::size_t pos = 0; pos <= name.size(); ++labels) {
        const std::size_t end = std::min(name.find('.', pos), name.size());
        const std::string_view label = name.substr(pos, end - pos);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!isDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-') return false;
        numeric = numeric && std::all_of(label.begin(), label.end(), isDigit);
        pos = end + 1;
    }
    // One label with a letter or hyphen is enough to make this a host name. "1.2.3" is all digits
    // with three labels, so it is refused before inet_pton is asked.
    if (!numeric) return true;
    in_addr v4{};
    return labels == 4 && inet_pton(AF_INET, std::string(name).c_str(), &v4) == 1;
}

}  // namespace

bool validHost(std::string_view host) {
    if (!host.empty() && host.front() == '[') {
        // The closing bracket is found first because the address has colons of its own; only what
        // follows the bracket is read as a port.
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && !validPort(rest)) return false;
        in6_addr v6{};
        return inet_pton(AF_INET6, std::string(host.substr(1, close - 1)).c_str(), &v6) == 1;
    }
    std::string_view name = host;
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        if (!validPort(name.substr(colon))) return false;
        name = name.substr(0, colon);
    }
    return validName(name);
}

// For "a****0.35|b****c" the piece between the separators is "0.35|b", and the bar cuts it to
// "0.35". A bar that comes only after the second separator does not count.
AdRateReading parseAdRate(std::string_view body) {
    // Splitting at every separator and taking the second piece is the text between the first two.
    const auto open = body.find(kSeparator);
    if (open == std::string_view::npos) return {std::nullopt, "no \"****\" separator"};
    const std::string_view afterOpen = body.substr(open + kSeparator.size());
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
    // The ptr test refuses "0.5x", and ec reports an overflow such as "1e999". The sign test is
    // needed because "+-5" has lost its plus by now and would read as -5.
    if (digits.empty() || ec != std::errc() || ptr != end ||
        (plus && (digits.front() == '+' || digits.front() == '-')) || !std::isfinite(value))
        return {std::nullopt, concat("\"", excerpt(text), "\" is not a number"), {}};
    // A page value of 1.5 is returned as 1 and -0.2 as 0, each with a note naming the original
    // number.
    if (value < 0 || value > 1) {
        const double held = value < 0 ? 0.0 : 1.0;
        char shown[32];
        const auto [last, err] = std::to_chars(shown, shown + sizeof shown, value);
        const std::string number = err == std::errc() ? std::string(shown, last) : excerpt(text);
        return {
            held, {}, concat("the share ", number, " is outside 0..1; ", held == 0 ? "0" : "1", " is used")};
    }
    return {value, {}, {}};
}

// The host is not checked here; fetchAdRate calls validHost before it builds the address.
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
    if (!validHost(host)) {
        // (Not echoed: a stored setting that is not a host came from outside the program.)
        log.warn(
            "ad-rate page: the stored host is not a host name or address; the advert ratio stays as it is");
        return;
    }
    // The callback keeps a reference to log, so the log must outlive the request; onRatio is moved
    // in and belongs to the callback.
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
        if (!reading.note.empty()) log.warn("ad-rate page: " + reading.note);
        log.info("ad-rate page: advert ratio " + std::to_string(*reading.ratio));
        if (onRatio) onRatio(*reading.ratio);
    });
}

}  // namespace chipstack
