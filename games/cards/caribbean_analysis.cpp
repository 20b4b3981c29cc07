#include "games/cards/caribbean_analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "games/cards/poker_rank.h"
#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {
namespace {

constexpr int kDeck = 52;

}  // namespace

namespace {

// Calls f(cards, i) for every five-card hand, its cards ascending, in colex order: i is the hand's colex
// number, C(a,1) + C(b,2) + ... + C(e,5) for cards a < b < c < d < e.
template <class F>
void forEachHandColex(F&& f) {
    std::size_t i = 0;
    for (int e = 4; e < kDeck; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int a = 0; a < b; ++a) f(std::array<int, 5>{a, b, c, d, e}, i++);
}
constexpr std::size_t kHands = 2598960;                  // C(52, 5)
constexpr std::int64_t kDealerHands = 1533939;           // C(47, 5)
constexpr std::int64_t kDealerHandsWithUpCard = 163185;  // C(46, 4)

// C(n, k) for n <= 52, k <= 5.
constexpr std::array<std::array<std::uint32_t, 6>, kDeck + 1> kChoose = [] {
    std::array<std::array<std::uint32_t, 6>, kDeck + 1> c{};
    for (std::size_t n = 0; n <= kDeck; ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k <= 5 && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

// The colex index of n ascending cards among the subsets of that size: the sum of C(card_i, i + 1).
std::uint32_t colex(const int* cards, std::size_t n) {
    std::uint32_t index = 0;
    for (std::size_t i = 0; i < n; ++i) index += kChoose[static_cast<std::size_t>(cards[i])][i + 1];
    return index;
}

}  // namespace

// Ranks are handKey's order compressed to 0..K-1; rank 0 is the key every hand that does not qualify
// shares. For the subsets of one and two cards a prefix count a rank (how many hands holding the subset
// rank below it), for three and four cards the sorted ranks of the 1176 and 48 hands that hold them.
struct CaribbeanShowdowns::Tables {
    std::vector<std::uint32_t> keys;    // by rank
    std::vector<std::uint16_t> rankOf;  // by hand index
    std::size_t stride = 0;             // K + 1
    std::vector<std::uint32_t> below0, below1;
    std::vector<std::uint16_t> below2;
    std::vector<std::uint16_t> ranks3, ranks4;

    // How many hands holding the subset rank below `rank` (and at or below it, and below rank 1).
    struct Below {
        std::int64_t lt = 0, le = 0, nq = 0;
    };
    template <class T>
    static Below fromPrefix(const T* prefix, std::uint16_t rank) {
        return {prefix[rank], prefix[rank + 1], prefix[1]};
    }
    static Below fromList(const std::uint16_t* list, std::size_t n, std::uint16_t rank) {
        const std::uint16_t* end = list + n;
        const auto lt = std::lower_bound(list, end, rank) - list;
        const auto le = std::upper_bound(list + lt, end, rank) - list;
        const auto nq = std::upper_bound(list, list + lt, std::uint16_t{0}) - list;
        return {lt, le, rank == 0 ? le : nq};
    }
};

CaribbeanShowdowns::CaribbeanShowdowns() : t_(std::make_unique<Tables>()) {
    Tables& t = *t_;
    const Variant v = kCaribbeanStudRules.variant;
    // Every hand's key, in colex order (a < b < c < d < e gives C(a,1) + ... + C(e,5), e the slowest).
    std::vector<std::uint32_t> handKeys(kHands);
    forEachHandColex(
        [&](const std::array<int, 5>& cards, std::size_t i) { handKeys[i] = handKey(cards, v); });
    t.keys = handKeys;
    std::sort(t.keys.begin(), t.keys.end());
    t.keys.erase(std::unique(t.keys.begin(), t.keys.end()), t.keys.end());
    const std::size_t K = t.keys.size();
    t.stride = K + 1;
    t.rankOf.resize(kHands);
    std::vector<std::uint32_t> perRank(K + 1, 0);
    for (std::size_t i = 0; i < kHands; ++i) {
        const auto r = static_cast<std::uint16_t>(
            std::lower_bound(t.keys.begin(), t.keys.end(), handKeys[i]) - t.keys.begin());
        t.rankOf[i] = r;
        ++perRank[r + 1u];
    }
    handKeys = {};
    // The hands in rank order (packed six bits a card), so each subset's list fills already sorted.
    for (std::size_t r = 1; r <= K; ++r) perRank[r] += perRank[r - 1];
    std::vector<std::uint32_t> byRank(kHands);
    {
        std::vector<std::uint32_t> next(perRank.begin(), perRank.end() - 1);
        forEachHandColex([&](const std::array<int, 5>& h, std::size_t i) {
            byRank[next[t.rankOf[i]]++] =
                static_cast<std::uint32_t>(h[0] | h[1] << 6 | h[2] << 12 | h[3] << 18 | h[4] << 24);
        });
    }
    t.below0.assign(t.stride, 0);
    t.below1.assign(52 * t.stride, 0);
    t.below2.assign(kChoose[52][2] * t.stride, 0);
    t.ranks3.resize(kChoose[52][3] * std::size_t{1176});
    t.ranks4.resize(kChoose[52][4] * std::size_t{48});
    std::vector<std::uint16_t> fill3(kChoose[52][3], 0), fill4(kChoose[52][4], 0);
    std::size_t at = 0;
    for (std::size_t r = 0; r < K; ++r) {
        const auto rank = static_cast<std::uint16_t>(r);
        for (; at < perRank[r + 1]; ++at) {
            const std::uint32_t packed = byRank[at];
            std::array<int, 5> cards{};
            for (std::size_t k = 0; k < 5; ++k) cards[k] = static_cast<int>(packed >> (6 * k) & 63u);
            ++t.below0[r + 1];
            for (unsigned mask = 1; mask < 31; ++mask) {
                const auto n = static_cast<std::size_t>(std::popcount(mask));
                if (n == 5) continue;
                std::array<int, 4> sub{};
                std::size_t m = 0;
                for (std::size_t k = 0; k < 5; ++k)
                    if (mask >> k & 1u) sub[m++] = cards[k];
                const std::uint32_t index = colex(sub.data(), n);
                if (n == 1)
                    ++t.below1[index * t.stride + r + 1];
                else if (n == 2)
                    ++t.below2[index * t.stride + r + 1];
                else if (n == 3)
                    t.ranks3[index * std::size_t{1176} + fill3[index]++] = rank;
                else
                    t.ranks4[index * std::size_t{48} + fill4[index]++] = rank;
            }
        }
    }
    // Counts a rank into counts below it.
    auto prefix = [&](auto& table, std::size_t subsets) {
        for (std::size_t s = 0; s < subsets; ++s)
            for (std::size_t r = 1; r < t.stride; ++r)
                table[s * t.stride + r] = static_cast<std::remove_reference_t<decltype(table[0])>>(
                    table[s * t.stride + r] + table[s * t.stride + r - 1]);
    };
    prefix(t.below0, 1);
    prefix(t.below1, 52);
    prefix(t.below2, kChoose[52][2]);
}

CaribbeanShowdowns::~CaribbeanShowdowns() = default;

CaribbeanCounts CaribbeanShowdowns::counts(std::span<const int, 5> player) const {
    return tally(player, -1);
}

CaribbeanCounts CaribbeanShowdowns::counts(std::span<const int, 5> player, int dealerUpCard) const {
    return tally(player, dealerUpCard);
}

CaribbeanCounts CaribbeanShowdowns::tally(std::span<const int, 5> player, int up) const {
    const Tables& t = *t_;
    std::array<int, 5> cards{player[0], player[1], player[2], player[3], player[4]};
    std::sort(cards.begin(), cards.end());
    const std::uint16_t rank = t.rankOf[colex(cards.data(), 5)];
    // Inclusion and exclusion: the hands holding none of the five (and the up card, if one shows) are
    // all such hands, less those holding each card too, plus those holding each two, and so on.
    std::int64_t lt = 0, le = 0, nq = 0;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const auto n = static_cast<std::size_t>(std::popcount(mask));
        if (up >= 0 && n == 5) continue;  // six cards
        std::array<int, 5> sub{};
        std::size_t m = 0;
        for (std::size_t k = 0; k < 5; ++k)
            if (mask >> k & 1u) sub[m++] = cards[k];
        if (up >= 0) {
            std::size_t at = m++;
            for (; at > 0 && sub[at - 1] > up; --at) sub[at] = sub[at - 1];
            sub[at] = up;
        }
        const std::uint32_t index = colex(sub.data(), m);
        Tables::Below b;
        switch (m) {
            case 0:
                b = Tables::fromPrefix(t.below0.data(), rank);
                break;
            case 1:
                b = Tables::fromPrefix(t.below1.data() + index * t.stride, rank);
                break;
            case 2:
                b = Tables::fromPrefix(t.below2.data() + index * t.stride, rank);
                break;
            case 3:
                b = Tables::fromList(t.ranks3.data() + index * std::size_t{1176}, 1176, rank);
                break;
            case 4:
                b = Tables::fromList(t.ranks4.data() + index * std::size_t{48}, 48, rank);
                break;
            default: {  // one hand: the player's own, or four of his cards and the up card
                const std::uint16_t r = t.rankOf[index];
                b = {r < rank, r <= rank, r == 0};
                break;
            }
        }
        const std::int64_t sign = n % 2 ? -1 : 1;
        lt += sign * b.lt;
        le += sign * b.le;
        nq += sign * b.nq;
    }
    CaribbeanCounts c;
    c.notQualified = nq;
    if (rank > 0) {
        c.won = lt - nq;
        c.tied = le - lt;
    }
    c.lost = (up >= 0 ? kDealerHandsWithUpCard : kDealerHands) - c.notQualified - c.won - c.tied;
    return c;
}

namespace {

// A showdown against every dealer hand of the cards in `rest` joined by `up` (-1: none).
CaribbeanCounts byShowdown(std::span<const int, 5> player, const std::vector<int>& rest, int up) {
    const TableRules& rules = kCaribbeanStudRules;
    CaribbeanCounts out;
    const auto settle = [&](const std::array<int, 5>& dealer) {
        const Showdown s = showdown(rules, player, dealer, false);
        if (!s.dealerQualifies)
            ++out.notQualified;
        else if (s.result == kPlayerWins)
            ++out.won;
        else if (s.result == kTie)
            ++out.tied;
        else
            ++out.lost;
    };
    const std::size_t n = rest.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    if (up >= 0) {
                        settle({rest[a], rest[b], rest[c], rest[d], up});
                        continue;
                    }
                    for (std::size_t e = d + 1; e < n; ++e)
                        settle({rest[a], rest[b], rest[c], rest[d], rest[e]});
                }
    return out;
}

}  // namespace

