#pragma once

// The node data record carried by chips, cards, dice, reels, history markers and some buttons.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace chipstack {

class App;

class CustomData : public NodeRecord {
public:
    // `app` gives the record the App's shared flip and reel sound sources; may be null for plain records.
    explicit CustomData(App* app = nullptr) : app_(app) {}

    Node* backCanvas = nullptr;
    float oldX = 0, oldY = 0, oldRotation = 0;
    int cardID = 0;
    int cardNum = 0;
    int cardFlush = 0;
    int count = 0;
    int typeID = 0;
    int ratio = 0;
    std::vector<int> typeList;  // empty: the node covers no results
    bool isDouble = false;
    int diceID = 0;
    float targetX = 0, targetY = 0;
    bool isCover = false;
    bool isSelect = false;

    // Flip started: plays the shared flip sound, creating it on this node when it does not exist.
    void onCardAnimStart(Node& node);
    // The new side appears: the card's back when covered, else its face.
    void onCardAnimComplete(Node& node);
    // A reel settled: plays the shared reel sound, creating it on this node when it does not exist.
    void onSlotAnimCompolete(Node& node);

    void onAnimationEvent(Node& node, std::string_view event) override;
    std::unique_ptr<NodeRecord> clone() const override { return std::make_unique<CustomData>(*this); }

private:
    App* app_ = nullptr;
};

// Shorthand for the record of a node that must carry one.
CustomData& dataOf(Node& node);

}  // namespace chipstack
