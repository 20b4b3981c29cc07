// The return to the player of the three poker tables, from the same rules functions the tables use:
// Three Card Poker exactly, by every player hand against every dealer hand of the other 49 cards;
// Caribbean Stud exactly by the strategy module's analysis (every player hand with every up card against
// every dealer hand of the other 47 cards that holds it, counted by inclusion and exclusion, checked here
// against a showdown with each dealer hand for a few seeded deals), and its old ace-king rule and Casino
// Hold'em by a seeded sample of rounds.
// Each line says the strategy it plays.
//
//   poker_returns [rounds [flops]]   (default 10,000,000 sampled rounds per game and 2,000 Hold'em flops
//                                    decided exactly; build with the release preset)

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "games/cards/caribbean_analysis.h"
#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_strategy.h"
#include "games/cards/poker_table_rules.h"
#include "games/cards/three_card_analysis.h"

namespace {

using namespace chipstack::poker;

// Return per unit staked, as a percentage.
double percent(double returned, double staked) {
    // With nothing staked the answer is 0 rather than a division by zero.
    return staked > 0 ? 100.0 * returned / staked : 0;
}

// The exact figures come from the strategy module's analysis, the same one the rules panels state.
void threeCardPoker() {
    const ThreeCardAnalysis a = analyseThreeCard();
    std::printf("Three Card Poker, pair bet (exact): %.4f %%\n", 100 * a.pairReturn);
    std::printf("Three Card Poker, ante and play, raising on Q-6-4 or better (exact): %.4f %%\n",
                100 * a.optimalReturn);
    std::printf("Three Card Poker, ante and play, always raising (exact): %.4f %%\n",
                100 * a.alwaysRaiseReturn);
}

// Deals N distinct cards by running only the first N steps of a Fisher-Yates shuffle. The deck is
// changed in place but stays a permutation of the same 52 cards, so callers pass one deck from
// round to round without resetting it. N must not exceed 52.
template <std::size_t N>
std::array<int, N> drawCards(std::mt19937_64& rng, std::array<int, 52>& deck) {
    std::array<int, N> out{};
    for (std::size_t k = 0; k < N; ++k) {
        // Position k takes a card from k to 51, never one already dealt: at k = 9 the offset runs
        // from 0 to 42. Swapping instead of copying is what keeps every card in the deck exactly
        // once.
        std::swap(deck[k], deck[k + std::uniform_int_distribution<std::size_t>(0, 51 - k)(rng)]);
        out[k] = deck[k];
    }
    return out;
}

std::array<int, 52> freshDeck() {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    return deck;
}

// Times the two stages apart, building the showdown tables and then analysing with them, prints
// the exact returns, and last compares the tables' counts with a plain showdown count on five
// deals.
void caribbeanExact() {
    const auto start = std::chrono::steady_clock::now();
    const CaribbeanShowdowns showdowns;
    const auto built = std::chrono::steady_clock::now();
    const CaribbeanAnalysis a = analyseCaribbean(showdowns);
    const auto done = std::chrono::steady_clock::now();
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    // The 122,151,120 deals are 2,598,960 player hands times the 47 up cards left for each. The
    // fold margin is printed with its sign turned, the raise margins as they are.
    std::printf(
        "Caribbean Stud, the analysis: tables %.1f s, every hand's choice with every up card %.1f s; %lld of "
        "122151120 deals fold; the closest raise by %.4f antes a deal, the closest fold by %.4f; blind to "
        "the up card every hand raises, the closest by %.4f\n",
        seconds(start, built), seconds(built, done), static_cast<long long>(a.foldingDeals),
        a.closestRaise.margin, -a.closestFold.margin, a.closestBlindMargin);
    std::printf(
        "Caribbean Stud, ante and raise, the optimal rule (fold no ace, no king and no qualifying hand "
        "against "
        "an ace or a king; exact): %.4f %%\n",
        100 * a.optimalReturn);
    std::printf("Caribbean Stud, ante and raise, always raising (exact): %.4f %%\n",
                100 * a.alwaysRaiseReturn);
    // The fixed seed repeats the same check deals on every run with the same standard library.
    std::mt19937_64 rng(20261223);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (int n = 0; n < 5; ++n) {
        // The first five cards become the hand and the sixth the up card, so the up card can't
        // also be in the hand.
        std::shuffle(deck.begin(), deck.end(), rng);
        const std::array<int, 5> hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const int up = deck[5];
        // Both counts cover the same dealer hands: the up card with any four of the 46 cards left,
        // 163,185 in all. A difference shows in the printed line only and doesn't alter the exit
        // status.
        const CaribbeanCounts fast = showdowns.counts(hand, up), slow = caribbeanCountsByShowdown(hand, up);
        std::printf(
            "  check %d (an up card): not qualified %lld, won %lld, tied %lld, lost %lld; by showdown %s\n",
            n + 1, static_cast<long long>(fast.notQualified), static_cast<long long>(fast.won),
            static_cast<long long>(fast.tied), static_cast<long long>(fast.lost),
            fast == slow ? "the same" : "DIFFERENT");
    }
}

void caribbeanStud(long rounds) {
    const TableRules& rules = kCaribbeanStudRules;
    std::mt19937_64 rng(20261224);
    auto deck = freshDeck();
    double returned = 0, staked = 0;
    for (long n = 0; n < rounds; ++n) {
        // One draw serves both hands, so player and dealer can't share a card.
        const auto ten = drawCards<10>(rng, deck);
        const std::array<int, 5> player{ten[0], ten[1], ten[2], ten[3], ten[4]};
        const std::array<int, 5> dealer{ten[5], ten[6], ten[7], ten[8], ten[9]};
        // Raise with ace-king or better, fold below it.
        const bool raise = getType(player, rules.variant) <= kAceKing;
        // The last argument tells the showdown that the player folded.
        const Showdown s = showdown(rules, player, dealer, !raise);
        staked += raise ? 2 : 1;
        returned += anteReturn(rules, s) + (raise ? raiseReturn(rules, s) : 0);
    }
    std::printf("Caribbean Stud, raising on ace-king or better (the old rule; %ld rounds): %.3f %%\n", rounds,
                percent(returned, staked));
}

// Plays every round to the end without a decision, so the stake per round is constant and the
// figure is a baseline for the optimal rule further down.
void casinoHoldem(long rounds) {
    const TableRules& rules = kCasinoHoldemRules;
    std::mt19937_64 rng(20261225);
    auto deck = freshDeck();
    double returned = 0, staked = 0;
    for (long n = 0; n < rounds; ++n) {
        const auto nine = drawCards<9>(rng, deck);
        const std::array<int, 5> board{nine[0], nine[1], nine[2], nine[3], nine[4]};
        const std::array<int, 2> own{nine[5], nine[6]};
        const std::array<int, 2> dealer{nine[7], nine[8]};
        // Both sides choose their best five from the same board, each with its own two cards.
        const Showdown s = showdown(rules, bestHoldemFive(board, own), bestHoldemFive(board, dealer), false);
        staked += 1 + rules.raiseAntes;
        // The raise return is per ante raised, so it is scaled by the same factor that was added
        // to the stake above.
        returned += anteReturn(rules, s) + rules.raiseAntes * raiseReturn(rules, s);
    }
    std::printf("Casino Hold'em, always raising (%ld rounds): %.3f %%\n", rounds, percent(returned, staked));
}

// What the five cards showing at the decision hold, for the fold statistics.
const char* flopShape(const std::array<int, 2>& own, const std::array<int, 3>& flop) {
    const std::array<int, 5> five{own[0], own[1], flop[0], flop[1], flop[2]};
    const int type = getType(five, Variant::Holdem);
    // Smaller type numbers are better hands. The tests run from made hands down to high cards and
    // the first match returns, so each flop gets exactly one label.
    if (type <= kTwoPairs) return "two pairs or better";
    if (type == kOnePair) {
        // The hand holds a single pair here, so if no two flop cards match in rank, at least one
        // own card belongs to it.
        const bool boardPair = rankIndex(flop[0]) == rankIndex(flop[1]) ||
                               rankIndex(flop[1]) == rankIndex(flop[2]) ||
                               rankIndex(flop[0]) == rankIndex(flop[2]);
        return boardPair ? "a pair of fours or better on the flop alone"
                         : "a pair of fours or better, own card";
    }
    // The Hold'em variant has already taken pairs of fours and up; the Caribbean variant counts
    // any pair, so only twos and threes are left to match.
    if (getType(five, Variant::Caribbean) == kOnePair) return "a pair of twos or threes";
    std::array<int, 4> suits{};
    unsigned ranks = 0;
    for (int c : five) {
        ++suits[static_cast<std::size_t>(suitIndex(c))];
        ranks |= 1u << ((rankIndex(c) + 12) % 13);
    }
    if (ranks & (1u << 12)) ranks |= 1u << 13;  // the ace also below the two
    // Five of one suit would be a flush and has returned above, so four is the most that can occur
    // here.
    const bool flushDraw = *std::max_element(suits.begin(), suits.end()) == 4;
    bool straightDraw = false;
    for (int low = 0; low + 5 <= 14; ++low)
        if (std::popcount((ranks >> low) & 0x1Fu) == 4) straightDraw = true;
    // A hand with both draws is counted under the flush.
    if (flushDraw) return "no pair, four to a flush";
    if (straightDraw) return "no pair, four to a straight";
    // An own card can't tie with the top flop card, since that pair would have returned earlier.
    const int top = std::max({highValue(flop[0]), highValue(flop[1]), highValue(flop[2])});
    if (highValue(own[0]) > top || highValue(own[1]) > top)
        return "no pair or draw, an own card above the flop";
    return "no pair or draw, nothing above the flop";
}

// Samples the flops but decides each one exactly. Optimal play and always raising are totalled
// over the same flops, so the gap between them doesn't come from different samples. The totals are
// integers and are divided only when printed.
void casinoHoldemOptimal(long situations) {
    std::mt19937_64 rng(20261226);
    auto deck = freshDeck();
    std::int64_t returned = 0, staked = 0, alwaysReturned = 0, alwaysStaked = 0, folds = 0;
    double seconds = 0;
    std::map<std::string, std::array<long, 2>> shapes;  // folded, seen
    for (long n = 0; n < situations; ++n) {
        const auto five = drawCards<5>(rng, deck);
        const std::array<int, 2> own{five[0], five[1]};
        const std::array<int, 3> flop{five[2], five[3], five[4]};
        // The clock covers the decision alone, leaving dealing and labelling out of the time per
        // decision.
        const auto start = std::chrono::steady_clock::now();
        const RaiseChoice c = holdemChoice(own, flop);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool raise = c.raises();
        folds += !raise;
        // Returned and staked must follow the same choice, or the ratio would mix raised and
        // folded rounds.
        returned += raise ? c.raiseReturned : c.foldReturned;
        staked += raise ? c.raiseStaked : c.foldStaked;
        alwaysReturned += c.raiseReturned;
        alwaysStaked += c.raiseStaked;
        // A label seen for the first time starts at zero folded and zero seen. Its seen count
        // rises at once, so the division by it when printing can't be by zero.
        auto& shape = shapes[flopShape(own, flop)];
        shape[0] += !raise;
        ++shape[1];
    }
    // The 1,070,190 completions are 1,081 turn and river pairs from 47 unseen cards times 990
    // dealer pairs from the 45 left.
    std::printf(
        "Casino Hold'em, the optimal raise over %ld sampled flops (each exact over its 1,070,190 "
        "completions; %.1f ms a decision):\n",
        situations, 1000 * seconds / static_cast<double>(situations));
    std::printf("  optimal %.3f %%, always raising %.3f %% of all staked; %.2f %% of the flops fold\n",
                percent(static_cast<double>(returned), static_cast<double>(staked)),
                percent(static_cast<double>(alwaysReturned), static_cast<double>(alwaysStaked)),
                100.0 * static_cast<double>(folds) / static_cast<double>(situations));
    // The second percentage is relative to the shape, not the sample: of 2,000 flops, 500 of one
    // shape with 100 folded print as 25.00 and 20.00.
    for (const auto& [name, count] : shapes)
        std::printf("  %-48s %6.2f %% of flops, %6.2f %% of them fold\n", name.c_str(),
                    100.0 * static_cast<double>(count[1]) / static_cast<double>(situations),
                    100.0 * static_cast<double>(count[0]) / static_cast<double>(count[1]));
}

}  // namespace

int main(int argc, char** argv) {
    // Text that isn't a number is read as 0 and so ends in the usage message.
    const long rounds = argc > 1 ? std::atol(argv[1]) : 10000000;
    const long flops = argc > 2 ? std::atol(argv[2]) : 2000;
    if (rounds <= 0 || flops <= 0) {
        std::fprintf(stderr, "usage: poker_returns [rounds [flops]]\n");
        return 2;
    }
    threeCardPoker();
    caribbeanExact();
    // Each sampled game seeds its own generator, so changing one count or the order of these calls
    // leaves the other games' deals as they were.
    caribbeanStud(rounds);
    casinoHoldem(rounds);
    casinoHoldemOptimal(flops);
    return 0;
}