CaribbeanCounts caribbeanCountsByShowdown(std::span<const int, 5> player) {
    return byShowdown(player, cardsOutside({player}), -1);
}

CaribbeanCounts caribbeanCountsByShowdown(std::span<const int, 5> player, int dealerUpCard) {
    const std::array<int, 1> up{dealerUpCard};
    return byShowdown(player, cardsOutside({player, up}), dealerUpCard);
}

RaiseChoice choiceFromCounts(const TableRules& rules, int playerType, const CaribbeanCounts& counts) {
    const std::int64_t dealt = counts.notQualified + counts.won + counts.tied + counts.lost;
    RaiseChoice c;
    c.raiseReturned = counts.notQualified * raisedReturn(rules, playerType, kPlayerWins, false) +
                      counts.won * raisedReturn(rules, playerType, kPlayerWins, true) +
                      counts.tied * raisedReturn(rules, playerType, kTie, true) +
                      counts.lost * raisedReturn(rules, playerType, kDealerWins, true);
    c.raiseStaked = dealt * (1 + rules.raiseAntes);
    c.foldReturned = dealt * foldedReturn(rules);
    c.foldStaked = dealt;
    return c;
}

RaiseChoice caribbeanChoice(std::span<const int, 5> player, const CaribbeanCounts& counts) {
    const TableRules& rules = kCaribbeanStudRules;
    return choiceFromCounts(rules, getType(player, rules.variant), counts);
}

