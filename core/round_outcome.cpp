/*
 * Converts named lists of whole numbers to one line of text and back. parse() cuts the text at
 * spaces, colons and commas and hands each well-formed field to add(), which appends it; text()
 * writes the fields in that same order. Lookups scan from the front, so with a repeated name
 * field() and value() see the first.
 */
#include "core/round_outcome.h"

#include <charconv>

namespace chipstack {

RoundOutcome RoundOutcome::parse(std::string_view text) {
    RoundOutcome out;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        std::string_view piece = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        std::vector<int> values;
        std::string_view list = piece.substr(colon + 1);
        bool good = true;
        while (good && !list.empty()) {
            const std::size_t comma = list.find(',');
            const std::string_view number = list.substr(0, comma);
            int v = 0;
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
            // A number must be read to its last character and fit an int. One bad entry drops its
            // whole field: "p:12,x b:5" yields only b.
            good = ec == std::errc{} && end == number.data() + number.size();
            if (good) values.push_back(v);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        if (good) out.add(piece.substr(0, colon), std::move(values));
    }
    return out;
}

RoundOutcome& RoundOutcome::add(std::string_view name, std::vector<int> values) {
    if (fields_.empty()) fields_.reserve(6);  // every game writes a handful of fields: one allocation
    fields_.emplace_back(std::string(name), std::move(values));
    return *this;
}

std::string RoundOutcome::text() const {
    std::string out;
    out.reserve(96);
    char digits[16];
    for (const auto& [name, values] : fields_) {
        if (!out.empty()) out += ' ';
        out += name;
        out += ':';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) out += ',';
            const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, values[i]);
            out.append(digits, end);
        }
    }
    return out;
}

const std::vector<int>& RoundOutcome::field(std::string_view name) const {
    // Static, so the reference returned for an absent name stays valid after the call. A reference
    // to a found field points into fields_ and may dangle after a later add().
    static const std::vector<int> kNone;
    for (const auto& [n, values] : fields_)
        if (n == name) return values;
    return kNone;
}

int RoundOutcome::value(std::string_view name, int missing) const {
    const std::vector<int>& v = field(name);
    // A field recorded with no values gives `missing` too; has() tells the two cases apart.
    return v.empty() ? missing : v.front();
}

bool RoundOutcome::has(std::string_view name) const {
    for (const auto& [n, values] : fields_)
        if (n == name) return true;
    return false;
}

}  // namespace chipstack
