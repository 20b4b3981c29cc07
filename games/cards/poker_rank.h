#pragma once

// Poker hand ranking shared by the three poker tables and the video poker machine: the hand tests,
// the classification into hand types (a lower type is a better hand), the comparison of two hands with
// its tie-breaks, the best five of seven and the result ribbon of a type. Plain functions on card ids
// (0..51: rank index id % 13 with 0 the ace, suit index id / 13), so simulators can run millions of hands.
//
// The games differ only in the variant:
//   ThreeCard      three cards; types 1..6, 7 below queen high.
//   Caribbean      five cards; ace-king without a pair is type 10, 11 below it.
//   Holdem         five cards; a pair counts only from fours up, no type 10, 11 below a pair of fours.
//   JacksOrBetter  five cards; a pair counts only from jacks up (type 9), 0 below it: a hand that pays
//                  nothing. Classification and ribbons only; such hands are never compared.
//
// Five-card hands are classified by table lookups: tables built on first use (a few milliseconds, about
// 640 kB, read-only after) give every five to seven cards the class of their best five, one of
// the 7,462 ways five cards can differ, and each class its type and key in every variant. The hand tests
// and checkWin below follow the rules step by step and are what the tables are checked against.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace chipstack::poker {

enum class Variant { ThreeCard, Caribbean, Holdem, JacksOrBetter };

// Five-card hand types.
inline constexpr int kRoyalFlush = 1;
inline constexpr int kStraightFlush = 2;
inline constexpr int kFourOfKind = 3;
inline constexpr int kFullHouse = 4;
inline constexpr int kFlush = 5;
inline constexpr int kStraight = 6;
inline constexpr int kThreeOfKind = 7;
inline constexpr int kTwoPairs = 8;
inline constexpr int kOnePair = 9;
inline constexpr int kAceKing = 10;
inline constexpr int kNotQualified = 11;
inline constexpr int kNoWin = 0;  // JacksOrBetter: below a pair of jacks

// Three-card hand types.
inline constexpr int kThreeStraightFlush = 1;
inline constexpr int kThreeOfKindThree = 2;
inline constexpr int kThreeStraight = 3;
inline constexpr int kThreeFlush = 4;
inline constexpr int kThreePair = 5;
inline constexpr int kThreeHighCard = 6;
inline constexpr int kThreeNotQualified = 7;

// checkWin's results.
inline constexpr int kPlayerWins = 0;
inline constexpr int kDealerWins = 1;
inline constexpr int kTie = 2;

constexpr int handSize(Variant v) {
    return v == Variant::ThreeCard ? 3 : 5;
}
// The type of a hand that passes none of the variant's tests.
constexpr int notQualifiedType(Variant v) {
    switch (v) {
        case Variant::ThreeCard:
            return kThreeNotQualified;
        case Variant::JacksOrBetter:
            return kNoWin;
        default:
            return kNotQualified;
    }
}
constexpr int rankIndex(int cardId) {
    return cardId % 13;
}
constexpr int suitIndex(int cardId) {
    return cardId / 13;
}
// Two = 1 ... king = 12, ace = 13. 0 marks an entry a pair routine has removed.
constexpr int highValue(int cardId) {
    return rankIndex(cardId) == 0 ? 13 : rankIndex(cardId);
}

// The hand tests. Each takes three or five card ids and uses the form for that many cards; some pass
// for better hands too (a full house passes three of a kind), so only the order of trial in getType
// makes the types exclusive.
bool checkRoyalFlush(std::span<const int> cards);  // five cards
bool checkStraightFlush(std::span<const int> cards);
bool checkFourOfKing(std::span<const int> cards);  // five cards
bool checkFullHouse(std::span<const int> cards);   // five cards
bool checkFlush(std::span<const int> cards);
// A-2-3-4-5 and 10-J-Q-K-A are straights, A-2-3 and Q-K-A in three cards; nothing else wraps round.
bool checkStraight(std::span<const int> cards);
bool checkThreeOfKing(std::span<const int> cards);
bool checkTwoPair(std::span<const int> cards);  // five cards
// Holdem: the pair must be fours or better; JacksOrBetter: jacks or better.
bool checkOnePair(std::span<const int> cards, Variant variant);
bool checkJacksOrBetter(std::span<const int> cards);
// Three cards: a queen, king or ace; five cards: an ace and a king.
bool checkHighCard(std::span<const int> cards);

// Ascending sort in place.
void sortList(std::span<int> list);
// The pair routines work on an ascending list of high values and remove the cards they find by
// writing 0 over them. getPair takes the first pair (three or five entries); getHighPair and
// getLowPair the higher and the remaining pair of a two-pairs hand; getThreeCard the rank at the
// middle entry of five (that of a four or three of a kind), removing every card of it. 0 when absent.
int getPair(std::span<int> values);
int getHighPair(std::span<int> values);
int getLowPair(std::span<int> values);
int getThreeCard(std::span<int> values);

