#include "games/cards/poker_rank.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace chipstack::poker {
namespace {

// ---- The tests, on sorted rank indexes (aces first) ----

template <std::size_t N>
std::array<int, N> sortedRanks(std::span<const int> cards) {
    // Reads exactly N cards, so the span must hold at least that many. The sort runs on this copy
    // and leaves the caller's card order alone.
    std::array<int, N> r{};
    for (std::size_t k = 0; k < N; ++k) r[k] = rankIndex(cards[k]);
    sortList(r);
    return r;
}

bool allOneSuit(std::span<const int> cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [&](int id) { return suitIndex(id) == suitIndex(cards.front()); });
}

bool anyRank(std::span<const int> cards, int rank) {
    return std::any_of(cards.begin(), cards.end(), [&](int id) { return rankIndex(id) == rank; });
}

// The rank index of the first equal neighbours, -1 when there are none.
int firstPairRank(std::span<const int> cards) {
    if (cards.size() == 3) {
        const auto r = sortedRanks<3>(cards);
        return r[0] == r[1] ? r[0] : (r[1] == r[2] ? r[1] : -1);
    }
    // With two pairs the aces win, otherwise the lower pair does, since the ace sorts first:
    // 5-5-9-9-K gives index 4, the five.
    const auto r = sortedRanks<5>(cards);
    for (std::size_t k = 0; k + 1 < r.size(); ++k)
        if (r[k] == r[k + 1]) return r[k];
    return -1;
}

// ---- The fast path: rank bit sets ----
//
// A card's rank bit orders by high value: two is bit 0, king bit 11, ace bit 12. Comparing two sets of
// the same size as integers compares their ranks from the highest down.

constexpr std::uint32_t kTwoBit = 1u << 0;
constexpr std::uint32_t kThreeBit = 1u << 1;
constexpr std::uint32_t kJackBit = 1u << 9;
constexpr std::uint32_t kQueenBit = 1u << 10;
constexpr std::uint32_t kKingBit = 1u << 11;
constexpr std::uint32_t kAceBit = 1u << 12;
constexpr std::uint32_t kWheel5 = kAceBit | 0xFu;  // A-2-3-4-5
constexpr std::uint32_t kWheel3 = kAceBit | 0x3u;  // A-2-3
constexpr std::uint32_t kTenToAce = 0x1Fu << 8;    // 10-J-Q-K-A
constexpr std::uint32_t kJacksUp = kJackBit | kQueenBit | kKingBit | kAceBit;
constexpr std::uint32_t kQueensUp = kQueenBit | kKingBit | kAceBit;

struct CardBits {
    std::uint16_t rank;
    std::uint8_t suit;
};
// Adding 12 modulo 13 moves the ace from the bottom to the top: index 0 becomes bit 12, the two's
// index 1 becomes bit 0 and the king's index 12 becomes bit 11.
constexpr std::array<CardBits, 52> kCardBits = [] {
    std::array<CardBits, 52> bits{};
    for (int id = 0; id < 52; ++id)
        bits[static_cast<std::size_t>(id)] = {static_cast<std::uint16_t>(1u << ((rankIndex(id) + 12) % 13)),
                                              static_cast<std::uint8_t>(suitIndex(id))};
    return bits;
}();

// The sets are cumulative: a rank held four times is in ranks, pairs, trips and quads alike. Code
// that reads them must test from quads downwards and mask out the higher set to find the kickers.
struct Shape {
    std::uint32_t ranks = 0;  // every rank present
    std::uint32_t pairs = 0;  // ranks held at least twice
    std::uint32_t trips = 0;  // at least three times
    std::uint32_t quads = 0;  // four times
    bool flush = true;
    int straightTop = -1;  // the straight's height as a rank bit, -1 when no straight
};

