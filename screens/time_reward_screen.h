#pragma once

#include <memory>

#include "platform/node.h"

namespace chipstack {

class App;

// The reward panel: the timed and daily reward buttons with their highlights, and the review prompt.
std::shared_ptr<Node> buildTimeRewardScreen(App& app);

}  // namespace chipstack
