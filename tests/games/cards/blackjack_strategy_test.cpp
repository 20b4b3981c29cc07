#include "games/cards/blackjack_strategy.h"

#include <gtest/gtest.h>

#include <vector>

namespace chipstack::blackjack {
namespace {

TEST(BlackjackStrategy, PlaysTheChartForTheseRules) {
    using P = Play;
    struct Case {
        std::vector<int> cards;
        int up;
        bool split, dbl;
        Play play;
    };
    const Case cases[] = {
        {{10, 6}, 10, false, true, P::Hit},   // hard 16 against a ten
        {{10, 6}, 6, false, true, P::Stand},  // against a bust card
        {{10, 2}, 3, false, true, P::Hit},    // 12 stands only against 4-6
        {{10, 2}, 4, false, true, P::Stand},
        {{6, 5}, 10, false, true, P::Double},  // 11 doubles against a ten
        {{6, 5}, 1, false, true, P::Hit},      // but not against an ace with the dealer on soft 17
        {{2, 4, 5}, 6, false, false, P::Hit},  // no double on three cards: hit instead
        {{5, 4}, 2, false, true, P::Hit},      // 9 doubles only against 3-6
        {{1, 7}, 9, false, true, P::Hit},      // soft 18 hits a nine
        {{1, 7}, 7, false, true, P::Stand},
        {{1, 7}, 4, false, true, P::Double},
        {{1, 7}, 4, false, false, P::Stand},  // soft 18 that may not double stands
        {{1, 2}, 5, false, true, P::Double},
        {{1, 1}, 10, true, true, P::Split},  // aces and eights always split
        {{8, 8}, 1, true, true, P::Split},
        {{8, 8}, 1, false, true, P::Hit},  // after the one split: a hard 16
        {{10, 10}, 6, true, true, P::Stand},
        {{5, 5}, 9, true, true, P::Double},  // fives play as ten
        {{9, 9}, 7, true, true, P::Stand},
        {{9, 9}, 8, true, true, P::Split},
        {{4, 4}, 5, true, true, P::Split},
        {{4, 4}, 4, true, true, P::Hit},
        {{2, 3, 10, 4}, 10, false, false, P::Stand},  // 19 of four cards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basicStrategy(c.cards, c.up, c.split, c.dbl), c.play)
            << testing::PrintToString(c.cards) << " against " << c.up;
    }
}

}  // namespace
}  // namespace chipstack::blackjack
