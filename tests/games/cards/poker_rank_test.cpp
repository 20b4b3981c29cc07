#include "games/cards/poker_rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/card_text.h"

namespace chipstack::poker {
namespace {

std::vector<int> hand(const std::string& text) {
    return support::cards(text);
}

constexpr Variant kCaribbean = Variant::Caribbean;
constexpr Variant kHoldem = Variant::Holdem;
constexpr Variant kThree = Variant::ThreeCard;
constexpr Variant kJacks = Variant::JacksOrBetter;

TEST(PokerRank, FiveCardTypesByVariant) {
    struct Case {
        const char* cards;
        int caribbean, holdem, jacks;
    };
    const Case cases[] = {
        {"Ts Js Qs Ks As", 1, 1, 1},
        {"As 2s 3s 4s 5s", 2, 2, 2},  // the wheel of one suit is a straight flush, not a royal
        {"9h Th Jh Qh Kh", 2, 2, 2},
        {"7c 7d 7h 7s 2c", 3, 3, 3},
        {"2c 7d 7h 7s 7c", 3, 3, 3},
        {"Kc Kd Ks 4h 4c", 4, 4, 4},
        {"4c 4d Ks Kh Kc", 4, 4, 4},
        {"2d 7d 9d Jd Kd", 5, 5, 5},
        {"Ad 2c 3h 4s 5d", 6, 6, 6},
        {"Td Jc Qh Ks Ad", 6, 6, 6},
        {"Qd Kc Ah 2s 3d", 10, 11, 0},  // no wrap-around
        {"Kd Ac 2h 3s 4d", 10, 11, 0},
        {"9c 9d 9h As Kd", 7, 7, 7},
        {"Kc Kd 5h 5s Qd", 8, 8, 8},
        {"2c 2d 3h 3s Qd", 8, 8, 8},  // two low pairs still make two pairs
        {"Ac Ad 5h 8s Qd", 9, 9, 9},
        {"Jc Jd 5h 8s Qd", 9, 9, 9},
        {"Tc Td 5h 8s Qd", 9, 9, 0},
        {"4c 4d 5h 8s Qd", 9, 9, 0},
        {"3c 3d 5h 8s Ad", 9, 11, 0},
        {"2c 2d 5h 8s Kd", 9, 11, 0},
        {"Ac Kd 5h 8s Qd", 10, 11, 0},
        {"Ac Qd 5h 8s Jd", 11, 11, 0},
        {"Kc Qd 5h 8s Jd", 11, 11, 0},
    };
    for (const Case& c : cases) {
        const auto h = hand(c.cards);
        EXPECT_EQ(getType(h, kCaribbean), c.caribbean) << c.cards;
        EXPECT_EQ(getType(h, kHoldem), c.holdem) << c.cards;
        EXPECT_EQ(getType(h, kJacks), c.jacks) << c.cards;
    }
}

TEST(PokerRank, ThreeCardTypes) {
    struct Case {
        const char* cards;
        int type;
    };
    const Case cases[] = {
        {"Qs Ks As", 1}, {"As 2s 3s", 1}, {"8h 8c 8d", 2}, {"Ah 2c 3d", 3}, {"Qh Kc Ad", 3},
        {"Kh Ac 2d", 6},  // K-A-2 is no straight
        {"2h 7h Jh", 4}, {"5h 5c Kd", 5}, {"Qh 7c 4d", 6}, {"Jh 9c 4d", 7}, {"2h 3c 5d", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(getType(hand(c.cards), kThree), c.type) << c.cards;
}

TEST(PokerRank, RibbonKeys) {
    struct Case {
        Variant variant;
        int type;
        const char* key;
    };
    const Case cases[] = {
        {kCaribbean, 1, "common/ribbon_straight_flush"},
        {kCaribbean, 2, "common/ribbon_straight_flush"},
        {kCaribbean, 3, "common/ribbon_4_of_a_king"},
        {kCaribbean, 4, "common/ribbon_full_house"},
        {kCaribbean, 5, "common/ribbon_flush"},
        {kCaribbean, 6, "common/ribbon_straight"},
        {kCaribbean, 7, "common/ribbon_3_of_a_king"},
        {kCaribbean, 8, "common/ribbon_2_pairs"},
        {kCaribbean, 9, "common/ribbon_1_pair"},
        {kCaribbean, 10, "common/ribbon_high_card"},
        {kCaribbean, 11, "common/ribbon_not_qualified"},
        {kCaribbean, 0, "common/ribbon_null"},
        {kHoldem, 11, "common/ribbon_not_qualified"},
        {kHoldem, 0, "common/ribbon_lose"},
        {kHoldem, 12, "common/ribbon_lose"},
        {kThree, 1, "common/ribbon_straight_flush"},
        {kThree, 2, "common/ribbon_3_of_a_king"},
        {kThree, 3, "common/ribbon_straight"},
        {kThree, 4, "common/ribbon_flush"},
        {kThree, 5, "common/ribbon_1_pair"},
        {kThree, 6, "common/ribbon_high_card"},
        {kThree, 7, "common/ribbon_not_qualified"},
        {kThree, 0, "common/ribbon_not_qualified"},
        {kJacks, 1, "common/ribbon_straight_flush"},
        {kJacks, 9, "common/ribbon_1_pair"},
        {kJacks, 0, "common/ribbon_lose"},
        {kJacks, 10, "common/ribbon_lose"},
        {kJacks, 11, "common/ribbon_null"},
    };
    for (const Case& c : cases) EXPECT_EQ(ribbonKey(c.type, c.variant), c.key) << c.type;
}

TEST(PokerRank, PairRoutinesRemoveWhatTheyReturn) {
    std::vector<int> v{2, 5, 5, 9, 13};
    EXPECT_EQ(getPair(v), 5);
    EXPECT_EQ(v, (std::vector<int>{2, 0, 0, 9, 13}));
    std::vector<int> none{2, 5, 7, 9, 13};
    EXPECT_EQ(getPair(none), 0);
    std::vector<int> three{4, 11, 11};
    EXPECT_EQ(getPair(three), 11);
    EXPECT_EQ(three, (std::vector<int>{4, 0, 0}));

    // Two pairs with the odd card below, between and above them.
    struct Case {
        std::vector<int> values;
        int high, low;
        std::vector<int> left;
    };
    const Case cases[] = {
        {{2, 5, 5, 9, 9}, 9, 5, {2, 0, 0, 0, 0}},
        {{5, 5, 7, 9, 9}, 9, 5, {0, 0, 7, 0, 0}},
        {{5, 5, 9, 9, 12}, 9, 5, {0, 0, 0, 0, 12}},
    };
    for (Case c : cases) {
        EXPECT_EQ(getHighPair(c.values), c.high);
        EXPECT_EQ(getLowPair(c.values), c.low);
        EXPECT_EQ(c.values, c.left);
    }

    std::vector<int> quads{3, 8, 8, 8, 8};
    EXPECT_EQ(getThreeCard(quads), 8);
    EXPECT_EQ(quads, (std::vector<int>{3, 0, 0, 0, 0}));
    std::vector<int> house{4, 4, 12, 12, 12};
    EXPECT_EQ(getThreeCard(house), 12);
    EXPECT_EQ(house, (std::vector<int>{4, 4, 0, 0, 0}));
}

struct WinCase {
    const char* player;
    const char* banker;
    int expected;
};

void expectWins(const WinCase* begin, const WinCase* end, Variant v) {
    for (const WinCase* c = begin; c != end; ++c) {
        const auto p = hand(c->player);
        const auto b = hand(c->banker);
        const int pt = getType(p, v);
        const int bt = getType(b, v);
        EXPECT_EQ(checkWin(p, pt, b, bt, v), c->expected) << c->player << " vs " << c->banker;
        // The same two hands the other way round give the mirrored result, unless the dealer (now the
        // other hand) does not qualify.
        if (bt != notQualifiedType(v) && pt != notQualifiedType(v)) {
            const int mirrored = c->expected == kTie ? kTie : 1 - c->expected;
            EXPECT_EQ(checkWin(b, bt, p, pt, v), mirrored) << c->banker << " vs " << c->player;
        }
    }
}

TEST(PokerRank, FiveCardTieBreaks) {
    const WinCase caribbean[] = {
        {"Ad 2c 3h 4s 5d", "2d 3c 4h 5s 6d", kDealerWins},  // the wheel is the lowest straight
        {"2d 3c 4h 5s 6d", "Ad 2c 3h 4s 5d", kPlayerWins},
        {"Td Jc Qh Ks Ad", "9d Tc Jh Qs Kd", kPlayerWins},
        {"Ts Js Qs Ks As", "Th Jh Qh Kh Ah", kTie},
        {"As 2s 3s 4s 5s", "2h 3h 4h 5h 6h", kDealerWins},
        {"2d 7d 9d Jd Kd", "2c 7c 9c Jc Kc", kTie},  // same ranks, other suit
        {"2d 7d 9d Jd Kd", "3c 7c 9c Jc Kc", kDealerWins},
        {"Kc Kd 5h 5s Qd", "Kh Ks 9h 9s 3d", kDealerWins},  // the lower pair before the odd card
        {"Kc Kd 9h 9s 2d", "Kh Ks 9c 9d 3d", kDealerWins},  // odd card below
        {"Kc Kd 7h 9s 9d", "Kh Ks 8c 9h 9c", kDealerWins},  // odd card between
        {"5c 5d 9h 9s Ad", "5h 5s 9c 9d Kd", kPlayerWins},  // odd card above
        {"Ac Ad 5h 8s Qd", "Ah As 5c 8d Jd", kPlayerWins},
        {"Ac Ad 5h 8s Qd", "Ah As 4c 8d Qh", kPlayerWins},
        {"Ac Ad 5h 8s Qd", "Kh Ks 5c 8d Qh", kPlayerWins},
        {"Ac Kd 9h 5s 3d", "Ah Ks 7c 6d 4h", kPlayerWins},  // ace-king hands: the third card decides
        {"Ac Kd 9h 5s 3d", "Ah Ks 9c 5d 2h", kPlayerWins},
        {"9c 9d 9h As Kd", "Tc Td Th 2s 3d", kDealerWins},
        {"Kc Kd Ks 4h 4c", "Qc Qd Qs Ah Ac", kPlayerWins},
        {"7c 7d 7h 7s 2c", "6c 6d 6h 6s Ac", kPlayerWins},
        {"9c 8d 6h 4s 2d", "Qc Jd 8h 5s 3d", kPlayerWins},  // the dealer does not qualify
        {"Ac Kd 9h 5s 3d", "Kc Qd Jh 9s 2d", kPlayerWins},
        {"Kc Qd Jh 9s 2d", "Ac Kd 9h 5s 3d", kDealerWins},
        {"Kc Kd 5h 5s Qd", "2c 3d 4h 5c 6s", kDealerWins},
    };
    expectWins(std::begin(caribbean), std::end(caribbean), kCaribbean);

    // Casino Hold'em's fives can share cards, so equal fours and threes of a kind happen.
    const WinCase holdem[] = {
        {"3c 3d 5h 8s Ad", "Kc Qd 8h 5d 2d", kPlayerWins},  // a pair of threes does not qualify
        {"Kc Qd 8h 5d 2d", "3c 3d 5h 8s Ad", kPlayerWins},
        {"4c 4d 5h 8s Ad", "3c 3h 5d 8c Ah", kPlayerWins},
        {"2c 2h 5d 8c Ah", "4c 4d 5h 8s Kd", kDealerWins},
        {"9c 9d 9h As Kd", "9c 9d 9h Ac Qd", kPlayerWins},  // the same three: the two highest others
        {"9c 9d 9h As 2d", "9c 9d 9h Ac 2h", kTie},
        {"9c 9d 9h 9s 2d", "9c 9d 9h 9s Kd", kDealerWins},
        {"Kc Kd Ks 4h 4c", "Kc Kd Ks 7h 7c", kDealerWins},
    };
    expectWins(std::begin(holdem), std::end(holdem), kHoldem);
}

TEST(PokerRank, ThreeCardTieBreaks) {
    const WinCase cases[] = {
        {"Ah 2c 3d", "2h 3c 4d", kDealerWins}, {"Qh Kc Ad", "Jh Qc Kd", kPlayerWins},
        {"2h 2c 2d", "Qh Kc Ad", kPlayerWins}, {"Qs Ks As", "Kh Kc Kd", kPlayerWins},
        {"Qs Ks As", "Qh Kh Ah", kTie},        {"5h 5c Kd", "5s 5d Qd", kPlayerWins},
        {"5h 5c Kd", "6s 6d 2d", kDealerWins}, {"Ah Kc 9d", "As Kd 8c", kPlayerWins},
        {"Qh 7c 4d", "Qs 7d 4c", kTie},        {"2h 7h Jh", "2c 7c Qc", kDealerWins},
        {"2h 3c 5d", "Jh 9c 4d", kPlayerWins},  // the dealer's J-9-4 does not qualify
        {"Jh 9c 4d", "Qh 2c 3d", kDealerWins},
    };
    expectWins(std::begin(cases), std::end(cases), kThree);
}

TEST(PokerRank, FoldLosesAndAnUnqualifiedDealerLosesToAnything) {
    const auto royal = hand("Ts Js Qs Ks As");
    const auto junk = hand("2c 4d 7h 9s Jd");
    EXPECT_EQ(checkWin(royal, 1, junk, 11, kCaribbean, true), kDealerWins);
    EXPECT_EQ(checkWin(junk, 11, junk, 11, kCaribbean), kPlayerWins);
    EXPECT_EQ(checkWin(junk, 11, royal, 1, kHoldem), kDealerWins);
    const auto low3 = hand("2c 4d 7h");
    EXPECT_EQ(checkWin(low3, 7, low3, 7, kThree), kPlayerWins);
    EXPECT_EQ(checkWin(low3, 7, low3, 7, kThree, true), kDealerWins);
}

TEST(PokerRank, HandTestsLeaveTheirCardsAlone) {
    const std::vector<int> cards = hand("Kc 2d Ks 4h 4c");
    const std::vector<int> copy = cards;
    getType(cards, kCaribbean);
    checkWin(cards, 4, cards, 4, kCaribbean);
    checkFullHouse(cards);
    EXPECT_EQ(cards, copy);
}

TEST(PokerRank, BestFiveOfSeven) {
    struct Case {
        const char* seven;  // board, then the two own cards
        const char* best;
        int type;
    };
    const Case cases[] = {
        // No own card helps: the board itself.
        {"5c 6d 7h 8s 9d 2c 3d", "5c 6d 7h 8s 9d", 6},
        // Holding both A-2-3-4-5 and 2-3-4-5-6: the six-high straight.
        {"Ac 2d 3h 4s 9d 5c 6h", "2d 3h 4s 5c 6h", 6},
        {"Ac 2d 3h 4s Kd 5c Qh", "Ac 2d 3h 4s 5c", 6},
        {"2h 9h Jh 4c 4d Kh Ah", "2h 9h Jh Kh Ah", 5},
        {"Ks Kd 4c 7h 9s Kc 7d", "Ks Kd 7h Kc 7d", 4},
        // A pair of twos is below qualifying in any five, so nothing replaces the board.
        {"2c 5d 8h Js Kd 2h 3c", "2c 5d 8h Js Kd", 11},
        {"2c 5d 8h Js Kd 4h 4c", "8h Js Kd 4h 4c", 9},
        {"Ac Ad Ah As 2c 3d Kc", "Ac Ad Ah As Kc", 3},
        {"9c 9d 3h 3s Qd 3c Ah", "9c 9d 3h 3s 3c", 4},
        {"Ts Js Qs Ks 2d As 9s", "Ts Js Qs Ks As", 1},
    };
    for (const Case& c : cases) {
        const auto seven = hand(c.seven);
        const auto best = getHighCardList(std::span<const int, 7>(seven.data(), 7));
        EXPECT_EQ(std::vector<int>(best.begin(), best.end()), hand(c.best)) << c.seven;
        EXPECT_EQ(getType(best, kHoldem), c.type) << c.seven;
    }
}

// A fixed sample of hands drawn without repeats from `deck` (the whole deck by default).
std::vector<std::vector<int>> sampleHands(std::size_t count, std::size_t size, unsigned seed,
                                          std::vector<int> deck = {}) {
    if (deck.empty())
        for (int i = 0; i < 52; ++i) deck.push_back(i);
    std::mt19937 rng(seed);
    std::vector<std::vector<int>> hands;
    for (std::size_t n = 0; n < count; ++n) {
        for (std::size_t k = 0; k < size; ++k)
            std::swap(deck[k],
                      deck[k + std::uniform_int_distribution<std::size_t>(0, deck.size() - 1 - k)(rng)]);
        hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

// Decks that make the rare hands common: few ranks (fours, full houses, two threes of a kind), a run of
// ranks (straights with pairs), two suits (flushes of six and seven, straight flushes).
std::vector<std::vector<int>> richDecks() {
    std::vector<int> fewRanks, run, twoSuits, lowRanks;
    for (int id = 0; id < 52; ++id) {
        const int r = rankIndex(id);
        if (r == 0 || r == 1 || r == 2 || r == 7 || r == 12) fewRanks.push_back(id);
        if (r == 0 || (r >= 1 && r <= 6) || r >= 9) run.push_back(id);
        if (suitIndex(id) < 2) twoSuits.push_back(id);
        if (r <= 5) lowRanks.push_back(id);
    }
    return {fewRanks, run, twoSuits, lowRanks};
}

TEST(PokerRank, BestFiveOfSevenMatchesTheReplacementRule) {
    // The rule written out: start from the board and take each five of the 21 that checkWin says beats
    // the one chosen so far.
    std::vector<std::vector<int>> sevens = sampleHands(20000, 7, 7);
    unsigned seed = 8;
    for (const auto& deck : richDecks()) {
        const auto more = sampleHands(5000, 7, seed++, deck);
        sevens.insert(sevens.end(), more.begin(), more.end());
    }
    for (const auto& seven : sevens) {
        std::vector<int> chosen(seven.begin(), seven.begin() + 5);
        for (std::size_t i = 0; i < 6; ++i) {
            for (std::size_t j = i + 1; j < 7; ++j) {
                std::vector<int> candidate;
                for (std::size_t k = 0; k < 7; ++k)
                    if (k != i && k != j) candidate.push_back(seven[k]);
                if (checkWin(chosen, getType(chosen, kHoldem), candidate, getType(candidate, kHoldem),
                             kHoldem) == kDealerWins)
                    chosen = candidate;
            }
        }
        const auto best = getHighCardList(std::span<const int, 7>(seven.data(), 7));
        ASSERT_EQ(std::vector<int>(best.begin(), best.end()), chosen);
    }
}

TEST(PokerRank, HandKeysOrderHandsAsCheckWinDoes) {
    for (Variant v : {kCaribbean, kHoldem, kThree}) {
        const auto hands = sampleHands(40000, static_cast<std::size_t>(handSize(v)), 11);
        for (std::size_t n = 0; n + 1 < hands.size(); n += 2) {
            const auto& p = hands[n];
            // Every other dealer shares the player's top cards, so equal types come up often.
            auto b = hands[n + 1];
            if (n % 4 == 0) {
                b = p;
                b.back() = hands[n + 1].back() == p.back() ? hands[n + 1].front() : hands[n + 1].back();
                if (std::count(b.begin(), b.end(), b.back()) > 1) continue;
            }
            const int bt = getType(b, v);
            if (bt == notQualifiedType(v)) continue;
            const std::uint32_t kp = handKey(p, v);
            const std::uint32_t kb = handKey(b, v);
            const int expected = kp > kb ? kPlayerWins : (kp < kb ? kDealerWins : kTie);
            ASSERT_EQ(checkWin(p, getType(p, v), b, bt, v), expected);
        }
    }
}

// Calls f with each of the 2,598,960 five-card hands, ascending ids.
template <class F>
void forEveryFiveCardHand(F&& f) {
    std::vector<int> h(5);
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) f(h);
}

std::string idsText(const std::vector<int>& ids) {
    std::ostringstream o;
    for (int id : ids) o << id << ' ';
    return o.str();
}

// The best five of seven by the replacement rule written out: start from the board and take each five of
// the 21 that checkWin says beats the one chosen so far.
std::vector<int> bestByReplacement(const std::vector<int>& seven) {
    std::vector<int> chosen(seven.begin(), seven.begin() + 5);
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 7; ++j) {
            std::vector<int> candidate;
            for (std::size_t k = 0; k < 7; ++k)
                if (k != i && k != j) candidate.push_back(seven[k]);
            if (checkWin(chosen, getType(chosen, kHoldem), candidate, getType(candidate, kHoldem), kHoldem) ==
                kDealerWins)
                chosen = candidate;
        }
    return chosen;
}

TEST(PokerRank, EveryFiveCardHandIsKeyedInCheckWinsOrder) {
    // Hands with one key tie, and the keys' order is checkWin's: each key's first hand against the next
    // key's. All 2,598,960 hands, for both tables that compare; CardSet ranks them the same way.
    for (Variant v : {kCaribbean, kHoldem}) {
        std::map<std::uint32_t, std::pair<std::vector<int>, int>> firstOfKey;  // its hand and type
        long long faults = 0;
        forEveryFiveCardHand([&](const std::vector<int>& h) {
            const std::uint32_t key = handKey(h, v);
            const int type = getType(h, v);
            const HandRank set = CardSet(h).best(v);
            if (set.key != key || set.type != type) ++faults;
            const auto [at, fresh] = firstOfKey.try_emplace(key, h, type);
            if (fresh) return;
            const auto& [first, firstType] = at->second;
            if (firstType != type)
                ++faults;
            else if (type != notQualifiedType(v) && checkWin(h, type, first, type, v) != kTie)
                ++faults;
        });
        EXPECT_EQ(faults, 0);
        // 7,462 ways to differ; one key for the 1,277 - 164 high cards below ace-king, or in Hold'em for
        // every high card and the 2 * 220 pairs of twos and threes.
        EXPECT_EQ(firstOfKey.size(), v == kCaribbean ? 7462u - 1113u + 1u : 7462u - 1717u + 1u);
        const std::pair<std::vector<int>, int>* below = nullptr;
        for (const auto& [key, hand] : firstOfKey) {
            if (below && below->second != notQualifiedType(v)) {
                ASSERT_EQ(checkWin(hand.first, hand.second, below->first, below->second, v), kPlayerWins)
                    << key;
            }
            below = &hand;
        }
    }
}

// Seven cards for every multiset of seven ranks, in suits that make no flush; and for every set of five to
// seven ranks of one suit, the rest pairing the lowest of them in other suits.
std::vector<std::vector<int>> everyRankPatternOfSeven() {
    std::vector<std::vector<int>> sevens;
    std::vector<int> counts(13, 0);
    auto walk = [&](auto&& self, int rank, int left) -> void {
        if (rank == 13) {
            if (left > 0) return;
            std::vector<int> seven;
            for (int r = 0; r < 13; ++r)
                for (int c = 0; c < counts[static_cast<std::size_t>(r)]; ++c)
                    seven.push_back(static_cast<int>(seven.size() % 4) * 13 + r);
            sevens.push_back(seven);
            return;
        }
        for (int c = 0; c <= std::min(4, left); ++c) {
            counts[static_cast<std::size_t>(rank)] = c;
            self(self, rank + 1, left - c);
        }
        counts[static_cast<std::size_t>(rank)] = 0;
    };
    walk(walk, 0, 7);
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
        const int n = std::popcount(mask);
        if (n < 5 || n > 7) continue;
        std::vector<int> seven;
        for (int r = 0; r < 13; ++r)
            if (mask >> r & 1u) seven.push_back(26 + r);
        for (int k = 0; seven.size() < 7; ++k) seven.push_back(13 * k + seven[0] - 26);
        sevens.push_back(seven);
    }
    return sevens;
}

TEST(PokerRank, EverySevenCardRankPatternRanksAsTheReplacementRuleChooses) {
    const auto sevens = everyRankPatternOfSeven();
    ASSERT_EQ(sevens.size(), 49205u + 1287u + 1716u + 1716u);
    for (const auto& seven : sevens) {
        const std::vector<int> chosen = bestByReplacement(seven);
        const std::span<const int, 7> cards(seven.data(), 7);
        const auto best = getHighCardList(cards);
        ASSERT_EQ(std::vector<int>(best.begin(), best.end()), chosen) << idsText(seven);
        const HandRank r = bestFiveRank(cards);
        ASSERT_EQ(r.key, handKey(chosen, kHoldem)) << idsText(seven);
        ASSERT_EQ(r.type, getType(chosen, kHoldem)) << idsText(seven);
        const HandRank set = CardSet(seven).best(kHoldem);
        ASSERT_TRUE(set.key == r.key && set.type == r.type) << idsText(seven);
        // Six of them: the best of their six fives.
        const std::vector<int> six(seven.begin() + 1, seven.end());
        std::uint32_t bestOfSix = 0;
        for (std::size_t skip = 0; skip < 6; ++skip) {
            std::vector<int> five;
            for (std::size_t k = 0; k < 6; ++k)
                if (k != skip) five.push_back(six[k]);
            bestOfSix = std::max(bestOfSix, handKey(five, kCaribbean));
        }
        ASSERT_EQ(CardSet(six).best(kCaribbean).key, bestOfSix) << idsText(six);
    }
}

long long choose(int n, int k) {
    long long r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// The type by the tests themselves, tried in order, to check the fast classification against.
int typeByTests(const std::vector<int>& h, Variant v) {
    if (v == kThree) {
        if (checkStraightFlush(h)) return 1;
        if (checkThreeOfKing(h)) return 2;
        if (checkStraight(h)) return 3;
        if (checkFlush(h)) return 4;
        if (checkOnePair(h, v)) return 5;
        return checkHighCard(h) ? 6 : 7;
    }
    if (checkRoyalFlush(h)) return 1;
    if (checkStraightFlush(h)) return 2;
    if (checkFourOfKing(h)) return 3;
    if (checkFullHouse(h)) return 4;
    if (checkFlush(h)) return 5;
    if (checkStraight(h)) return 6;
    if (checkThreeOfKing(h)) return 7;
    if (checkTwoPair(h)) return 8;
    if (checkOnePair(h, v)) return 9;
    if (v == kCaribbean && checkHighCard(h)) return 10;
    return notQualifiedType(v);
}

TEST(PokerRank, EveryFiveCardHandCountsAsCombinatoricsSay) {
    // Counts by counting: 13 ranks of 4 suits; 10 runs of five ranks (A-5 to 10-A).
    const long long suitPatterns = 1024 - 4;          // five suits, not all one
    const long long noPairSets = choose(13, 5) - 10;  // distinct ranks, not a run
    const long long pair = 13 * choose(4, 2) * choose(12, 3) * 64;
    const long long pairOfRank = pair / 13;
    const long long highCard = noPairSets * suitPatterns;
    // Ace and king with three of the other 11 ranks, leaving out 10-J-Q which would make a run.
    const long long aceKing = (choose(11, 3) - 1) * suitPatterns;
    std::map<int, long long> caribbean = {
        {1, 4},
        {2, 36},
        {3, 13 * 48},
        {4, 13 * choose(4, 3) * 12 * choose(4, 2)},
        {5, noPairSets * 4},
        {6, 10 * suitPatterns},
        {7, 13 * choose(4, 3) * choose(12, 2) * 16},
        {8, choose(13, 2) * choose(4, 2) * choose(4, 2) * 11 * 4},
        {9, pair},
        {10, aceKing},
        {11, highCard - aceKing},
    };
    std::map<int, long long> holdem = caribbean;
    holdem.erase(10);
    holdem[9] = pair - 2 * pairOfRank;  // twos and threes do not count
    holdem[11] = highCard + 2 * pairOfRank;
    std::map<int, long long> jacks = holdem;
    jacks.erase(11);
    jacks[9] = 4 * pairOfRank;  // jacks, queens, kings, aces
    jacks[0] = highCard + 9 * pairOfRank;

    std::map<int, long long> seenC, seenH, seenJ;
    long long mismatches = 0;
    forEveryFiveCardHand([&](const std::vector<int>& h) {
        const int c = getType(h, kCaribbean);
        const int hd = getType(h, kHoldem);
        const int j = getType(h, kJacks);
        ++seenC[c];
        ++seenH[hd];
        ++seenJ[j];
        // The tests in order agree; Hold'em and jacks differ only at the pair.
        if (c != typeByTests(h, kCaribbean)) ++mismatches;
        if (c < 9 && (hd != c || j != c)) ++mismatches;
        if (c >= 9 && (hd == 9) != checkOnePair(h, kHoldem)) ++mismatches;
        if (c >= 9 && (j == 9) != checkJacksOrBetter(h)) ++mismatches;
    });
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(seenC, caribbean);
    EXPECT_EQ(seenH, holdem);
    EXPECT_EQ(seenJ, jacks);
}

TEST(PokerRank, EveryThreeCardHandCountsAsCombinatoricsSay) {
    // 12 runs of three ranks (A-2-3 to Q-K-A); 8 of them lie within two to jack.
    const long long suitPatterns = 64 - 4;
    const long long noPairSets = choose(13, 3) - 12;
    const long long belowQueenSets = choose(10, 3) - 8;  // from two to jack, not a run
    const std::map<int, long long> expected = {
        {1, 12 * 4},
        {2, 13 * choose(4, 3)},
        {3, 12 * suitPatterns},
        {4, noPairSets * 4},
        {5, 13 * choose(4, 2) * 12 * 4},
        {6, (noPairSets - belowQueenSets) * suitPatterns},
        {7, belowQueenSets * suitPatterns},
    };
    std::map<int, long long> seen;
    std::vector<int> h(3);
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2]) {
                const int t = getType(h, kThree);
                ++seen[t];
                ASSERT_EQ(t, typeByTests(h, kThree)) << h[0] << " " << h[1] << " " << h[2];
            }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace chipstack::poker