// The hand's type: the first test to pass in the variant's order.
int getType(std::span<const int> cards, Variant variant);

// Compares the player's hand with the dealer's, given their types (as getType gives them):
// kDealerWins when the player folded; kPlayerWins whenever the dealer does not qualify; otherwise the
// lower type wins, and equal types are broken by the cards (kTie only for the same ranks).
int checkWin(std::span<const int> playerCards, int playerType, std::span<const int> bankerCards,
             int bankerType, Variant variant, bool isFold = false);

// An ordering of five-card (Caribbean, Holdem) or three-card hands for simulations: for a dealer hand
// that qualifies, checkWin's result follows from comparing the two keys (higher is better, equal ties).
// Hands that do not qualify all share one key, below every qualifying hand.
std::uint32_t handKey(std::span<const int> cards, Variant variant);

// A hand's place in a five-card variant's order: its handKey and its getType together.
struct HandRank {
    std::uint32_t key = 0;
    int type = 0;
};

namespace detail {
// A card's contribution to a CardSet: its rank's digit in a base-5 count of the ranks (two to seven in
// the low field, eight to ace in the high one), a count in its suit's field, and its rank's bit.
inline constexpr unsigned kHighShift = 14, kSuitShift = 31, kRankBitShift = 47;
constexpr int orderedRank(int cardId) {  // two = 0 ... king = 11, ace = 12
    return (cardId % 13 + 12) % 13;
}
constexpr std::uint64_t cardCode(int cardId) {
    const int r = orderedRank(cardId);
    std::uint64_t digit = 1;
    for (int k = 0; k < (r < 6 ? r : r - 6); ++k) digit *= 5;
    return (r < 6 ? digit : digit << kHighShift) | std::uint64_t{1} << (kSuitShift + 4 * (cardId / 13)) |
           std::uint64_t{1} << (kRankBitShift + r);
}
inline constexpr std::array<std::uint64_t, 52> kCardCodes = [] {
    std::array<std::uint64_t, 52> codes{};
    for (int id = 0; id < 52; ++id) codes[static_cast<std::size_t>(id)] = cardCode(id);
    return codes;
}();
// Each suit's count starts at 3, so a fourth bit in its field means five or more cards of the suit.
inline constexpr std::uint64_t kSuitBias = std::uint64_t{0x3333} << kSuitShift;
}  // namespace detail

// Five to seven distinct cards, gathered a card at a time and ranked by the best five among them with
// table lookups. Analyses that walk many sets sharing most of their cards add only the cards that change.
class CardSet {
public:
    CardSet() = default;
    explicit CardSet(std::span<const int> cards) {
        for (int c : cards) *this = *this + c;
    }
    // The set with one more card, which must not be in it already.
    CardSet operator+(int cardId) const {
        CardSet s = *this;
        s.counts_ += detail::kCardCodes[static_cast<std::size_t>(cardId)];
        s.cards_ |= std::uint64_t{1} << (13 * (cardId / 13) + detail::orderedRank(cardId));
        return s;
    }
    int size() const;
    // The best five by a five-card variant (Caribbean, Holdem or JacksOrBetter): handKey and getType of
    // that five (for Holdem, of the five getHighCardList chooses). Needs five to seven cards.
    HandRank best(Variant variant) const;
    // The same as if no five could be a flush: the best five that the ranks alone make.
    HandRank bestByRanks(Variant variant) const;

private:
    std::uint64_t counts_ = detail::kSuitBias;
    std::uint64_t cards_ = 0;  // bit 13 * suit + rank (two = 0 ... ace = 12)
};

// Casino Hold'em's best five of seven ranked, as handKey and getType give it for getHighCardList's five,
// without choosing the cards.
HandRank bestFiveRank(std::span<const int, 7> cards, Variant variant = Variant::Holdem);

// Casino Hold'em: the best five of seven cards given as the five board cards then the two own cards.
// The board stands until a five of the 21 (dropping entries i < j, in order) beats it or the five
// chosen since; ties keep the earlier five, and a five below a pair of fours never replaces one.
std::array<int, 5> getHighCardList(std::span<const int, 7> cards);

// The result-ribbon sprite key of a type. Three cards: anything but 1..6 is not qualified. Caribbean:
// a type outside 1..11 is "common/ribbon_null". Holdem: outside 1..11 (0 after a fold) is a loss.
// JacksOrBetter: 0 (and 10) is a loss, anything else outside 1..9 "common/ribbon_null".
std::string_view ribbonKey(int type, Variant variant);

}  // namespace chipstack::poker
