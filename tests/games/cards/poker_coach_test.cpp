#include "games/cards/poker_coach.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/cards/poker_table_rules.h"
#include "support/card_text.h"

namespace chipstack::poker {
namespace {

// Every dealer hand dealt and settled as the table settles a round: the showdown, then the ante's and the
// raise's chips paid by anteAndRaiseReturn. Returns the net per ante of raising and of folding.
RaiseValues settledOverEveryDealerHand(const TableRules& rules, const std::vector<int>& player, int up) {
    std::vector<int> seen = player;
    if (up >= 0) seen.push_back(up);
    const std::vector<int> rest = cardsOutside({seen});
    const std::size_t n = rest.size();
    const int size = handSize(rules.variant);
    const std::vector<PlacedChip> raised{{kAnteArea, 1}, {kRaiseArea, rules.raiseAntes}};
    const std::vector<PlacedChip> folded{{kAnteArea, 1}};
    double raise = 0, fold = 0, hands = 0;
    std::vector<int> dealer(static_cast<std::size_t>(size));
    const auto settle = [&] {
        raise += double(anteAndRaiseReturn(rules, raised, showdown(rules, player, dealer, false))) -
                 (1 + rules.raiseAntes);
        fold += double(anteAndRaiseReturn(rules, folded, showdown(rules, player, dealer, true))) - 1;
        hands += 1;
    };
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c) {
                if (size == 3) {
                    dealer = {rest[a], rest[b], rest[c]};
                    settle();
                    continue;
                }
                for (std::size_t d = c + 1; d < n; ++d) {
                    dealer = {rest[a], rest[b], rest[c], rest[d], up};
                    settle();
                }
            }
    return {.raise = raise / hands, .fold = fold / hands};
}

// Hands at the edges of the ranking and of the decisions: the raise rule's own border, a hand that does
// not qualify, pairs, a straight flush; Caribbean Stud's with an ace or a king showing, where weak hands
// fold, and with a card the player's hand blocks.
TEST(PokerCoach, RaiseAndFoldValuesEqualACountOverEveryDealerHand) {
    struct Case {
        std::string cards;
        std::string up;  // Caribbean Stud's up card
    };
    const std::vector<Case> threeCard{
        {"Qs 6h 4d", ""}, {"Qs 6h 3d", ""}, {"Js 9h 2c", ""}, {"2c 2d 7h", ""}, {"9h Th Jh", ""}};
    for (const Case& c : threeCard) {
        const std::vector<int> p = support::cards(c.cards);
        const RaiseValues got = threeCardValues(std::array{p[0], p[1], p[2]});
        const RaiseValues want = settledOverEveryDealerHand(kThreeCardPokerRules, p, -1);
        EXPECT_NEAR(got.raise, want.raise, 1e-12) << c.cards;
        EXPECT_NEAR(got.fold, want.fold, 1e-12) << c.cards;
    }
    const std::vector<Case> caribbean{{"2c 3c 4c 6c Ad", "Kd"},
                                      {"2h 3c 4c 5c 7c", "Ac"},
                                      {"Ah Kd 9c 5s 3d", "7h"},
                                      {"Qh Qc 8d 4s 2c", "Qs"}};
    for (const Case& c : caribbean) {
        const std::vector<int> p = support::cards(c.cards);
        const int up = support::cards(c.up)[0];
        const RaiseValues got = caribbeanValues(std::array{p[0], p[1], p[2], p[3], p[4]}, up);
        const RaiseValues want = settledOverEveryDealerHand(kCaribbeanStudRules, p, up);
        EXPECT_NEAR(got.raise, want.raise, 1e-12) << c.cards << " up " << c.up;
        EXPECT_NEAR(got.fold, want.fold, 1e-12) << c.cards << " up " << c.up;
    }
}

// The decisions the tables already play come out of the same figures: Queen-six-four raises and
// queen-six-three folds; the closest Caribbean Stud deals fall as the full analysis found them.
TEST(PokerCoach, TheFiguresReachTheTablesRaiseRules) {
    const std::vector<int> q64 = support::cards("Qs 6h 4d"), q63 = support::cards("Qs 6h 3d");
    const RaiseValues raise = threeCardValues(std::array{q64[0], q64[1], q64[2]});
    const RaiseValues fold = threeCardValues(std::array{q63[0], q63[1], q63[2]});
    EXPECT_GE(raise.raise, raise.fold);
    EXPECT_LT(fold.raise, fold.fold);
    EXPECT_EQ(fold.fold, -1);
    const std::vector<int> weak = support::cards("2c 3c 4c 6c Ad"), weaker = support::cards("2h 3c 4c 5c 7c");
    const RaiseValues k =
        caribbeanValues(std::array{weak[0], weak[1], weak[2], weak[3], weak[4]}, support::cards("Kd")[0]);
    const RaiseValues a = caribbeanValues(std::array{weaker[0], weaker[1], weaker[2], weaker[3], weaker[4]},
                                          support::cards("Ac")[0]);
    EXPECT_NEAR(k.raise - k.fold, 0.039, 0.0005);
    EXPECT_NEAR(a.raise - a.fold, -0.055, 0.0005);
}

}  // namespace
}  // namespace chipstack::poker
