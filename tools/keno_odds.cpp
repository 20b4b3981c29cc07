// Plays keno games with the game's own rules (quick pick, the 2000-swap draw, the pay table) and sets the
// measured return of each mark count beside the exact one, to show that the draw deals every set of
// twenty balls alike and the rules panel's figures hold in play.
//
//   keno_odds [--games N] [--seed S]      N games per mark count (default 200000)
//
// Prints one row per mark count: exact return, measured return, their gap in standard errors, and the
// measured and exact chance of no hit.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/chance/keno_rules.h"
#include "platform/seeded_random.h"

using namespace chipstack;

int main(int argc, char** argv) {
    long games = 200000;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--games" && i + 1 < argc)
            games = std::atol(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: keno_odds [--games N] [--seed S]\n");
            return 2;
        }
    }
    if (games <= 0) return 2;

    SeededRandom random(seed);
    auto fraction = [&random] { return random.fraction(); };
    std::printf("marks   exact return   measured   gap (s.e.)   no hit: measured / exact\n");
    for (int marks = 1; marks <= keno::kMaxMarks; ++marks) {
        double paid = 0, paidSquares = 0;
        long misses = 0;
        for (long g = 0; g < games; ++g) {
            const keno::MarkHistory picks = keno::quickPick(fraction);
            const auto balls = keno::shuffleBallNum(fraction);
            int hits = 0;
            for (int k = 0; k < marks; ++k)
                for (int b = 0; b < keno::kDrawn; ++b) hits += balls[static_cast<std::size_t>(b)] == picks[k];
            const double r = static_cast<double>(keno::win(marks, hits, 1)) / marks;
            paid += r;
            paidSquares += r * r;
            misses += hits == 0;
        }
        const double mean = paid / games;
        const double stderrOfMean = std::sqrt(std::max(0.0, paidSquares / games - mean * mean) / games);
        const double exact = keno::returnRatio(marks);
        std::printf("%5d   %11.2f %%   %7.2f %%   %+10.2f   %.4f / %.4f\n", marks, exact * 100, mean * 100,
                    stderrOfMean > 0 ? (mean - exact) / stderrOfMean : 0.0,
                    static_cast<double>(misses) / games, keno::hitProbability(marks, 0));
    }
    return 0;
}
