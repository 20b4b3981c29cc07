#pragma once

// The coach's exact figures for a Blackjack decision, over the cards the player has not seen (the shoe's
// undealt cards and the dealer's hole card): the dealer's outcomes by recursion over every draw with the
// table's rules (stands on every 17, peeks for blackjack under a ten or an ace), and the expected return of
// each legal play, the player's later hits chosen the best way with the shoe they leave. A split is valued
// by the usual approximation: the two hands played independently, each from the shoe after the split.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/blackjack_strategy.h"

namespace chipstack::blackjack {

// Cards by value: index 1 (ace) to 10 (ten and court cards); index 0 is unused.
using ShoeCounts = std::array<int, 11>;

// The counts of a full shoe of `decks` decks.
ShoeCounts fullShoe(int decks);
// The counts of the given card values.
ShoeCounts countValues(std::span<const int> cardNums);

// The dealer's final hand: 17..21, bust, or a two-card 21.
enum DealerOutcome { k17, k18, k19, k20, k21, kBust, kBlackjack, kOutcomes };
using DealerOdds = std::array<double, kOutcomes>;

// The chance of each final hand for the up card `up` when the hole card and every draw come from `unseen`.
// The first call lists every way the dealer's hand can end, for each up card (a few ms, once a run).
DealerOdds dealerOdds(const ShoeCounts& unseen, int up);

// One decision of the hand in play.
struct BlackjackSituation {
    std::vector<int> cards;  // the hand's card values
    int dealerUp = 0;
    ShoeCounts unseen{};  // the undealt shoe and the hole card
    bool canDouble = false;
    bool canSplit = false;
    // The hand came from a split of a pair but aces: a two-card 21 is a natural, paid 3 to 2.
    bool fromSplit = false;
};

// Expected returns in units of the hand's stake (net: -1 loses the stake), knowing the dealer has no
// blackjack (the player only acts then). A play the hand may not make holds kNotAllowed.
inline constexpr double kNotAllowed = -1e9;
struct PlayValues {
    double hit = kNotAllowed, stand = kNotAllowed, dbl = kNotAllowed, split = kNotAllowed;
    double of(Play play) const;
    Play best() const;  // ties go hit, stand, double, split in that order
};
PlayValues playValues(const BlackjackSituation& situation);

// The same figures a piece at a time, so a table can spread them over ticks (each piece at most a few ms):
// the shoes the choices can stand on are listed, the dealer's odds for them worked out a batch a piece, and
// the choices valued from those last.
class PlayAnalyser {
public:
    explicit PlayAnalyser(const BlackjackSituation& situation);
    ~PlayAnalyser();
    PlayAnalyser(PlayAnalyser&&) noexcept;
    PlayAnalyser& operator=(PlayAnalyser&&) noexcept;

    // Works out the next piece; true once all are done.
    bool step();
    bool done() const;
    PlayValues result() const;  // the pieces done so far; complete once done

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

// The insurance question (the dealer shows an ace, the peek still to come): the whole round's expected
// return in units of the stake with and without insurance, the hand then played the best way.
struct InsuranceValues {
    double take = 0, decline = 0;
    double tenChance = 0;  // the chance the hole card is ten-valued
};
InsuranceValues insuranceValues(const BlackjackSituation& situation);
// The same from the hand's figures after the peek (playValues of the same situation).
InsuranceValues insuranceValues(const BlackjackSituation& situation, const PlayValues& afterPeek);

}  // namespace chipstack::blackjack
