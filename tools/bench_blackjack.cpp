// Times a blackjack round with no animation wait, on the headless harness.
//
//   bench_blackjack [Google Benchmark flags]
//
// BM_RoundThroughHarness: Deal, the harness ticking (and framing) as fast as it can through every delay,
// hitting below 17 and standing above, insurance refused, until payment, then Deal again for the next
// round: everything a round costs but the waiting.
// BM_RoundSteps: the game's own steps of a round called one after another with no ticks in between
// (deal, each card, the dealer's turn, payment, the next betting state).

#include <benchmark/benchmark.h>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "games/cards/blackjack_script.h"

namespace {

using namespace chipstack;
using BJ = BlackjackScript;

constexpr int kBankroll = 1000000000;

struct Bench {
    HeadlessApp app{{.seed = 11}};
    BJ* game = nullptr;

    Bench() {
        app.start();
        app.prefs().setInt(prefkeys::kBalance, kBankroll);
        app.click("btnBlackjack");
        app.frames(1);
        game = app.screen<BJ>();
    }
    void refill() {
        if (app.prefs().getInt(prefkeys::kBalance) < kBankroll / 2)
            app.prefs().setInt(prefkeys::kBalance, kBankroll);
    }
};

void BM_RoundThroughHarness(benchmark::State& state) {
    Bench b;
    if (!b.game) {
        state.SkipWithError("no blackjack screen");
        return;
    }
    long ticks = 0;
    for (auto _ : state) {
        b.refill();
        b.app.click("btnDeal");  // the automatic bet of 10
        while (!b.game->inPayment()) {
            switch (b.game->state()) {
                case BJ::STATE_INSURANCE:
                    b.app.click("btnNo");
                    break;
                case BJ::STATE_PLAY:
                    b.app.click(b.game->countCardNum(BJ::kHandRow) < 17 ? "btnHit" : "btnStand");
                    break;
                default:
                    b.app.ticks(1);
                    ++ticks;
                    break;
            }
        }
        b.app.click("btnDeal");  // the payment state's Deal opens the next betting state
    }
    state.counters["ticks/round"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoundThroughHarness)->Unit(benchmark::kMicrosecond);

void BM_RoundSteps(benchmark::State& state) {
    Bench b;
    if (!b.game) {
        state.SkipWithError("no blackjack screen");
        return;
    }
    BJ& g = *b.game;
    for (auto _ : state) {
        b.refill();
        g.onBtnDeal();
        g.doPlay();
        while (!g.inPayment()) {
            switch (g.state()) {
                case BJ::STATE_INSURANCE:
                    g.onNo();
                    break;
                case BJ::STATE_PLAY:
                    if (g.countCardNum(BJ::kHandRow) < 17)
                        g.onHit();
                    else
                        g.onStand();
                    break;
                case BJ::STATE_PLAYER_GIVE_CARD:
                    g.doPlay();
                    break;
                default:
                    g.doDealerGiveCard();
                    break;
            }
        }
        g.doBet();
        b.app.scene().flushDestroyed();
    }
}
BENCHMARK(BM_RoundSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
