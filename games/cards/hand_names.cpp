/*
 * Turns card ids, card values and round results into the upper-case text players see. The poker
 * names rest on groupsOf, which sorts a hand into rank groups in the order they count, so the made
 * part sits in the first group or two and the kickers follow. deciderText walks two such lists
 * side by side to find the rank that settled a showdown. netHadRaised replays a folded round as a
 * raise, and foldText words its result. The Blackjack and Baccarat names work from summed card
 * values instead.
 */
#include "games/cards/hand_names.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace chipstack::poker {

namespace {

constexpr std::array<std::string_view, 14> kWords = {"",     "TWO",   "THREE", "FOUR", "FIVE",
                                                     "SIX",  "SEVEN", "EIGHT", "NINE", "TEN",
                                                     "JACK", "QUEEN", "KING",  "ACE"};
constexpr std::array<std::string_view, 14> kPlurals = {"",      "TWOS",   "THREES", "FOURS", "FIVES",
                                                       "SIXES", "SEVENS", "EIGHTS", "NINES", "TENS",
                                                       "JACKS", "QUEENS", "KINGS",  "ACES"};
constexpr std::array<std::string_view, 14> kSymbols = {"",  "2", "3",  "4", "5", "6", "7",
                                                       "8", "9", "10", "J", "Q", "K", "A"};

// A value outside 1 to 13 gives an empty view, not a read past the table. Slot 0 is blank so that
// high values index the tables without an offset.
std::string_view at(const std::array<std::string_view, 14>& words, int value) {
    return value >= 1 && value <= 13 ? words[static_cast<std::size_t>(value)] : std::string_view{};
}

struct Group {
    int count = 0;
    int value = 0;
};

// The hand's ranks grouped as they count: bigger groups first, then higher ranks; a straight is one run
// of singles from its top card, the low straight's ace last (it counts as the lowest card there).
std::vector<Group> groupsOf(std::span<const int> cards) {
    std::array<int, 14> counts{};
    for (int id : cards) ++counts[static_cast<std::size_t>(highValue(id))];
    std::vector<Group> groups;
    // Walking down from the ace puts higher ranks first, and the stable sort then moves bigger
    // groups ahead without disturbing that order: A-9-9-9-4 is collected as ace, nines, four and
    // ends as nines, ace, four.
    for (int v = 13; v >= 1; --v)
        if (counts[static_cast<std::size_t>(v)] > 0)
            groups.push_back({counts[static_cast<std::size_t>(v)], v});
    std::stable_sort(groups.begin(), groups.end(), [](Group a, Group b) { return a.count > b.count; });
    // An ace on top with no king behind it marks the low straight. Its values 13, 4, 3, 2, 1
    // become 4, 3, 2, 1, 13, so the front group is the five and the hand is named FIVE HIGH.
    if (cards.size() >= 3 && checkStraight(cards) && groups.front().value == 13 && groups[1].value != 12)
        std::rotate(groups.begin(), groups.begin() + 1, groups.end());
    return groups;
}

std::string high(int value) {
    return std::string(rankWord(value)) + " HIGH";
}

// The made part shared by two hands that a kicker separated: "PAIRS OF EIGHTS", "BOTH KING HIGH".
std::string sharedPart(const std::vector<Group>& g, std::span<const int> cards, Variant variant) {
    const std::string plural(rankPlural(g[0].value));
    if (g[0].count == 4) return "FOUR " + plural + " EACH";
    if (g[0].count == 3) return "THREE " + plural + " EACH";
    if (g[0].count == 2 && g[1].count == 2)
        return plural + " AND " + std::string(rankPlural(g[1].value)) + " EACH";
    if (g[0].count == 2) return "PAIRS OF " + plural;
    // No rank repeats from here on. Straights do not arrive: two with the same top card match in
    // all their ranks, so no kicker can part them.
    if (checkFlush(cards)) return std::string(rankWord(g[0].value)) + "-HIGH FLUSHES";
    return "BOTH " + handName(cards, variant);
}

}  // namespace

std::string_view rankWord(int value) {
    return at(kWords, value);
}

std::string_view rankPlural(int value) {
    return at(kPlurals, value);
}

std::string_view rankSymbol(int value) {
    return at(kSymbols, value);
}

std::string rankList(std::span<const int> cards) {
    std::string text;
    for (const Group& g : groupsOf(cards))
        for (int i = 0; i < g.count; ++i) {
            if (!text.empty()) text += '-';
            text += rankSymbol(g.value);
        }
    return text;
}

// The first test that fits names the hand, so the order matters: straight and flush together come
// before either alone, and a full house before three of a kind.
std::string handName(std::span<const int> cards, Variant variant) {
    if (cards.empty()) return {};
    const std::vector<Group> g = groupsOf(cards);
    const bool five = cards.size() == 5;
    const bool straight = checkStraight(cards), flush = checkFlush(cards);
    const std::string top(rankWord(g[0].value)), plural(rankPlural(g[0].value));
    if (straight && flush)
        return five && checkRoyalFlush(cards) ? "ROYAL FLUSH" : "STRAIGHT FLUSH, " + high(g[0].value);
    if (g[0].count == 4) return "FOUR " + plural;
    // In a three-card hand, three of a rank form a single group, so the size is checked before
    // g[1] is read.
    if (g[0].count == 3 && g.size() > 1 && g[1].count == 2)
        return plural + " FULL OF " + std::string(rankPlural(g[1].value));
    if (flush) return "FLUSH, " + high(g[0].value);
    if (straight) return "STRAIGHT, " + high(g[0].value);
    if (g[0].count == 3) return "THREE " + plural;
    if (g[0].count == 2 && g[1].count == 2) return plural + " AND " + std::string(rankPlural(g[1].value));
    if (g[0].count == 2) return "PAIR OF " + plural;
    if (variant == Variant::Caribbean && five && checkHighCard(cards)) return "ACE-KING";
    return high(g[0].value);
}

