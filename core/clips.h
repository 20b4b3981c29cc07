#pragma once

#include "platform/scene.h"

namespace chipstack {

// The animation clips of the screen templates ("cardAnim", "slotAnim").
void registerAnimationClips(Scene& scene);

}  // namespace chipstack
