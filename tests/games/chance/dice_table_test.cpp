/*
 * Plays the two dice tables through the headless app: chips are laid by pointer or keys, dice are
 * thrown tick by tick, and balance, lights, history and tooltips are read back. DiceTable carries
 * most of the tests. It opens the table from the lobby, and its throwDice runs a spin with chosen
 * faces by queueing numbers in the app's random source just before the settling tick. A round goes
 * from betting to spin to payment, and a click on btnDeal or btnRebet leads back to betting. Each
 * table has its own app, so nothing carries over between tests or cases.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/headless_app.h"
#include "games/chance/fishprawncrab_script.h"
#include "games/chance/sicbo_rules.h"
#include "games/chance/sicbo_script.h"
#include "support/tooltip.h"

namespace chipstack {
namespace {

using dice::Faces;
using sicbo::indexOf;
using K = sicbo::Kind;

// A dice table entered from the lobby with a chosen balance.
template <class Script>
struct DiceTable {
    // The balance is stored before start(), so the app comes up with it already in place. The
    // checks are EXPECT because ASSERT contains a return and cannot be used in a constructor; if
    // the table does not open, game stays null.
    explicit DiceTable(int balance = 1000, HeadlessOptions options = {}) : app(std::move(options)) {
        app.prefs().setInt("balance", balance);
        app.start();
        EXPECT_TRUE(app.click(std::is_same_v<Script, SicboScript> ? "btnSicbo" : "btnFishPrawnCrab"));
        app.ticks(1);  // creation step
        game = app.screen<Script>();
        EXPECT_NE(game, nullptr);
    }

    Node& area(int i) { return *game->betArea[static_cast<std::size_t>(i)]; }
    // Selects the stake by chip value. An ASSERT or FAIL here leaves only this function, so a
    // caller such as place() carries on after the failure has been recorded.
    void pick(int value) {
        for (Node* chip : game->selectChipList)
            if (dataOf(*chip).count == value) {
                ASSERT_TRUE(app.clickNode(chip));
                return;
            }
        FAIL() << "no selector chip of " << value;
    }
    // The pointer comes to rest on the area, then taps it.
    void place(int i, int value) {
        pick(value);
        app.pointAt(&area(i));
        ASSERT_TRUE(app.clickNode(&area(i)));
    }
    // Spins, lets the dice tumble their 120 ticks and settles them on `faces` on the 121st.
    void throwDice(const Faces& faces) {
        // The bet must already be laid. The table is left in payment, so a further round needs a
        // click that returns it to betting.
        ASSERT_TRUE(app.click("btnDeal"));
        ASSERT_EQ(game->state(), DiceTableScript::STATE_SPIN);
        app.ticks(DiceTableScript::kSpinTicks);
        ASSERT_EQ(game->state(), DiceTableScript::STATE_SPIN) << "the dice still tumble on the 120th tick";
        // The numbers are queued only now because the dice also change on the tumbling ticks,
        // which could otherwise use them up. Sic Bo takes a second number for each die, so its
        // queue alternates face and extra number; Fish-Prawn-Crab takes the face alone.
        for (int f : faces) {
            app.random().pushInt(f);
            if (std::is_same_v<Script, SicboScript>) app.random().pushInt(2);
        }
        app.ticks(1);
        ASSERT_EQ(game->state(), DiceTableScript::STATE_PAYMENT);
        // A leftover number would mean that the table drew fewer than expected, and it would shift
        // the faces of the next throw.
        ASSERT_EQ(app.random().pendingInts(), 0u);
    }
    // Reads the stored balance rather than the one on screen, so the tests see what has really
    // been saved.
    int balance() { return app.prefs().getInt("balance"); }
    std::vector<Node*> chips() {
        std::vector<Node*> out;
        // The list can hold empty slots, which are skipped; the remaining chips keep their list
        // order.
        for (Node* c : game->chipList)
            if (c) out.push_back(c);
        return out;
    }
    // Lit means that the highlight node is active, whatever its alpha. The dimmer lights of
    // tumbling dice therefore count too, and brightness is tested separately.
    std::set<int> lit() {
        std::set<int> on;
        for (int i = 0; i < game->areas.size(); ++i)
            if (game->showArea[static_cast<std::size_t>(i)]->activeSelf()) on.insert(i);
        return on;
    }

    HeadlessApp app;
    // Points at the screen that the app returned, so it is of use only while app lives.
    Script* game = nullptr;
};

using Sicbo = DiceTable<SicboScript>;
using Fpc = DiceTable<FishPrawnCrabScript>;

// Ten on each of the 50 areas makes a stake of 500. On 2-2-5 the winners bring back 340, leaving
// 840; on 3-3-3 they bring back 2460, leaving 2960. With every area covered, a wrong payment on a
// losing area would show up in the balance.
TEST(Sicbo, TenOnEveryAreaPaysExactlyTheWinnersAtTheirRatios) {
    struct Case {
        Faces faces;
        std::map<int, int> winners;  // area → return of a chip of 10
    };
    const Case cases[] = {
        {{2, 2, 5},
         {{sicbo::kSmall, 20},
          {indexOf(K::Double, 2), 120},
          {indexOf(K::Total, 9), 80},
          {indexOf(K::Pair, 2, 5), 70},
          {indexOf(K::Single, 2), 30},
          {indexOf(K::Single, 5), 20}}},
        {{3, 3, 3},
         {{indexOf(K::Double, 3), 120},
          {indexOf(K::Triple, 3), 1810},
          {sicbo::kAnyTriple, 320},
          {indexOf(K::Total, 9), 80},
          {indexOf(K::Single, 3), 130}}},
    };
    for (const Case& c : cases) {
        Sicbo t;
        for (int i = 0; i < sicbo::kAreas; ++i) t.place(i, 10);
        ASSERT_EQ(t.game->currentBet, 500);
        t.throwDice(c.faces);
        int expected = 0;
        std::set<int> winners;
        for (auto [area, back] : c.winners) {
            expected += back;
            winners.insert(area);
        }
        EXPECT_EQ(t.balance(), 1000 - 500 + expected);
        EXPECT_EQ(t.game->txtCurrentWin->label->text, std::to_string(expected));
        EXPECT_EQ(t.lit(), winners) << "only the winning areas are lit";
        // Winners shine at full alpha once the dice rest, in contrast to the dimmer lights during
        // the tumble.
        for (int i : winners) EXPECT_EQ(t.game->showArea[static_cast<std::size_t>(i)]->image->color.a, 1.0f);
        // The chips follow the same split: those on losing areas fade and those on winning areas
        // stay opaque. A chip's typeID is the index of its area.
        for (Node* chip : t.chips())
            EXPECT_EQ(chip->image->color.a < 1, !winners.count(dataOf(*chip).typeID)) << dataOf(*chip).typeID;
    }
}

TEST(Sicbo, ASinglePaysTwoThreeOrThirteenByHowOftenItsFaceShows) {
    // The stake of 10 has already left the 1000, so a miss leaves 990 and a triple 4 gives 1120.
    const std::pair<Faces, int> cases[] = {
        {{4, 1, 2}, 20}, {{4, 4, 2}, 30}, {{4, 4, 4}, 130}, {{1, 2, 3}, 0}};
    for (const auto& [faces, back] : cases) {
        Sicbo t;
        t.place(indexOf(K::Single, 4), 10);
        t.throwDice(faces);
        EXPECT_EQ(t.balance(), 990 + back) << faces[0] << faces[1] << faces[2];
    }
}

TEST(Sicbo, StakeIsSavedAtTheThrowAndTheReturnAtThePayment) {
    Sicbo t;
    // Two chips on one area add up to a stake of 125, which takes the balance from 1000 to 875 at
    // the throw.
    t.place(sicbo::kBig, 100);
    t.place(sicbo::kBig, 25);
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.balance(), 875);
    EXPECT_EQ(t.app.audio().count("sound/dice"), 1u);
    t.app.ticks(DiceTableScript::kSpinTicks);
    EXPECT_EQ(t.balance(), 875) << "nothing is paid while the dice tumble";
    // Face and extra number alternate, so the dice are 6, 5 and 1, a total of 12. Big returns 2 x
    // 125 = 250, which the result line shows with the net gain of 125.
    t.app.random().pushInts({6, 1, 5, 1, 1, 1});
    t.app.ticks(1);
    EXPECT_EQ(t.balance(), 875 + 250);
    EXPECT_EQ(t.game->resultPanel->activeSelf(), true);
    EXPECT_EQ(t.game->txtResult->label->text, "TOTAL 12  BIG   YOU WIN 250 (+125)");
}

TEST(Sicbo, DiceTumbleEveryTickWithAPictureOfTheirFace) {
    Sicbo t;
    t.place(sicbo::kSmall, 10);
    EXPECT_FALSE(t.game->diceList[0]->image->enabled) << "no dice on the dish while betting";
    ASSERT_TRUE(t.app.click("btnDeal"));
    std::set<std::string> pictures;
    // The loop stops after the last tumbling tick and before the dice settle, so each state
    // examined here belongs to a moving throw.
    for (int tick = 0; tick < DiceTableScript::kSpinTicks; ++tick) {
        t.app.ticks(1);
        for (Node* die : t.game->diceList) {
            ASSERT_TRUE(die->image->enabled);
            // The face stored on the die and the picture shown must change together, since the
            // lights are worked out from the faces. Either of the two pictures of a face will do.
            const int face = dataOf(*die).diceID;
            const std::string& shown = die->image->overrideSprite;
            EXPECT_TRUE(shown == "sicbo/sicbo_dice_" + std::to_string(face) + "_1" ||
                        shown == "sicbo/sicbo_dice_" + std::to_string(face) + "_2")
                << shown << " for " << face;
            pictures.insert(shown);
        }
        // The areas the faces of this tick win are lit as the dice turn.
        std::set<int> expected;
        for (int i = 0; i < sicbo::kAreas; ++i)
            if (sicbo::wins(i, t.game->faces())) expected.insert(i);
        EXPECT_EQ(t.lit(), expected);
        for (int i : expected)
            EXPECT_LT(t.game->showArea[static_cast<std::size_t>(i)]->image->color.a, 1.0f)
                << "dimmer while tumbling";
    }
    // Six faces with two pictures each allow twelve names. One picture per face could give no more
    // than six, so passing 8 proves that both pictures are in use.
    EXPECT_GT(pictures.size(), 8u) << "the dice show many faces and both pictures of them";
    EXPECT_FALSE(t.game->betArea[0]->activeSelf()) << "the areas are put away during the throw";
}

TEST(Sicbo, HistoryKeepsTenGamesNewestFirstWithTheirMarks) {
    Sicbo t;
    // One big throw, one triple and one small throw, so that the three marks differ and the order
    // of the rows can be told from them.
    const Faces throws[] = {{6, 5, 1}, {4, 4, 4}, {1, 2, 3}};
    for (const Faces& f : throws) {
        t.place(sicbo::kSmall, 1);
        t.throwDice(f);
        ASSERT_TRUE(t.app.click("btnDeal"));  // back to betting
    }
    EXPECT_EQ(t.game->historyFaces(0), (Faces{1, 2, 3}));
    EXPECT_EQ(t.game->historyFaces(1), (Faces{4, 4, 4}));
    EXPECT_EQ(t.game->historyFaces(2), (Faces{6, 5, 1}));
    EXPECT_EQ(t.game->historyText[0]->label->text, "S");
    EXPECT_EQ(t.game->historyText[1]->label->text, "-");
    EXPECT_EQ(t.game->historyText[2]->label->text, "B");
    EXPECT_EQ(t.game->historyList.size(), 30u);
    // The list holds three dice per game, so entry 3 is the first die of the second newest game,
    // 4-4-4.
    EXPECT_EQ(t.game->historyList[3]->image->overrideSprite, "sicbo/history_die4") << "the top face alone";
    // Seven more games make ten, which fills the history exactly and leaves the first throw in the
    // last row.
    for (int g = 3; g < 10; ++g) {
        t.place(sicbo::kSmall, 1);
        t.throwDice({5, 6, 6});
        ASSERT_TRUE(t.app.click("btnDeal"));
    }
    EXPECT_EQ(t.game->historyFaces(9), (Faces{6, 5, 1})) << "the oldest of ten games";
    t.place(sicbo::kSmall, 1);
    t.throwDice({1, 1, 2});
    EXPECT_EQ(t.game->historyFaces(9), (Faces{4, 4, 4})) << "an eleventh game drops the oldest";
    EXPECT_EQ(t.game->historyText[9]->label->text, "-");
}

TEST(Sicbo, TheBetGoesOnTheFocusedAreaForPointerAndKeys) {
    Sicbo t;
    // No area has the focus: nothing is placed.
    t.app.scene().selectByName("btnDeal");
    t.game->onBet();
    EXPECT_TRUE(t.chips().empty());
    EXPECT_EQ(t.game->currentType, sicbo::kAreas);
    // A tap places on the tapped area, which takes the focus and lights up.
    t.place(indexOf(K::Total, 11), 5);
    ASSERT_EQ(t.chips().size(), 1u);
    EXPECT_EQ(dataOf(*t.chips()[0]).typeID, indexOf(K::Total, 11));
    EXPECT_EQ(t.app.scene().selected(), &t.area(indexOf(K::Total, 11)));
    // The lights follow the focus on the betting tick, so one tick has to pass before they are
    // read.
    t.app.ticks(1);
    EXPECT_EQ(t.lit(), (std::set<int>{indexOf(K::Total, 11)}));
    // Keyboard focus on another area: the betting tick lights it, Enter bets there.
    t.app.scene().select(&t.area(sicbo::kBig));
    t.app.ticks(1);
    EXPECT_EQ(t.lit(), (std::set<int>{sicbo::kBig}));
    // No chip value is picked again: the selector chip of 5 chosen for the tap is still in force
    // when the key bets.
    t.app.submit();
    ASSERT_EQ(t.chips().size(), 2u);
    EXPECT_EQ(dataOf(*t.chips()[1]).typeID, sicbo::kBig);
    // The chip lands inside its area.
    const Node& chip = *t.chips()[1];
    const Node& big = t.area(sicbo::kBig);
    // Positions are compared as centres, so a distance of at most half the area's size on each
    // axis puts the chip's centre inside it.
    EXPECT_LE(std::abs(chip.position.x - big.position.x), big.size.width / 2);
    EXPECT_LE(std::abs(chip.position.y - big.position.y), big.size.height / 2);
}

TEST(Sicbo, RebetAndUndoLayTheLastBetOnItsAreasAgain) {
    Sicbo t;
    t.place(indexOf(K::Total, 9), 5);
    t.place(sicbo::kBig, 25);
    t.place(indexOf(K::Pair, 1, 6), 10);
    // 1-2-3 totals 6, so all three bets lose and the rebet cannot be confused with chips left from
    // a win.
    t.throwDice({1, 2, 3});
    ASSERT_TRUE(t.app.click("btnRebet"));
    ASSERT_EQ(t.game->state(), DiceTableScript::STATE_BET);
    std::vector<std::pair<int, int>> laid;
    // Area and value are compared in laying order. That order matters because Undo takes back the
    // last chip: of 5 + 25 + 10 = 40, it is the 10 that goes and 30 stays.
    for (Node* c : t.chips()) laid.push_back({dataOf(*c).typeID, dataOf(*c).count});
    EXPECT_EQ(laid, (std::vector<std::pair<int, int>>{
                        {indexOf(K::Total, 9), 5}, {sicbo::kBig, 25}, {indexOf(K::Pair, 1, 6), 10}}));
    ASSERT_TRUE(t.app.click("btnUndo"));
    EXPECT_EQ(t.chips().size(), 2u);
    EXPECT_EQ(t.game->currentBet, 30);
}

TEST(Sicbo, NoChipIsLaidWhileTheDiceTumble) {
    Sicbo t;
    t.place(sicbo::kSmall, 10);
    ASSERT_TRUE(t.app.click("btnDeal"));
    // Focusing the area and calling onBet() goes around the hidden node, so the handler must
    // refuse by itself; the click afterwards tests the other barrier.
    t.app.scene().select(&t.area(sicbo::kBig));
    t.game->onBet();
    EXPECT_EQ(t.chips().size(), 1u);
    EXPECT_FALSE(t.app.clickNode(&t.area(sicbo::kBig))) << "the areas are away";
}

TEST(FishPrawnCrab, AFaceReturnsTwoThreeOrFourTimesByHowOftenItShows) {
    const std::pair<Faces, int> cases[] = {{{2, 1, 3}, 20}, {{2, 2, 5}, 30}, {{2, 2, 2}, 40}, {{1, 3, 4}, 0}};
    for (const auto& [faces, back] : cases) {
        Fpc t;
        t.place(1, 10);  // the prawn, face 2
        t.throwDice(faces);
        EXPECT_EQ(t.balance(), 990 + back);
    }
    // Ten on every face: 60 back for three faces, 50 for a pair and a single, 40 for a triple.
    const std::pair<Faces, int> all[] = {{{1, 2, 3}, 60}, {{6, 6, 3}, 50}, {{5, 5, 5}, 40}};
    // Six chips of 10 leave 940 before payment. For 6-6-3 the six returns 30 and the three returns
    // 20.
    for (const auto& [faces, back] : all) {
        Fpc t;
        for (int i = 0; i < 6; ++i) t.place(i, 10);
        t.throwDice(faces);
        EXPECT_EQ(t.balance(), 940 + back);
        std::set<int> shown;
        // Face f lights area f - 1, and the set merges repeated faces, so a triple expects a
        // single light.
        for (int f : faces) shown.insert(f - 1);
        EXPECT_EQ(t.lit(), shown);
    }
}

TEST(FishPrawnCrab, OnePicturePerFaceAndFourteenGamesOfHistory) {
    Fpc t;
    EXPECT_EQ(t.game->historyList.size(), 42u);
    EXPECT_TRUE(t.game->historyText.empty());
    // Fifteen throws for fourteen rows, so exactly one must drop out. The last has g = 14 and
    // first face 14 % 6 + 1 = 3; the oldest kept has g = 1 and first face 2.
    for (int g = 0; g < 15; ++g) {
        t.place(0, 1);
        t.throwDice({g % 6 + 1, 3, 6});
        ASSERT_TRUE(t.app.click("btnDeal"));
    }
    EXPECT_EQ(t.game->historyFaces(0), (Faces{15 % 6, 3, 6})) << "the newest row is the last throw";
    EXPECT_EQ(t.game->historyFaces(13), (Faces{2, 3, 6})) << "fourteen rows: the first throw dropped out";
    for (Node* d : t.game->historyList)
        EXPECT_EQ(d->image->overrideSprite, "fishprawncrab/history_die" + std::to_string(dataOf(*d).diceID));
    // The last click on btnDeal returned the table to betting, where the dish shows no dice.
    for (Node* d : t.game->diceList) EXPECT_FALSE(d->image->enabled);
}

// Hover or key focus on an area shows its name and payout beside it, clear of the header; it goes when
// the pointer leaves, when the focus leaves, and when the dice are thrown.
template <class Table>
void expectTooltips(std::initializer_list<std::pair<int, const char*>> cases) {
    // One table serves all the cases, so each tooltip must also replace the one from the area
    // before it.
    Table t;
    for (const auto& [area, text] : cases) {
        t.app.pointAt(&t.area(area));
        ASSERT_NE(t.app.find("tooltip"), nullptr) << text;
        EXPECT_EQ(t.app.label("txtTooltip"), text);
        EXPECT_TRUE(support::tooltipBeside(*t.app.find("tooltip"), t.area(area)));
    }
    t.app.pointAt(t.game->btnDeal);
    EXPECT_EQ(t.app.find("tooltip"), nullptr) << "the tooltip leaves with the pointer, focus or not";
    // A tooltip has to be showing again first, or the check after pointerLeave() would pass
    // without testing anything.
    t.app.pointAt(&t.area(cases.begin()->first));
    ASSERT_NE(t.app.find("tooltip"), nullptr);
    t.app.scene().pointerLeave();
    EXPECT_EQ(t.app.find("tooltip"), nullptr) << "and when the pointer leaves the window";
    t.app.scene().select(t.game->btnDeal);
    EXPECT_EQ(t.app.find("tooltip"), nullptr);
    // Keys alone: focus on an area shows it, and Spin takes it away with the areas.
    const int first = cases.begin()->first;
    // The pointer has already left the window, so a tooltip here can come from the focus alone.
    t.app.scene().select(&t.area(first));
    EXPECT_EQ(t.app.label("txtTooltip"), cases.begin()->second);
    // Spin needs a bet. Placing it also brings the pointer onto the area, so the throw has to
    // remove the tooltip with both pointer and focus there.
    t.place(first, 1);
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_EQ(t.app.find("tooltip"), nullptr);
}

TEST(DiceTable, AnAreaTellsItsNameAndPayoutWhileThePointerOrTheFocusIsOnIt) {
    // The odds are quoted without the stake: Total 13 has a ratio of 9 and reads 8 to 1. A single
    // lists its three payouts for one, two or three dice.
    expectTooltips<Sicbo>({
        {indexOf(K::Total, 13), "Total 13   pays 8 to 1"},
        {sicbo::kSmall, "Small (4 to 10)   pays 1 to 1, loses on any triple"},
        {sicbo::kBig, "Big (11 to 17)   pays 1 to 1, loses on any triple"},
        {indexOf(K::Single, 3), "Single 3   pays 1, 2 or 12 to 1"},
        {indexOf(K::Triple, 1), "Triple 1   pays 180 to 1"},
        {indexOf(K::Triple, 6), "Triple 6   pays 180 to 1"},
        {sicbo::kAnyTriple, "Any triple   pays 31 to 1"},
        {indexOf(K::Double, 5), "Double 5   pays 11 to 1"},
        {indexOf(K::Pair, 2, 5), "Pair 2-5   pays 6 to 1"},
        {indexOf(K::Total, 4), "Total 4   pays 62 to 1"},
    });
    expectTooltips<Fpc>({
        {0, "Fish   pays 1, 2 or 3 to 1"},
        {3, "Rooster   pays 1, 2 or 3 to 1"},
        {5, "Coin   pays 1, 2 or 3 to 1"},
    });
}

// The focus was on the area bet on, which the throw put away: after Stay no locked control looks focused.
TEST(DiceTable, StayMidThrowFocusesNoLockedControl) {
    Sicbo t;
    t.place(sicbo::kBig, 10);
    ASSERT_TRUE(t.app.click("btnDeal"));
    // Twenty ticks in, the dice are still well inside their 120-tick tumble when Back is held.
    t.app.ticks(20);
    t.app.holdBack(true);
    t.app.ticks(1);
    t.app.holdBack(false);
    ASSERT_TRUE(t.app.click("btnStay"));
    const Node* focused = t.app.scene().selected();
    // Having no focus at all is also accepted. The name in the message is read only when the check
    // fails, and in that case focused is not null.
    EXPECT_TRUE(!focused || Scene::isClickable(*focused)) << focused->name;
    // With the ticks before the interruption, this is enough to pass the settling tick. The focus
    // then goes to btnRebet, a control that can be used again.
    t.app.ticks(DiceTableScript::kSpinTicks);
    EXPECT_EQ(t.game->state(), DiceTableScript::STATE_PAYMENT);
    EXPECT_EQ(t.app.scene().selected(), t.game->btnRebet);
}

// A simulation runs the table without frames: the skid goes unposed, but every throw, light and payment is
// the watched table's, and the dice come to rest in the same places.
TEST(DiceTable, AnUnwatchedTableThrowsLightsAndPaysAsAWatchedOne) {
    // The same seed and the same bets make the two tables comparable; with no numbers queued,
    // equal faces mean that both draw from their random source in step.
    Sicbo watched(1000, {.seed = 5});
    Sicbo unwatched(1000, {.seed = 5, .unwatched = true});
    for (Sicbo* t : {&watched, &unwatched}) {
        t->place(sicbo::kSmall, 10);
        t->place(indexOf(K::Total, 11), 5);
        ASSERT_TRUE(t->app.click("btnDeal"));
    }
    // The bound is inclusive, giving 121 ticks: 120 of tumbling and the one that settles the dice
    // and pays.
    for (int tick = 0; tick <= DiceTableScript::kSpinTicks; ++tick) {
        watched.app.ticks(1);
        unwatched.app.ticks(1);
        // Faces are an ASSERT because after the first difference the two throws have parted, and
        // later comparisons would only repeat the failure.
        ASSERT_EQ(unwatched.game->faces(), watched.game->faces()) << "tick " << tick;
        EXPECT_EQ(unwatched.lit(), watched.lit()) << "tick " << tick;
        for (std::size_t i = 0; i < watched.game->diceList.size(); ++i)
            EXPECT_EQ(unwatched.game->diceList[i]->image->overrideSprite,
                      watched.game->diceList[i]->image->overrideSprite);
    }
    ASSERT_EQ(unwatched.game->state(), DiceTableScript::STATE_PAYMENT);
    EXPECT_EQ(unwatched.balance(), watched.balance());
    // Places and rotation are compared only here, with the dice at rest, because the unwatched
    // table does not pose them on the way. The match must be exact, with no tolerance.
    for (std::size_t i = 0; i < watched.game->diceList.size(); ++i) {
        const Node& a = *watched.game->diceList[i];
        const Node& b = *unwatched.game->diceList[i];
        EXPECT_EQ(b.position.x, a.position.x);
        EXPECT_EQ(b.position.y, a.position.y);
        EXPECT_EQ(b.rotation, a.rotation);
    }
}

TEST(DiceTable, EditionsOpenTheirGame) {
    {
        // No lobby button is clicked: an app started with an edition must reach its table by
        // itself after one tick. The braces end this app before the next one is created.
        HeadlessApp app({.edition = "com.chipstack.sicbo"});
        app.start();
        app.ticks(1);
        EXPECT_NE(app.screen<SicboScript>(), nullptr);
    }
    // Both names have to lead to the same screen.
    for (const char* edition : {"com.chipstack.fishprawncrab", "com.chipstack.fishprawncrab.classic"}) {
        HeadlessApp app({.edition = edition});
        app.start();
        app.ticks(1);
        EXPECT_NE(app.screen<FishPrawnCrabScript>(), nullptr) << edition;
    }
}

}  // namespace
}  // namespace chipstack
