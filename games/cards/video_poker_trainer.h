#pragma once

// The trainer's exact analysis of a dealt hand: for each of the 32 ways to hold its cards, the return
// over every possible draw from the 47 unseen cards, paid by the Jacks or Better table.
//
// Two ways to the same counts. analyseHolds counts each hold's draws by the ranks drawn (a multiset of
// ranks stands for every draw of cards that makes it, and only draws of one suit can differ from it, as
// flushes): about twenty thousand lookups a deal. HoldAnalyser goes through the deck instead: every
// five-card hand is one (hold, draw) pair, the dealt cards it contains being the hold and the others the
// draw, so one pass over all 2,598,960 hands answers all 32 holds, in slices a screen can spread over
// ticks.

#include <array>
#include <cstdint>
#include <vector>

#include "games/cards/video_poker_hints.h"
#include "games/cards/video_poker_rules.h"

namespace chipstack::videopoker {

// The jacks-or-better type of any five cards, read from tables filled by the shared ranking (one call per
// rank pattern, not per hand). Cards are given in "rank order": index k = 4 × rank index + suit index.
class HandTypeTable {
public:
    HandTypeTable();

    // The type of five cards whose rank indexes are r0 <= r1 <= r2 <= r3 <= r4 in distinct suits or not:
    // `sameSuit` says whether all five share one suit.
    int type(int r0, int r1, int r2, int r3, int r4, bool sameSuit) const {
        if (sameSuit) return flushType_[(1u << r0) | (1u << r1) | (1u << r2) | (1u << r3) | (1u << r4)];
        return rankType_[static_cast<std::size_t>((((r0 * 13 + r1) * 13 + r2) * 13 + r3) * 13 + r4)];
    }
    // Direct access for the enumeration: the non-flush table by the base-13 number of the sorted ranks,
    // the flush table by the mask of the ranks.
    const std::uint8_t* rankTypes() const { return rankType_.data(); }
    const std::uint8_t* flushTypes() const { return flushType_.data(); }

private:
    std::vector<std::uint8_t> rankType_;   // 13^5 entries, filled for sorted rank tuples
    std::vector<std::uint8_t> flushType_;  // 2^13 entries, filled for masks of five ranks
};

// One hold's outcome over all its draws.
struct HoldValue {
    unsigned mask = 0;                             // bit i: the card at position i is kept
    std::int64_t draws = 0;                        // C(47, cards drawn)
    std::array<std::int64_t, kTypeCount> hands{};  // how many draws end in each type
    std::int64_t totalWin() const;                 // summed winList over all draws, per unit

    // Expected win of one hand per stake unit.
    double unitReturn() const { return draws ? double(totalWin()) / double(draws) : 0; }
    // Exact comparison of the expected returns.
    bool betterThan(const HoldValue& other) const {
        return totalWin() * other.draws > other.totalWin() * draws;
    }
};

struct HoldAnalysis {
    std::array<HoldValue, 32> holds{};  // indexed by mask
    unsigned best = 0;                  // the hold with the highest return (the fewest cards kept on a tie)

    const HoldValue& bestHold() const { return holds[best]; }
    // What a hold gives up against the best, in chips per hand at this stake.
    double lossPerHand(unsigned mask, int currentBet) const {
        return (bestHold().unitReturn() - holds[mask & 31u].unitReturn()) * unitCount(currentBet);
    }
};

// The analysis in slices, so a screen can spread it over a few ticks instead of taking one long one. The
// hands are counted by their lowest card in rank order (48 possible), a slice of those at a time.
class HoldAnalyser {
public:
    static constexpr int kLowestCards = 48;

    // `table` must outlive the analyser. Five distinct card ids 0..51, or it throws.
    HoldAnalyser(const HandTypeTable& table, const Hand& dealt);
    // Counts the hands whose lowest card is one of the next `lowestCards`; true once all are counted.
    bool step(int lowestCards);
    bool done() const { return next_ >= kLowestCards; }
    HoldAnalysis result() const;  // only once done

private:
    const HandTypeTable* table_;
    std::array<int, 52> rank_{};
    std::array<unsigned, 52> suitBit_{}, holdBit_{};                 // hold bit 0 for a card not dealt
    std::array<std::array<std::int64_t, kTypeCount>, 32> counts_{};  // [hold][type]
    int next_ = 0;
};

// Analyses all 32 holds of the dealt hand (five distinct card ids, or it throws) at once, by the ranks
// drawn; the shared ranking's own tables type the hands, so `table` is not read.
HoldAnalysis analyseHolds(const HandTypeTable& table, const Hand& dealt);

}  // namespace chipstack::videopoker
