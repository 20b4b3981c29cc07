#include "games/cards/video_poker_returns.h"

#include <bit>
#include <numeric>
#include <vector>

#include "games/cards/video_poker_rules.h"
#include "games/cards/video_poker_trainer.h"

namespace chipstack::videopoker {
namespace {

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

double share(Int128 total, const DealReturns& r) {
    // A unit of stake is kBetStep chips over kHands hands.
    return static_cast<double>(static_cast<long double>(total) /
                               (static_cast<long double>(r.lcm) * static_cast<long double>(r.deals))) *
           kHands / kBetStep;
}

}  // namespace

double DealReturns::hintReturn() const {
    return share(hintTotal, *this);
}
double DealReturns::bestReturn() const {
    return share(bestTotal, *this);
}

DealReturns exactDealReturns(const std::function<void(const Hand&, const HoldTotals&)>& eachDeal) {
    const HandTypeTable types;
    const ContainingSums f(types);
    DealReturns r;
    // Per deal, a hold's draws are C(47, 5 - kept); lcm is a common multiple of those counts.
    std::array<std::int64_t, 6> draws{};
    for (int kept = 0; kept <= 5; ++kept) {
        draws[kept] = choose(47, 5 - kept);
        r.lcm = std::lcm(r.lcm, draws[kept]);
    }
    forEachHand([&](const std::array<int, 5>& c) {
        Hand dealt{};
        for (int i = 0; i < 5; ++i) dealt[i] = idOf(c[i]);
        HoldTotals g{};
        for (unsigned m = 0; m < 32; ++m) g[m] = f.sum(c, m);
        // Keep H, avoid the rest: alternate over the discarded cards (a subset transform).
        for (int bit = 0; bit < 5; ++bit)
            for (unsigned m = 0; m < 32; ++m)
                if (!(m >> bit & 1u)) g[m] -= g[m | 1u << bit];
        const unsigned hint = holdMask(doCheckHint(dealt));
        const int kept = std::popcount(hint);
        ++r.hintKept[kept];
        r.hintTotal += Int128(g[hint]) * (r.lcm / draws[kept]);
        unsigned best = 0;
        for (unsigned m = 1; m < 32; ++m)
            if (Int128(g[m]) * draws[std::popcount(best)] > Int128(g[best]) * draws[std::popcount(m)])
                best = m;
        r.bestTotal += Int128(g[best]) * (r.lcm / draws[std::popcount(best)]);
        if (Int128(g[hint]) * draws[std::popcount(best)] == Int128(g[best]) * draws[kept]) ++r.hintIsBest;
        if (eachDeal) eachDeal(dealt, g);
        ++r.deals;
    });
    return r;
}

}  // namespace chipstack::videopoker