template <std::size_t N>
Shape shapeOf(const int* cards) {
    Shape s;
    const unsigned suit = kCardBits[static_cast<std::size_t>(cards[0])].suit;
    for (std::size_t k = 0; k < N; ++k) {
        const CardBits c = kCardBits[static_cast<std::size_t>(cards[k])];
        // The rarest set is updated first, so one card lifts its rank by one step at most. In the
        // opposite order a single card would run through all four sets at once.
        s.quads |= s.trips & c.rank;
        s.trips |= s.pairs & c.rank;
        s.pairs |= s.ranks & c.rank;
        s.ranks |= c.rank;
        s.flush &= c.suit == suit;
    }
    // Without a pair the N ranks differ, so they form a straight when their bits shift down to one
    // solid block: 5-6-7-8-9 is 0xF8, and shifted by 3 it is 0x1F. The wheel has a gap below its
    // ace and needs its own test.
    if (s.pairs == 0) {
        constexpr std::uint32_t kRun = (1u << N) - 1;
        constexpr std::uint32_t kWheel = N == 3 ? kWheel3 : kWheel5;
        if (s.ranks == kWheel)
            s.straightTop = static_cast<int>(N) - 2;  // the three, or the five
        else if ((s.ranks >> std::countr_zero(s.ranks)) == kRun)
            s.straightTop = std::bit_width(s.ranks) - 1;
    }
    return s;
}

int typeOfThree(const Shape& s) {
    if (s.straightTop >= 0) return s.flush ? kThreeStraightFlush : kThreeStraight;
    if (s.trips) return kThreeOfKindThree;
    if (s.flush) return kThreeFlush;
    if (s.pairs) return kThreePair;
    return (s.ranks & kQueensUp) ? kThreeHighCard : kThreeNotQualified;
}

int typeOfFive(const Shape& s, Variant v) {
    if (s.straightTop >= 0) {
        // The whole set is compared because an ace alone does not make a royal flush: A-2-3-4-5 of
        // one suit holds one too.
        if (s.flush) return s.ranks == kTenToAce ? kRoyalFlush : kStraightFlush;
        return kStraight;
    }
    if (s.quads) return kFourOfKind;
    // The tripled rank is also in pairs, so a second bit there means a separate pair: K-K-K-4-4
    // has the king and the four.
    if (s.trips) return std::popcount(s.pairs) == 2 ? kFullHouse : kThreeOfKind;
    if (s.flush) return kFlush;
    if (s.pairs) {
        if (std::popcount(s.pairs) == 2) return kTwoPairs;
        // Two pairs have returned above, so these limits apply to a single pair. The Hold'em limit
        // is also built into checkOnePair and bestFiveCounts, and the three must agree.
        if (v == Variant::Holdem && (s.pairs & (kTwoBit | kThreeBit))) return kNotQualified;
        if (v == Variant::JacksOrBetter && !(s.pairs & kJacksUp)) return kNoWin;
        return kOnePair;
    }
    if (v == Variant::Caribbean && (s.ranks & kAceBit) && (s.ranks & kKingBit)) return kAceKing;
    return notQualifiedType(v);
}

// Type in the top bits (better types higher), then the ranks that break ties, most telling first.
std::uint32_t keyOf(const Shape& s, int type, Variant v) {
    // Unqualified hands of a variant share this one key, so their cards do not separate them.
    if (type == notQualifiedType(v)) return 1u << 26;
    const std::uint32_t order = 16u - static_cast<std::uint32_t>(type);
    std::uint32_t primary = s.ranks;
    std::uint32_t secondary = 0;
    if (s.straightTop >= 0) {
        // The height alone decides between straights. With the full rank set the ace in A-2-3-4-5
        // would lift the wheel above a king-high straight, but its height is the five, bit 3.
        primary = 1u << s.straightTop;
    } else if (s.quads) {
        primary = s.quads;
        secondary = s.ranks & ~s.quads;
    } else if (s.trips) {
        primary = s.trips;
        secondary = (std::popcount(s.pairs) == 2 ? s.pairs : s.ranks) & ~s.trips;  // full house: the pair
    } else if (s.pairs) {
        // K-K-A-7-2 gives the king's bit 11 as primary and 4096 + 32 + 1 = 4129 as secondary, so
        // the kickers count once the pairs are equal.
        primary = s.pairs;
        secondary = s.ranks & ~s.pairs;
    }
    // Each rank set fits in 13 bits, so the kickers cannot spill into the primary ranks, nor those
    // into the type.
    return order << 26 | primary << 13 | secondary;
}

