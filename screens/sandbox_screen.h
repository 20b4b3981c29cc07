#pragma once

#include <memory>

#include "platform/node.h"

namespace chipstack {

class SandboxServices;

// The overlay of the sandbox platform services: the checkout panel, the full-screen advert and the review
// sheet, all hidden until a service shows them. Drawn over every screen.
std::shared_ptr<Node> buildSandboxOverlay(SandboxServices& sandbox);

}  // namespace chipstack
