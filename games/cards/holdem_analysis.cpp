/*
 * Works out what raising and folding return for two cards and a flop by going through every way
 * the round can end. HoldemChooser's constructor ranks the player's best hand for each turn and
 * river, step counts dealer hands into outcome counters slice by slice, and result adds those up
 * by the player's hand type and weights them with the table's payouts. The counting has to be
 * finished before result is read; holdemChoice does it all in one call. holdemChoiceByShowdown
 * reaches the same sums the slow way, settling each completion by itself.
 */
#include "games/cards/holdem_analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "games/cards/poker_rank.h"
#include "games/cards/poker_table_rules.h"

namespace chipstack::poker {

namespace {

// The return of a raised round for each showdown result, by the player's type: not qualified, won, tied,
// lost.
struct RaisedPays {
    // Row 0 stays zero, as the types filled in start at 1. The column order must match the outcome
    // numbers 0 to 3 that step assigns.
    std::array<std::array<std::int64_t, 4>, 12> byType{};
};

// Built on first use and then shared; the static is initialised once even if several threads
// arrive together.
const RaisedPays& holdemRaisedPays() {
    static const RaisedPays pays = [] {
        const TableRules& rules = kCasinoHoldemRules;
        RaisedPays p;
        for (int type = 1; type < 12; ++type)
            p.byType[static_cast<std::size_t>(type)] = {
                raisedReturn(rules, type, kPlayerWins, false), raisedReturn(rules, type, kPlayerWins, true),
                raisedReturn(rules, type, kTie, true), raisedReturn(rules, type, kDealerWins, true)};
        return p;
    }();
    return pays;
}

RaiseChoice holdemSums(const std::array<std::array<std::int64_t, 4>, 12>& outcomes) {
    const TableRules& rules = kCasinoHoldemRules;
    const RaisedPays& pays = holdemRaisedPays();
    RaiseChoice c;
    std::int64_t dealt = 0;
    for (std::size_t type = 0; type < 12; ++type)
        for (std::size_t o = 0; o < 4; ++o) {
            c.raiseReturned += outcomes[type][o] * pays.byType[type][o];
            dealt += outcomes[type][o];
        }
    // The unit is one ante: a raised round stakes the ante plus raiseAntes more, a folded one just
    // the ante.
    c.raiseStaked = dealt * (1 + rules.raiseAntes);
    c.foldReturned = dealt * foldedReturn(rules);
    c.foldStaked = dealt;
    return c;
}

// The 47 cards the player does not see.
std::vector<int> holdemUnseen(std::span<const int, 2> own, std::span<const int, 3> flop) {
    std::vector<int> rest = cardsOutside({own, flop});
    // Five different cards leave 52 - 5 = 47. The tables in Work are sized for that number, so any
    // other count is refused here.
    if (rest.size() != 47) throw std::invalid_argument("holdem: the two cards and the flop must differ");
    return rest;
}

}  // namespace

struct HoldemChooser::Work {
    static constexpr std::size_t n = 47;
    std::vector<int> rest;
    CardSet shown;
    // The player's best five with each turn and river (i < j, places in `rest`).
    std::array<std::uint32_t, n * n> playerKey{};
    // Cells with i >= j stay at type 0 and are never counted into, so result can sum the whole
    // square.
    std::array<std::uint8_t, n * n> playerType{};
    std::uint32_t notQualifiedKey = 0;
    // The outcomes are counted per turn and river first, so that neighbouring updates rarely touch the same
    // counter.
    std::vector<std::array<std::uint32_t, 4>> byTurnRiver = std::vector<std::array<std::uint32_t, 4>>(n * n);
    std::size_t next = 0;  // the lowest place of the next four-card sets to count
};

HoldemChooser::HoldemChooser(std::span<const int, 2> own, std::span<const int, 3> flop)
    : work_(std::make_unique<Work>()) {
    const Variant v = kCasinoHoldemRules.variant;
    Work& w = *work_;
    constexpr std::size_t n = Work::n;
    w.rest = holdemUnseen(own, flop);
    w.shown = CardSet(flop);
    const CardSet player = w.shown + own[0] + own[1];
    for (std::size_t i = 0; i < n; ++i) {
        const CardSet withTurn = player + w.rest[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const HandRank r = (withTurn + w.rest[j]).best(v);
            w.playerKey[i * n + j] = r.key;
            w.playerType[i * n + j] = static_cast<std::uint8_t>(r.type);
        }
    }
    // Every hand that does not qualify has one key (handKey's contract), here that of a queen high.
    w.notQualifiedKey = handKey(std::array{11, 13 + 8, 26 + 5, 39 + 3, 1}, v);
}

// Defaulted here because unique_ptr needs the complete Work to destroy it. A move leaves the
// source with a null work_, so it must not be stepped or read until it is assigned to again.
HoldemChooser::~HoldemChooser() = default;
HoldemChooser::HoldemChooser(HoldemChooser&&) noexcept = default;
HoldemChooser& HoldemChooser::operator=(HoldemChooser&&) noexcept = default;

bool HoldemChooser::done() const {
    return work_->next >= Work::n;
}

bool HoldemChooser::step(std::int64_t sets) {
    const Variant v = kCasinoHoldemRules.variant;
    Work& w = *work_;
    constexpr std::size_t n = Work::n;
    const std::vector<int>& rest = w.rest;
    // Each set of four unseen cards: the dealer's best five of it and the flop, against the player's with
    // each two of the four as the turn and river. A slice takes whole lowest places until `sets` are done.
    std::int64_t counted = 0;
    for (; w.next < n && counted < sets; ++w.next) {
        const std::size_t a = w.next;
        const std::int64_t m = static_cast<std::int64_t>(n - a - 1);
        // Sets with lowest place a take their other three cards from the m after it: a = 0 gives
        // 46 * 45 * 44 / 6 = 15,180. A slice can therefore run well past a small `sets`, and later
        // places cost less.
        counted += m * (m - 1) * (m - 2) / 6;
        const CardSet sa = w.shown + rest[a];
        for (std::size_t b = a + 1; b < n; ++b) {
            const CardSet sb = sa + rest[b];
            for (std::size_t c = b + 1; c < n; ++c) {
                const CardSet sc = sb + rest[c];
                for (std::size_t d = c + 1; d < n; ++d) {
                    const std::uint32_t dealerKey = (sc + rest[d]).best(v).key;
                    const bool qualifies = dealerKey != w.notQualifiedKey;
                    // The places ascend, so q[x] * n + q[y] is a cell the constructor filled.
                    const std::array<std::size_t, 4> q{a, b, c, d};
                    for (std::size_t x = 0; x < 4; ++x)
                        for (std::size_t y = x + 1; y < 4; ++y) {
                            const std::size_t at = q[x] * n + q[y];
                            const std::uint32_t key = w.playerKey[at];
                            // Qualifying is tested first, because a dealer below the line gives
                            // outcome 0 whatever the two keys say.
                            const std::size_t outcome = !qualifies         ? 0
                                                        : key > dealerKey  ? 1
                                                        : key == dealerKey ? 2
                                                                           : 3;
                            ++w.byTurnRiver[at][outcome];
                        }
                }
            }
        }
    }
    return done();
}

RaiseChoice HoldemChooser::result() const {
    const Work& w = *work_;
    constexpr std::size_t n = Work::n;
    std::array<std::array<std::int64_t, 4>, 12> outcomes{};
    // A cell receives at most 45 * 44 / 2 = 990 counts, one for each dealer pair, so 32 bits are
    // enough there; the sums by type are kept in 64.
    for (std::size_t at = 0; at < n * n; ++at)
        for (std::size_t o = 0; o < 4; ++o) outcomes[w.playerType[at]][o] += w.byTurnRiver[at][o];
    return holdemSums(outcomes);
}

RaiseChoice holdemChoice(std::span<const int, 2> own, std::span<const int, 3> flop) {
    HoldemChooser chooser(own, flop);
    chooser.step(kHoldemSets);
    return chooser.result();
}

RaiseChoice holdemChoiceByShowdown(std::span<const int, 2> own, std::span<const int, 3> flop) {
    const TableRules& rules = kCasinoHoldemRules;
    const std::vector<int> rest = holdemUnseen(own, flop);
    RaiseChoice c;
    for (std::size_t i = 0; i < rest.size(); ++i)
        for (std::size_t j = i + 1; j < rest.size(); ++j) {
            const std::array<int, 5> board{flop[0], flop[1], flop[2], rest[i], rest[j]};
            const std::array<int, 5> player = bestHoldemFive(board, own);
            for (std::size_t k = 0; k < rest.size(); ++k)
                for (std::size_t l = k + 1; l < rest.size(); ++l) {
                    // The dealer cannot hold the turn or the river, which leaves 990 pairs for
                    // each of the 1081 boards.
                    if (k == i || k == j || l == i || l == j) continue;
                    const std::array<int, 2> dealer{rest[k], rest[l]};
                    const std::array<int, 5> banker = bestHoldemFive(board, dealer);
                    // The same cards are settled both raised and folded, so the two sums cover the
                    // same completions and can be compared. raiseReturn is multiplied by
                    // raiseAntes to bring it to antes.
                    const Showdown raised = showdown(rules, player, banker, false);
                    const Showdown folded = showdown(rules, player, banker, true);
                    c.raiseReturned +=
                        anteReturn(rules, raised) + rules.raiseAntes * raiseReturn(rules, raised);
                    c.raiseStaked += 1 + rules.raiseAntes;
                    c.foldReturned += anteReturn(rules, folded);
                    c.foldStaked += 1;
                }
        }
    return c;
}

// Runs the whole count on each call; a caller that must spread the work should step a
// HoldemChooser instead.
bool holdemRaises(std::span<const int, 2> own, std::span<const int, 3> flop) {
    return holdemChoice(own, flop).raises();
}

}  // namespace chipstack::poker
