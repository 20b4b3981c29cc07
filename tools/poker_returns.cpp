// The return to the player of the three poker tables, from the same rules functions the tables use:
// Three Card Poker exactly, by every player hand against every dealer hand of the other 49 cards;
// Caribbean Stud and Casino Hold'em by a seeded sample of rounds. Each line says the strategy it plays.
//
//   poker_returns [rounds]      (default 10,000,000 sampled rounds per game; build with the release preset)

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "games/cards/poker_table_rules.h"

namespace {

using namespace chipstack::poker;

// Return per unit staked, as a percentage.
double percent(double returned, double staked) {
    return staked > 0 ? 100.0 * returned / staked : 0;
}

void threeCardPoker() {
    const TableRules& rules = kThreeCardPokerRules;
    struct Hand {
        std::array<int, 3> cards;
        std::uint64_t mask;
        std::uint32_t key;
        int type;
    };
    std::vector<Hand> hands;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                Hand h{{a, b, c}, (1ull << a) | (1ull << b) | (1ull << c), 0, 0};
                h.key = handKey(h.cards, rules.variant);
                h.type = getType(h.cards, rules.variant);
                hands.push_back(h);
            }
    // Raise with queen-six-four or better, fold below it.
    const std::array<int, 3> q64{11, 13 + 5, 26 + 3};  // three suits
    const std::uint32_t raiseFrom = handKey(q64, rules.variant);

    double pairReturned = 0;
    double mainReturned = 0, mainStaked = 0;
    for (const Hand& p : hands) {
        pairReturned += pairReturn(rules, p.type);
        const bool raise = p.key >= raiseFrom;
        for (const Hand& d : hands) {
            if (d.mask & p.mask) continue;
            mainStaked += raise ? 2 : 1;
            if (!raise) continue;
            Showdown s{
                .playerType = p.type, .bankerType = d.type, .dealerQualifies = d.type != kThreeNotQualified};
            s.result = !s.dealerQualifies
                           ? kPlayerWins
                           : (p.key > d.key ? kPlayerWins : (p.key < d.key ? kDealerWins : kTie));
            mainReturned += anteReturn(rules, s) + raiseReturn(rules, s);
        }
    }
    std::printf("Three Card Poker, pair bet (exact): %.4f %%\n", percent(pairReturned, double(hands.size())));
    std::printf("Three Card Poker, ante and play, raising on Q-6-4 or better (exact): %.4f %%\n",
                percent(mainReturned, mainStaked));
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
    std::printf("Caribbean Stud, raising on ace-king or better (%ld rounds): %.3f %%\n", rounds,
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
    caribbeanStud(rounds);
    casinoHoldem(rounds);
    return 0;
}
