#include "core/clips.h"

#include <cmath>

namespace chipstack {

void registerAnimationClips(Scene& scene) {
    // A card turns over: it narrows to its edge in the first half and the new face widens in the second.
    AnimationClip cardAnim;
    cardAnim.length = 0.2;
    cardAnim.sample = [](Node& n, double t) {
        const float width = static_cast<float>(std::fabs(1.0 - 2.0 * t));
        n.scale.x = n.scale.y * std::max(width, 0.02f);
    };
    cardAnim.events = {{0.0, "onCardAnimStart"}, {0.5, "onCardAnimComplete"}};
    scene.addClip("cardAnim", std::move(cardAnim));
}

}  // namespace chipstack
