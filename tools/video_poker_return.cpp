// The exact expected return of the video poker machine's hold hint over every one of the 2,598,960
// deals, and that of the best hold for each deal, for one hand per stake unit.
//
//   video_poker_return [--check N]
//
// For a deal and a hold H (the rest D discarded) the draws sum to
//     sum over T within D of (-1)^|T| f(H + T),
// where f(S) is the summed win of every five-card hand that contains S. f is built once over all hands
// and indexed by the combinatorial number of each set, so every deal costs 32 look-ups. --check N also
// compares the 32 holds of N deals spread over the whole enumeration with the trainer's direct count.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "games/cards/video_poker_returns.h"
#include "games/cards/video_poker_rules.h"
#include "games/cards/video_poker_trainer.h"

using namespace chipstack::videopoker;

namespace {

std::string toString(Int128 v) {
    if (v == 0) return "0";
    std::string s;
    const bool negative = v < 0;
    if (negative) v = -v;
    while (v > 0) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return negative ? "-" + s : s;
}

Int128 gcd128(Int128 a, Int128 b) {
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    return a < 0 ? -a : a;
}

}  // namespace

int main(int argc, char** argv) {
    long check = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0 && i + 1 < argc) {
            check = std::clamp(std::strtol(argv[++i], nullptr, 10), 0L, 2598960L);
        } else {
            std::fprintf(stderr, "usage: video_poker_return [--check N]\n");
            return 2;
        }
    }

    const HandTypeTable types;
    std::int64_t deal = 0, checked = 0, mismatches = 0;
    const DealReturns r = exactDealReturns([&](const Hand& dealt, const HoldTotals& g) {
        if (check > 0 && deal % (2598960 / check) == 0 && checked < check) {
            ++checked;
            const HoldAnalysis a = analyseHolds(types, dealt);
            for (unsigned m = 0; m < 32; ++m)
                if (a.holds[m].totalWin() != g[m]) ++mismatches;
        }
        ++deal;
    });

    auto report = [&](const char* what, Int128 total, double share) {
        const Int128 den = Int128(r.lcm) * r.deals;
        const Int128 d = gcd128(total, den);
        const long double perUnit = (long double)total / (long double)den;
        std::printf("%s: %s / %s per unit and hand = %.10Lf (%.8f of the stake)\n", what,
                    toString(total / d).c_str(), toString(den / d).c_str(), perUnit, share);
    };
    std::printf("deals: %lld\n", static_cast<long long>(r.deals));
    report("hint strategy", r.hintTotal, r.hintReturn());
    report("best hold", r.bestTotal, r.bestReturn());
    std::printf("deals where the hint's hold is a best hold: %lld\n", static_cast<long long>(r.hintIsBest));
    for (int k = 0; k <= 5; ++k)
        std::printf("hint keeps %d: %lld deals\n", k, static_cast<long long>(r.hintKept[k]));
    if (check > 0)
        std::printf("checked %lld deals against the trainer: %lld holds differ\n",
                    static_cast<long long>(checked), static_cast<long long>(mismatches));
    return mismatches == 0 ? 0 : 1;
}
