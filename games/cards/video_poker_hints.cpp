/*
 * Picks the cards to hold from a five-card hand by trying patterns in a fixed order of preference;
 * the first that matches marks its cards and ends the search. The patterns look cards up in a
 * rank-sorted working list, while marks are written against the dealt positions, so the result
 * lines up with the input hand. A pattern that fails leaves no marks behind, which lets one list
 * serve them all.
 */
#include "games/cards/video_poker_hints.h"

#include <initializer_list>
#include <optional>

#include "games/cards/poker_rank.h"
#include "games/cards/video_poker_rules.h"
#include "table/cards.h"

namespace chipstack::videopoker {

namespace {

constexpr int kAce = 0, kTen = 9, kJack = 10, kQueen = 11, kKing = 12;

// Sorting moves these records about; position keeps the link back to the dealt order.
struct Card {
    int id = 0;
    int cardNum = 0;    // rank index
    int cardFlush = 0;  // suit index
    int position = 0;   // where it lies on screen
};

// The dealt cards sorted by rank, aces first, with the marks the matching pattern sets.
class WorkingList {
public:
    explicit WorkingList(const Hand& cards) {
        for (int i = 0; i < 5; ++i)
            c_[i] = {.id = cards[i],
                     .cardNum = cardRank(cards[i]),
                     .cardFlush = cardSuit(cards[i]),
                     .position = i};
        // Sorting brings equal ranks side by side, so the pair and triple tests need compare
        // neighbours only. Ranks 12, 0, 5, 0, 9 become 0, 0, 5, 9, 12.
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (c_[j].cardNum < c_[i].cardNum) std::swap(c_[i], c_[j]);
    }

    const Card& operator[](int i) const { return c_[i]; }
    bool sameRank(int i, int j) const { return c_[i].cardNum == c_[j].cardNum; }

    std::optional<int> getCardByID(int id) const {
        for (int i = 0; i < 5; ++i)
            if (c_[i].id == id) return i;
        return std::nullopt;
    }
    // Gives the first slot of that rank, so a paired rank still fills just one place in a group.
    std::optional<int> getCardByNum(int rank) const {
        for (int i = 0; i < 5; ++i)
            if (c_[i].cardNum == rank) return i;
        return std::nullopt;
    }

    // Takes a slot of the sorted list but sets the mark at the card's dealt position.
    void mark(int i) { marks_[static_cast<std::size_t>(c_[i].position)] = true; }
    void markAll() { marks_.fill(true); }
    const HoldMarks& marks() const { return marks_; }

private:
    std::array<Card, 5> c_{};
    HoldMarks marks_{};
};

// Up to five slots filled by lookups over the working list.
struct Group {
    // An empty slot stands for a card the hand lacks; the others hold indexes into the sorted
    // list.
    std::array<std::optional<int>, 5> slots{};
    int size = 0;

