/*
 * Works out, for a dealt hand, how each of the 32 holds fares over its possible draws. The lookup
 * tables are built first and only read afterwards. An analyser then marks the dealt cards with
 * position bits and walks the deck's five-card hands in slices, adding each to the counts of one
 * hold. Progress and counts stay in the analyser between slices, and the result can be taken only
 * after the last one.
 */
#include "games/cards/video_poker_trainer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "games/cards/poker_rank.h"
#include "table/cards.h"

namespace chipstack::videopoker {

namespace {

constexpr int kRankTableSize = 13 * 13 * 13 * 13 * 13;

int idOf(int rank, int suit) {
    return suit * 13 + rank;
}

}  // namespace

HandTypeTable::HandTypeTable() : rankType_(kRankTableSize, 0), flushType_(1u << 13, 0) {
    std::array<int, 5> cards{};
    for (int a = 0; a < 13; ++a)
        for (int b = a; b < 13; ++b)
            for (int c = b; c < 13; ++c)
                for (int d = c; d < 13; ++d)
                    for (int e = d; e < 13; ++e) {
                        // The loops allow equal neighbours, so a == e means all five ranks match.
                        if (a == e) continue;  // five of one rank cannot be dealt
                        const std::array<int, 5> r = {a, b, c, d, e};
                        // Each repeat of a rank takes the next suit; cards of five ranks get a stray
                        // last suit so that they are no flush.
                        for (int i = 0, seen = 0; i < 5; ++i, ++seen) {
                            if (i > 0 && r[i] != r[i - 1]) seen = 0;
                            cards[i] = idOf(r[i], seen);
                        }
                        if (a < b && b < c && c < d && d < e) cards[4] = idOf(e, 1);
                        // The sorted ranks are read as base-13 digits: 0, 0, 1, 2, 3 gives 1 * 169
                        // + 2 * 13 + 3 = 198. Unsorted tuples are never filled and stay 0, so a
                        // lookup must sort first.
                        rankType_[static_cast<std::size_t>((((a * 13 + b) * 13 + c) * 13 + d) * 13 + e)] =
                            static_cast<std::uint8_t>(handType(cards));
                        // A flush needs five different ranks, so a five-bit mask identifies it
                        // without any order.
                        if (a < b && b < c && c < d && d < e) {
                            for (int i = 0; i < 5; ++i) cards[i] = idOf(r[i], 0);
                            flushType_[(1u << a) | (1u << b) | (1u << c) | (1u << d) | (1u << e)] =
                                static_cast<std::uint8_t>(handType(cards));
                        }
                    }
}

std::int64_t HoldValue::totalWin() const {
    std::int64_t sum = 0;
    // Type 0 adds no win, yet its hands still count in `draws` and so lower the average.
    for (int t = 1; t < kTypeCount; ++t)
        sum += hands[static_cast<std::size_t>(t)] * winList[static_cast<std::size_t>(t)];
    return sum;
}

HoldAnalyser::HoldAnalyser(const HandTypeTable& table, const Hand& dealt) : table_(&table) {
    // Index k rises with rank, so picking cards with a < b < c < d < e yields the sorted ranks
    // that the table needs.
    for (int k = 0; k < 52; ++k) {
        rank_[k] = k / 4;
        suitBit_[k] = 1u << (k % 4);
    }
    for (int i = 0; i < 5; ++i) {
        const int id = dealt[static_cast<std::size_t>(i)];
        if (id < 0 || id > 51) throw std::invalid_argument("analyseHolds: a card id outside 0..51");
        const int k = 4 * cardRank(id) + cardSuit(id);
        // A non-zero bit means an earlier position already claimed this card.
        if (holdBit_[k]) throw std::invalid_argument("analyseHolds: a card is dealt twice");
        holdBit_[k] = 1u << i;
    }
}

bool HoldAnalyser::step(int lowestCards) {
    const auto& rank = rank_;
    const auto& suitBit = suitBit_;
    const auto& holdBit = holdBit_;
    auto& counts = counts_;
    const std::uint8_t* rankTypes = table_->rankTypes();
    const std::uint8_t* flushTypes = table_->flushTypes();
    // A negative request counts nothing and a large one stops at 48, since index 47 is the last
    // with four higher cards above it.
    const int end = std::min(kLowestCards, next_ + std::max(0, lowestCards));
    for (int a = next_; a < end; ++a) {
        const int ia = rank[a];
        const unsigned sa = suitBit[a], ha = holdBit[a], ma = 1u << rank[a];
        for (int b = a + 1; b < 49; ++b) {
            const int ib = ia * 13 + rank[b];
            const unsigned sb = sa | suitBit[b], hb = ha | holdBit[b], mb = ma | 1u << rank[b];
            for (int c = b + 1; c < 50; ++c) {
                const int ic = ib * 13 + rank[c];
                const unsigned sc = sb | suitBit[c], hc = hb | holdBit[c], mc = mb | 1u << rank[c];
                for (int d = c + 1; d < 51; ++d) {
                    const int id = (ic * 13 + rank[d]) * 13;
                    const unsigned sd = sc | suitBit[d], hd = hc | holdBit[d], md = mc | 1u << rank[d];
                    // One bit left after OR-ing four suits means they match; the fifth card then
                    // only has to equal that bit.
                    const bool suitedSoFar = std::has_single_bit(sd);
                    for (int e = d + 1; e < 52; ++e) {
                        const int t = suitedSoFar && sd == suitBit[e] ? flushTypes[md | 1u << rank[e]]
                                                                      : rankTypes[id + rank[e]];
                        // The OR of the position bits is the hold this hand belongs to: dealt
                        // cards at positions 0 and 2 give 1 + 4 = 5. Each hand is counted under
                        // that mask alone, not under its subsets.
                        ++counts[hd | holdBit[e]][static_cast<std::size_t>(t)];
                    }
                }
            }
        }
    }
    next_ = end;
    return done();
}

HoldAnalysis HoldAnalyser::result() const {
    if (!done()) throw std::logic_error("HoldAnalyser: the result is asked for before every hand is counted");
    HoldAnalysis result;
    for (unsigned m = 0; m < 32; ++m) {
        HoldValue& h = result.holds[m];
        h.mask = m;
        h.hands = counts_[m];
        // The draws must be summed before the comparison below, which multiplies by them.
        for (std::int64_t n : counts_[m]) h.draws += n;
        const HoldValue& best = result.holds[result.best];
        // On equal returns the hold keeping fewer cards wins; if that is equal too, the lower mask
        // found first stays.
        if (h.betterThan(best) || (!best.betterThan(h) && std::popcount(m) < std::popcount(result.best)))
            result.best = m;
    }
    return result;
}

HoldAnalysis analyseHolds(const HandTypeTable& table, const Hand& dealt) {
    HoldAnalyser analyser(table, dealt);
    // A single full-size step completes the count, so result() does not throw.
    analyser.step(HoldAnalyser::kLowestCards);
    return analyser.result();
}

}  // namespace chipstack::videopoker