// ---- The tables: every five-card hand's class, read off its ranks ----
//
// The 7,462 classes are the five-card hands that tie, numbered from the worst up. Five to seven cards
// without a flush are ranked by their multiset of ranks: a CardSet's base-5 count of them splits into a
// low field (two to seven) and a high one (eight to ace), and each field's table gives its part of the
// multiset's place among those of its size, so one addition numbers every multiset densely. With five or
// more of one suit the flush is the best five (the other two cards can make no full house or four of a
// kind), read off that suit's ranks.

constexpr int kLowRanks = 6, kHighRanks = 7;
constexpr int kLowKeys = 15625, kHighKeys = 78125;  // 5^6, 5^7
constexpr std::uint64_t kLowField = (1u << detail::kHighShift) - 1;
constexpr std::uint64_t kHighField = (1u << 17) - 1;
constexpr std::uint64_t kFlushBits = std::uint64_t{0x8888} << detail::kSuitShift;
constexpr std::size_t kClassCount = 7462;
constexpr std::size_t kFiveCardVariants = 4;  // indexed by Variant; ThreeCard's entries unused

// The suit that holds five or more of the cards, from a CardSet code's fourth bits (flushBits non-zero).
unsigned flushSuit(std::uint64_t flushBits) {
    return static_cast<unsigned>(std::countr_zero(flushBits) - static_cast<int>(detail::kSuitShift) - 3) / 4;
}
unsigned suitRanks(std::span<const int> cards, unsigned suit) {
    unsigned ranks = 0;
    for (int c : cards)
        if (kCardBits[static_cast<std::size_t>(c)].suit == suit)
            ranks |= kCardBits[static_cast<std::size_t>(c)].rank;
    return ranks;
}

struct RankTables {
    // By hand size 5, 6, 7: the low field's part of the multiset number, and the class of the best five.
    std::array<std::vector<std::uint16_t>, 3> low;
    std::vector<std::uint16_t> high;  // the high field's part, the same for every size
    std::array<std::vector<std::uint16_t>, 3> best;
    std::vector<std::uint16_t> flush;  // by one suit's rank bits (five or more)
    // By class: each variant's type and handKey, and the ranks as counts (a nibble a rank, two lowest).
    std::array<std::array<std::uint8_t, kClassCount>, kFiveCardVariants> type{};
    std::array<std::array<std::uint32_t, kClassCount>, kFiveCardVariants> key{};
    std::array<std::uint64_t, kClassCount> counts{};
    std::array<std::uint16_t, kClassCount> ranks{};  // the ranks as bits

    std::size_t index(std::uint64_t code, int size) const {
        const auto n = static_cast<std::size_t>(size - 5);
        return std::size_t{low[n][code & kLowField]} + high[(code >> detail::kHighShift) & kHighField];
    }
    // The class of five to seven cards with this code and card mask.
    unsigned classOf(std::uint64_t code, std::uint64_t cards, int size) const {
        if (const std::uint64_t f = code & kFlushBits) return flush[(cards >> (13 * flushSuit(f))) & 0x1FFFu];
        return best[static_cast<std::size_t>(size - 5)][index(code, size)];
    }
};

// A field's multisets by size: the place of each key among the keys of its size, and how many there are.
struct FieldPlaces {
    std::vector<std::uint16_t> place;
    std::vector<int> size;
    std::array<std::size_t, 8> count{};
};
FieldPlaces fieldPlaces(int ranks, int keys) {
    FieldPlaces f;
    f.place.assign(static_cast<std::size_t>(keys), 0);
    f.size.assign(static_cast<std::size_t>(keys), 99);
    for (int key = 0; key < keys; ++key) {
        int n = 0;
        for (int k = 0, v = key; k < ranks; ++k, v /= 5) n += v % 5;
        if (n > 7) continue;
        f.size[static_cast<std::size_t>(key)] = n;
        f.place[static_cast<std::size_t>(key)] =
            static_cast<std::uint16_t>(f.count[static_cast<std::size_t>(n)]++);
    }
    return f;
}

// Calls f(counts) for every multiset of n ranks (at most four of a rank), counts indexed two = 0 .. ace = 12.
template <class F>
void forEachMultiset(int n, F&& f) {
    std::array<int, 13> counts{};
    auto walk = [&](auto&& self, int rank, int left) -> void {
        if (rank == 12) {
            if (left <= 4) {
                counts[12] = left;
                f(counts);
            }
            return;
        }
        for (int c = std::min(4, left); c >= 0; --c) {
            counts[static_cast<std::size_t>(rank)] = c;
            self(self, rank + 1, left - c);
        }
    };
    walk(walk, 0, n);
}

