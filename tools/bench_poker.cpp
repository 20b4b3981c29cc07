// Times the poker ranking, the hot loop of every poker simulation: classifying five-card hands (all
// 2,598,960 of them, per pass) and picking the best five of seven for a fixed random sample of seven-card
// sets, with the tie-breaks the tables use; then what the ranking's speed decides: a Hold'em raise
// decision over every completion of a flop, and video poker's best hold over every draw of a deal.
//
//   bench_poker [Google Benchmark flags]     (build with the release preset; one core: taskset -c N)

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_rank.h"
#include "games/cards/video_poker_trainer.h"

namespace {

using namespace chipstack::poker;

std::vector<std::array<int, 5>> allFiveCardHands() {
    std::vector<std::array<int, 5>> all;
    all.reserve(2598960);
    std::array<int, 5> h{};
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) all.push_back(h);
    return all;
}

// Sets of N different cards, the same every run.
template <std::size_t N>
std::vector<std::array<int, N>> cardSample(std::size_t count) {
    std::mt19937 rng(20261224);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    std::vector<std::array<int, N>> sets(count);
    for (auto& s : sets) {
        for (std::size_t k = 0; k < N; ++k) {
            std::swap(deck[k], deck[k + std::uniform_int_distribution<std::size_t>(0, 51 - k)(rng)]);
            s[k] = deck[k];
        }
    }
    return sets;
}

void classifyFiveCards(benchmark::State& state, Variant variant) {
    const auto hands = allFiveCardHands();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& h : hands) sum += static_cast<std::uint64_t>(getType(h, variant));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK_CAPTURE(classifyFiveCards, caribbean, Variant::Caribbean)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(classifyFiveCards, holdem, Variant::Holdem)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(classifyFiveCards, jacks_or_better, Variant::JacksOrBetter)->Unit(benchmark::kMillisecond);

// The same on a fixed random sample, where neighbouring hands share no cards.
void classifyRandomFiveCards(benchmark::State& state) {
    const auto hands = cardSample<5>(1 << 20);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& h : hands) sum += static_cast<std::uint64_t>(getType(h, Variant::Holdem));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(classifyRandomFiveCards)->Unit(benchmark::kMillisecond);

void keyFiveCards(benchmark::State& state) {
    const auto hands = allFiveCardHands();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& h : hands) sum += handKey(h, Variant::Caribbean);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(keyFiveCards)->Unit(benchmark::kMillisecond);

void bestFiveOfSeven(benchmark::State& state) {
    const auto sets = cardSample<7>(1 << 18);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& s : sets) {
            const auto best = getHighCardList(s);
            sum += static_cast<std::uint64_t>(best[0] + best[4]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}
BENCHMARK(bestFiveOfSeven)->Unit(benchmark::kMillisecond);

// The best five of seven ranked without choosing the cards (handKey and type), as the analyses read it.
void rankSevenCards(benchmark::State& state) {
    const auto sets = cardSample<7>(1 << 18);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& s : sets) sum += bestFiveRank(s).key;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}
BENCHMARK(rankSevenCards)->Unit(benchmark::kMillisecond);

// A whole Hold'em showdown: both sides' best five, their types and the comparison. Nine cards: the
// board, the player's two and the dealer's two.
void holdemShowdown(benchmark::State& state) {
    const auto sets = cardSample<9>(1 << 17);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& s : sets) {
            const std::array<int, 7> playerSeven{s[0], s[1], s[2], s[3], s[4], s[5], s[6]};
            const std::array<int, 7> dealerSeven{s[0], s[1], s[2], s[3], s[4], s[7], s[8]};
            const auto p = getHighCardList(playerSeven);
            const auto d = getHighCardList(dealerSeven);
            sum += static_cast<std::uint64_t>(
                checkWin(p, getType(p, Variant::Holdem), d, getType(d, Variant::Holdem), Variant::Holdem));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}
BENCHMARK(holdemShowdown)->Unit(benchmark::kMillisecond);

// A Hold'em decision as the coach and the simulator's optimal player take it: the player's two cards and
// the flop, summed over every turn, river and dealer pair. Time per decision.
void holdemDecision(benchmark::State& state) {
    const auto sets = cardSample<5>(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& s = sets[i++ % sets.size()];
        const std::array<int, 2> own{s[0], s[1]};
        const std::array<int, 3> flop{s[2], s[3], s[4]};
        benchmark::DoNotOptimize(holdemChoice(own, flop));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(holdemDecision)->Unit(benchmark::kMillisecond);

// Video poker's best hold of a dealt hand: all 32 holds over every draw from the 47 unseen cards. Time
// per deal.
void videoPokerBestHold(benchmark::State& state) {
    using namespace chipstack::videopoker;
    const HandTypeTable table;
    const auto deals = cardSample<5>(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& d = deals[i++ % deals.size()];
        benchmark::DoNotOptimize(analyseHolds(table, Hand{d[0], d[1], d[2], d[3], d[4]}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(videoPokerBestHold)->Unit(benchmark::kMillisecond);

}  // namespace

// The ranking's tables are built on first use: that cost is timed once, before the benchmarks run.
int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const int type = getType(std::array{0, 1, 2, 3, 4}, Variant::Caribbean);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("ranking tables built on first use in %.1f ms (a wheel straight flush is type %d)\n",
                took.count(), type);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
