#pragma once

// Blackjack's rules as plain functions, shared by the table and the simulator: hand totals with the soft
// ace, what follows each card given to the player, the dealer's rule, the player's options, insurance,
// and the settlement of one hand.

#include <cstdint>
#include <span>
#include <string>

namespace chipstack::blackjack {

// Ribbon types, as the table's setRibbon takes them.
inline constexpr int kRibbonWin = 1;
inline constexpr int kRibbonLose = 2;
inline constexpr int kRibbonDraw = 3;

// Type IDs of the chips on the felt: the bet (the first hand's stake), its double, the stake of the
// hand split off and its double, and insurance. Only the bet is placed while betting; the others are
// stakes taken mid-round.
inline constexpr int kBetType = 1;
inline constexpr int kDoubleType = 2;
inline constexpr int kSplitType = 3;
inline constexpr int kSplitDoubleType = 4;
inline constexpr int kInsuranceType = 5;

// Card values are the counting games' (ace 1, ten and court cards 10).
inline constexpr int kAce = 1;
inline constexpr int kTen = 10;

// The total of the counted cards: `cardNums` holds 0 for a card that is not counted (face down or not
// there). One ace counts 11 when that keeps the total at 21 or below.
int handTotal(std::span<const int> cardNums);
// Whether handTotal counts an ace as 11.
bool isSoft(std::span<const int> cardNums);

// The dealer draws to 16 and stands on every 17, soft or hard.
constexpr bool dealerDraws(int dealerTotal) {
    return dealerTotal <= 16;
}

// What comes after a card given to the player (and after the insurance answer).
enum class Next {
    DealerTurn,  // the dealer has blackjack, or the player holds 21 against an ace: the player does not act
    OfferInsurance,  // the dealer shows an ace and the question has not been answered
    HandOver,        // 21 or more, split aces or a doubled hand: the next hand, or the dealer's turn
    PlayerDecides,   // Hit, Stand and the options that apply
};

struct PlayerView {
    int handTotal = 0;               // the hand in play
    int dealerUp = 0;                // value of the dealer's first card
    int dealerHole = 0;              // value of the face-down card, which the dealer peeks at
    bool insuranceAnswered = false;  // the insurance question was answered this round
    bool splitAces = false;          // the round's split was of two aces
    bool doubled = false;            // the hand in play was doubled
};
Next afterPlayerCard(const PlayerView& view);

// The dealer's two cards make a blackjack the dealer turns over before the player acts: a ten up with an
// ace in the hole at once, an ace up with a ten in the hole once insurance has been answered.
constexpr bool dealerPeeksBlackjack(int up, int hole, bool insuranceAnswered) {
    return (up == kTen && hole == kAce) || (up == kAce && hole == kTen && insuranceAnswered);
}

// A pair of equal values (any two ten-valued cards) splits once, before a third card.
constexpr bool canSplit(int firstCardNum, int secondCardNum, int cardsInHand, bool alreadySplit) {
    return firstCardNum == secondCardNum && cardsInHand == 2 && !alreadySplit;
}
// A hand doubles on its first two cards.
constexpr bool canDouble(int cardsInHand) {
    return cardsInHand == 2;
}

// Insurance costs half the stake (rounded down). Once taken, the round's bet is the stake and a half
// (rounded down), which is what an insured hand returns against a dealer blackjack: the main bet is lost
// and the insurance pays 2 to 1.
constexpr std::int64_t insuranceCost(std::int64_t startBet) {
    return startBet / 2;
}
constexpr std::int64_t insuredBet(std::int64_t startBet) {
    return startBet * 3 / 2;
}

// One finished hand of the player.
struct Hand {
    int total = 0;
    int cards = 0;
    bool doubled = false;    // the stake counts twice
    bool splitAces = false;  // the hand came from split aces: a two-card 21 is no natural
};
// A two-card 21; after a split of any pair but aces it is one too.
constexpr bool isNatural(const Hand& hand) {
    return hand.total == 21 && hand.cards == 2 && !hand.splitAces;
}

struct Dealer {
    int total = 0;
    int cards = 0;
    bool aceUpTenInHole = false;  // the blackjack that insurance covers
};
constexpr bool isBlackjack(const Dealer& dealer) {
    return dealer.total == 21 && dealer.cards == 2;
}

struct Settlement {
    int ribbon = kRibbonLose;
    std::int64_t returned = 0;  // stake included
};
// The settlement of one hand on a stake of `startBet`, first matching rule:
//  1. insured against the dealer's ace-up blackjack: a draw, returning the insured bet;
//  2. over 21: lost;
//  3. equal totals: a draw returning the stake, unless a natural meets a dealer's 21 of three or more
//     cards, which wins 3 to 2;
//  4. the dealer higher without busting: lost;
//  5. a natural: wins 3 to 2;
//  6. otherwise (the dealer busted or the hand is higher): wins 1 to 1.
// Doubling doubles the stake in every rule but the first. `insured` applies to the hand in play only.
Settlement settleHand(std::int64_t startBet, const Hand& hand, const Dealer& dealer, bool insured = false);

// The bet's tooltip, what a won hand and a natural pay as settleHand pays them:
// "Bet   pays 1 to 1, blackjack 3 to 2".
std::string betTooltip();

}  // namespace chipstack::blackjack