std::uint64_t codeOf(const std::array<int, 13>& counts) {
    std::uint64_t code = 0;
    for (int r = 0; r < 13; ++r) {
        const int id = (r + 1) % 13;  // a card of this rank
        code += static_cast<std::uint64_t>(counts[static_cast<std::size_t>(r)]) *
                (detail::kCardCodes[static_cast<std::size_t>(id)] &
                 (kLowField | kHighField << detail::kHighShift));
    }
    return code;
}

// Orders every five-card hand as checkWin breaks ties, without the variants' not-qualified cut: the high
// cards below ace-king are ordered like the rest.
std::uint32_t orderKey(const Shape& s) {
    const int type = typeOfFive(s, Variant::Caribbean);
    return keyOf(s, type == kNotQualified ? kAceKing : type, Variant::Caribbean);
}

RankTables buildRankTables() {
    RankTables t;
    const FieldPlaces lowPlaces = fieldPlaces(kLowRanks, kLowKeys);
    const FieldPlaces highPlaces = fieldPlaces(kHighRanks, kHighKeys);
    t.high = highPlaces.place;
    for (int n = 5; n <= 7; ++n) {
        // Multisets of n ranks ordered by how many lie in the low field, then by each field's place.
        std::array<std::size_t, 9> base{};
        for (int k = 0; k <= n; ++k)
            base[static_cast<std::size_t>(k + 1)] =
                base[static_cast<std::size_t>(k)] + lowPlaces.count[static_cast<std::size_t>(k)] *
                                                        highPlaces.count[static_cast<std::size_t>(n - k)];
        auto& low = t.low[static_cast<std::size_t>(n - 5)];
        low.assign(kLowKeys, 0);
        for (std::size_t key = 0; key < kLowKeys; ++key) {
            const int k = lowPlaces.size[key];
            if (k > n) continue;
            low[key] = static_cast<std::uint16_t>(base[static_cast<std::size_t>(k)] +
                                                  lowPlaces.place[key] *
                                                      highPlaces.count[static_cast<std::size_t>(n - k)]);
        }
        t.best[static_cast<std::size_t>(n - 5)].assign(base[static_cast<std::size_t>(n + 1)], 0);
    }

    // The classes: one hand of each rank multiset (where its class goes in the five-card table) and of each
    // flush (where it goes in the flush table), ordered.
    struct Pattern {
        std::uint32_t order;
        std::array<int, 5> cards;
        std::vector<std::uint16_t>* table;
        std::size_t at;
    };
    std::vector<Pattern> patterns;
    forEachMultiset(5, [&](const std::array<int, 13>& counts) {
        std::array<int, 5> cards{};
        std::size_t n = 0;
        for (int r = 0; r < 13; ++r)
            for (int s = 0; s < counts[static_cast<std::size_t>(r)]; ++s) cards[n++] = s * 13 + (r + 1) % 13;
        if (std::all_of(counts.begin(), counts.end(), [](int c) { return c <= 1; }))
            cards[4] += 13;  // no flush
        patterns.push_back(
            {orderKey(shapeOf<5>(cards.data())), cards, &t.best[0], t.index(codeOf(counts), 5)});
    });
    t.flush.assign(1u << 13, 0);
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
        if (std::popcount(mask) != 5) continue;
        std::array<int, 5> cards{};
        std::size_t n = 0;
        for (int r = 0; r < 13; ++r)
            if (mask >> r & 1u) cards[n++] = (r + 1) % 13;
        patterns.push_back({orderKey(shapeOf<5>(cards.data())), cards, &t.flush, mask});
    }
    std::sort(patterns.begin(), patterns.end(),
              [](const Pattern& a, const Pattern& b) { return a.order < b.order; });
    for (std::size_t c = 0; c < patterns.size(); ++c) {
        (*patterns[c].table)[patterns[c].at] = static_cast<std::uint16_t>(c);
        const Shape s = shapeOf<5>(patterns[c].cards.data());
        for (Variant v : {Variant::Caribbean, Variant::Holdem, Variant::JacksOrBetter}) {
            const int type = typeOfFive(s, v);
            t.type[static_cast<std::size_t>(v)][c] = static_cast<std::uint8_t>(type);
            t.key[static_cast<std::size_t>(v)][c] = keyOf(s, type, v);
        }
        for (int id : patterns[c].cards) {
            const std::uint16_t bit = kCardBits[static_cast<std::size_t>(id)].rank;
            t.counts[c] += std::uint64_t{1} << (4 * std::countr_zero(bit));
            t.ranks[c] |= bit;
        }
    }

    // Six and seven ranks: the best of dropping one rank.
    for (int n = 6; n <= 7; ++n)
        forEachMultiset(n, [&](std::array<int, 13> counts) {
            const std::uint64_t code = codeOf(counts);
            std::uint16_t best = 0;
            for (std::size_t r = 0; r < 13; ++r) {
                if (counts[r] == 0) continue;
                --counts[r];
                best =
                    std::max(best, t.best[static_cast<std::size_t>(n - 6)][t.index(codeOf(counts), n - 1)]);
                ++counts[r];
            }
            t.best[static_cast<std::size_t>(n - 5)][t.index(code, n)] = best;
        });

    // Flushes of more than five ranks: the best of dropping one.
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
        if (std::popcount(mask) <= 5) continue;
        for (unsigned rest = mask; rest; rest &= rest - 1)
            t.flush[mask] = std::max(t.flush[mask], t.flush[mask & ~(rest & -rest)]);
    }
    return t;
}

