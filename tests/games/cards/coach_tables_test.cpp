/*
 * Checks what the coach panel tells the player at the blackjack, poker and video poker tables by
 * recomputing its figures with the pure analysis functions. Tests open a headless lobby through
 * Coached, click into a table, tick until it waits for a decision, then compare the panel's labels
 * with the values worked out here. Expected numbers are derived from the cards on the table, so
 * the poker and video poker tests can run on unstacked deals. The analysis has to be taken while
 * the decision is still open; the click that follows moves the round on and produces the verdict,
 * the visit's account and the stored record.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "core/pref_keys.h"
#include "core/round_outcome.h"
#include "games/cards/blackjack_coach.h"
#include "games/cards/blackjack_script.h"
#include "games/cards/poker_coach.h"
#include "games/cards/poker_table_script.h"
#include "games/cards/video_poker_hints.h"
#include "games/cards/video_poker_script.h"
#include "support/stacked_shoe.h"
#include "table/coach_panel.h"

namespace chipstack {
namespace {

using support::card;

// The lobby with the coach switched on in its settings (or left off), and 1000 chips.
struct Coached {
    HeadlessApp app;
    explicit Coached(bool on) {
        app.start();
        app.prefs().setInt(prefkeys::kBalance, 1000);
        if (on) {
            // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function
            // and cannot be used in a constructor.
            EXPECT_TRUE(app.click("btnSettings"));
            EXPECT_TRUE(app.click("btnCoachOn"));
            EXPECT_TRUE(app.click("btnSettingsClose"));
        }
    }
    std::string line(const std::string& name) { return app.label(name); }
};

TEST(CoachTables, BlackjackShowsEachPlayBestFirstAndPricesTheMistakeAfterIt) {
    // The shoe is stacked before the table opens, because it shuffles on creation. The two is
    // never drawn here, since the player stands.
    Coached c(true);
    // A ten up, a seven in the hole, the player's sixteen; the hit brings a two.
    support::stackShoe(c.app.random(), {card(13), card(7, 1), card(10, 2), card(6, 3), card(2)},
                       kFourDeckShoe);
    ASSERT_TRUE(c.app.click("btnBlackjack"));
    c.app.frames(1);
    auto* game = c.app.screen<BlackjackScript>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(c.app.click("selectChip3"));
    ASSERT_TRUE(c.app.click("btnBet"));
    ASSERT_TRUE(c.app.click("btnDeal"));
    for (int i = 0; i < 200 && game->state() != BlackjackScript::STATE_PLAY; ++i) c.app.ticks(1);
    ASSERT_EQ(game->state(), BlackjackScript::STATE_PLAY);

    // The figures of the pure analysis over what the player has not seen: the shoe and the hole card.
    std::vector<int> unseen{7};
    // Cards from shuffleCardID onwards are still undealt. The hole card is already dealt but face
    // down, so it was put in by hand as the 7 above.
    for (int i = game->shoe.shuffleCardID; i < game->shoe.size(); ++i) {
        // The remainder runs from 0 for an ace to 12 for a king. A remainder of 0 becomes 1, 8
        // becomes 9, and 9 to 12 all become 10.
        const int rank = game->shoe.shuffleCardList[static_cast<std::size_t>(i)] % 13;
        unseen.push_back(rank >= 9 ? 10 : rank + 1);
    }
    const blackjack::PlayValues v = blackjack::playValues(
        {.cards = {10, 6}, .dealerUp = 10, .unseen = blackjack::countValues(unseen), .canDouble = true});
    // The labels below expect HIT in first place, which holds only while hitting is worth more
    // than standing; stopping here keeps a changed shoe from failing as a wrong label.
    ASSERT_GT(v.hit, v.stand);
    EXPECT_EQ(c.line("txtChoice0"), "HIT");
    EXPECT_EQ(c.line("txtValue0"), coachFigure(v.hit));
    EXPECT_EQ(c.line("txtChoice1"), "STAND");
    EXPECT_EQ(c.line("txtChoice2"), "DOUBLE");
    // Ten and six are no pair, so there is no split to fill a fourth line.
    EXPECT_EQ(c.line("txtChoice3"), "");
    EXPECT_EQ(c.line("txtVerdict"), "");

    ASSERT_TRUE(c.app.click("btnStand"));
    // DOUBLE can be left out because it ranked third: standing is priced against the best play,
    // and that is HIT.
    const std::vector<CoachChoice> choices{{"HIT", v.hit, "hitting"}, {"STAND", v.stand, "standing"}};
    EXPECT_EQ(c.line("txtVerdict"), mistakeText(choices, "STAND", 100));
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(
        c.line("txtVerdict").rfind("Standing cost " + coachChips((v.hit - v.stand) * 100) + " chips", 0), 0u);
    EXPECT_EQ(c.line("txtSummary"), "This visit: 1 decision, 0 best, " + coachChips((v.hit - v.stand) * 100) +
                                        " chips lost to mistakes");
    for (int i = 0; i < 400 && !game->inPayment(); ++i) c.app.ticks(1);
    // The round's record carries what the mistake cost, in hundredths of a chip.
    const auto rounds = c.app.prefs().rounds().latestRounds(1);
    ASSERT_EQ(rounds.size(), 1u);
    // Play values are in stakes. The first 100 is the stake in chips, the second turns chips into
    // hundredths: a gap of 0.05 is 5 chips, recorded as 500.
    EXPECT_EQ(RoundOutcome::parse(rounds[0]->outcome).value(CoachPanel::kRecordField),
              std::lround((v.hit - v.stand) * 100 * 100));
    {  // and the recall's larger view says it
        const long lost = std::lround((v.hit - v.stand) * 100 * 100);
        char cost[64];
        // The two-digit remainder keeps its leading zero, so 1205 hundredths reads 12.05.
        std::snprintf(cost, sizeof cost, "MISTAKES COST %ld.%02ld CHIPS", lost / 100, lost % 100);
        ASSERT_TRUE(c.app.click("btnHistory"));
        Node* recall = c.app.find("recall");
        ASSERT_TRUE(recall && c.app.clickNode(recall->findPath("rows/round0")));
        bool said = false;
        for (const auto& n : recall->findPath("detail")->children())
            said |= n->label && n->label->text.find(cost) != std::string::npos;
        EXPECT_TRUE(said) << cost;
        ASSERT_TRUE(c.app.click("btnRecallClose"));
    }
    ASSERT_TRUE(c.app.click("btnInfo"));  // the rules panel keeps the visit's account
    EXPECT_EQ(c.app.label("txtCoachVisit"), "Coach, this visit: " + visitText(game->coach.visit()));
    // Leaving, the lobby keeps the visit's account.
    const std::string visit = visitText(game->coach.visit());
    ASSERT_TRUE(c.app.click("info"));
    ASSERT_TRUE(c.app.click("btnHome"));
    // From here on game must not be used, as its screen has been left; the visit's text was copied
    // beforehand for this comparison.
    c.app.frames(1);
    EXPECT_EQ(c.app.label("txtCoachVisit"), "Blackjack coach, last visit: " + visit);
}

// Each poker table deals as it will; the panel's two lines are the pure analysis of the cards on the table,
// and folding is judged against them.
TEST(CoachTables, PokerTablesShowRaiseAndFoldOfTheCardsDealt) {
    for (const char* tile : {"btnThreeCardPoker", "btnCaribbean", "btnHoldem"}) {
        SCOPED_TRACE(tile);
        Coached c(true);
        ASSERT_TRUE(c.app.click(tile));
        c.app.frames(1);
        auto* game = c.app.screen<PokerTableScript>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(c.app.click("selectChip3"));
        ASSERT_TRUE(c.app.click("btnAnte"));
        ASSERT_TRUE(c.app.click("btnDeal"));
        for (int i = 0; i < 400 && game->state() != PokerTableScript::STATE_RAISE_FOLD; ++i) c.app.ticks(1);
        ASSERT_EQ(game->state(), PokerTableScript::STATE_RAISE_FOLD);
        const auto id = [](Node* n) { return dataOf(*n).cardID; };
        poker::RaiseValues v;
        // The number of player cards tells the three tables apart: three for Three Card Poker,
        // five for Caribbean, otherwise two hole cards joined by three from the middle.
        if (game->playerCard.size() == 3) {
            v = poker::threeCardValues(
                std::array{id(game->playerCard[0]), id(game->playerCard[1]), id(game->playerCard[2])});
        } else if (game->playerCard.size() == 5) {
            std::array<int, 5> own{};
            for (std::size_t i = 0; i < 5; ++i) own[i] = id(game->playerCard[i]);
            // Of the dealer's hand, just the card at index 4 enters the analysis.
            v = poker::caribbeanValues(own, id(game->bankerCard[4]));
        } else {
            v = poker::holdemValues(
                std::array{id(game->playerCard[0]), id(game->playerCard[1])},
                std::array{id(game->middleCard[0]), id(game->middleCard[1]), id(game->middleCard[2])});
        }
        // On a tie RAISE comes first, so the expected order has to use >= as well.
        const bool raiseBest = v.raise >= v.fold;
        EXPECT_EQ(c.line("txtChoice0"), raiseBest ? "RAISE" : "FOLD");
        EXPECT_EQ(c.line("txtValue0"), coachFigure(raiseBest ? v.raise : v.fold));
        EXPECT_EQ(c.line("txtValue1"), coachFigure(raiseBest ? v.fold : v.raise));
        ASSERT_TRUE(c.app.click("btnFold"));
        const std::vector<CoachChoice> choices{{"RAISE", v.raise, "raising"}, {"FOLD", v.fold, "folding"}};
        const std::string verdict = mistakeText(choices, "FOLD", 100);
        // mistakeText comes back empty when folding cost nothing, and the panel then shows its
        // praise instead.
        EXPECT_EQ(c.line("txtVerdict"), verdict.empty() ? "Folding was the best choice." : verdict);
    }
}

TEST(CoachTables, VideoPokerPracticeHoldsNothingAndJudgesTheHoldAtTheDraw) {
    for (const bool practice : {false, true}) {
        SCOPED_TRACE(practice ? "practice" : "hints");
        Coached c(true);
        // Set before the table is opened, so the table starts in the mode under test.
        c.app.prefs().setInt(prefkeys::kCoachPractice, practice ? 1 : 0);
        ASSERT_TRUE(c.app.click("btnVideoPoker"));
        c.app.frames(1);
        auto* game = c.app.screen<VideoPokerScript>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(c.app.click("btnDeal"));
        c.app.ticks(VideoPokerScript::kDealTicks + 1);
        ASSERT_EQ(game->state(), VideoPokerScript::STATE_HOLD_SELECT);
        ASSERT_TRUE(game->analysis());
        videopoker::Hand dealt{};
        // The dealt cards are copied now because the draw may replace them, while the hold text
        // after it still describes the original hand.
        for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] = dataOf(*game->playerCard1[i]).cardID;
        const videopoker::HoldMarks hint = videopoker::doCheckHint(dealt);
        // With hints on, the table holds exactly the hinted cards by itself; in practice no card
        // may be held, whatever the hint says.
        for (int i = 0; i < videopoker::kCardsPerHand; ++i)
            EXPECT_EQ(game->isHeld(i), !practice && hint[static_cast<std::size_t>(i)]) << i;
        // Practice keeps the figures for the draw; otherwise the best hold leads the panel.
        const videopoker::HoldAnalysis& a = *game->analysis();
        // The reference a is read again after the draw, so the game has to keep its analysis until
        // then.
        EXPECT_EQ(c.line("txtChoice0"), practice ? "Practice: hold by hand." : holdText(dealt, a.best));
        ASSERT_TRUE(c.app.click("btnDeal"));  // draws what is held
        EXPECT_EQ(c.line("txtChoice0"), holdText(dealt, a.best));
        // The draw counts as one decision in both modes, even in practice, where nothing was held.
        EXPECT_EQ(game->coach.visit().decisions, 1);
        EXPECT_NE(c.line("txtVerdict"), "");
    }
}

TEST(CoachTables, OffUntilThePlayerTurnsItOn) {
    Coached c(false);
    for (const char* tile : {"btnBlackjack", "btnThreeCardPoker", "btnVideoPoker"}) {
        ASSERT_TRUE(c.app.click(tile));
        c.app.frames(1);
        EXPECT_EQ(c.app.find("coach"), nullptr) << tile;
        EXPECT_EQ(c.app.find("btnHome") != nullptr, true);
        ASSERT_TRUE(c.app.click("btnHome"));
        c.app.frames(1);
    }
    // The fallback is 0, so this passes whether the setting was never written or was stored as 0.
    EXPECT_EQ(c.app.prefs().getInt(prefkeys::kVideoPokerTrainer, 0), 0);
}

}  // namespace
}  // namespace chipstack
