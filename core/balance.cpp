/*
 * Keeps the chip balance in the preference store as a plain integer. ensureExists() has to run
 * first: it turns whatever is stored under the key into that form, so the other functions can read
 * it simply. take(), credit() and pay() read the balance, compute in 64 bits, hold the result
 * within an int, store it and save; nothing is cached here between calls.
 */
#include "core/balance.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/pref_keys.h"

namespace chipstack::balance {

namespace {

// Held as 64-bit values so that stored integers compare without narrowing.
constexpr std::int64_t kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kMax = std::numeric_limits<int>::max();

// The whole 32-bit number a stored value stands for, if it is one.
std::optional<int> wholeNumber(const RawPrefValue& v) {
    switch (v.kind) {
        case RawPrefValue::Kind::Integer:
            if (v.integer >= kMin && v.integer <= kMax) return static_cast<int>(v.integer);
            return std::nullopt;
        case RawPrefValue::Kind::Real:
            // The range is tested before the cast, since casting a real outside int is undefined;
            // the finite test drops infinities and NaN. 250.0 gives 250, while 250.5 differs from
            // its truncation and is refused.
            if (std::isfinite(v.real) && std::trunc(v.real) == v.real && v.real >= double(kMin) &&
                v.real <= double(kMax))
                return static_cast<int>(v.real);
            return std::nullopt;
        case RawPrefValue::Kind::Text: {
            // Plain decimal digits with an optional minus sign: no spaces, no plus, no fraction.
            const std::string& t = v.text;
            std::int64_t n = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
            // from_chars stops at the first character it cannot use, so the end must be checked
            // too: "12x" parses as 12 but leaves the x and is refused.
            if (t.empty() || ec != std::errc{} || end != t.data() + t.size() || n < kMin || n > kMax)
                return std::nullopt;
            return static_cast<int>(n);
        }
        case RawPrefValue::Kind::Blob:
        case RawPrefValue::Kind::Null:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string shown(const RawPrefValue& v) {
    switch (v.kind) {
        case RawPrefValue::Kind::Integer:
            return std::to_string(v.integer);
        case RawPrefValue::Kind::Real:
            return "the real number " + std::to_string(v.real);
        case RawPrefValue::Kind::Text:
            return "the text \"" + v.text + "\"";
        case RawPrefValue::Kind::Blob:
            return "a blob of " + v.text;
        case RawPrefValue::Kind::Null:
            return "null";
    }
    return "?";
}

}  // namespace

void ensureExists(Prefs& prefs, Log& log) {
    // A missing key gives no value at all and is a first start; a stored null does give a value
    // and is treated as damage further down.
    const std::optional<RawPrefValue> stored = prefs.raw(prefkeys::kBalance);
    if (!stored) {
        prefs.setInt(prefkeys::kBalance, kStartingBalance);
        prefs.save();
        return;
    }
    // Already in the right form: no write and no save.
    if (stored->kind == RawPrefValue::Kind::Integer && wholeNumber(*stored)) return;
    if (const std::optional<int> n = wholeNumber(*stored)) {
        log.warn("the stored balance was " + shown(*stored) + "; rewritten as the integer " +
                 std::to_string(*n));
        prefs.setInt(prefkeys::kBalance, *n);
        prefs.save();
        return;
    }
    // The copy must be taken before setInt() below overwrites the damaged value.
    const std::optional<std::string> copy = prefs.keepDamagedCopy();
    log.error("the stored balance is " + shown(*stored) + ", not a whole number of chips; " +
              (copy ? "the store was copied to " + *copy : std::string("no copy could be kept")) +
              " and the balance starts again at " + std::to_string(kStartingBalance));
    prefs.startupNotice = "Your saved chips could not be read" +
                          (copy ? ". A copy of the saved data was kept as " + *copy : std::string()) +
                          ". You start again with " + std::to_string(kStartingBalance) + " chips.";
    prefs.setInt(prefkeys::kBalance, kStartingBalance);
    prefs.save();
}

int read(const Prefs& prefs) {
    return prefs.getInt(prefkeys::kBalance, 0);
}

int take(Prefs& prefs, int stake) {
    // Funds are not checked here: a balance of 10 and a stake of 25 stores -15. The 64-bit
    // difference and the lower bound only keep the result within an int.
    const std::int64_t next = static_cast<std::int64_t>(read(prefs)) - stake;
    const int stored = static_cast<int>(std::max<std::int64_t>(next, std::numeric_limits<int>::min()));
    prefs.setInt(prefkeys::kBalance, stored);
    prefs.save();
    return stored;
}

namespace {

// The credited balance, held at the largest 32-bit value.
int creditedBalance(const Prefs& prefs, Log& log, std::int64_t amount) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    std::int64_t next = static_cast<std::int64_t>(read(prefs)) + amount;
    if (next > kMax) {
        log.warn("balance would pass " + std::to_string(kMax) + " (credit of " + std::to_string(amount) +
                 "); it is held at the largest value");
        next = kMax;
    }
    return static_cast<int>(next);
}

}  // namespace

int credit(Prefs& prefs, Log& log, std::int64_t amount) {
    const int next = creditedBalance(prefs, log, amount);
    prefs.setInt(prefkeys::kBalance, next);
    prefs.save();
    return next;
}

int pay(Prefs& prefs, Log& log, std::int64_t amount, RoundRecord record) {
    const int next = creditedBalance(prefs, log, amount);
    prefs.setInt(prefkeys::kBalance, next);
    // The record keeps the full amount even when the balance was held: 2147483600 plus 100 stores
    // 2147483647, yet returned stays 100.
    record.returned = amount;
    record.balanceAfter = next;
    prefs.addRound(std::move(record));
    prefs.save();
    return next;
}

}  // namespace chipstack::balance