    int countSprite() const {
        int n = 0;
        for (int i = 0; i < size; ++i) n += slots[i].has_value();
        return n;
    }
    void markFilled(WorkingList& list) const {
        for (int i = 0; i < size; ++i)
            if (slots[i]) list.mark(*slots[i]);
    }
};

Group groupByIDs(const WorkingList& list, std::initializer_list<int> ids) {
    Group g;
    for (int id : ids) g.slots[g.size++] = list.getCardByID(id);
    return g;
}
Group groupByNums(const WorkingList& list, std::initializer_list<int> ranks) {
    Group g;
    for (int r : ranks) g.slots[g.size++] = list.getCardByNum(r);
    return g;
}

Group royalGroup(const WorkingList& list, int s) {
    // A card id is 13 times the suit index plus the rank index, so suit 2 looks for 35, 36, 37, 38
    // and its ace, 26.
    const int b = 13 * s;
    return groupByIDs(list, {b + kTen, b + kJack, b + kQueen, b + kKing, b + kAce});
}
// Windows 0..8 are five consecutive ranks from A-2-3-4-5 up to 9-10-J-Q-K; window 9 is the royal group.
Group straightFlushWindow(const WorkingList& list, int s, int w) {
    // The ace has rank index 0, so a run on from the king would land on the next suit's ace; the
    // royal needs its own list.
    if (w == 9) return royalGroup(list, s);
    const int b = 13 * s + w;
    return groupByIDs(list, {b, b + 1, b + 2, b + 3, b + 4});
}
// The first cards of rank jack, queen, king and ace, in that slot order.
Group highCards(const WorkingList& list) {
    return groupByNums(list, {kJack, kQueen, kKing, kAce});
}

bool markGroupIf(WorkingList& list, const Group& g, int count) {
    // The count must match exactly, but which slots are filled doesn't matter, so draws with a gap
    // match as well.
    if (g.countSprite() != count) return false;
    g.markFilled(list);
    return true;
}

bool hintRoyal(WorkingList& list, int count) {
    for (int s = 0; s < 4; ++s)
        if (markGroupIf(list, royalGroup(list, s), count)) return true;
    return false;
}
bool hint4RoyalFlush(WorkingList& list) {
    return hintRoyal(list, 4);
}
bool hint3RoyalFlush(WorkingList& list) {
    return hintRoyal(list, 3);
}

bool hintStraightFlush(WorkingList& list, int count) {
    for (int s = 0; s < 4; ++s)
        for (int w = 0; w < 10; ++w)
            if (markGroupIf(list, straightFlushWindow(list, s, w), count)) return true;
    return false;
}
bool hint4StraightFlush(WorkingList& list) {
    return hintStraightFlush(list, 4);
}
bool hint3StraightFlush(WorkingList& list) {
    return hintStraightFlush(list, 3);
}

bool hintThreeOfKing(WorkingList& list) {
    for (int i = 0; i < 3; ++i)
        if (list.sameRank(i, i + 1) && list.sameRank(i + 1, i + 2)) {
            for (int k = i; k < i + 3; ++k) list.mark(k);
            return true;
        }
    return false;
}

bool hintTwoPair(WorkingList& list) {
    // With the ranks sorted, two pairs can start only at these slots, the odd card being last, in
    // the middle or first: 4-4-9-K-K matches {0, 3}.
    for (auto [a, b] : {std::pair{0, 2}, std::pair{0, 3}, std::pair{1, 3}})
        if (list.sameRank(a, a + 1) && list.sameRank(b, b + 1)) {
            for (int k : {a, a + 1, b, b + 1}) list.mark(k);
            return true;
        }
    return false;
}

bool isHighRank(int rank) {
    // The ace needs its own test because its index is the lowest.
    return rank == kAce || rank >= kJack;
}

// The first neighbouring pair of the working list whose rank passes `accept`.
template <class Accept>
bool hintPair(WorkingList& list, Accept accept) {
    for (int i = 0; i < 4; ++i)
        if (list.sameRank(i, i + 1) && accept(list[i].cardNum)) {
            list.mark(i);
            list.mark(i + 1);
            return true;
        }
    return false;
}
bool hintJacksOrBetter(WorkingList& list) {
    return hintPair(list, isHighRank);
}
bool hintLowerPair(WorkingList& list) {
    // Accepts a pair of whatever rank; it means a low pair only because hintJacksOrBetter runs
    // earlier in doCheckHint.
    return hintPair(list, [](int) { return true; });
}

bool hint4Flush(WorkingList& list) {
    for (int s = 0; s < 4; ++s) {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += list[i].cardFlush == s;
        // Five of a suit don't match here; doCheckHint has already held a made flush.
        if (n != 4) continue;
        for (int i = 0; i < 5; ++i)
            if (list[i].cardFlush == s) list.mark(i);
        return true;
    }
    return false;
}

// Four consecutive ranks from 2-3-4-5 up to 10-J-Q-K, in any suits; aces never take part.
bool hint4StraightOpen(WorkingList& list) {
    // t is the top rank's index: 4 looks for indexes 1 to 4, and the king's 12 for 9 to 12.
    for (int t = 4; t <= kKing; ++t)
        if (markGroupIf(list, groupByNums(list, {t - 3, t - 2, t - 1, t}), 4)) return true;
    return false;
}

bool hint2SuitedHighCard(WorkingList& list) {
    for (int s = 0; s < 4; ++s) {
        const int b = 13 * s;
        // Three suited high cards would fail this exact count, but they are also three to a royal,
        // which doCheckHint tries sooner.
        if (markGroupIf(list, groupByIDs(list, {b + kJack, b + kQueen, b + kKing, b + kAce}), 2)) return true;
    }
    return false;
}

// The two lowest high cards, the ace counted highest.
bool hint2UnsuitedHighCard(WorkingList& list) {
    const Group g = highCards(list);
    if (g.countSprite() < 2) return false;
    int marked = 0;
    // Three or more high ranks are accepted too, and the walk stops after two: with jack, king and
    // ace it holds the jack and king.
    for (int i = 0; i < g.size && marked < 2; ++i)
        if (g.slots[i]) {
            list.mark(*g.slots[i]);
            ++marked;
        }
    return true;
}

bool hintSuitedTenJackTenQueenTenKing(WorkingList& list) {
    // When doCheckHint gets here the hand has at most one high card, since two would have matched
    // an earlier pattern, so at most one partner can be found.
    for (int partner : {kJack, kQueen, kKing})
        for (int s = 0; s < 4; ++s)
            if (markGroupIf(list, groupByIDs(list, {13 * s + kTen, 13 * s + partner}), 2)) return true;
    return false;
}

bool hintHighCard(WorkingList& list) {
    return markGroupIf(list, highCards(list), 1);
}

}  // namespace

HoldMarks doCheckHint(const Hand& cards) {
    WorkingList list(cards);
    const int made = handType(cards);
    if (made == poker::kRoyalFlush || made == poker::kStraightFlush || made == poker::kFourOfKind) {
        list.markAll();
        return list.marks();
    }
    // Comes before the made straight, flush and full house, so four to a royal breaks them up: ten
    // to king of hearts with the ace of spades gives up the straight and holds the four hearts.
    if (hint4RoyalFlush(list)) return list.marks();
    if (made == poker::kStraight || made == poker::kFlush || made == poker::kFullHouse) {
        list.markAll();
        return list.marks();
    }
    using Pattern = bool (*)(WorkingList&);
    // The order is the strategy, and several patterns rely on earlier ones having failed, so
    // moving one can change what another matches. If none matches, the marks stay empty and no
    // card is held.
    for (Pattern pattern :
         {hintThreeOfKing, hint4StraightFlush, hintTwoPair, hintJacksOrBetter, hint3RoyalFlush, hint4Flush,
          hintLowerPair, hint4StraightOpen, hint2SuitedHighCard, hint3StraightFlush, hint2UnsuitedHighCard,
          hintSuitedTenJackTenQueenTenKing, hintHighCard})
        if (pattern(list)) break;
    return list.marks();
}

// Bit i stands for dealt position i: marks on the first and fourth cards give 1 + 8 = 9.
unsigned holdMask(const HoldMarks& marks) {
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i)
        if (marks[static_cast<std::size_t>(i)]) mask |= 1u << i;
    return mask;
}

}  // namespace chipstack::videopoker