const RankTables& rankTables() {
    static const RankTables tables = buildRankTables();  // built once, read-only after
    return tables;
}

HandRank rankOf(const RankTables& t, unsigned cls, Variant v) {
    const auto vi = static_cast<std::size_t>(v);
    return {t.key[vi][cls], t.type[vi][cls]};
}

unsigned classOfFive(const RankTables& t, std::span<const int> cards) {
    std::uint64_t code = detail::kSuitBias;
    for (std::size_t k = 0; k < 5; ++k) code += detail::kCardCodes[static_cast<std::size_t>(cards[k])];
    if (code & kFlushBits)
        return t.flush[(code >> detail::kRankBitShift) & 0x1FFFu];  // five ranks of one suit
    return t.best[0][t.index(code, 5)];
}

template <std::size_t N>
int compareFromTop(const std::array<int, N>& p, const std::array<int, N>& d) {
    for (std::size_t k = N; k-- > 0;) {
        if (p[k] > d[k]) return kPlayerWins;
        if (p[k] < d[k]) return kDealerWins;
    }
    return kTie;
}

int compareValues(int p, int d) {
    return p > d ? kPlayerWins : (p < d ? kDealerWins : kTie);
}

// Both hands must be sorted ascending and of the same type. They are taken by value because the
// pair and trips helpers set the entries they use to 0.
template <std::size_t N>
int breakTie(std::array<int, N> p, std::array<int, N> d, int type) {
    if constexpr (N == 3) {
        const auto height = [](const std::array<int, 3>& v) { return v == std::array{1, 2, 13} ? 2 : v[2]; };
        switch (type) {
            case kThreeStraightFlush:
            case kThreeStraight:
                return compareValues(height(p), height(d));
            case kThreeOfKindThree:
                return compareValues(p[2], d[2]);
            case kThreePair: {
                if (const int r = compareValues(getPair(p), getPair(d)); r != kTie) return r;
                break;
            }
            default:
                break;
        }
    } else {
        const auto height = [](const std::array<int, 5>& v) {
            return v == std::array{1, 2, 3, 4, 13} ? 4 : v[4];
        };
        switch (type) {
            case kRoyalFlush:
            case kStraightFlush:
            case kStraight:
                return compareValues(height(p), height(d));
            case kFourOfKind:
            case kFullHouse:
            case kThreeOfKind: {
                // In a sorted five the middle card belongs to the trips or the four, wherever the
                // other cards fall. When these ranks are equal, they are zeroed and the rest of
                // the hand decides.
                if (const int r = compareValues(p[2], d[2]); r != kTie) return r;
                getThreeCard(p);
                getThreeCard(d);
                break;
            }
            case kTwoPairs: {
                if (const int r = compareValues(getHighPair(p), getHighPair(d)); r != kTie) return r;
                if (const int r = compareValues(getLowPair(p), getLowPair(d)); r != kTie) return r;
                break;
            }
            case kOnePair: {
                if (const int r = compareValues(getPair(p), getPair(d)); r != kTie) return r;
                break;
            }
            default:
                break;
        }
    }
    // The zeroed entries sink to the front, so the comparison from the end sees the remaining
    // kickers or the full house's pair, highest first.
    sortList(p);
    sortList(d);
    return compareFromTop(p, d);
}

