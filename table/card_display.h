#pragma once

#include <span>
#include <string>
#include <vector>

// Cards on screen, whoever chose them: a card is a node whose CustomData record holds its id and whether
// it lies face down; the "cardAnim" clip turns it over and calls back into the record, which shows the
// face or the back. The shoe deals through these steps; a game that deals from fixed positions (five
// hands of one draw) calls them with ids of its own.

#include <string_view>

#include "platform/node.h"
#include "table/cards.h"
#include "table/custom_data.h"

namespace chipstack {

inline constexpr std::string_view kCardAnim = "cardAnim";
inline constexpr std::string_view kCardSlideAnim = "cardSlide";

// Shows card `cardID` with a flip that waits `order` clip lengths, so the cards of one deal turn over one
// after another; face down it turns to its back.
void showCard(Node& card, int cardID, int order, bool faceDown = false);
// The card is dealt in from `from` (a point in its parent's space, the shoe's mouth): it waits there for
// `order` slide lengths (0.2 s each), then slides to its place, its parent's origin.
void slideCardIn(Node& card, Vec3 from, int order);
// A face-down card turns face up.
void revealCard(Node& card, int order = 0);
// Shows the record's card (face or back) at once, with no flip: a card redrawn in place.
void redrawCard(Node& card);
// Between rounds: the card is hidden and shows its back, with no flip.
void resetCard(Node& card);
// The ids of the cards among `cards` that are on the table (dealt, face up or down), in order.
std::vector<int> dealtCardIds(std::span<Node* const> cards);

// A recorded hand for the recall panel: a caption and its cards in order.
struct RecalledHand {
    std::string caption;
    std::vector<int> cards;
};
// Draws the hands side by side, each caption left of its cards, as large as `area` allows, centred on
// `art`'s origin.
void drawRecalledHands(Node& art, const std::vector<RecalledHand>& hands, Size area);

}  // namespace chipstack
