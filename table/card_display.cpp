#include "table/card_display.h"

#include <string>
#include <vector>

#include "platform/scene.h"

namespace chipstack {

namespace {

// A flip still pending from an earlier deal must not turn the card or play its sound later.
void stopFlip(Node& card) {
    if (card.animator &&
        std::erase_if(card.animator->playing, [](const AnimationState& s) { return s.clip == kCardAnim; }))
        card.scale.x = card.scale.y;
}

}  // namespace

void showCard(Node& card, int cardID, int order, bool faceDown) {
    CustomData& data = dataOf(card);
    if (!card.image) card.image.emplace();
    card.image->enabled = true;
    data.isCover = faceDown;
    data.cardID = cardID;
    card.playAnimation(kCardAnim, -static_cast<double>(order));
}

void slideCardIn(Node& card, Vec3 from, int order) {
    CustomData& data = dataOf(card);
    data.oldX = from.x;
    data.oldY = from.y;
    card.position = {from.x, from.y, card.position.z};
    Scene* scene = card.scene();
    if (!scene) return;
    // The card display brings its own clip, so a scene that deals no cards never carries it.
    if (!scene->clip(kCardSlideAnim)) {
        AnimationClip slide;
        slide.length = 0.2;
        slide.sample = [](Node& n, double t) {
            const CustomData* d = n.record<CustomData>();
            if (!d) return;
            const auto rest = static_cast<float>((1 - t) * (1 - t) * (1 - t));  // eases out
            n.position.x = d->oldX * rest;
            n.position.y = d->oldY * rest;
        };
        scene->addClip(std::string(kCardSlideAnim), std::move(slide));
    }
    card.playAnimation(kCardSlideAnim, -static_cast<double>(order));
}

void revealCard(Node& card, int order) {
    dataOf(card).isCover = false;
    card.playAnimation(kCardAnim, -static_cast<double>(order));
}

void redrawCard(Node& card) {
    stopFlip(card);
    if (!card.image) card.image.emplace();
    card.image->enabled = true;
    dataOf(card).onCardAnimComplete(card);
}

void resetCard(Node& card) {
    CustomData& data = dataOf(card);
    stopFlip(card);
    if (!card.image) card.image.emplace();
    card.image->enabled = false;
    data.isCover = true;
    data.onCardAnimComplete(card);
}

std::vector<int> dealtCardIds(std::span<Node* const> cards) {
    std::vector<int> ids;
    for (Node* card : cards)
        if (card && card->image && card->image->enabled) ids.push_back(dataOf(*card).cardID);
    return ids;
}

}  // namespace chipstack
