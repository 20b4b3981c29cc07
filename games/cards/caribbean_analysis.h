#pragma once

// Caribbean Stud's exact analysis: the dealer hands' counts against any player hand (with or without
// the up card), and the raise rule over every deal they give.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/poker_strategy.h"

namespace chipstack::poker {

// Caribbean Stud: what the dealer's hands of the 47 cards the player does not hold do against one
// player hand (1,533,939 in all; 163,185 of them hold a given up card).
struct CaribbeanCounts {
    std::int64_t notQualified = 0;  // the dealer does not qualify: the player wins
    std::int64_t won = 0;           // the dealer qualifies and the player's hand beats his
    std::int64_t tied = 0;
    std::int64_t lost = 0;
    bool operator==(const CaribbeanCounts&) const = default;
};

// The counts of every player hand, without a showdown each: every five-card hand is ranked once by
// handKey (the order checkWin follows, ties included), and the dealer hands that miss the player's five
// cards are counted by inclusion and exclusion over the subsets of those cards, from the ranks of all the
// hands that hold each subset. Building the tables takes about 2.5 s (release), about 100 MB.
class CaribbeanShowdowns {
public:
    CaribbeanShowdowns();
    ~CaribbeanShowdowns();
    CaribbeanShowdowns(const CaribbeanShowdowns&) = delete;
    CaribbeanShowdowns& operator=(const CaribbeanShowdowns&) = delete;

    CaribbeanCounts counts(std::span<const int, 5> player) const;
    // Only the dealer hands that hold `dealerUpCard` (the card the table deals face up): by the same
    // inclusion and exclusion over the sets that join the up card to each subset of the player's five
    // (six cards hold no hand).
    CaribbeanCounts counts(std::span<const int, 5> player, int dealerUpCard) const;

    struct Tables;

private:
    CaribbeanCounts tally(std::span<const int, 5> player, int dealerUpCard) const;  // -1: no up card

    std::unique_ptr<Tables> t_;
};
// The same counts by brute force, a showdown against each dealer hand (with the up card): for checks.
CaribbeanCounts caribbeanCountsByShowdown(std::span<const int, 5> player);
CaribbeanCounts caribbeanCountsByShowdown(std::span<const int, 5> player, int dealerUpCard);

RaiseChoice caribbeanChoice(std::span<const int, 5> player, const CaribbeanCounts& counts);
// The same sums for any table whose dealer qualifies or not, from the counts and the player's hand type.
RaiseChoice choiceFromCounts(const TableRules& rules, int playerType, const CaribbeanCounts& counts);

// Caribbean Stud's exact analysis: the choice of every player hand with every up card the dealer can show,
// from the counts of the dealer hands that hold that card (each class of hands that differ only by their
// suits worked out once: 134,459 of them, each with its 47 up cards; about 8 s on 8 threads in a release
// build). The rule that maximises the return raises exactly the deals whose raise is not worse than their
// fold. With the table's rules it raises on every deal but one kind: with an ace or a king showing, a hand
// that does not qualify and holds neither an ace nor a king folds (455 rank sets; 1,856,400 deals for each
// of the two up ranks; the suits never change a choice). A weak hand's raise gains 3 P(the dealer does not
// qualify) - 1 antes over its fold, and an ace or king showing brings that chance below a third unless the
// hand holds an ace or a king itself, which the dealer then lacks for ace-king or a pair. The closest
// deals: 2-3-4-6-A (clubs but the ace) raises on the king of diamonds by 0.039 antes, 2-3-4-5-7 (clubs but
// the two) folds on the ace of clubs by 0.055. The rule returns 100.731 % of all staked, always raising
// 100.630 %; blind to the up card every hand would raise (the closest, 2-3-4-J-Q, by 0.28 antes).
struct CaribbeanAnalysis {
    // One mask a hand, by the colex index of its ascending cards (caribbeanHandIndex): bit c is set when
    // the hand raises with card c showing (never one of its own cards).
    std::vector<std::uint64_t> raisesWith;
    // The deals (a hand and an up card: 2,598,960 * 47 equally likely) that fold.
    std::int64_t foldingDeals = 0;
    // The deals whose choice is closest: the raise's gain over the fold in antes a deal (below zero for a
    // fold).
    struct Closest {
        std::array<int, 5> hand{};
        int upCard = -1;
        double margin = 0;
    };
    Closest closestRaise, closestFold;
    // Blind to the up card (each hand against all its dealer hands) every hand raises; the hand that
    // gains least by it, and that gain.
    std::array<int, 5> closestBlindRaise{};
    double closestBlindMargin = 0;
    // Returns per unit staked over all deals: played by the optimal rule and by always raising.
    double optimalReturn = 0;
    double alwaysRaiseReturn = 0;
};
CaribbeanAnalysis analyseCaribbean();
CaribbeanAnalysis analyseCaribbean(const CaribbeanShowdowns& showdowns);
// The index of five cards (any order) among the 2,598,960 hands.
std::uint32_t caribbeanHandIndex(std::span<const int, 5> cards);

}  // namespace chipstack::poker
