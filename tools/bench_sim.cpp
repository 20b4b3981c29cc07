// The cost of a round played through the real screens, as chipstack-sim plays it, beside the floor of
// that round's own work: a Baccarat round against a loop doing only its shuffle (2000 random swaps of a
// fresh deck), a Roulette round (181 ticks of the spin) and a Sic Bo round (121 ticks of tumbling dice). The
// resident memory's growth over the run is reported as a counter: it stays flat however many rounds are
// played.
//
//   bench_sim [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "lobby/menu_script.h"
#include "sim/sim.h"
#include "table/card_shoe.h"

namespace {

using namespace chipstack;

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_BaccaratShuffleOnly(benchmark::State& state) {
    ScriptedRandom random(7);
    std::vector<int> deck(52);
    for (auto _ : state) {
        std::iota(deck.begin(), deck.end(), 0);
        swapShuffle(deck, random, kCountingSingleDeck.swaps);
        benchmark::DoNotOptimize(deck.data());
    }
    state.SetLabel("2000 random swaps of a fresh deck");
}
BENCHMARK(BM_BaccaratShuffleOnly);

// One round of a bet through the game's screen in an unwatched harness, as one simulator thread plays it.
void roundThroughScreen(benchmark::State& state, const std::string& gameId, const std::string& betName) {
    const auto games = sim::catalogue();
    const sim::GameSpec* game = nullptr;
    for (const auto& g : games)
        if (g.id == gameId) game = &g;
    const sim::BetSpec* bet = nullptr;
    for (const auto& b : game->bets)
        if (b.name == betName) bet = &b;
    HeadlessApp app({.seed = 11, .unwatched = true});
    app.start();
    app.app().lobby()->controller<MenuScript>()->openGame(gameId);
    app.ticks(1);
    auto player = game->makePlayer(app, *bet, game->strategies.front());
    for (int i = 0; i < 200; ++i) player->play();  // past the first rounds' one-off growth
    const long before = residentKiB();
    const std::int64_t ticksBefore = app.app().loop().tickCount();
    for (auto _ : state) benchmark::DoNotOptimize(player->play());
    state.counters["ticks_per_round"] = static_cast<double>(app.app().loop().tickCount() - ticksBefore) /
                                        static_cast<double>(state.iterations());
    state.counters["rss_growth_KiB"] = static_cast<double>(residentKiB() - before);
    state.SetLabel(gameId + " " + betName);
}

void BM_BaccaratRound(benchmark::State& state) {
    roundThroughScreen(state, "baccarat", "banker");
}
BENCHMARK(BM_BaccaratRound);

void BM_RouletteRound(benchmark::State& state) {
    roundThroughScreen(state, "roulette", "red");
}
BENCHMARK(BM_RouletteRound);

void BM_SicboRound(benchmark::State& state) {
    roundThroughScreen(state, "sicbo", "small");
}
BENCHMARK(BM_SicboRound);

void BM_RouletteRoundLong(benchmark::State& state) {
    roundThroughScreen(state, "roulette", "straight");
}
BENCHMARK(BM_RouletteRoundLong)->Iterations(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