std::uint32_t caribbeanHandIndex(std::span<const int, 5> cards) {
    std::array<int, 5> sorted{cards[0], cards[1], cards[2], cards[3], cards[4]};
    std::sort(sorted.begin(), sorted.end());
    return colex(sorted.data(), 5);
}

CaribbeanAnalysis analyseCaribbean() {
    const CaribbeanShowdowns showdowns;
    return analyseCaribbean(showdowns);
}

CaribbeanAnalysis analyseCaribbean(const CaribbeanShowdowns& showdowns) {
    // Hands that differ only by a renaming of the suits have the same counts, their up cards renamed
    // alike. Each such class is worked out once, at its hand whose suits' rank sets (as 13-bit numbers)
    // do not increase from suit 0 to 3; it stands for 4! / (the factorials of how often each rank set
    // repeats) hands.
    struct Hand {
        std::uint32_t canonical = 0;
        std::array<std::uint8_t, 4> suitTo{};  // a suit's name in the class's hand
    };
    struct Class {
        std::array<int, 5> cards{};
        std::int64_t hands = 0;
        std::uint64_t raisesWith = 0;
    };
    std::vector<Hand> byHand(kHands);
    std::vector<Class> classes;
    std::vector<std::uint32_t> classOf(kHands, UINT32_MAX);  // by the canonical hand's index
    forEachHandColex([&](const std::array<int, 5>& cards, std::size_t i) {
        std::array<std::uint32_t, 4> suits{};
        for (int card : cards) suits[static_cast<std::size_t>(suitIndex(card))] |= 1u << rankIndex(card);
        std::array<std::size_t, 4> order{0, 1, 2, 3};
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return suits[x] > suits[y]; });
        Hand& h = byHand[i];
        for (std::size_t to = 0; to < 4; ++to) h.suitTo[order[to]] = static_cast<std::uint8_t>(to);
        std::array<int, 5> renamed{};
        for (std::size_t k = 0; k < 5; ++k)
            renamed[k] = h.suitTo[static_cast<std::size_t>(suitIndex(cards[k]))] * 13 + rankIndex(cards[k]);
        std::sort(renamed.begin(), renamed.end());
        h.canonical = colex(renamed.data(), 5);
        if (h.canonical != i) return;
        Class cl{.cards = cards, .hands = 24};
        for (std::size_t s = 0; s < 4;) {
            std::size_t same = 1;
            while (s + same < 4 && suits[order[s + same]] == suits[order[s]]) ++same;
            for (std::size_t f = 2; f <= same; ++f) cl.hands /= static_cast<std::int64_t>(f);
            s += same;
        }
        classOf[i] = static_cast<std::uint32_t>(classes.size());
        classes.push_back(cl);
    });
    // The classes in contiguous shares, one a thread, summed in order (so the closest deals are those a
    // single pass finds first).
    struct Sums {
        std::int64_t optimalReturned = 0, optimalStaked = 0, alwaysReturned = 0, alwaysStaked = 0;
        std::int64_t folding = 0;
        std::int64_t closestRaise = INT64_MAX, closestFold = INT64_MIN, closestBlind = INT64_MAX;
        std::size_t raiseAt = 0, foldAt = 0, blindAt = 0;
        int raiseUp = -1, foldUp = -1;
    };
    const auto work = [&](std::size_t from, std::size_t to, Sums& sums) {
        for (std::size_t k = from; k < to; ++k) {
            Class& cl = classes[k];
            std::uint64_t own = 0;
            for (int card : cl.cards) own |= 1ull << card;
            std::int64_t blind = 0;  // over the 47 up cards: each dealer hand five times, once by each card
            for (int up = 0; up < kDeck; ++up) {
                if (own >> up & 1u) continue;
                const RaiseChoice choice = caribbeanChoice(cl.cards, showdowns.counts(cl.cards, up));
                const std::int64_t margin =
                    (choice.raiseReturned - choice.raiseStaked) - (choice.foldReturned - choice.foldStaked);
                blind += margin;
                const bool raise = choice.raises();
                if (raise) cl.raisesWith |= 1ull << up;
                sums.folding += raise ? 0 : cl.hands;
                sums.optimalReturned += cl.hands * (raise ? choice.raiseReturned : choice.foldReturned);
                sums.optimalStaked += cl.hands * (raise ? choice.raiseStaked : choice.foldStaked);
                sums.alwaysReturned += cl.hands * choice.raiseReturned;
                sums.alwaysStaked += cl.hands * choice.raiseStaked;
                if (raise && margin < sums.closestRaise) {
                    sums.closestRaise = margin;
                    sums.raiseAt = k;
                    sums.raiseUp = up;
                }
                if (!raise && margin > sums.closestFold) {
                    sums.closestFold = margin;
                    sums.foldAt = k;
                    sums.foldUp = up;
                }
            }
            if (blind < sums.closestBlind) {
                sums.closestBlind = blind;
                sums.blindAt = k;
            }
        }
    };
    const std::size_t shares = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<Sums> parts(shares);
    {
        std::vector<std::jthread> threads;
        for (std::size_t p = 0; p < shares; ++p)
            threads.emplace_back(work, classes.size() * p / shares, classes.size() * (p + 1) / shares,
                                 std::ref(parts[p]));
    }
    Sums all;
    for (const Sums& p : parts) {
        all.optimalReturned += p.optimalReturned;
        all.optimalStaked += p.optimalStaked;
        all.alwaysReturned += p.alwaysReturned;
        all.alwaysStaked += p.alwaysStaked;
        all.folding += p.folding;
        if (p.closestRaise < all.closestRaise) {
            all.closestRaise = p.closestRaise;
            all.raiseAt = p.raiseAt;
            all.raiseUp = p.raiseUp;
        }
        if (p.closestFold > all.closestFold) {
            all.closestFold = p.closestFold;
            all.foldAt = p.foldAt;
            all.foldUp = p.foldUp;
        }
        if (p.closestBlind < all.closestBlind) {
            all.closestBlind = p.closestBlind;
            all.blindAt = p.blindAt;
        }
    }
    CaribbeanAnalysis out;
    out.foldingDeals = all.folding;
    out.closestRaise = {classes[all.raiseAt].cards, all.raiseUp,
                        static_cast<double>(all.closestRaise) / static_cast<double>(kDealerHandsWithUpCard)};
    if (all.foldUp >= 0)
        out.closestFold = {
            classes[all.foldAt].cards, all.foldUp,
            static_cast<double>(all.closestFold) / static_cast<double>(kDealerHandsWithUpCard)};
    out.closestBlindRaise = classes[all.blindAt].cards;
    out.closestBlindMargin = static_cast<double>(all.closestBlind) / static_cast<double>(5 * kDealerHands);
    out.optimalReturn = static_cast<double>(all.optimalReturned) / static_cast<double>(all.optimalStaked);
    out.alwaysRaiseReturn = static_cast<double>(all.alwaysReturned) / static_cast<double>(all.alwaysStaked);
    // Every hand takes its class's choices, each up card renamed into the class's suits.
    out.raisesWith.assign(kHands, 0);
    forEachHandColex([&](const std::array<int, 5>& cards, std::size_t i) {
        const Hand& h = byHand[i];
        const std::uint64_t canonical = classes[classOf[h.canonical]].raisesWith;
        const std::uint64_t own =
            1ull << cards[0] | 1ull << cards[1] | 1ull << cards[2] | 1ull << cards[3] | 1ull << cards[4];
        std::uint64_t mask = 0;
        for (int up = 0; up < kDeck; ++up)
            if (!(own >> up & 1u) &&
                canonical >> (h.suitTo[static_cast<std::size_t>(suitIndex(up))] * 13 + rankIndex(up)) & 1u)
                mask |= 1ull << up;
        out.raisesWith[i] = mask;
    });
    return out;
}

}  // namespace chipstack::poker
