/*
 * Checks which cards the hint marks for holding in a dealt five-card hand. Hands are written as
 * text, turned into card ids and passed to doCheckHint, and the five marks it returns are compared
 * as a string of digits. The main test is a table of patterns and their precedence; two smaller
 * ones repeat a four-card royal draw in each suit and check the bit mask built from the marks.
 */
#include "games/cards/video_poker_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "games/cards/video_poker_cards.h"

namespace chipstack::videopoker {
namespace {

using support::handFromText;

// Positions held, written as five 0/1 digits in screen order.
std::string held(const Hand& hand) {
    std::string out;
    for (bool mark : doCheckHint(hand)) out += mark ? '1' : '0';
    return out;
}

// One table row: the hand as text, the expected marks, and the reason printed when the row fails.
struct Case {
    const char* hand;
    const char* held;
    const char* why;
};

TEST(VideoPokerHint, FollowsTheStrategyOrder) {
    // Many rows contain two candidates, and the expected marks show which one wins. In Js 2h 5h Jh
    // 8h the jacks give 10010 and the four hearts would give 01111; the jacks come first. The ace
    // has the lowest rank in a card id but is the highest high card here, so Ks 3h Ad Jc 5s keeps
    // king and jack.
    const Case cases[] = {
        // Made hands that are kept whole.
        {"Kd Ks 2h Kh Kc", "11111", "four of a kind"},
        {"3c Ac 5c 2c 4c", "11111", "the wheel in one suit is a straight flush"},
        {"Ts Js Qs Ks As", "11111", "royal flush"},
        {"6d 2s 4h 5c 3s", "11111", "made straight"},
        {"9h 2h Jh 5h 7h", "11111", "made flush without four to a royal"},
        {"Qs 4d Qh 4c Qd", "11111", "full house"},
        // Four to a royal comes before a made straight or flush, and before a paying pair.
        {"Ts Js Qs Ks Ah", "11110", "four to a royal beats the made straight"},
        {"Ah Ts Ks Qs Js", "01111", "the same, the odd ace first"},
        {"Qh Kh 3h Ah Jh", "11011", "a made flush keeps only its four to a royal"},
        {"Ts Js Qs Ks Kh", "11110", "four to a royal over a pair of kings"},
        // The patterns, in order.
        {"7c 2d 7h Ks 7s", "10101", "three of a kind"},
        {"8h Ks 5h 6h 7h", "10111", "four to a straight flush over an open straight"},
        {"3d 9c 3s 9h Kd", "11110", "two pairs"},
        {"Js 2h 5h Jh 8h", "10010", "jacks or better over four to a flush"},
        {"Js Jh Qh Kh 3c", "11000", "jacks or better over three to a royal"},
        {"Jd Qd Kd 2s 5h", "11100", "three to a royal"},
        {"9s 9h 2h 5h Kh", "01111", "four to a flush over a low pair"},
        {"Ts Th 5c Ac 3d", "11000", "a low pair over a lone ace"},
        {"5s 6h 7d 8c Kh", "11110", "an open four-straight"},
        {"Ts Jh Qd Kc 4s", "11110", "ten to king is open too"},
        {"As 2h 3d 4c 9h", "10000", "ace to four is not open: the ace alone"},
        {"Jh Qd Kc As 3s", "11000", "jack to ace is not open: the two lowest high cards"},
        {"Js Qs 4h 7d 9c", "11000", "two suited high cards"},
        {"Jh Qh Ks As 3d", "00110", "two suited high cards in two suits: the lower suit index wins"},
        {"5s Kh 6s 2d 8s", "10101", "three to a straight flush over a lone king"},
        {"Qs Kh Ad 4c 7s", "11000", "queen, king and ace unsuited keep the queen and king"},
        {"Ks 3h Ad Jc 5s", "10010", "the two lowest high cards, the ace counted highest"},
        {"Ts Js 3h 5d 7c", "11000", "suited ten and jack"},
        {"Tc 4d Kc 8s 2h", "10100", "suited ten and king"},
        {"Ad 3h 6s 8c 9h", "10000", "a lone ace"},
        {"2s 4h 6d 8c Ts", "00000", "nothing to hold"},
    };
    // held returns a std::string, so this compares the text and not two pointers.
    for (const Case& c : cases) EXPECT_EQ(held(handFromText(c.hand)), c.held) << c.hand << ": " << c.why;
}

TEST(VideoPokerHint, FourToARoyalInsideAFlushInEverySuit) {
    for (const char suit : std::string("shdc")) {
        std::string hand;
        // The 2 completes the flush and has to be given up; the trailing space separates the cards
        // for handFromText.
        for (const char rank : std::string("TJQK2")) hand += std::string{rank, suit, ' '};
        EXPECT_EQ(held(handFromText(hand)), "11110") << hand;
    }
}

TEST(VideoPokerHint, MasksFollowTheMarks) {
    // Position 0 is the lowest bit: marks at positions 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(holdMask({true, false, true, false, false}), 0b00101u);
    EXPECT_EQ(holdMask(doCheckHint(handFromText("2s 4h 6d 8c Ts"))), 0u);
    EXPECT_EQ(holdMask(doCheckHint(handFromText("Ts Js Qs Ks As"))), 31u);
}

}  // namespace
}  // namespace chipstack::videopoker
