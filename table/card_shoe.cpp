/*
 * Keeps a list of card ids and a cursor into it, and deals by moving the cursor, so dealt cards
 * stay in the list until the next shuffle. dealCard joins the shoe to the screen: setNextCard
 * fills the node's record, then showCard displays that id.
 */
#include "table/card_shoe.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace chipstack {

void swapShuffle(std::span<int> list, Random& random, int swaps) {
    const double n = static_cast<double>(list.size());
    if (list.empty()) return;
    for (int i = 0; i < swaps; ++i) {
        // With 52 cards a fraction of 0.5 gives index 26; a fraction has to stay below 1, or the
        // index would leave the list.
        const auto a = static_cast<std::size_t>(n * random.fraction());
        const auto b = static_cast<std::size_t>(n * random.fraction());
        std::swap(list[a], list[b]);
    }
}

CardShoe::CardShoe(ShoeConfig config) : config_(config) {
    if (config.decks < 1 || config.swaps < 0)
        throw std::logic_error(
            "CardShoe: a shoe needs at least one deck and a non-negative swap count (decks " +
            std::to_string(config.decks) + ", swaps " + std::to_string(config.swaps) + ")");
    shuffleCardList.resize(static_cast<std::size_t>(52 * config.decks));
}

void CardShoe::refill() {
    shuffleCardID = 0;
    for (std::size_t i = 0; i < shuffleCardList.size(); ++i) shuffleCardList[i] = static_cast<int>(i % 52);
}

void CardShoe::shuffleCard(Random& random) {
    refill();
    swapShuffle(shuffleCardList, random, config_.swaps);
}

void CardShoe::setNextCard(CustomData& card) {
    if (shuffleCardID < 0 || shuffleCardID >= size())
        throw std::logic_error("CardShoe: dealt past the end of a " + std::to_string(size()) +
                               "-card shoe; shuffle before dealing");
    card.cardID = shuffleCardList[static_cast<std::size_t>(shuffleCardID)];
    ++shuffleCardID;
    // Id 25 has rank index 12, a king, so cardNum becomes 10; without counting, cardNum keeps its
    // old value.
    if (config_.counting) card.cardNum = cardValue(card.cardID);
}

void dealCard(Node& card, CardShoe& shoe, int order, bool faceDown) {
    CustomData& data = dataOf(card);
    shoe.setNextCard(data);
    showCard(card, data.cardID, order, faceDown);
}

}  // namespace chipstack
