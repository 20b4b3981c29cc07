// The slot machine's return: exact figures from the probability of every draw, and a seeded simulation of
// the machine's own rules to set beside them.
//
//   slot_return [--spins N] [--seed S]
//
// Prints the chance that a draw shows a line, the return of one draw per spin, of a fixed 8 and 20 draws,
// the long-run return with the retries steered by the running figures, and the simulated return.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "games/chance/slot_rules.h"

using namespace chipstack::slot;

int main(int argc, char** argv) {
    long long spins = 10'000'000;
    unsigned long long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--spins")
            spins = std::atoll(argv[i + 1]);
        else if (flag == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: slot_return [--spins N] [--seed S]\n");
            return 2;
        }
    }

    const Distribution draw = drawDistribution();
    std::printf("chance a draw shows a line     %.6f\n", 1 - draw.at(0));
    std::printf("return, one draw per spin      %.6f\n", plainReturn(draw));
    std::printf("return, always 8 draws         %.6f\n", plainReturn(spinDistribution(draw, 8)));
    std::printf("return, always 20 draws        %.6f\n", plainReturn(spinDistribution(draw, 20)));
    std::printf("long-run return (exact)        %.6f\n", longRunReturn(draw));

    std::mt19937_64 engine(seed);
    const Fraction fraction = [&engine] { return double(engine() >> 11) * 0x1.0p-53; };
    RunningFigures figures;
    const int betCount = 10;
    double staked = 0, won = 0;
    for (long long i = 0; i < spins; ++i) {
        const Draw d = drawWithRetries(figures.playRatio, fraction);
        const int win = payLines(d.strips, betCount, kLines).currentWin;
        recordSpin(figures, kLines * betCount, win);
        staked += kLines * betCount;
        won += win;
    }
    std::printf("simulated return, %lld spins  %.6f\n", spins, won / staked);
    return 0;
}