template <std::size_t N>
std::array<int, N> sortedHighValues(std::span<const int> cards) {
    std::array<int, N> v{};
    for (std::size_t k = 0; k < N; ++k) v[k] = highValue(cards[k]);
    sortList(v);
    return v;
}

template <std::size_t N>
int checkWinOf(std::span<const int> player, int playerType, std::span<const int> banker, int bankerType,
               Variant v, bool isFold) {
    const auto p = sortedHighValues<N>(player);
    const auto d = sortedHighValues<N>(banker);
    // The order matters: a fold loses even to a dealer who does not qualify, and an unqualified
    // dealer loses to a player who stayed in, whatever the player's type.
    if (isFold) return kDealerWins;
    if (bankerType == notQualifiedType(v)) return kPlayerWins;
    if (playerType != bankerType) return playerType < bankerType ? kPlayerWins : kDealerWins;
    // Equal sorted values tie at once, since suits do not break ties.
    if (p == d) return kTie;
    return breakTie(p, d, playerType);
}

}  // namespace

bool checkFlush(std::span<const int> cards) {
    return allOneSuit(cards);
}

bool checkStraight(std::span<const int> cards) {
    if (cards.size() == 3) {
        const auto r = sortedRanks<3>(cards);
        // The ace has index 0, so A-2-3 passes as a plain run, while Q-K-A sorts to 0, 11, 12 and
        // needs the second condition. For five cards the jump is from 0 to 9, the ten.
        return (r[1] == r[0] + 1 || (r[0] == 0 && r[1] == 11)) && r[2] == r[1] + 1;
    }
    const auto r = sortedRanks<5>(cards);
    return (r[1] == r[0] + 1 || (r[0] == 0 && r[1] == 9)) && r[2] == r[1] + 1 && r[3] == r[2] + 1 &&
           r[4] == r[3] + 1;
}

bool checkStraightFlush(std::span<const int> cards) {
    return checkStraight(cards) && checkFlush(cards);
}

bool checkRoyalFlush(std::span<const int> cards) {
    if (!checkStraightFlush(cards)) return false;
    const auto r = sortedRanks<5>(cards);
    // In a straight that starts with the ace, the next index is 9 for 10 to ace and 1 for the
    // wheel, which is not royal.
    return r[0] == 0 && r[1] == 9;
}

bool checkFourOfKing(std::span<const int> cards) {
    const auto r = sortedRanks<5>(cards);
    return r[1] == r[2] && r[2] == r[3] && (r[4] == r[1] || r[0] == r[1]);
}

bool checkFullHouse(std::span<const int> cards) {
    const auto r = sortedRanks<5>(cards);
    return r[0] == r[1] && ((r[2] == r[3] && r[3] == r[4]) || (r[0] == r[2] && r[3] == r[4]));
}

bool checkThreeOfKing(std::span<const int> cards) {
    if (cards.size() == 3) {
        const auto r = sortedRanks<3>(cards);
        return r[0] == r[1] && r[1] == r[2];
    }
    const auto r = sortedRanks<5>(cards);
    // Four of a kind and a full house pass this test as well, so it means at least three alike. A
    // caller after the exact type must test the better hands first.
    return (r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]) || (r[2] == r[3] && r[3] == r[4]);
}

bool checkTwoPair(std::span<const int> cards) {
    const auto r = sortedRanks<5>(cards);
    // Also true for a full house and four of a kind: in K-K-K-K-2 the kings count as both pairs.
    return (r[0] == r[1] && (r[2] == r[3] || r[3] == r[4])) || (r[1] == r[2] && r[3] == r[4]);
}

bool checkOnePair(std::span<const int> cards, Variant variant) {
    const int rank = firstPairRank(cards);
    if (rank < 0) return false;
    switch (variant) {
        case Variant::Holdem:
            // Index 0 is the ace and 3 the four, so twos and threes fail. For Jacks or Better the
            // limit is index 10, the jack.
            return rank == 0 || rank >= 3;
        case Variant::JacksOrBetter:
            return rank == 0 || rank >= 10;
        default:
            return true;
    }
}

