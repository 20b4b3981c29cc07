#pragma once

// When to raise at the poker tables: the exact analyses behind Three Card Poker's and Caribbean Stud's
// rules, and Casino Hold'em's exact decision for one flop.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace chipstack::poker {

// Three Card Poker's exact analysis: for every three-card hand, the expected return of raising (ante and
// raise) against every dealer hand of the other 49 cards, beside the fold's loss of the ante. The result
// is the lowest hand (by handKey) from which raising is never worse than folding; with the table's rules
// it is queen-six-four.
struct ThreeCardAnalysis {
    std::uint32_t raiseFromKey = 0;
    // Returns per unit staked over all deals: the pair bet, and ante-and-raise played by the rule above
    // and by always raising.
    double pairReturn = 0;
    double optimalReturn = 0;
    double alwaysRaiseReturn = 0;
};
ThreeCardAnalysis analyseThreeCard();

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

// What a situation returns raised and folded, summed over the deals that can follow it (multiples of the
// ante, stakes included), and what each stakes.
struct RaiseChoice {
    std::int64_t raiseReturned = 0, raiseStaked = 0;
    std::int64_t foldReturned = 0, foldStaked = 0;
    // Raising is never worse than folding (an equal expectation raises).
    bool raises() const { return raiseReturned - raiseStaked >= foldReturned - foldStaked; }
};
RaiseChoice caribbeanChoice(std::span<const int, 5> player, const CaribbeanCounts& counts);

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

// Casino Hold'em's optimal raise for one situation (the player's two cards and the flop): every one of the
// C(47,2) * C(45,2) = 1,070,190 ways the turn, the river and the dealer's two cards can fall, played as the
// table plays them (each side's best five by bestHoldemFive, ranked by handKey, paid by anteReturn and
// raiseReturn). The player's best five is found once per turn and river (1081), the dealer's once per set
// of four unseen cards (178,365): the dealer plays his best five of the flop and those four, whichever two
// are the turn and river, so each serves six completions.
RaiseChoice holdemChoice(std::span<const int, 2> own, std::span<const int, 3> flop);
// The same sums by a showdown for each completion, as the table settles a round: for checks.
RaiseChoice holdemChoiceByShowdown(std::span<const int, 2> own, std::span<const int, 3> flop);
// Raise when the raise's expected return is not below the fold's.
bool holdemRaises(std::span<const int, 2> own, std::span<const int, 3> flop);

// Raise from queen-six-four up (the analysis's rule, kept as a hand so no play waits for it).
bool threeCardRaises(std::span<const int> cards);
// Caribbean Stud, given the dealer's up card: raise, except with an ace or a king showing on a hand that
// does not qualify and holds neither an ace nor a king (the analysis's rule, kept as a plain function so
// no play waits for it).
bool caribbeanRaises(std::span<const int> cards, int dealerUpCard);

}  // namespace chipstack::poker
