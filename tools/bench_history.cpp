// The round history's costs: opening the recall panel and the statistics screen with 11,000 rounds stored
// (1,000 of each game), and, after the benchmarks, the store's size on disk after a million rounds.
//
//   bench_history [--benchmark_filter=...] [--million DIR]   (DIR: an empty folder for the size run)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "core/round_outcome.h"
#include "lobby/menu_script.h"
#include "platform/seeded_random.h"
#include "platform/sqlite/sqlite_prefs.h"

namespace {

using namespace chipstack;

// A round of `game` with an outcome of the size and form that game records.
RoundRecord sampleRound(const std::string& game, SeededRandom& rnd, std::int64_t balance) {
    // Each id is drawn on its own, so a hand can hold the same card twice. The history needs only
    // a realistic count of ids, not a legal deal, and the number lists below are made the same
    // way.
    auto cards = [&](int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(rnd.range(0, 52));
        return ids;
    };
    auto numbers = [&](int n, int lo, int hi) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(rnd.range(lo, hi));
        return v;
    };
    RoundOutcome o;
    // Blackjack, video poker and keno keep this single stake; the other branches replace it. The
    // draw is made for every game, so moving it into those branches would shift the seeded
    // sequence and change the sample data.
    std::vector<std::pair<std::string, std::int64_t>> stakes = {{"main", 10 * rnd.range(1, 20)}};
    if (game == "baccarat") {
        o.add("p", cards(3)).add("b", cards(2));
        stakes = {{"player", 100}, {"tie", 10}};
    } else if (game == "blackjack") {
        o.add("d", cards(3)).add("h", cards(3));
    } else if (game == "threecard" || game == "caribbean" || game == "holdem") {
        // Two cards for holdem, three for threecard and five for caribbean, then three more under
        // the second key for all of them.
        o.add("p", cards(game == "holdem" ? 2 : game == "threecard" ? 3 : 5)).add("b", cards(3));
        if (game == "holdem") o.add("m", cards(5));
        stakes = {{"ante", 30}, {"raise", 60}};
    } else if (game == "videopoker") {
        o.add("d", cards(5)).add("k", rnd.range(0, 32));
        for (int h = 1; h <= 5; ++h) o.add("h" + std::to_string(h), cards(5));
    } else if (game == "roulette") {
        o.add("n", rnd.range(0, 37));
        stakes = {{"17", 10}, {"148", 50}, {"152", 25}};
    } else if (game == "sicbo" || game == "fishprawncrab") {
        o.add("d", numbers(3, 1, 7));
        stakes = {{"0", 50}, {"12", 10}};
    } else if (game == "keno") {
        o.add("k", numbers(10, 1, 81)).add("n", numbers(20, 1, 81)).add("b", 10);
    } else {
        o.add("w", numbers(15, 1, 7)).add("l", 1);
        stakes = {{"line1", 10}, {"line2", 10}, {"line3", 10}, {"line4", 10}, {"line5", 10}};
    }
    // The return is drawn without regard to the outcome or the stakes, and every round carries the
    // same time.
    RoundRecord r{.game = game,
                  .edition = "com.chipstack.casino",
                  .time = LocalDateTime::fromCivil(2027, 1, 1, 18),
                  .stakes = std::move(stakes),
                  .outcome = o.text(),
                  .returned = rnd.range(0, 3) * 20,
                  .seconds = 4};
    // This is still the balance before the round. Both callers overwrite it once they have applied
    // the stakes and the return.
    r.balanceAfter = balance;
    return r;
}

// Except for "slot", which takes the final else of sampleRound, each name must match a string
// compared there, or its rounds would be stored in the slot form.
const std::vector<std::string> kGames = {"baccarat",      "blackjack", "roulette",   "threecard",
                                         "caribbean",     "holdem",    "videopoker", "sicbo",
                                         "fishprawncrab", "keno",      "slot"};

// Takes the games in turn rather than one after another, so their rounds lie interleaved in the
// store. The fixed seed gives every run the same history.
void fill(Prefs& prefs, std::size_t perGame) {
    SeededRandom rnd(5);
    std::int64_t balance = 100000;
    for (std::size_t i = 0; i < perGame; ++i)
        for (const std::string& g : kGames) {
            RoundRecord r = sampleRound(g, rnd, balance);
            // A baccarat round staking 100 and 10 that returns 40 takes the balance from 100000 to
            // 99930. This has to be done before the record is moved into the store.
            balance += r.returned - r.staked();
            r.balanceAfter = balance;
            prefs.addRound(std::move(r));
        }
    prefs.save();
}

void BM_RecallOpenWith11000Rounds(benchmark::State& state) {
    HeadlessApp app;
    // Filled before the app starts and outside the timed loop, so only opening the panel is
    // measured.
    fill(app.prefs(), RoundBook::kKeptPerGame);
    app.start();
    app.click("btnKeno");  // twenty balls a round: the most pictures of any game's recall
    app.frames(2);
    for (auto _ : state) {
        if (!app.click("btnHistory")) state.SkipWithError("no HISTORY control");
        app.frames(1);
        // The check and the closing are left out of the time. The panel must be closed again so
        // that the next pass measures a fresh opening.
        state.PauseTiming();
        // Rows count from zero, so this is the twentieth.
        if (!app.find("round19")) state.SkipWithError("the panel shows fewer than 20 rounds");
        app.click("btnRecallClose");
        app.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecallOpenWith11000Rounds)->Unit(benchmark::kMillisecond);

void BM_StatisticsOpenWith11000Rounds(benchmark::State& state) {
    HeadlessApp app;
    fill(app.prefs(), RoundBook::kKeptPerGame);
    app.start();
    app.frames(2);
    for (auto _ : state) {
        if (!app.click("btnStatistics")) state.SkipWithError("no STATISTICS control");
        app.frames(1);
        // Going back is untimed and returns to the screen that has the statistics button.
        state.PauseTiming();
        app.click("btnBack");
        app.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatisticsOpenWith11000Rounds)->Unit(benchmark::kMillisecond);

// A million rounds, a save every hundred, into a store on disk; prints its size.
void millionRounds(const std::filesystem::path& dir) {
    struct Quiet : Log {
        void write(LogLevel, std::string_view) override {}
    } log;
    auto prefs = SqlitePrefs::open(dir, log);
    if (!prefs) return;
    SeededRandom rnd(9);
    std::int64_t balance = 1000000;
    for (int i = 0; i < 1'000'000; ++i) {
        // The index wraps over the eleven games: round 13 is roulette, at index 2. A million is 11
        // x 90,909 + 1, so baccarat gets one round more than the others.
        RoundRecord r = sampleRound(kGames[static_cast<std::size_t>(i) % kGames.size()], rnd, balance);
        balance += r.returned - r.staked();
        r.balanceAfter = balance;
        prefs->addRound(std::move(r));
        // Saves after the 100th round, the 200th and so on; the save after the loop matters only
        // if the count stops being a multiple of 100.
        if (i % 100 == 99) prefs->save();
    }
    prefs->save();
    // Destroys the store before its file is measured, so that anything written on closing is
    // counted.
    prefs.reset();
    std::error_code ec;
    std::cout << "store after 1,000,000 rounds: "
              << std::filesystem::file_size(dir / SqlitePrefs::kFileName, ec) << " bytes\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string million;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Takes out --million and its folder, which the benchmark library does not know.
        // Everything else is passed on, including the program name and a --million with nothing
        // after it.
        if (std::string(argv[i]) == "--million" && i + 1 < argc)
            million = argv[++i];
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs last, so its disk work cannot disturb the timings.
    if (!million.empty()) millionRounds(million);
    return 0;
}