bool checkJacksOrBetter(std::span<const int> cards) {
    return checkOnePair(cards, Variant::JacksOrBetter);
}

bool checkHighCard(std::span<const int> cards) {
    // Three cards need one ace, queen or king, but five need the ace and king together. Pairs and
    // better hands are not ruled out here.
    if (cards.size() == 3) return anyRank(cards, 0) || anyRank(cards, 11) || anyRank(cards, 12);
    return anyRank(cards, 0) && anyRank(cards, 12);
}

void sortList(std::span<int> list) {
    // Insertion sort: the lists hold three to seven entries.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int v = list[i];
        std::size_t j = i;
        for (; j > 0 && list[j - 1] > v; --j) list[j] = list[j - 1];
        list[j] = v;
    }
}

int getPair(std::span<int> values) {
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        // Zero marks an entry already taken, so two of them must not count as a pair. The list
        // must be sorted, since only neighbours are compared.
        if (values[k] != 0 && values[k] == values[k + 1]) {
            const int v = values[k];
            values[k] = values[k + 1] = 0;
            return v;
        }
    }
    return 0;
}

int getHighPair(std::span<int> values) {
    // The higher of two pairs in a sorted five ends at the last entry, or one before it when the
    // kicker is highest: 4-4-9-9-K finds it at positions 2 and 3.
    for (std::size_t k : {std::size_t{3}, std::size_t{2}}) {
        if (values[k] != 0 && values[k] == values[k + 1]) {
            const int v = values[k];
            values[k] = values[k + 1] = 0;
            return v;
        }
    }
    return 0;
}

int getLowPair(std::span<int> values) {
    // Runs after getHighPair has zeroed its pair, so the first equal entries left are the lower
    // pair. Taken alone on a sorted list, it finds the lowest pair.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0) continue;
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            if (values[j] == values[i]) {
                const int v = values[i];
                values[i] = values[j] = 0;
                return v;
            }
        }
    }
    return 0;
}

int getThreeCard(std::span<int> values) {
    // The value is copied before the loop because values[2] is itself set to 0 on the way. All
    // equal entries go, so the fourth card of a four of a kind is removed too.
    const int v = values[2];
    for (int& x : values)
        if (x == v) x = 0;
    return v;
}

int getType(std::span<const int> cards, Variant variant) {
    if (variant == Variant::ThreeCard) return typeOfThree(shapeOf<3>(cards.data()));
    const RankTables& t = rankTables();
    return t.type[static_cast<std::size_t>(variant)][classOfFive(t, cards)];
}

std::uint32_t handKey(std::span<const int> cards, Variant variant) {
    if (variant == Variant::ThreeCard) {
        const Shape s = shapeOf<3>(cards.data());
        return keyOf(s, typeOfThree(s), variant);
    }
    const RankTables& t = rankTables();
    return t.key[static_cast<std::size_t>(variant)][classOfFive(t, cards)];
}

int CardSet::size() const {
    return std::popcount(cards_);
}

HandRank CardSet::best(Variant variant) const {
    const RankTables& t = rankTables();
    return rankOf(t, t.classOf(counts_, cards_, size()), variant);
}

HandRank CardSet::bestByRanks(Variant variant) const {
    const RankTables& t = rankTables();
    return rankOf(t, t.best[static_cast<std::size_t>(size() - 5)][t.index(counts_, size())], variant);
}

HandRank bestFiveRank(std::span<const int, 7> cards, Variant variant) {
    const RankTables& t = rankTables();
    std::uint64_t code = detail::kSuitBias;
    for (int c : cards) code += detail::kCardCodes[static_cast<std::size_t>(c)];
    const std::uint64_t f = code & kFlushBits;
    return rankOf(t, f ? t.flush[suitRanks(cards, flushSuit(f))] : t.best[2][t.index(code, 7)], variant);
}

int checkWin(std::span<const int> playerCards, int playerType, std::span<const int> bankerCards,
             int bankerType, Variant variant, bool isFold) {
    if (variant == Variant::ThreeCard)
        return checkWinOf<3>(playerCards, playerType, bankerCards, bankerType, variant, isFold);
    return checkWinOf<5>(playerCards, playerType, bankerCards, bankerType, variant, isFold);
}

