// The video poker trainer's speed: the exact analysis of all 32 holds of a dealt hand over every draw
// from the 47 unseen cards, on a fixed set of dealt hands, and the one-off cost of its type tables.
//
//   bench_video_poker [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <array>

#include "games/cards/video_poker_hints.h"
#include "games/cards/video_poker_trainer.h"

namespace {

using namespace chipstack::videopoker;

// A spread of dealt hands: nothing, a high pair, a draw, a made hand and a royal.
constexpr std::array<Hand, 8> kHands = {{
    {1, 16, 31, 46, 9},    // 2s 4h 6d 8c 10s: nothing to hold
    {0, 13, 28, 43, 6},    // A A 3 5 7: a pair of aces
    {22, 23, 24, 25, 3},   // 10-J-Q-K of one suit and a four: four to a royal
    {40, 41, 42, 43, 50},  // 2-3-4-5 suited and a queen: four to a straight flush
    {9, 10, 11, 12, 0},    // a royal flush
    {7, 20, 33, 5, 18},    // 8 8 8 6 6: a full house
    {3, 17, 31, 45, 25},   // 4-5-6-7 in four suits and a king: an open straight draw
    {10, 24, 38, 51, 2},   // J Q K K 3: a pair of kings
}};

void BM_AnalyseHolds(benchmark::State& state) {
    const HandTypeTable table;
    const Hand& hand = kHands[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        HoldAnalysis a = analyseHolds(table, hand);
        benchmark::DoNotOptimize(a);
    }
    state.SetLabel("one dealt hand, 32 holds, 2,598,960 hands");
}
BENCHMARK(BM_AnalyseHolds)->DenseRange(0, kHands.size() - 1)->Unit(benchmark::kMillisecond);

// The screen counts a few lowest cards a tick; the first slice holds the most hands, so it is the longest.
void BM_FirstSlice(benchmark::State& state) {
    const HandTypeTable table;
    for (auto _ : state) {
        HoldAnalyser analyser(table, kHands[0]);
        benchmark::DoNotOptimize(analyser.step(static_cast<int>(state.range(0))));
    }
    state.SetLabel("the longest tick of the screen's sliced analysis");
}
BENCHMARK(BM_FirstSlice)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BuildTypeTables(benchmark::State& state) {
    for (auto _ : state) {
        HandTypeTable table;
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_BuildTypeTables)->Unit(benchmark::kMillisecond);

void BM_Hint(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doCheckHint(kHands[i++ % kHands.size()]));
    }
}
BENCHMARK(BM_Hint);

}  // namespace

BENCHMARK_MAIN();
