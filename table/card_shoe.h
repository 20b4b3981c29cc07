#pragma once

// The shoe every card game deals from, and dealing its next card onto a card node (table/card_display.h
// shows it).

#include <span>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/random.h"
#include "table/card_display.h"
#include "table/cards.h"
#include "table/custom_data.h"

namespace chipstack {

// The shoe's shape: how many 52-card decks, how many random swaps shuffle it, and whether the game
// counts card values (Baccarat, Blackjack), so that dealing also sets `cardNum`.
struct ShoeConfig {
    int decks = 1;
    int swaps = 2000;
    bool counting = false;
};
inline constexpr ShoeConfig kSingleDeck{.decks = 1, .swaps = 2000};
inline constexpr ShoeConfig kCountingSingleDeck{.decks = 1, .swaps = 2000, .counting = true};
inline constexpr ShoeConfig kFourDeckShoe{.decks = 4, .swaps = 4000, .counting = true};

// `swaps` random swaps over `list`: position a, then position b, each the integer part of size times a
// fraction; a may equal b. A fixed cost per shuffle rather than a full permutation.
void swapShuffle(std::span<int> list, Random& random, int swaps);

class CardShoe {
public:
    // A bad shape is a programmer error and throws.
    explicit CardShoe(ShoeConfig config = kSingleDeck);

    std::vector<int> shuffleCardList;  // element 52·d + j holds id j before the shuffle
    int shuffleCardID = 0;             // index of the next card to deal

    const ShoeConfig& config() const { return config_; }
    int size() const { return static_cast<int>(shuffleCardList.size()); }
    int cardsLeft() const { return size() - shuffleCardID; }

    // Puts every id back in order (each deck 0..51) and starts dealing from the top.
    void refill();
    // Refills the shoe, then shuffles it.
    void shuffleCard(Random& random);
    // Deals the next card into the record: `cardID`, and `cardNum` when the game counts. Dealing past
    // the end of the shoe is a programmer error (every game reshuffles long before) and throws.
    void setNextCard(CustomData& card);

private:
    ShoeConfig config_;
};

// Deals the shoe's next card onto `card` and shows it (showCard); `order` is its place in the deal.
void dealCard(Node& card, CardShoe& shoe, int order, bool faceDown = false);

}  // namespace chipstack