std::array<int, 5> getHighCardList(std::span<const int, 7> cards) {
    // The best five's class is read off the seven at once; only which of several equal fives the
    // board-first order of trial reaches first needs a search, and that compares rank counts, not hands.
    const RankTables& t = rankTables();
    std::array<std::uint64_t, 7> count{};  // a card as one count in its rank's nibble
    std::uint64_t counts = 0;
    std::uint64_t code = detail::kSuitBias;
    for (std::size_t k = 0; k < 7; ++k) {
        const auto id = static_cast<std::size_t>(cards[k]);
        count[k] = std::uint64_t{1} << (4 * std::countr_zero(kCardBits[id].rank));
        counts += count[k];
        code += detail::kCardCodes[id];
    }
    const auto keep = [&](auto&& wanted) {
        std::array<int, 5> five{};
        std::size_t n = 0;
        for (std::size_t k = 0; k < 7 && n < 5; ++k)
            if (wanted(k)) five[n++] = cards[k];
        return five;
    };

    // Five or more of one suit: the best is that suit's cards of the flush's ranks, and no other five
    // equals it.
    if (const std::uint64_t f = code & kFlushBits) {
        const unsigned suit = flushSuit(f);
        const unsigned best = t.ranks[t.flush[suitRanks(cards, suit)]];
        return keep([&](std::size_t k) {
            const CardBits c = kCardBits[static_cast<std::size_t>(cards[k])];
            return c.suit == suit && (best & c.rank);
        });
    }

    // Otherwise the best five are a multiset of ranks; any five with the same ranks is as good.
    const unsigned cls = t.best[2][t.index(code, 7)];
    const auto board = [](std::size_t k) { return k < 5; };
    if (t.type[static_cast<std::size_t>(Variant::Holdem)][cls] == kNotQualified) return keep(board);
    const std::uint64_t dropped = counts - t.counts[cls];
    if (count[5] + count[6] == dropped) return keep(board);
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 7; ++j)
            if (count[i] + count[j] == dropped) return keep([&](std::size_t k) { return k != i && k != j; });
    return keep(board);  // not reached
}

std::string_view ribbonKey(int type, Variant variant) {
    // The type number is the index, with entry 0 unused, so the tables must follow the numbering
    // of the types. The three-card table has its own order, with three of a kind and a straight
    // above a flush.
    static constexpr std::array<std::string_view, 12> kFive = {
        "",
        "common/ribbon_straight_flush",
        "common/ribbon_straight_flush",
        "common/ribbon_4_of_a_king",
        "common/ribbon_full_house",
        "common/ribbon_flush",
        "common/ribbon_straight",
        "common/ribbon_3_of_a_king",
        "common/ribbon_2_pairs",
        "common/ribbon_1_pair",
        "common/ribbon_high_card",
        "common/ribbon_not_qualified",
    };
    static constexpr std::array<std::string_view, 7> kThree = {
        "",
        "common/ribbon_straight_flush",
        "common/ribbon_3_of_a_king",
        "common/ribbon_straight",
        "common/ribbon_flush",
        "common/ribbon_1_pair",
        "common/ribbon_high_card",
    };
    constexpr std::string_view kLose = "common/ribbon_lose";
    constexpr std::string_view kNull = "common/ribbon_null";
    // The range checks protect the table lookups, and each variant has its own fallback: not
    // qualified for three cards, lose for Hold'em, the null ribbon for Caribbean.
    switch (variant) {
        case Variant::ThreeCard:
            return type >= 1 && type <= 6 ? kThree[static_cast<std::size_t>(type)] : kFive[kNotQualified];
        case Variant::Caribbean:
            return type >= 1 && type <= 11 ? kFive[static_cast<std::size_t>(type)] : kNull;
        case Variant::Holdem:
            return type >= 1 && type <= 11 ? kFive[static_cast<std::size_t>(type)] : kLose;
        case Variant::JacksOrBetter:
            if (type >= 1 && type <= 9) return kFive[static_cast<std::size_t>(type)];
            return type == kNoWin || type == 10 ? kLose : kNull;
    }
    return kNull;
}

}  // namespace chipstack::poker
