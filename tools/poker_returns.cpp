// The return to the player of the three poker tables, from the same rules functions the tables use:
// Three Card Poker exactly, by every player hand against every dealer hand of the other 49 cards;
// Caribbean Stud exactly by the strategy module's analysis (every player hand against every dealer hand of
// the other 47 cards, counted by inclusion and exclusion, checked here against a showdown with each dealer
// hand for a few seeded hands), and its old ace-king rule and Casino Hold'em by a seeded sample of rounds.
// Each line says the strategy it plays.
//
//   poker_returns [rounds]      (default 10,000,000 sampled rounds per game; build with the release preset)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "games/cards/poker_strategy.h"
#include "games/cards/poker_table_rules.h"

namespace {

using namespace chipstack::poker;

// Return per unit staked, as a percentage.
double percent(double returned, double staked) {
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

template <std::size_t N>
std::array<int, N> drawCards(std::mt19937_64& rng, std::array<int, 52>& deck) {
    std::array<int, N> out{};
    for (std::size_t k = 0; k < N; ++k) {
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

void caribbeanExact() {
    const auto start = std::chrono::steady_clock::now();
    const CaribbeanShowdowns showdowns;
    const auto built = std::chrono::steady_clock::now();
    const CaribbeanAnalysis a = analyseCaribbean(showdowns);
    const auto done = std::chrono::steady_clock::now();
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    std::printf(
        "Caribbean Stud, the analysis: tables %.1f s, every hand's choice %.1f s; %lld of 2598960 hands "
        "raise, the closest by %.4f antes a deal\n",
        seconds(start, built), seconds(built, done), static_cast<long long>(a.raisingHands), a.closestMargin);
    std::printf("Caribbean Stud, ante and raise, the optimal rule (exact): %.4f %%\n", 100 * a.optimalReturn);
    std::printf("Caribbean Stud, ante and raise, always raising (exact): %.4f %%\n",
                100 * a.alwaysRaiseReturn);
    std::mt19937_64 rng(20261223);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (int n = 0; n < 5; ++n) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const std::array<int, 5> hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const CaribbeanCounts fast = showdowns.counts(hand), slow = caribbeanCountsByShowdown(hand);
        std::printf("  check %d: not qualified %lld, won %lld, tied %lld, lost %lld; by showdown %s\n", n + 1,
                    static_cast<long long>(fast.notQualified), static_cast<long long>(fast.won),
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
        const auto ten = drawCards<10>(rng, deck);
        const std::array<int, 5> player{ten[0], ten[1], ten[2], ten[3], ten[4]};
        const std::array<int, 5> dealer{ten[5], ten[6], ten[7], ten[8], ten[9]};
        // Raise with ace-king or better, fold below it.
        const bool raise = getType(player, rules.variant) <= kAceKing;
        const Showdown s = showdown(rules, player, dealer, !raise);
        staked += raise ? 2 : 1;
        returned += anteReturn(rules, s) + (raise ? raiseReturn(rules, s) : 0);
    }
    std::printf("Caribbean Stud, raising on ace-king or better (the old rule; %ld rounds): %.3f %%\n", rounds,
                percent(returned, staked));
}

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
        const Showdown s = showdown(rules, bestHoldemFive(board, own), bestHoldemFive(board, dealer), false);
        staked += 1 + rules.raiseAntes;
        returned += anteReturn(rules, s) + rules.raiseAntes * raiseReturn(rules, s);
    }
    std::printf("Casino Hold'em, always raising (%ld rounds): %.3f %%\n", rounds, percent(returned, staked));
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 10000000;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: poker_returns [rounds]\n");
        return 2;
    }
    threeCardPoker();
    caribbeanExact();
    caribbeanStud(rounds);
    casinoHoldem(rounds);
    return 0;
}
