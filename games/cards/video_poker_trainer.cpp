/*
 * Counts how the draws of each of the 32 holds of a dealt hand end, by hand type, and picks the
 * hold with the highest return. Both routes check the five ids, fill a table indexed by hold and
 * type, and pass it to analysisOf. DrawCounter sets up the unseen cards once and then counts one
 * hold per call. HoldAnalyser looks whole hands up in HandTypeTable; its counts and its place in
 * the deck last between step calls, and result throws until step has reached the end.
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

// The ids index arrays of 52, so the range test comes before the lookup in seen. A repeated id
// would leave 48 unseen cards instead of 47 and spoil the counts.
void checkDealt(const Hand& dealt) {
    std::array<bool, 52> seen{};
    for (int id : dealt) {
        if (id < 0 || id > 51) throw std::invalid_argument("analyseHolds: a card id outside 0..51");
        if (seen[static_cast<std::size_t>(id)])
            throw std::invalid_argument("analyseHolds: a card is dealt twice");
        seen[static_cast<std::size_t>(id)] = true;
    }
}

using TypeCounts = std::array<std::array<std::int64_t, kTypeCount>, 32>;  // [hold][type]

HoldAnalysis analysisOf(const TypeCounts& counts) {
    HoldAnalysis result;
    for (unsigned m = 0; m < 32; ++m) {
        HoldValue& h = result.holds[m];
        h.mask = m;
        h.hands = counts[m];
        for (std::int64_t n : counts[m]) h.draws += n;
        // The draws must be summed by now, because betterThan multiplies across by them. On a tie
        // the hold with fewer cards wins, and between two of equal size the lower mask stays,
        // having been met first.
        const HoldValue& best = result.holds[result.best];
        if (h.betterThan(best) || (!best.betterThan(h) && std::popcount(m) < std::popcount(result.best)))
            result.best = m;
    }
    return result;
}

// The draws of one hold counted by the ranks drawn rather than by the cards: every multiset of ranks is
// as many draws as the unseen cards can make it, and they share one type unless they make a flush. The
// flushes are then moved to their own type one by one: they are few, and only a hold of one suit (or of
// nothing) has any.
class DrawCounter {
public:
    explicit DrawCounter(const Hand& dealt) {
        std::array<bool, 52> dealtCard{};
        for (int id : dealt) dealtCard[static_cast<std::size_t>(id)] = true;
        for (int id = 0; id < 52; ++id) {
            if (dealtCard[static_cast<std::size_t>(id)]) continue;
            auto& of = unseen_[static_cast<std::size_t>(cardRank(id))];
            of.cards[static_cast<std::size_t>(of.count++)] = id;
        }
        for (int r = 12; r >= 0; --r)
            unseenFrom_[static_cast<std::size_t>(r)] =
                unseenFrom_[static_cast<std::size_t>(r + 1)] + unseen_[static_cast<std::size_t>(r)].count;
        for (int n = 0; n <= 4; ++n)
            for (int k = 0; k <= n; ++k)
                choose_[n][k] = k == 0 || k == n ? 1 : choose_[n - 1][k - 1] + choose_[n - 1][k];
        dealtCard_ = dealtCard;
    }

    void count(const Hand& dealt, unsigned mask, std::array<std::int64_t, kTypeCount>& out) const {
        poker::CardSet held;
        int kept = 0;
        unsigned suits = 0;
        for (int i = 0; i < 5; ++i)
            if (mask >> i & 1u) {
                held = held + dealt[static_cast<std::size_t>(i)];
                suits |= 1u << cardSuit(dealt[static_cast<std::size_t>(i)]);
                ++kept;
            }
        byRanks(0, 5 - kept, held, 1, out);
        // Held cards of two suits cannot become a flush. With nothing held suits is 0 and all four
        // suits are tried; with five held in one suit, nothing is left to draw and flushes moves
        // that single hand.
        if (std::popcount(suits) > 1) return;
        for (int suit = 0; suit < 4; ++suit)
            if (suits == 0 || suits == 1u << suit) flushes(suit, 0, 5 - kept, held, out);
    }

private:
    struct Unseen {
        int count = 0;
        std::array<int, 4> cards{};
    };

    void byRanks(int rank, int left, const poker::CardSet& set, std::int64_t ways,
                 std::array<std::int64_t, kTypeCount>& out) const {
        if (left == 0) {
            out[static_cast<std::size_t>(set.bestByRanks(poker::Variant::JacksOrBetter).type)] += ways;
            return;
        }
        // Too few unseen cards remain from this rank up to finish the draw. At rank 13 the sum is
        // 0, so this also returns before unseen_ is read past its end.
        if (unseenFrom_[static_cast<std::size_t>(rank)] < left) return;
        const Unseen& u = unseen_[static_cast<std::size_t>(rank)];
        poker::CardSet more = set;
        // The first x unseen cards of the rank stand for any x of them, and ways is multiplied by
        // the number of such choices: one of three unseen kings and two of four unseen fives make
        // 3 * 6 = 18 draws. The set grows by one card per turn.
        for (int x = 0; x <= std::min(left, u.count); ++x) {
            if (x > 0) more = more + u.cards[static_cast<std::size_t>(x - 1)];
            byRanks(rank + 1, left - x, more, ways * choose_[u.count][x], out);
        }
    }

    // Each draw of `left` unseen cards of `suit` from `rank` up: counted above by its ranks, it is a flush.
    void flushes(int suit, int rank, int left, const poker::CardSet& set,
                 std::array<std::int64_t, kTypeCount>& out) const {
        if (left == 0) {
            // byRanks has already counted this draw under its type by ranks, so it is taken out
            // there and added under its full type; the hold's total of draws stays the same.
            --out[static_cast<std::size_t>(set.bestByRanks(poker::Variant::JacksOrBetter).type)];
            ++out[static_cast<std::size_t>(set.best(poker::Variant::JacksOrBetter).type)];
            return;
        }
        // Ranks rise, so each set of cards comes up once, and the limit leaves room for the rest:
        // with three to draw, r stops at 10, leaving 11 and 12.
        for (int r = rank; r <= 13 - left; ++r) {
            const int id = idOf(r, suit);
            if (!dealtCard_[static_cast<std::size_t>(id)]) flushes(suit, r + 1, left - 1, set + id, out);
        }
    }

    std::array<Unseen, 13> unseen_{};
    std::array<int, 14> unseenFrom_{};  // unseen cards of this rank index and above
    std::array<std::array<std::int64_t, 5>, 5> choose_{};
    std::array<bool, 52> dealtCard_{};
};

}  // namespace

HandTypeTable::HandTypeTable() : rankType_(kRankTableSize, 0), flushType_(1u << 13, 0) {
    std::array<int, 5> cards{};
    for (int a = 0; a < 13; ++a)
        for (int b = a; b < 13; ++b)
            for (int c = b; c < 13; ++c)
                for (int d = c; d < 13; ++d)
                    for (int e = d; e < 13; ++e) {
                        if (a == e) continue;  // five of one rank cannot be dealt
                        const std::array<int, 5> r = {a, b, c, d, e};
                        // Each repeat of a rank takes the next suit; cards of five ranks get a stray
                        // last suit so that they are no flush.
                        for (int i = 0, seen = 0; i < 5; ++i, ++seen) {
                            if (i > 0 && r[i] != r[i - 1]) seen = 0;
                            cards[i] = idOf(r[i], seen);
                        }
                        if (a < b && b < c && c < d && d < e) cards[4] = idOf(e, 1);
                        // The ranks are the digits of a base-13 number: 0, 1, 2, 3, 4 gives 2578.
                        // Slots of unsorted ranks stay 0, so a lookup must sort its ranks first.
                        rankType_[static_cast<std::size_t>((((a * 13 + b) * 13 + c) * 13 + d) * 13 + e)] =
                            static_cast<std::uint8_t>(handType(cards));
                        // Five cards of one suit have five different ranks, so a 13-bit mask names
                        // them; ranks 0 to 4 give 31.
                        if (a < b && b < c && c < d && d < e) {
                            for (int i = 0; i < 5; ++i) cards[i] = idOf(r[i], 0);
                            flushType_[(1u << a) | (1u << b) | (1u << c) | (1u << d) | (1u << e)] =
                                static_cast<std::uint8_t>(handType(cards));
                        }
                    }
}

std::int64_t HoldValue::totalWin() const {
    std::int64_t sum = 0;
    for (int t = 1; t < kTypeCount; ++t)
        sum += hands[static_cast<std::size_t>(t)] * winList[static_cast<std::size_t>(t)];
    return sum;
}

HoldAnalyser::HoldAnalyser(const HandTypeTable& table, const Hand& dealt) : table_(&table) {
    checkDealt(dealt);
    for (int k = 0; k < 52; ++k) {
        rank_[k] = k / 4;
        suitBit_[k] = 1u << (k % 4);
    }
    // Translates each dealt id to rank order and marks it with its position's bit: position 3
    // holding rank 5 of suit 2 sets entry 22 to 8.
    for (int i = 0; i < 5; ++i) {
        const int id = dealt[static_cast<std::size_t>(i)];
        holdBit_[4 * cardRank(id) + cardSuit(id)] = 1u << i;
    }
}

// Slices are equal in lowest cards, not in work: the first lowest card heads 249,900 hands, the
// last just one.
bool HoldAnalyser::step(int lowestCards) {
    const auto& rank = rank_;
    const auto& suitBit = suitBit_;
    const auto& holdBit = holdBit_;
    auto& counts = counts_;
    const std::uint8_t* rankTypes = table_->rankTypes();
    const std::uint8_t* flushTypes = table_->flushTypes();
    const int end = std::min(kLowestCards, next_ + std::max(0, lowestCards));
    // The five indexes rise, so each hand is met once and its ranks come out sorted, as the
    // base-13 table needs.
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
                    const bool suitedSoFar = std::has_single_bit(sd);
                    for (int e = d + 1; e < 52; ++e) {
                        const int t = suitedSoFar && sd == suitBit[e] ? flushTypes[md | 1u << rank[e]]
                                                                      : rankTypes[id + rank[e]];
                        // A hand with the dealt cards of positions 0 and 2 counts under hold 5;
                        // its other three cards add no bits.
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
    return analysisOf(counts_);
}

HoldAnalysis analyseHolds(const HandTypeTable&, const Hand& dealt) {
    checkDealt(dealt);
    const DrawCounter counter(dealt);
    TypeCounts counts{};
    for (unsigned m = 0; m < 32; ++m) counter.count(dealt, m, counts[m]);
    return analysisOf(counts);
}

}  // namespace chipstack::videopoker
