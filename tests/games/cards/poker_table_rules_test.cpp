#include "games/cards/poker_table_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/card_text.h"

namespace chipstack::poker {
namespace {

std::vector<int> hand(const std::string& text) {
    return support::cards(text);
}

struct Bets {
    int pair = 0;
    int ante = 0;
    int raise = 0;
};

std::vector<PlacedChip> chipsOf(const Bets& b) {
    std::vector<PlacedChip> chips;
    if (b.pair) chips.push_back({kPairBetArea, b.pair});
    if (b.ante) chips.push_back({kAnteArea, b.ante});
    if (b.raise) chips.push_back({kRaiseArea, b.raise});
    return chips;
}

struct RoundCase {
    const char* player;
    const char* banker;
    Bets bets;
    bool fold;
    std::int64_t pairWin;  // settled before the dealer's cards turn
    std::int64_t mainWin;  // ante and raise at payment
};

void expectRounds(const TableRules& rules, std::span<const RoundCase> cases) {
    for (const RoundCase& c : cases) {
        const auto p = hand(c.player);
        const auto b = hand(c.banker);
        const Showdown s = showdown(rules, p, b, c.fold);
        const auto chips = chipsOf(c.bets);
        EXPECT_EQ(pairBetReturn(rules, chips, s.playerType), c.pairWin) << c.player << " vs " << c.banker;
        EXPECT_EQ(anteAndRaiseReturn(rules, chips, s), c.mainWin) << c.player << " vs " << c.banker;
    }
}

TEST(PokerTableRules, ThreeCardPokerRounds) {
    const RoundCase cases[] = {
        // A pair of fives against a pair of threes: pair bet 100, ante 200, raise 200.
        {"5h 5c Kd", "3s 3d 9c", {50, 100, 100}, false, 100, 400},
        // Against J-9-4 the dealer does not qualify: the ante is paid, the raise comes back.
        {"5h 5c Kd", "Js 9d 4c", {50, 100, 100}, false, 100, 300},
        {"9h Th Jh", "Qs 8d 4c", {0, 10, 10}, false, 0, 90},  // straight flush: 70 + 20
        {"Qh Kh Ah", "Qs 8d 4c", {10, 10, 10}, false, 410, 90},
        {"7h 7c 7d", "Ks 8d 4c", {10, 10, 10}, false, 310, 80},
        {"2h 3c 4d", "Ks 8d 4c", {10, 10, 10}, false, 70, 50},
        {"2h 7h Jh", "Ks 8d 4c", {10, 10, 10}, false, 50, 40},
        // A fold keeps the pair bet's win and loses the ante, whatever the dealer holds.
        {"5h 5c Kd", "Js 9d 4c", {50, 100, 0}, true, 100, 0},
        {"Qh 7c 2d", "Js 9d 4c", {0, 100, 100}, false, 0, 300},  // Q-7-2 against an unqualified J-9-4
        {"Qh 7c 2d", "Qs 7d 3c", {0, 100, 100}, false, 0, 0},    // against Q-7-3 the threes decide
        {"Qh 7c 4d", "Qs 7d 4c", {0, 100, 100}, false, 0, 200},  // a tie returns the stakes
        {"Qh 7c 4d", "Ks 7d 4c", {20, 100, 0}, true, 0, 0},      // high card loses the pair bet
    };
    expectRounds(kThreeCardPokerRules, cases);
}

TEST(PokerTableRules, CaribbeanStudRounds) {
    const RoundCase cases[] = {
        // Two pairs against a pair of sixes: ante 200 and raise 300.
        {"Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d", {0, 100, 100}, false, 0, 500},
        // K-Q-9-5-3 does not qualify: ante at 2, raise back, even for a worse hand.
        {"Qh Jc 8d 4s 2c", "Ks Qd 9c 5h 3d", {0, 100, 100}, false, 0, 300},
        // A-K-9 beats A-K-7 at the third card and the raise pays 2.
        {"Ah Kc 9d 3s 2c", "As Kd 7c 4h 2d", {0, 100, 100}, false, 0, 400},
        {"Th Jh Qh Kh Ah", "6s 6d 2c Jc 8d", {0, 10, 10}, false, 0, 2030},  // royal: 20 + 2010
        {"9h 9c 9d 4s 2c", "6s 6d 2h Jc 8d", {0, 10, 10}, false, 0, 60},
        {"Qh Jc 8d 4s 2c", "6s 6d 2h Jc 8d", {0, 100, 100}, false, 0, 0},    // below ace-king loses
        {"Kh Kc 4d 4s 9c", "6s 6d 2c Jh 8d", {0, 100, 0}, true, 0, 0},       // fold
        {"Th Jc Qd Ks 9c", "9s Td Jh Qc Kd", {0, 100, 100}, false, 0, 200},  // straights tie: stakes back
    };
    expectRounds(kCaribbeanStudRules, cases);
}

TEST(PokerTableRules, CasinoHoldemRounds) {
    struct Case {
        const char* board;
        const char* player;
        const char* banker;
        bool fold;
        std::int64_t win;  // ante 100, raise 200 unless folded
        int playerType, bankerType;
    };
    const Case cases[] = {
        // A flush against a pair of fives: the ante 300, the raise 400.
        {"2h 7h Jh 5c 9s", "Ah 3h", "5d Kc", false, 700, kFlush, kOnePair},
        // A dealer with only a pair of threes does not qualify: ante 2 times, raise back.
        {"2h 7c Jd 5c 9s", "8h 6h", "3d 3c", false, 400, kStraight, kNotQualified},
        // Both play the board's straight: a tie returns ante and raise.
        {"5h 6c 7d 8c 9s", "2h 2d", "3d Ac", false, 300, kStraight, kStraight},
        {"5h 6c 7d 8c 9s", "Th 2d", "3d Ac", false, 600, kStraight, kStraight},
        {"2h 7c Jd 5c 9s", "8h 6h", "3d 3c", true, 0, kStraight, kNotQualified},
        // A pair of twos is below a pair of fours and loses to any qualifying dealer.
        {"2h 7c Jd 5c 9s", "2d Kh", "4d 4c", false, 0, kNotQualified, kOnePair},
        {"Th Jh Qh 5c 9s", "Kh Ah", "4d 4c", false, 100 * 101 + 400, kRoyalFlush, kOnePair},
    };
    for (const Case& c : cases) {
        const auto board = hand(c.board);
        const auto p = hand(c.player);
        const auto b = hand(c.banker);
        const auto pf =
            bestHoldemFive(std::span<const int, 5>(board.data(), 5), std::span<const int, 2>(p.data(), 2));
        const auto bf =
            bestHoldemFive(std::span<const int, 5>(board.data(), 5), std::span<const int, 2>(b.data(), 2));
        const Showdown s = showdown(kCasinoHoldemRules, pf, bf, c.fold);
        EXPECT_EQ(s.playerType, c.playerType) << c.board << " / " << c.player;
        EXPECT_EQ(s.bankerType, c.bankerType) << c.board << " / " << c.banker;
        const std::vector<PlacedChip> chips =
            c.fold ? std::vector<PlacedChip>{{kAnteArea, 100}}
                   : std::vector<PlacedChip>{{kAnteArea, 100}, {kRaiseArea, 100}, {kRaiseArea, 100}};
        EXPECT_EQ(anteAndRaiseReturn(kCasinoHoldemRules, chips, s), c.win) << c.board << " / " << c.player;
    }
}

TEST(PokerTableRules, RaiseIsLaidAsTheAnteChipsOverAgain) {
    const std::vector<int> ante{100, 25, 5};
    EXPECT_EQ(raiseChipValues(kThreeCardPokerRules, ante), ante);
    EXPECT_EQ(raiseChipValues(kCaribbeanStudRules, ante), ante);
    EXPECT_EQ(raiseChipValues(kCasinoHoldemRules, ante), (std::vector<int>{100, 100, 25, 25, 5, 5}));
    EXPECT_EQ(raiseStake(kThreeCardPokerRules, 130), 130);
    EXPECT_EQ(raiseStake(kCasinoHoldemRules, 130), 260);
    // Past 32 bits the sums stay exact.
    const std::vector<PlacedChip> big{{kAnteArea, 1000000}, {kRaiseArea, 1000000}};
    Showdown royal{
        .playerType = kRoyalFlush, .bankerType = kOnePair, .result = kPlayerWins, .dealerQualifies = true};
    EXPECT_EQ(anteAndRaiseReturn(kCaribbeanStudRules, big, royal), 203000000);
    const std::vector<PlacedChip> many(3000, PlacedChip{kPairBetArea, 1000000});
    EXPECT_EQ(pairBetReturn(kThreeCardPokerRules, many, kThreeStraightFlush), 123000000000);
}

}  // namespace
}  // namespace chipstack::poker
