#include "core/clips.h"

#include <cmath>
#include <string>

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

    // A reel turns: its strip "item1".."item9" scrolls down at full speed, slows, overshoots a little and
    // settles with positions 1..3 in the three rows. The strip repeats every six positions, so the turn is
    // seamless whatever normalized time it starts from. Rows are a third of the reel node's height.
    AnimationClip slotAnim;
    slotAnim.length = 2.0;
    slotAnim.sample = [](Node& reel, double t) {
        constexpr double kBrakeAt = 0.7, kStopAt = 0.95, kTurn = 36, kOvershoot = 0.14;
        constexpr double kSpeed = kTurn / (kBrakeAt + (kStopAt - kBrakeAt) / 2);  // positions per unit time
        double travelled = 0, speed = 0;
        if (t < kBrakeAt) {
            travelled = kSpeed * t;
            speed = kSpeed;
        } else if (t < kStopAt) {
            const double d = t - kBrakeAt, span = kStopAt - kBrakeAt;
            travelled = kSpeed * (kBrakeAt + d - d * d / (2 * span));
            speed = kSpeed * (1 - d / span);
        } else if (t < 1) {
            travelled = kTurn + kOvershoot * std::sin(M_PI * (t - kStopAt) / (1 - kStopAt));
        } else {
            travelled = kTurn;
        }
        // The strip position shown in the top row, in [1, 7).
        double top = std::fmod(kTurn - travelled, 6.0);
        if (top < 0) top += 6;
        top += 1;
        const double cell = reel.size.height / 3;
        const bool blurred = speed > kSpeed * 0.45;
        for (const auto& child : reel.children())
            if (child->name.starts_with("item")) child->setActive(false);
        const int first = static_cast<int>(std::floor(top));
        const int shown = top - first > 1e-9 ? 4 : 3;
        for (int k = 0; k < shown; ++k) {
            const int position = first + k;
            Node* item = reel.findPath("item" + std::to_string(position <= 9 ? position : position - 6));
            if (!item) continue;
            item->setActive(true);
            item->position.y = static_cast<float>(cell * (1 - (position - top)));
            if (item->image)
                item->image->overrideSprite = blurred ? item->image->sprite + "_blur" : std::string();
        }
    };
    slotAnim.events = {{0.95, "onSlotAnimCompolete"}};
    scene.addClip("slotAnim", std::move(slotAnim));
}

}  // namespace chipstack
