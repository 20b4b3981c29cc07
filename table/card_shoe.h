#pragma once

// The shoe every card game deals from, and the card-display steps of a deal. Cards on screen are nodes
// whose CustomData record holds the id and whether the card lies face down; the "cardAnim" clip turns
// them over and calls back into the record, which shows the face or the back.

#include <span>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/random.h"
#include "table/cards.h"
#include "table/custom_data.h"

namespace chipstack {

inline constexpr std::string_view kCardAnim = "cardAnim";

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

// The display steps of a deal, shared by every card game. `order` is the card's place in the dealing
// sequence: its flip waits `order` clip lengths, so the cards of one deal turn over one after another.
void dealCard(Node& card, CardShoe& shoe, int order, bool faceDown = false);
// A face-down card turns face up.
void revealCard(Node& card, int order = 0);
// Between rounds: the card is hidden and shows its back, with no flip.
void resetCard(Node& card);

}  // namespace chipstack
