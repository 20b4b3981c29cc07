/*
 * A card is shown by writing its CustomData record and then either queueing the flip clip or
 * calling the record's onCardAnimComplete directly. The record is written first because that
 * callback draws from it. The immediate paths also drop a queued flip, so it cannot fire later. An
 * enabled image is what marks a card as dealt, and dealtCardIds relies on that. Recorded hands are
 * drawn apart from this, from plain ids.
 */
#include "table/card_display.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/recall.h"
#include "platform/scene.h"

namespace chipstack {

namespace {

// A flip still pending from an earlier deal must not turn the card or play its sound later.
void stopFlip(Node& card) {
    // The width is reset from the height's scale only if a flip was actually removed, so a card
    // with none pending keeps its scale.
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
        // The start is read from each card's own record, so one clip serves them all. A card from
        // x = 400 is at 50 when t = 0.5 (0.125 of the way out) and at 0 when t = 1.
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
    // Must be set before the callback, which then draws the back.
    data.isCover = true;
    data.onCardAnimComplete(card);
}

void drawRecalledHands(Node& art, const std::vector<RecalledHand>& hands, Size area) {
    constexpr float kAspect = 150.f / 210.f;  // a card's width to its height
    // Everything measured in card heights, then scaled to fit the width and the height.
    const float gap = 0.06f, groupGap = 0.3f, captionFont = 0.3f;
    auto captionWidth = [&](const std::string& c) {
        return c.empty() ? 0.f : c.size() * captionFont * 0.78f + 0.15f;
    };
    float units = 0;
    for (std::size_t g = 0; g < hands.size(); ++g) {
        const float n = static_cast<float>(hands[g].cards.size());
        units += captionWidth(hands[g].caption) + n * kAspect + std::max(0.f, n - 1) * gap;
        if (g + 1 < hands.size()) units += groupGap;
    }
    // No hands, or a single empty one, add up to 0, which must not reach the division below.
    if (units <= 0) return;
    // Two cards without a caption need 2 * 0.714 + 0.06 = 1.49 heights; a 300 by 100 area gives
    // min(92, 201) = 92.
    const float height = std::min(area.height * 0.92f, area.width / units);
    float x = -units * height / 2;
    for (const RecalledHand& hand : hands) {
        if (!hand.caption.empty()) {
            const float w = captionWidth(hand.caption) * height;
            Node& t = recall::text(art, hand.caption, {x + w / 2, 0}, {w, height * 0.5f},
                                   height * captionFont, recall::kGold, TextAlign::Center, true);
            t.name = "caption";
            x += w;
        }
        for (const int id : hand.cards) {
            const float w = height * kAspect;
            recall::picture(art, cardSpriteKey(id), {x + w / 2, 0}, {w, height}).name =
                "card" + std::to_string(id);
            x += w + gap * height;
        }
        // The last card already stepped one gap on, so only the remaining 0.24 heights are added.
        x += (groupGap - gap) * height;
    }
}

std::vector<int> dealtCardIds(std::span<Node* const> cards) {
    std::vector<int> ids;
    for (Node* card : cards)
        if (card && card->image && card->image->enabled) ids.push_back(dataOf(*card).cardID);
    return ids;
}

}  // namespace chipstack
