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
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "games/cards/video_poker_hints.h"
#include "games/cards/video_poker_rules.h"
#include "games/cards/video_poker_trainer.h"

using namespace chipstack::videopoker;

namespace {

__extension__ typedef __int128 Int128;  // sums over 2.6 million deals on one common denominator

// Cards in rank order: index k = 4 × rank index + suit index.
int idOf(int k) {
    return (k % 4) * 13 + k / 4;
}

std::int64_t choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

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

// Calls f with every five-card hand as ascending card indexes, each hand once.
template <class F>
void forEachHand(F&& f) {
    std::array<int, 5> c{};
    for (c[0] = 0; c[0] < 48; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 49; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 50; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 51; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) f(c);
}

// Summed wins of the hands containing each set of up to five cards.
class ContainingSums {
public:
    explicit ContainingSums(const HandTypeTable& types) {
        for (int n = 0; n <= 52; ++n)
            for (int k = 0; k <= 5; ++k) binom_[n][k] = choose(n, k);
        for (int k = 0; k <= 5; ++k) sums_[k].assign(static_cast<std::size_t>(choose(52, k)), 0);
        forEachHand([&](const std::array<int, 5>& c) {
            const bool suited =
                c[0] % 4 == c[1] % 4 && c[1] % 4 == c[2] % 4 && c[2] % 4 == c[3] % 4 && c[3] % 4 == c[4] % 4;
            const int t = types.type(c[0] / 4, c[1] / 4, c[2] / 4, c[3] / 4, c[4] / 4, suited);
            const std::int64_t win = winList[static_cast<std::size_t>(t)];
            if (win == 0) return;
            for (unsigned m = 0; m < 32; ++m) sums_[std::popcount(m)][index(c, m)] += win;
        });
    }

    // The combinatorial number of the cards of `sorted` picked by `mask`.
    std::size_t index(const std::array<int, 5>& sorted, unsigned mask) const {
        std::size_t idx = 0;
        int j = 0;
        for (int i = 0; i < 5; ++i)
            if (mask >> i & 1u) {
                ++j;
                idx += static_cast<std::size_t>(binom_[sorted[i]][j]);
            }
        return idx;
    }
    std::int64_t sum(const std::array<int, 5>& sorted, unsigned mask) const {
        return sums_[std::popcount(mask)][index(sorted, mask)];
    }

private:
    std::array<std::array<std::int64_t, 6>, 53> binom_{};
    std::array<std::vector<std::int64_t>, 6> sums_;
};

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
    const ContainingSums f(types);

    // Per deal, a hold's draws are C(47, 5 - kept); L is a common multiple of those counts.
    std::array<std::int64_t, 6> draws{};
    std::int64_t lcm = 1;
    for (int kept = 0; kept <= 5; ++kept) {
        draws[kept] = choose(47, 5 - kept);
        lcm = std::lcm(lcm, draws[kept]);
    }

    Int128 hintTotal = 0, bestTotal = 0;  // in units of 1 / L
    std::array<std::int64_t, 6> hintKept{};
    std::int64_t deals = 0, checked = 0, mismatches = 0, hintIsBest = 0;
    forEachHand([&](const std::array<int, 5>& c) {
        Hand dealt{};
        for (int i = 0; i < 5; ++i) dealt[i] = idOf(c[i]);
        std::array<std::int64_t, 32> g{};
        for (unsigned m = 0; m < 32; ++m) g[m] = f.sum(c, m);
        // Keep H, avoid the rest: alternate over the discarded cards (a subset transform).
        for (int bit = 0; bit < 5; ++bit)
            for (unsigned m = 0; m < 32; ++m)
                if (!(m >> bit & 1u)) g[m] -= g[m | 1u << bit];
        const unsigned hint = holdMask(doCheckHint(dealt));
        const int kept = std::popcount(hint);
        ++hintKept[kept];
        hintTotal += Int128(g[hint]) * (lcm / draws[kept]);
        unsigned best = 0;
        for (unsigned m = 1; m < 32; ++m)
            if (Int128(g[m]) * draws[std::popcount(best)] > Int128(g[best]) * draws[std::popcount(m)])
                best = m;
        bestTotal += Int128(g[best]) * (lcm / draws[std::popcount(best)]);
        if (Int128(g[hint]) * draws[std::popcount(best)] == Int128(g[best]) * draws[kept]) ++hintIsBest;
        if (check > 0 && deals % (2598960 / check) == 0 && checked < check) {
            ++checked;
            const HoldAnalysis a = analyseHolds(types, dealt);
            for (unsigned m = 0; m < 32; ++m)
                if (a.holds[m].totalWin() != g[m]) ++mismatches;
        }
        ++deals;
    });

    auto report = [&](const char* what, Int128 total) {
        const Int128 den = Int128(lcm) * deals;
        const Int128 d = gcd128(total, den);
        // A unit of stake is 50 chips over five hands: 10 chips a hand.
        const long double perUnit = (long double)total / (long double)den;
        std::printf("%s: %s / %s per unit and hand = %.10Lf (%.8Lf of the stake)\n", what,
                    toString(total / d).c_str(), toString(den / d).c_str(), perUnit,
                    perUnit * kHands / kBetStep);
    };
    std::printf("deals: %lld\n", static_cast<long long>(deals));
    report("hint strategy", hintTotal);
    report("best hold", bestTotal);
    std::printf("deals where the hint's hold is a best hold: %lld\n", static_cast<long long>(hintIsBest));
    for (int k = 0; k <= 5; ++k)
        std::printf("hint keeps %d: %lld deals\n", k, static_cast<long long>(hintKept[k]));
    if (check > 0)
        std::printf("checked %lld deals against the trainer: %lld holds differ\n",
                    static_cast<long long>(checked), static_cast<long long>(mismatches));
    return mismatches == 0 ? 0 : 1;
}