std::string handCaption(std::span<const int> cards, Variant variant) {
    if (cards.empty()) return {};
    return handName(cards, variant) + "  " + rankList(cards);
}

std::string_view sideRibbonKey(std::span<const int> cards, int type, Variant variant, Side side) {
    if (side == Side::Dealer || type != notQualifiedType(variant) || cards.empty())
        return ribbonKey(type, variant);
    // Below the line the player still holds something: at Hold'em perhaps a pair of twos or threes.
    const std::vector<Group> g = groupsOf(cards);
    return g[0].count >= 2 ? "common/ribbon_1_pair" : "common/ribbon_high_card";
}

std::string deciderText(std::span<const int> playerCards, std::span<const int> bankerCards, Variant variant,
                        int result) {
    if (getType(playerCards, variant) != getType(bankerCards, variant)) return {};
    const std::vector<Group> p = groupsOf(playerCards), b = groupsOf(bankerCards);
    // Finds the first group that differs in rank or size: K-K-8-8-Q against K-K-8-8-5 stops at i =
    // 2.
    std::size_t i = 0;
    while (i < p.size() && i < b.size() && p[i].value == b[i].value && p[i].count == b[i].count) ++i;
    if (i == p.size() || i == b.size() || result == kTie)
        return "BOTH HOLD " + handName(playerCards, variant);
    const bool playerWon = result == kPlayerWins;
    const auto& winnerCards = playerWon ? playerCards : bankerCards;
    const auto& loserCards = playerWon ? bankerCards : playerCards;
    const std::vector<Group>& winner = playerWon ? p : b;
    // A differing single after a match is a kicker, so the hands above give KINGS AND EIGHTS EACH,
    // QUEEN KICKER. With i at 0, or a differing pair as in K-K-9-9 against K-K-8-8, both hands are
    // named in full.
    if (i > 0 && winner[i].count == 1)
        return sharedPart(winner, winnerCards, variant) + ", " + std::string(rankWord(winner[i].value)) +
               " KICKER";
    return handName(winnerCards, variant) + " BEATS " + handName(loserCards, variant);
}

std::int64_t netHadRaised(const TableRules& rules, std::span<const PlacedChip> chips,
                          std::span<const int> playerCards, std::span<const int> bankerCards) {
    // raiseChipValues works from the ante chips, so they are gathered first; chips on other areas
    // enter neither the stake nor the return.
    std::vector<int> antes;
    for (const PlacedChip& c : chips)
        if (c.typeID == kAnteArea) antes.push_back(c.value);
    std::vector<PlacedChip> raised;
    std::int64_t staked = 0;
    for (int v : antes) raised.push_back({kAnteArea, v});
    for (int v : raiseChipValues(rules, antes)) raised.push_back({kRaiseArea, v});
    for (const PlacedChip& c : raised) staked += c.value;
    // The false settles the cards as a round that was not folded. With 50 on the ante and a raise
    // of 100, a return of 0 makes the net -150.
    const Showdown s = showdown(rules, playerCards, bankerCards, false);
    return anteAndRaiseReturn(rules, raised, s) - staked;
}

std::string foldText(std::int64_t net) {
    if (net > 0) return "FOLDED: YOU WOULD HAVE WON " + std::to_string(net);
    if (net < 0) return "FOLDED: A RAISE WOULD HAVE LOST " + std::to_string(-net);
    return "FOLDED: A RAISE WOULD HAVE PUSHED";
}

std::string blackjackName(std::span<const int> cardNums, bool natural) {
    if (cardNums.empty()) return {};
    const int hard = std::accumulate(cardNums.begin(), cardNums.end(), 0);
    const bool ace = std::find(cardNums.begin(), cardNums.end(), 1) != cardNums.end();
    // At most one ace counts 11, as two would make 22. A-6 has a hard sum of 7 and reads SOFT 17;
    // A-6-10 sums to 17, where ten more would bust, so it stays a plain 17.
    const bool soft = ace && hard + 10 <= 21;
    const int total = soft ? hard + 10 : hard;
    // The caller decides whether a two-card 21 may be a natural; without that flag an ace and a
    // ten read SOFT 21.
    if (natural && total == 21 && cardNums.size() == 2) return "BLACKJACK";
    if (total > 21) return "BUST " + std::to_string(total);
    return (soft ? "SOFT " : "") + std::to_string(total);
}

std::string baccaratName(std::span<const int> cardNums) {
    const int total = std::accumulate(cardNums.begin(), cardNums.end(), 0) % 10;
    if (cardNums.size() == 2 && total >= 8) return "NATURAL " + std::to_string(total);
    return "TOTAL " + std::to_string(total);
}

std::string baccaratCaption(std::span<const int> cardIds) {
    if (cardIds.empty()) return {};
    std::vector<int> nums;
    std::string ranks;
    for (int id : cardIds) {
        const int rank = rankIndex(id);
        // Index 0 is the ace, worth 1, and from index 9, the ten, upward the value is 10. K-9 thus
        // sums to 19 and is named NATURAL 9.
        nums.push_back(rank >= 9 ? 10 : rank + 1);
        if (!ranks.empty()) ranks += '-';
        ranks += rankSymbol(highValue(id));
    }
    return baccaratName(nums) + "  " + ranks;
}

}  // namespace chipstack::poker
