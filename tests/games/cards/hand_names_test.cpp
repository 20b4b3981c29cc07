/*
 * Pins the exact wording players read about a finished hand: captions, ribbon keys, the banner for
 * hands of one type, the message after a fold, and blackjack and baccarat totals. The poker tests
 * loop over tables of cases whose hands are card text that cards() turns into ids. Control follows
 * the order of a round: getType classifies a hand, its type goes to sideRibbonKey or checkWin, and
 * checkWin's result goes to deciderText. A fold takes another path, from netHadRaised to foldText.
 */
#include "games/cards/hand_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/card_text.h"

namespace chipstack::poker {
namespace {

using support::cards;

TEST(HandNames, NamesEveryKindOfHandWithItsRanks) {
    struct Case {
        const char* hand;
        Variant variant;
        const char* caption;
    };
    // Ranks are listed by group before height, whatever order the cards came in: Kc Kd 5h 5s Kh
    // reads K-K-K-5-5. An ace that plays low goes last, as in 5-4-3-2-A. The variant matters too:
    // A-K-7-4-2 is ACE-KING in Caribbean but only ACE HIGH in Holdem.
    const std::vector<Case> cases = {
        {"Th Tc Kd", Variant::ThreeCard, "PAIR OF TENS  10-10-K"},
        {"Kh Jc 3d", Variant::ThreeCard, "KING HIGH  K-J-3"},
        {"Jh 9c 4d", Variant::ThreeCard, "JACK HIGH  J-9-4"},
        {"Ah 2c 3d", Variant::ThreeCard, "STRAIGHT, THREE HIGH  3-2-A"},
        {"Qh Kh Ah", Variant::ThreeCard, "STRAIGHT FLUSH, ACE HIGH  A-K-Q"},
        {"7h 7c 7d", Variant::ThreeCard, "THREE SEVENS  7-7-7"},
        {"As Ks Qs Js Ts", Variant::Caribbean, "ROYAL FLUSH  A-K-Q-J-10"},
        {"Ah 2c 3d 4s 5h", Variant::Caribbean, "STRAIGHT, FIVE HIGH  5-4-3-2-A"},
        {"9c 9d 9h 9s 2c", Variant::Caribbean, "FOUR NINES  9-9-9-9-2"},
        {"Kc Kd 5h 5s Kh", Variant::Caribbean, "KINGS FULL OF FIVES  K-K-K-5-5"},
        {"Ah 9h 7h 4h 2h", Variant::Caribbean, "FLUSH, ACE HIGH  A-9-7-4-2"},
        {"Kc Kd 5h 5s Qh", Variant::Caribbean, "KINGS AND FIVES  K-K-5-5-Q"},
        {"Ac Kd 7h 4s 2h", Variant::Caribbean, "ACE-KING  A-K-7-4-2"},
        {"Ac Kd 7h 4s 2h", Variant::Holdem, "ACE HIGH  A-K-7-4-2"},
        {"2c 2d 7h 9s Jh", Variant::Holdem, "PAIR OF TWOS  2-2-J-9-7"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the hand is streamed to tell which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(handCaption(cards(c.hand), c.variant), c.caption) << c.hand;
}

TEST(HandNames, NotQualifiedIsSaidOfTheDealerOnly) {
    struct Case {
        const char* hand;
        Variant variant;
        Side side;
        const char* ribbon;
    };
    // The same cards appear for both sides, since only the side may change the ribbon. In Holdem a
    // pair of twos has the same type as a plain high card, so the player's pair ribbon can't come
    // from the type alone; the cards are needed as well.
    const std::vector<Case> cases = {
        {"Jh 9c 4d", Variant::ThreeCard, Side::Dealer, "common/ribbon_not_qualified"},
        {"Jh 9c 4d", Variant::ThreeCard, Side::Player, "common/ribbon_high_card"},
        {"Qh Jc 8d 4s 2h", Variant::Caribbean, Side::Player, "common/ribbon_high_card"},
        {"2c 2d 7h 9s Jh", Variant::Holdem, Side::Dealer, "common/ribbon_not_qualified"},
        {"2c 2d 7h 9s Jh", Variant::Holdem, Side::Player, "common/ribbon_1_pair"},
        {"5h 5c Kd", Variant::ThreeCard, Side::Player, "common/ribbon_1_pair"},
    };
    for (const Case& c : cases) {
        const auto hand = cards(c.hand);
        EXPECT_EQ(sideRibbonKey(hand, getType(hand, c.variant), c.variant, c.side), c.ribbon) << c.hand;
    }
}

TEST(HandNames, TheBannerSaysWhatDecidedHandsOfOneType) {
    struct Case {
        const char* player;
        const char* dealer;
        Variant variant;
        const char* text;
    };
    // The winner is named first whichever side holds it, so the first two rows swap hands and
    // expect one text. With equal groups the first differing rank is the kicker: Q-7-2 against
    // Q-7-3 passes over the shared seven and names the three.
    const std::vector<Case> cases = {
        {"Kh Jc 3d", "Qs Td 9c", Variant::ThreeCard, "KING HIGH BEATS QUEEN HIGH"},
        {"Qs Td 9c", "Kh Jc 3d", Variant::ThreeCard, "KING HIGH BEATS QUEEN HIGH"},
        {"Qh 7c 2d", "Qs 7d 3c", Variant::ThreeCard, "BOTH QUEEN HIGH, THREE KICKER"},
        {"8h 8c Qd", "8s 8d 9c", Variant::ThreeCard, "PAIRS OF EIGHTS, QUEEN KICKER"},
        {"Th Tc 2d", "8s 8d Ac", Variant::ThreeCard, "PAIR OF TENS BEATS PAIR OF EIGHTS"},
        {"Kc Kd 5h 5s Qh", "Ks Kh 9c 9d 3h", Variant::Caribbean, "KINGS AND NINES BEATS KINGS AND FIVES"},
        {"Ac Kd 9h 3s 2h", "As Kh 7c 4d 2d", Variant::Caribbean, "BOTH ACE-KING, NINE KICKER"},
        {"2c 3d 4h 5s 6h", "Ac 2d 3h 4s 5d", Variant::Caribbean,
         "STRAIGHT, SIX HIGH BEATS STRAIGHT, FIVE HIGH"},
        {"Ah 9h 7h 4h 2h", "As 9s 7s 4s 2s", Variant::Caribbean, "BOTH HOLD FLUSH, ACE HIGH"},
        {"Ah Kh 8h 4h 2h", "As Ks 7s 4s 2s", Variant::Caribbean, "ACE-HIGH FLUSHES, EIGHT KICKER"},
        {"7c 7d 7h Ks 4h", "7c 7d 7h Qs Jd", Variant::Holdem, "THREE SEVENS EACH, KING KICKER"},
        {"Kh Kc 2d", "Qs Qd 9c", Variant::ThreeCard, "PAIR OF KINGS BEATS PAIR OF QUEENS"},
        {"Kh Kc 2d", "Qs Td 9c", Variant::ThreeCard, ""},  // the types differ: the ribbons say it
    };
    for (const Case& c : cases) {
        const auto p = cards(c.player), d = cards(c.dealer);
        // The player's hand goes first here and in deciderText, because the result is told from
        // that order. Each dealer in the table qualifies; otherwise checkWin would give the player
        // the win whatever the ranks.
        const int result = checkWin(p, getType(p, c.variant), d, getType(d, c.variant), c.variant);
        EXPECT_EQ(deciderText(p, d, c.variant, result), c.text) << c.player << " v " << c.dealer;
    }
}

TEST(HandNames, AFoldSaysWhatARaiseWouldHaveMade) {
    struct Case {
        const TableRules* rules;
        const char* player;
        const char* dealer;
        int ante;
        const char* text;
    };
    // The losing row loses ante and raise, 100 + 100 = 200. The two pairs win 100 on the ante and
    // 2 x 100 on the raise, 300.
    const std::vector<Case> cases = {
        // Q-7-2 against J-9-4: the dealer does not qualify, the ante pays 1 to 1 and the raise comes back.
        {&kThreeCardPokerRules, "Qh 7c 2d", "Js 9d 4c", 100, "FOLDED: YOU WOULD HAVE WON 100"},
        {&kThreeCardPokerRules, "Qh 7c 2d", "Qs 7d 3c", 100, "FOLDED: A RAISE WOULD HAVE LOST 200"},
        // Two pairs against a pair of sixes: ante 1 to 1, raise 2 to 1.
        {&kCaribbeanStudRules, "Kc Kd 5h 5s Qh", "6c 6d 9h 3s 2h", 100, "FOLDED: YOU WOULD HAVE WON 300"},
        // Hold'em raises twice the ante; the same five on both sides push.
        {&kCasinoHoldemRules, "2c 3d 4h 5s 6h", "2c 3d 4h 5s 6h", 50, "FOLDED: A RAISE WOULD HAVE PUSHED"},
    };
    for (const Case& c : cases) {
        // No raise chip is placed, as the player folded. The pair bet of 25 must stay out of the
        // figure: the losing row expects 200, not 225.
        const std::vector<PlacedChip> chips = {{kPairBetArea, 25}, {kAnteArea, c.ante}};
        EXPECT_EQ(foldText(netHadRaised(*c.rules, chips, cards(c.player), cards(c.dealer))), c.text)
            << c.player;
    }
}

TEST(HandNames, BlackjackAndBaccaratTotals) {
    // Aces come in as 1 and count 11 only while the total stays within 21: 1 + 6 is a soft 17, but
    // 1 + 5 + 10 stays 16, since 26 would bust.
    EXPECT_EQ(blackjackName(std::vector<int>{1, 6}, false), "SOFT 17");
    EXPECT_EQ(blackjackName(std::vector<int>{1, 5, 10}, false), "16");
    EXPECT_EQ(blackjackName(std::vector<int>{10, 4, 10}, false), "BUST 24");
    EXPECT_EQ(blackjackName(std::vector<int>{1, 10}, true), "BLACKJACK");
    EXPECT_EQ(blackjackName(std::vector<int>{1, 10}, false), "SOFT 21");  // split aces: no natural
    // Only the last digit of the sum counts: 10 + 9 = 19 gives 9, and 4 + 2 + 10 = 16 gives 6.
    EXPECT_EQ(baccaratName(std::vector<int>{10, 9}), "NATURAL 9");
    EXPECT_EQ(baccaratName(std::vector<int>{4, 2, 10}), "TOTAL 6");
    EXPECT_EQ(baccaratName(std::vector<int>{5, 3, 10}), "TOTAL 8");  // eight on three cards is no natural
    EXPECT_EQ(baccaratCaption(cards("Kh 9c")), "NATURAL 9  K-9");
    // Unlike the poker captions, the cards keep the order given, so the queen stays last.
    EXPECT_EQ(baccaratCaption(cards("4h 2c Qd")), "TOTAL 6  4-2-Q");
}

}  // namespace
}  // namespace chipstack::poker
