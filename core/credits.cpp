/*
 * Credits chips from outside a game by paying them as a record without stakes, with the source as
 * its outcome, through one save.
 */
#include "core/credits.h"

#include <string>

#include "core/app.h"
#include "core/balance.h"

namespace chipstack {

int creditChips(App& app, std::int64_t amount, std::string_view source) {
    return balance::pay(app.prefs(), app.log(), amount,
                        {.game = std::string(kCreditGame),
                         .edition = app.identifier(),
                         .time = app.clock().now(),
                         .outcome = std::string(source)});
}

}  // namespace chipstack
