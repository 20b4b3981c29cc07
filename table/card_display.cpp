#include "table/card_display.h"

#include <vector>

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

}  // namespace chipstack
