/*
 * Plays the keno screen through a headless app: the tests click buttons, advance the clock by
 * ticks and read labels, sprites and the stored balance. A game moves from STATE_BET to
 * STATE_SHOW_BALL at Start, to STATE_PAYMENT after the last ball, and back to STATE_BET. The stake
 * leaves the stored balance at Start and the win is added when payment begins, while the balance
 * label catches up later. Random fractions wait in a queue, so a test must push them before the
 * step that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "games/chance/keno_rules.h"
#include "games/chance/keno_script.h"
#include "platform/headless/headless_services.h"
#include "table/custom_data.h"

namespace chipstack {
namespace {

// A keno screen entered from the lobby with a chosen balance and, when given, the numbers of the
// opening quick pick.
struct KenoTable {
    // The balance and the fractions go in before the app starts, because the screen makes its
    // opening quick pick as it is created. Later fractions would miss that pick.
    explicit KenoTable(int balance = 1000, const std::vector<int>& firstPick = {}) {
        app.prefs().setInt("balance", balance);
        for (int n : firstPick) app.random().pushFraction(keno::fractionFor(n));
        app.start();
        // A constructor cannot use the ASSERT macros, since they return from the function on
        // failure, so the checks here are EXPECT.
        EXPECT_TRUE(app.click("btnKeno"));
        app.ticks(1);  // creation step
        // The pointer is borrowed from the app and may be used only while the keno screen is open.
        game = app.screen<KenoScript>();
        EXPECT_NE(game, nullptr);
    }

    Node& pick(int n) { return game->pickOf(n); }
    // A click toggles a number, so one that is already marked would be unmarked here. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    void mark(std::initializer_list<int> numbers) {
        for (int n : numbers) ASSERT_TRUE(app.clickNode(&pick(n))) << n;
    }
    // Clears the board and marks these numbers by hand, in order.
    void markOnly(std::initializer_list<int> numbers) {
        ASSERT_TRUE(app.click("btnClear"));
        mark(numbers);
    }
    // The marks in history order (0 for an empty entry).
    keno::MarkHistory history() {
        keno::MarkHistory h{};
        for (std::size_t i = 0; i < h.size(); ++i)
            if (Node* p = game->selectHistoryList[i]) h[i] = game->numberOf(*p);
        return h;
    }
    // The result is in ascending order whatever the order of marking; use history() where the
    // order matters.
    std::vector<int> marked() {
        std::vector<int> out;
        for (int n = 1; n <= keno::kNumbers; ++n)
            if (game->isMarked(pick(n))) out.push_back(n);
        return out;
    }
    // Start with these balls drawn first (the rest of the twenty follow from the board's order).
    void start(const std::vector<int>& balls) {
        // The script covers exactly one game's shuffle, so nothing is left in the queue to disturb
        // a later quick pick or draw.
        app.random().pushFractions(keno::fractionsForDraw(balls));
        ASSERT_TRUE(app.click("btnDeal"));
        ASSERT_EQ(game->state(), KenoScript::STATE_SHOW_BALL);
    }
    void playToPayment() {
        // A whole draw takes 20 times 11 ticks plus 11 more, 231 in all. The limit of 400 leaves
        // room and makes a stuck game fail instead of looping forever.
        for (int i = 0; i < 400 && game->state() != KenoScript::STATE_PAYMENT; ++i) app.ticks(1);
        ASSERT_EQ(game->state(), KenoScript::STATE_PAYMENT);
    }
    // This is the stored amount, which differs from the txtBalance label while a payment is
    // counting up.
    int balance() { return app.prefs().getInt("balance"); }
    // The cast is to a reference, so it throws if the app's store is of another type.
    int saves() { return dynamic_cast<MemoryPrefs&>(app.prefs()).saves; }
    std::string text(std::string_view name) { return app.label(name); }

    HeadlessApp app;
    KenoScript* game = nullptr;
};

// Twenty balls without any of the numbers 1..10, and with the given ones first.
std::vector<int> drawOf(std::vector<int> first) {
    // The filling runs down from 80 and skips the given numbers: an empty list gives 80 to 61, and
    // {7} gives 7 and then 80 to 62. It therefore stays far above 10, and marks from 1 to 10 are
    // hit only when a test asks for them.
    for (int n = 80; first.size() < keno::kDrawn; --n)
        if (std::find(first.begin(), first.end(), n) == first.end()) first.push_back(n);
    return first;
}

TEST(Keno, GamesTakeTheStakeAtStartAndPayTheTableAtPayment) {
    struct Case {
        const char* what;
        std::vector<int> marks;
        bool betMax;
        std::vector<int> balls;
        // The stake is the total for all marks, so four marks at 10 cost 40, and three hits pay 60
        // times 10 = 600.
        int stake, won;
    };
    const Case cases[] = {
        {"one mark, hit", {7}, false, drawOf({7}), 10, 300},
        {"one mark, missed", {7}, false, drawOf({}), 10, 0},
        {"ten marks, no hit", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, drawOf({}), 100, 0},
        {"ten marks, one hit", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, drawOf({4}), 100, 0},
        {"four marks, three hits", {1, 2, 3, 4}, false, drawOf({4, 1, 2}), 40, 600},
        {"ten marks at 100, all drawn",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         true,
         drawOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
         1000,
         1800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KenoTable t;
        // The screen opens with ten quick-picked marks, which would otherwise add to the case's
        // own and to its stake.
        ASSERT_TRUE(t.app.click("btnClear"));
        for (int n : c.marks) ASSERT_TRUE(t.app.clickNode(&t.pick(n)));
        if (c.betMax) {
            ASSERT_TRUE(t.app.click("btnBetMax"));
        }
        EXPECT_EQ(t.text("txtBet"), std::to_string(c.stake));
        // The count is taken after the marks and the bet are set, so the differences below belong
        // to Start and payment alone.
        const int savesBefore = t.saves();
        t.start(c.balls);
        // No tick has passed since the click: the stake is stored at once, not when the first ball
        // appears.
        EXPECT_EQ(t.balance(), 1000 - c.stake) << "the stake leaves the store at Start";
        EXPECT_EQ(t.saves(), savesBefore + 1);
        EXPECT_EQ(t.text("txtBalance"), std::to_string(1000 - c.stake));
        t.playToPayment();
        EXPECT_EQ(t.balance(), 1000 - c.stake + c.won);
        EXPECT_EQ(t.saves(), savesBefore + 2) << "the payment is saved even when it is 0";
        EXPECT_EQ(t.text("txtWin"), std::to_string(c.won));
    }
}

TEST(Keno, BallsComeElevenTicksApartAndHitsLightUp) {
    KenoTable t;
    // The draw opens with a miss on 33, then hits on 50 and 5, so the three checks below see 0, 1
    // and 2 hits.
    t.markOnly({5, 50});
    const std::vector<int> balls = drawOf({33, 50, 5});
    t.start(balls);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_SHOW_BALL);
    for (Node* ball : t.game->ballList) EXPECT_FALSE(ball->image->enabled) << "the tray is emptied at Start";
    // Board and Home are locked during the draw, since the marks have been paid for and must not
    // change.
    for (int n = 1; n <= keno::kNumbers; ++n) EXPECT_FALSE(Scene::isClickable(t.pick(n))) << n;
    EXPECT_FALSE(Scene::isClickable(*t.app.find("btnHome")));

    // Ten ticks and then one pin the interval from both sides: a ball that came early would fail
    // the first check, a late one the second.
    t.app.ticks(10);
    EXPECT_EQ(t.game->showBallCount, 0);
    t.app.ticks(1);
    ASSERT_EQ(t.game->showBallCount, 1) << "the first ball comes 11 ticks after Start";
    EXPECT_EQ(t.game->ballList[0]->image->sprite, "keno/keno_result_33");
    // The red sprite means only that the number was drawn; the yellow colour is what tells a hit
    // from a miss.
    EXPECT_EQ(t.pick(33).image->sprite, "keno/keno_red_33");
    EXPECT_EQ(t.game->ballList[0]->image->color, (Color{1, 1, 1, 1})) << "a miss stays white";
    EXPECT_FALSE(t.game->winTag->image->enabled);

    t.app.ticks(10);
    EXPECT_EQ(t.game->showBallCount, 1);
    t.app.ticks(1);
    ASSERT_EQ(t.game->showBallCount, 2);
    EXPECT_EQ(t.game->hitCount, 1);
    EXPECT_EQ(t.pick(50).image->color, (Color{1, 1, 0, 1})) << "a hit lights yellow on the board";
    EXPECT_EQ(t.game->ballList[1]->image->color, (Color{1, 1, 0, 1})) << "and in the tray";
    EXPECT_TRUE(t.game->winTag->image->enabled);
    // The tag moves with the hit count: one hit puts it at entry 9, and the second hit moves it to
    // entry 8.
    EXPECT_FLOAT_EQ(t.game->winTag->position.y, t.game->txtHitList[9]->position.y + 5)
        << "the top row: 1 hit";
    EXPECT_EQ(t.text("txtWin"), "100") << "two marks, one hit, 10 per number";

    t.app.ticks(11);
    EXPECT_EQ(t.game->hitCount, 2);
    EXPECT_FLOAT_EQ(t.game->winTag->position.y, t.game->txtHitList[8]->position.y + 5);
    EXPECT_EQ(t.text("txtWin"), "900");

    // Three balls are out by now, and 17 more at 11 ticks each complete the twenty.
    t.app.ticks(11 * 17);
    EXPECT_EQ(t.game->showBallCount, 20);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_SHOW_BALL);
    t.app.ticks(10);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_SHOW_BALL);
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_PAYMENT) << "payment 11 ticks after the 20th ball";
    for (std::size_t k = 0; k < balls.size(); ++k)
        EXPECT_EQ(t.game->ballList[k]->image->sprite, "keno/keno_result_" + std::to_string(balls[k]));
    EXPECT_TRUE(Scene::isClickable(*t.app.find("btnHome")));
    EXPECT_TRUE(Scene::isClickable(*t.app.find("btnDeal")));
    EXPECT_TRUE(Scene::isClickable(*t.app.find("btnQuick"))) << "the betting controls end the display";
    EXPECT_TRUE(Scene::isClickable(t.pick(1)));
}

TEST(Keno, ABettingControlDuringTheResultDisplayEndsItAndDoesWhatItSays) {
    struct Case {
        const char* what;
        // Each press happens while the result is on display, and check then looks at the effect
        // without a tick between them.
        std::function<void(KenoTable&)> press;
        std::function<void(KenoTable&)> check;
    };
    const std::vector<Case> cases = {
        {"a board number", [](KenoTable& t) { ASSERT_TRUE(t.app.clickNode(&t.pick(42))); },
         [](KenoTable& t) {
             EXPECT_EQ(t.marked(), (std::vector<int>{9, 19, 29, 42}));
             EXPECT_EQ(t.text("txtBet"), "40");
         }},
        {"a marked number", [](KenoTable& t) { ASSERT_TRUE(t.app.clickNode(&t.pick(19))); },
         [](KenoTable& t) {
             EXPECT_EQ(t.marked(), (std::vector<int>{9, 29}));
         }},
        {"Clear", [](KenoTable& t) { ASSERT_TRUE(t.app.click("btnClear")); },
         [](KenoTable& t) { EXPECT_TRUE(t.marked().empty()); }},
        {"Quick Pick", [](KenoTable& t) { ASSERT_TRUE(t.app.click("btnQuick")); },
         [](KenoTable& t) { EXPECT_EQ(t.marked().size(), 10u); }},
        {"Bet One", [](KenoTable& t) { ASSERT_TRUE(t.app.click("btnBetOne")); },
         [](KenoTable& t) { EXPECT_EQ(t.game->betCount, 20); }},
        {"Bet Max", [](KenoTable& t) { ASSERT_TRUE(t.app.click("btnBetMax")); },
         [](KenoTable& t) { EXPECT_EQ(t.game->betCount, 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KenoTable t;
        t.markOnly({9, 19, 29});
        // None of the marks 9, 19 and 29 is among the balls, and 42 is drawn so that its sprite is
        // red before the press.
        t.start(drawOf({42}));
        t.playToPayment();
        // Read after the payment, so any difference later would mean that ending the display had
        // paid or charged again.
        const int stored = t.balance();
        c.press(t);
        EXPECT_EQ(t.game->state(), KenoScript::STATE_BET) << "the display ended at once";
        c.check(t);
        EXPECT_EQ(t.pick(42).image->sprite, "keno/keno_blue_42") << "the board is redrawn for betting";
        EXPECT_EQ(t.balance(), stored);
        // After Clear there is nothing to play and Start would be refused, so that case stops
        // here.
        if (!t.marked().empty()) t.start(drawOf({}));  // the next Start plays at once
    }
}

TEST(Keno, ThePaymentCountsUpThenBettingReturnsWithTheSameMarks) {
    KenoTable t;
    t.markOnly({1, 2});
    t.start(drawOf({1, 2}));
    t.playToPayment();
    // The store has the whole win as soon as payment begins, while the label still shows 980.
    // Leaving during the count therefore cannot lose chips.
    EXPECT_EQ(t.balance(), 1000 - 20 + 900);
    EXPECT_EQ(t.text("txtBalance"), "980");
    t.app.ticks(150);
    EXPECT_EQ(t.text("txtBalance"), "1880") << "the label has counted up to the stored balance";
    t.app.ticks(150);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_PAYMENT);
    // With the 300 ticks above, this is the 301st since payment began, and the first on which the
    // state changes.
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_BET) << "300 ticks of payment";
    EXPECT_EQ(t.marked(), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.pick(1).image->sprite, "keno/keno_blue_1");
    // Number 1 was a hit, so its colour has to go from yellow back to white along with the sprite.
    EXPECT_EQ(t.pick(1).image->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(t.pick(80).image->sprite, "keno/keno_blue_80");
    EXPECT_TRUE(Scene::isClickable(t.pick(80)));
    EXPECT_FALSE(t.game->winTag->image->enabled);
    EXPECT_EQ(t.game->ballList[0]->image->sprite, "keno/keno_result_1") << "the last balls stay in the tray";
    EXPECT_EQ(t.text("txtAlert"), KenoScript::kSelectMessage);
}

// Start differs from the other betting controls: during payment it only asks for the display to
// end, and the state changes on the next tick. It takes a second press to stake chips.
TEST(Keno, StartDuringPaymentReturnsToBettingOnTheNextTickWithoutPlaying) {
    KenoTable t;
    t.markOnly({9, 19, 29});
    t.start(drawOf({}));
    t.playToPayment();
    const int stored = t.balance();
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.game->state(), KenoScript::STATE_PAYMENT);
    t.app.ticks(1);
    EXPECT_EQ(t.game->state(), KenoScript::STATE_BET);
    EXPECT_EQ(t.balance(), stored) << "no new game was started";
    EXPECT_EQ(t.marked(), (std::vector<int>{9, 19, 29}));
    // The helper itself asserts that the state is STATE_SHOW_BALL, which proves that this press
    // started a game; three marks at 10 then cost 30.
    t.start(drawOf({}));
    EXPECT_EQ(t.balance(), stored - 30) << "a second press plays";
}

TEST(Keno, StartIsRefusedWithoutMarksOrWithoutChips) {
    KenoTable empty;
    ASSERT_TRUE(empty.app.click("btnClear"));
    ASSERT_TRUE(empty.app.click("btnDeal"));
    EXPECT_EQ(empty.text("txtAlert"), KenoScript::kNoMarkMessage);
    EXPECT_EQ(empty.game->state(), KenoScript::STATE_BET);
    EXPECT_EQ(empty.balance(), 1000);

    // One chip short of the stake of 100, which together with the exact balance further down fixes
    // the limit: refused at 99, accepted at 100.
    KenoTable poor(99);
    ASSERT_TRUE(poor.app.click("btnDeal"));  // ten marks at 10 stake 100
    EXPECT_TRUE(poor.game->alert->activeSelf());
    EXPECT_EQ(poor.game->state(), KenoScript::STATE_BET);
    EXPECT_EQ(poor.balance(), 99);
    poor.app.ticks(1);
    EXPECT_EQ(poor.app.scene().selected(), poor.app.find("btnCancel"));  // the shop; never the advert

    KenoTable exact(100);
    exact.start(drawOf({}));
    EXPECT_EQ(exact.balance(), 0) << "a stake of the whole balance is taken";
}

TEST(Keno, NoStakeIsTakenWhileTheChipsCannotBeSaved) {
    KenoTable t;
    auto& prefs = dynamic_cast<MemoryPrefs&>(t.app.prefs());
    t.start(drawOf({}));
    // Set after Start, so the stake has been saved normally and the payment is the first save to
    // fail.
    prefs.failSaves = true;
    t.playToPayment();  // the payment's save fails
    ASSERT_TRUE(prefs.saveFailing());
    // This press only ends the payment display. The next one, from STATE_BET, is the attempt to
    // play that has to be refused.
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.app.ticks(1);
    ASSERT_EQ(t.game->state(), KenoScript::STATE_BET);
    // The opening quick pick is not scripted here, so the win is not fixed in advance and balances
    // are compared with this reading.
    const int before = t.balance();
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.game->state(), KenoScript::STATE_BET);
    EXPECT_EQ(t.balance(), before);
    EXPECT_EQ(t.text("txtAlert"), "Your chips cannot be saved yet. Please wait.");
    prefs.failSaves = false;
    t.app.ticks(300);  // the guard retries the save
    ASSERT_FALSE(prefs.saveFailing());
    // Once a save has gone through, the same marks can be played again for 10 times 10 chips.
    t.start(drawOf({}));
    EXPECT_EQ(t.balance(), before - 100);
}

TEST(Keno, TheFirstGameStartsWithTenQuickPickedMarks) {
    // Repeats are drawn again into the same entry.
    KenoTable t(1000, {12, 12, 40, 1, 80, 33, 33, 33, 7, 8, 9, 10, 11});
    EXPECT_EQ(t.history(), (keno::MarkHistory{12, 40, 1, 80, 33, 7, 8, 9, 10, 11}));
    EXPECT_EQ(t.marked().size(), 10u);
    EXPECT_EQ(t.text("txtBet"), "100");
    EXPECT_EQ(t.app.scene().selected(), t.app.find("btnDeal"));
}

TEST(Keno, AnEleventhMarkPushesOutTheOldestByHandOrTheLastQuickPicked) {
    KenoTable t(1000, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
    EXPECT_EQ(t.history(), (keno::MarkHistory{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    // Entry 9 holds 20, the last number drawn, so that one goes even though 2 was picked first.
    t.mark({77});
    EXPECT_FALSE(t.game->isMarked(t.pick(20))) << "after a quick pick, the last number it drew goes";
    EXPECT_EQ(t.history(), (keno::MarkHistory{77, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    // A mark is shown through the button's normal colour, and an alpha of 0 hides it.
    EXPECT_EQ(t.pick(20).button->colors.normal.a, 0) << "and is drawn unmarked";

    t.markOnly({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Exactly ten marks are allowed, so the tenth leaves the usual message; the warning comes with
    // a replacement.
    EXPECT_EQ(t.text("txtAlert"), KenoScript::kSelectMessage);
    t.mark({11});
    EXPECT_FALSE(t.game->isMarked(t.pick(1))) << "by hand, the oldest mark goes";
    EXPECT_EQ(t.text("txtAlert"), "10 marks at most: 1 replaced by 11") << "and the message line says so";
    EXPECT_EQ(t.history(), (keno::MarkHistory{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(t.marked().size(), 10u);
}

TEST(Keno, UnmarkingInTheMiddleKeepsTheOrderOfTheRest) {
    KenoTable t;
    t.markOnly({31, 32, 33, 34, 35});
    // A second click on 33 takes it out of the middle, so the older 32 and 31 each move up one
    // entry.
    t.mark({33});
    EXPECT_EQ(t.history(), (keno::MarkHistory{35, 34, 32, 31, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.marked(), (std::vector<int>{31, 32, 34, 35}));
    EXPECT_EQ(t.text("txtBet"), "40");
    // Four marks are left, so 36 to 41 bring the board to ten. 42 then pushes out 31, and 43
    // pushes out 32.
    t.mark({36, 37, 38, 39, 40, 41, 42});
    t.mark({43});
    EXPECT_FALSE(t.game->isMarked(t.pick(31))) << "the closed gap leaves 31 the oldest";
}

TEST(Keno, BetOneStepsAndWrapsAndThePayTableFollowsTheMarks) {
    KenoTable t;
    t.markOnly({3, 6, 9});
    // Joins the hits, win and stake labels of one row, so a blank row reads as two slashes with
    // nothing between them.
    auto row = [&t](int entry) {
        const auto e = static_cast<std::size_t>(entry);
        return t.game->txtHitList[e]->label->text + "/" + t.game->txtWinList[e]->label->text + "/" +
               t.game->txtBetList[e]->label->text;
    };
    EXPECT_EQ(row(9), "1/100/10") << "one hit is the top row";
    EXPECT_EQ(row(7), "3/1600/10");
    EXPECT_EQ(row(6), "//") << "rows below the mark count are empty";
    EXPECT_EQ(row(0), "//");
    // Nine steps of 10 take the stake from 10 to 100, and the tenth press below wraps it.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(t.app.click("btnBetOne"));
    EXPECT_EQ(t.game->betCount, 100);
    EXPECT_EQ(row(8), "2/2000/100");
    EXPECT_EQ(t.text("txtBet"), "300");
    ASSERT_TRUE(t.app.click("btnBetOne"));
    EXPECT_EQ(t.game->betCount, 10) << "Bet One at 100 gives 10";
    ASSERT_TRUE(t.app.click("btnBetMax"));
    EXPECT_EQ(t.game->betCount, 100);
    // A quick pick changes the marks but keeps the stake per number, so the full table appears at
    // 100.
    ASSERT_TRUE(t.app.click("btnQuick"));
    EXPECT_EQ(row(0), "10/1800000/100");
    EXPECT_EQ(row(9), "1/0/100") << "a row that pays nothing shows 0";
}

TEST(Keno, KeysPickQuickClearStartAndMarkTheFocusedNumber) {
    KenoTable t;
    EXPECT_TRUE(t.app.pressShortcut('c'));
    EXPECT_TRUE(t.marked().empty());
    EXPECT_TRUE(t.app.pressShortcut('q'));
    EXPECT_EQ(t.marked().size(), 10u);
    EXPECT_TRUE(t.app.pressShortcut('c'));

    t.app.scene().select(&t.pick(1));
    // The board has ten numbers to a row: Right goes from 1 to 2, and Down from 2 to 12.
    t.app.navigate(NavDirection::Right);
    t.app.navigate(NavDirection::Down);
    EXPECT_EQ(t.app.scene().selected(), &t.pick(12));
    t.app.submit();
    EXPECT_EQ(t.marked(), (std::vector<int>{12}));
    EXPECT_EQ(t.app.scene().selected(), &t.pick(12));
    t.app.submit();
    EXPECT_TRUE(t.marked().empty()) << "Space again unmarks";
    EXPECT_EQ(t.app.scene().selected(), &t.pick(12)) << "and the focus stays on the number";
    // Marks 12 again, because Start would be refused on an empty board.
    t.app.submit();

    // The focus is still on 12, yet Enter starts the game instead of toggling that number as
    // submit does.
    EXPECT_TRUE(t.app.pressShortcut('\n')) << "Enter starts wherever the focus is";
    EXPECT_EQ(t.game->state(), KenoScript::STATE_SHOW_BALL);
    EXPECT_FALSE(t.app.pressShortcut('q')) << "no quick pick during the draw";

    // A fresh table is needed, since the first one is now in the middle of a draw.
    KenoTable rules;
    ASSERT_TRUE(rules.app.click("btnInfo"));
    EXPECT_FALSE(rules.app.pressShortcut('\n')) << "the open rules panel takes Enter for itself";
    EXPECT_EQ(rules.game->state(), KenoScript::STATE_BET);
}

TEST(Keno, TheRulesPanelStatesEachMarkCountsReturn) {
    KenoTable t;
    ASSERT_TRUE(t.app.click("btnInfo"));
    Node* info = t.app.find("info");
    ASSERT_NE(info, nullptr);
    // These are the ratios of returnRatio as percentages with two decimals: 7.5 becomes 750.00 and
    // 0.94539 becomes 94.54.
    const std::pair<int, const char*> returns[] = {
        {1, "750.00 %"}, {2, "460.44 %"}, {9, "103.82 %"}, {10, "94.54 %"}};
    for (auto [marks, text] : returns) {
        Node* cell = info->findDescendant("return" + std::to_string(marks));
        ASSERT_NE(cell, nullptr) << marks;
        EXPECT_EQ(cell->label->text, text) << marks << " marks";
    }
    // The panel lists the multiple per chip, 18000, without the current stake; the table beside
    // the board shows it multiplied.
    EXPECT_EQ(info->findDescendant("pay10_10")->label->text, "18000");
    EXPECT_EQ(info->findDescendant("pay3_4"), nullptr) << "no cell for more hits than marks";
    // A click on the panel itself closes it, and the focus goes back to the button that opened it.
    ASSERT_TRUE(t.app.clickNode(info));
    EXPECT_FALSE(info->activeSelf());
    EXPECT_EQ(t.app.scene().selected(), t.app.find("btnInfo"));
}

TEST(Keno, LeavingDuringTheDrawAsksFirstAndThenLosesTheStake) {
    KenoTable t;
    t.start(drawOf({}));
    // Thirty ticks show two balls, at 11 and 22, and stop partway to the third.
    t.app.ticks(30);
    const int shown = t.game->showBallCount;
    t.app.holdBack(true);
    t.app.ticks(1);
    t.app.holdBack(false);
    ASSERT_TRUE(t.game->leaveQuestion->activeSelf()) << "a stake is at risk: the player is asked";
    // Without the pause, 40 ticks would bring at least three more balls.
    t.app.ticks(40);
    EXPECT_EQ(t.game->showBallCount, shown) << "the draw waits for the answer";
    ASSERT_TRUE(t.app.click("btnStay"));
    // Eleven ticks bring exactly one ball, wherever in the interval the question stopped the draw.
    t.app.ticks(11);
    EXPECT_EQ(t.game->showBallCount, shown + 1);

    t.app.holdBack(true);
    t.app.ticks(1);
    t.app.holdBack(false);
    ASSERT_TRUE(t.app.click("btnLeave"));
    // The change of screen takes effect with this frame. From here on t.game must not be used,
    // because the keno screen is gone.
    t.app.frames(1);
    EXPECT_EQ(t.app.screen<KenoScript>(), nullptr);
    EXPECT_EQ(t.balance(), 900) << "the stake was taken at Start and nothing is paid";
    // The same label name is now looked up on the lobby, which has to read the reduced balance
    // from the store.
    EXPECT_EQ(t.app.label("txtBalance"), "900") << "the lobby shows the balance without the stake";

    KenoTable idle;
    idle.app.holdBack(true);
    idle.app.ticks(1);
    idle.app.frames(1);
    EXPECT_EQ(idle.app.screen<KenoScript>(), nullptr) << "between games the back key leaves at once";
}

TEST(Keno, TheKenoEditionOpensTheGameAtOnce) {
    // The edition alone selects the opening screen, so there is no lobby click. No balance is set
    // either, and the 1000 below is what a new player starts with.
    HeadlessApp app({.edition = "com.chipstack.keno"});
    app.start();
    app.ticks(1);
    auto* game = app.screen<KenoScript>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(app.prefs().getInt("balance"), 1000);
    EXPECT_EQ(game->countSelect(), 10);
}

}  // namespace
}  // namespace chipstack
