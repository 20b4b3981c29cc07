/*
 * Turns the named animation events of a node into a sound or a sprite change, and gives checked
 * access to a node's record. The sounds go through weak pointers held by the App, so cards or
 * reels moving together share one source instead of each adding its own.
 */
#include "table/custom_data.h"

#include <stdexcept>

#include "core/app.h"
#include "table/cards.h"

namespace chipstack {
namespace {

// Plays `clip` on the App's shared source, moving the source to `node` when its old node is gone.
void playShared(std::weak_ptr<Node>& shared, Node& node, const char* clip) {
    std::shared_ptr<Node> holder = shared.lock();
    // The pointer can still lock after its node is destroyed when something else holds a
    // reference, so both cases count as gone.
    if (!holder || holder->destroyed()) {
        node.sounds.push_back(SoundSource{clip, false});
        holder = node.shared_from_this();
        shared = holder;
    }
    holder->playSound(clip);
}

}  // namespace

void CustomData::onCardAnimStart(Node& node) {
    if (app_) playShared(app_->flipSoundNode, node, "sound/card_flip");
}

void CustomData::onCardAnimComplete(Node& node) {
    if (!node.image) node.image.emplace();
    node.image->overrideSprite = isCover ? std::string(kCardBackSprite) : cardSpriteKey(cardID);
}

void CustomData::onSlotAnimCompolete(Node& node) {
    if (app_) playShared(app_->reelSoundNode, node, "sound/place_chips");
}

// An event with another name matches no branch and is ignored.
void CustomData::onAnimationEvent(Node& node, std::string_view event) {
    if (event == "onCardAnimStart")
        onCardAnimStart(node);
    else if (event == "onCardAnimComplete")
        onCardAnimComplete(node);
    else if (event == "onSlotAnimCompolete")
        onSlotAnimCompolete(node);
}

CustomData& dataOf(Node& node) {
    auto* d = node.record<CustomData>();
    if (!d) throw std::logic_error("node '" + node.name + "' has no CustomData record");
    return *d;
}

}  // namespace chipstack
