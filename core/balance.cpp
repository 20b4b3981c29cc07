#include "core/balance.h"

#include <limits>
#include <string>

#include "core/pref_keys.h"

namespace chipstack::balance {

void ensureExists(Prefs& prefs) {
    if (prefs.hasKey(prefkeys::kBalance)) return;
    prefs.setInt(prefkeys::kBalance, kStartingBalance);
    prefs.save();
}

int read(const Prefs& prefs) { return prefs.getInt(prefkeys::kBalance, 0); }

int take(Prefs& prefs, int stake) {
    const std::int64_t next = static_cast<std::int64_t>(read(prefs)) - stake;
    const int stored = static_cast<int>(std::max<std::int64_t>(next, std::numeric_limits<int>::min()));
    prefs.setInt(prefkeys::kBalance, stored);
    prefs.save();
    return stored;
}

int credit(Prefs& prefs, Log& log, std::int64_t amount) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    std::int64_t next = static_cast<std::int64_t>(read(prefs)) + amount;
    if (next > kMax) {
        log.warn("balance would pass " + std::to_string(kMax) + " (credit of " + std::to_string(amount) +
                 "); it is held at the largest value");
        next = kMax;
    }
    prefs.setInt(prefkeys::kBalance, static_cast<int>(next));
    prefs.save();
    return static_cast<int>(next);
}

}  // namespace chipstack::balance
