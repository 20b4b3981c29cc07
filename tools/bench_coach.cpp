// Times the coach's figures for one decision at each skill table, on one core: Blackjack's plays (the
// slowest deals: a pair of twos to split against a two, a hard five against an ace, from a fresh shoe and
// from a late shoe), Three Card Poker's and Caribbean Stud's raise and fold over every dealer hand, and
// Casino Hold'em's over every turn, river and dealer pair.
//
//   bench_coach [Google Benchmark flags]     (build with the release preset)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>
#include <vector>

#include "games/cards/blackjack_coach.h"
#include "games/cards/poker_coach.h"

namespace {

using namespace chipstack;

blackjack::ShoeCounts lateShoe() {
    blackjack::ShoeCounts s = blackjack::fullShoe(4);
    for (int v = 1; v <= 10; ++v) s[static_cast<std::size_t>(v)] /= 2;  // about half dealt, evenly
    s[7] -= 3;
    s[10] += 4;
    return s;
}

void blackjackDecision(benchmark::State& state, std::vector<int> cards, int up, bool late) {
    blackjack::ShoeCounts shoe = late ? lateShoe() : blackjack::fullShoe(4);
    for (int c : cards) --shoe[static_cast<std::size_t>(c)];
    --shoe[static_cast<std::size_t>(up)];
    const blackjack::BlackjackSituation s{.cards = cards,
                                          .dealerUp = up,
                                          .unseen = shoe,
                                          .canDouble = true,
                                          .canSplit = cards.size() == 2 && cards[0] == cards[1]};
    for (auto _ : state) benchmark::DoNotOptimize(blackjack::playValues(s));
}
BENCHMARK_CAPTURE(blackjackDecision, split_twos_v2_fresh, std::vector<int>{2, 2}, 2, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackjackDecision, split_twos_v2_late, std::vector<int>{2, 2}, 2, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackjackDecision, split_aces_v2_fresh, std::vector<int>{1, 1}, 2, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackjackDecision, hard5_vA_fresh, std::vector<int>{2, 3}, 1, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(blackjackDecision, hard16_v10_late, std::vector<int>{10, 6}, 10, true)
    ->Unit(benchmark::kMillisecond);

// This thread's CPU time, so that a busy machine's preemptions do not count.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The table works the figures out a piece a tick: the slowest single piece of the slowest deals, in the
// counter max_piece_ms (each decision's pieces timed apart in CPU time, the largest kept).
void blackjackSlowestPiece(benchmark::State& state) {
    const std::vector<std::pair<std::vector<int>, int>> deals = {
        {{2, 2}, 2}, {{1, 1}, 2}, {{2, 3}, 1}, {{2, 3}, 2}};
    double slowest = 0;
    for (auto _ : state) {
        for (const auto& [cards, up] : deals) {
            blackjack::ShoeCounts shoe = blackjack::fullShoe(4);
            for (int c : cards) --shoe[static_cast<std::size_t>(c)];
            --shoe[static_cast<std::size_t>(up)];
            blackjack::PlayAnalyser a({.cards = cards,
                                       .dealerUp = up,
                                       .unseen = shoe,
                                       .canDouble = true,
                                       .canSplit = cards[0] == cards[1]});
            bool done = false;
            while (!done) {
                const double t0 = threadMs();
                done = a.step();
                const double ms = threadMs() - t0;
                slowest = std::max(slowest, ms);
            }
        }
    }
    state.counters["max_piece_ms"] = slowest;
}
BENCHMARK(blackjackSlowestPiece)->Unit(benchmark::kMillisecond);

void threeCardDecision(benchmark::State& state) {
    const std::array<int, 3> hand{11, 13 + 5, 26 + 3};
    for (auto _ : state) benchmark::DoNotOptimize(poker::threeCardValues(hand));
}
BENCHMARK(threeCardDecision)->Unit(benchmark::kMillisecond);

void caribbeanDecision(benchmark::State& state) {
    const std::array<int, 5> hand{1, 2, 3, 5, 13};
    for (auto _ : state) benchmark::DoNotOptimize(poker::caribbeanValues(hand, 51));
}
BENCHMARK(caribbeanDecision)->Unit(benchmark::kMillisecond);

void holdemDecision(benchmark::State& state) {
    const std::array<int, 2> own{0, 13};
    const std::array<int, 3> flop{5, 20, 44};
    for (auto _ : state) benchmark::DoNotOptimize(poker::holdemValues(own, flop));
}
BENCHMARK(holdemDecision)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
