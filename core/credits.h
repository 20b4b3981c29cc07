#pragma once

// Chips that come without a round (a timed or daily reward, a video, a purchase): credited and recorded in
// the history as a credit, in the same save.

#include <cstdint>
#include <string_view>

namespace chipstack {

class App;

// `source` names where the chips came from ("timed reward", "video", "pack 1000coins"); returns the
// stored balance.
int creditChips(App& app, std::int64_t amount, std::string_view source);

}  // namespace chipstack
