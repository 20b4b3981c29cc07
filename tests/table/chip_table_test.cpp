#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "app/headless_app.h"
#include "screens/chip_table_parts.h"
#include "screens/game_screen_parts.h"
#include "screens/widgets.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack {
namespace {

// A two-area card-table stand-in: Deal waits 10 ticks, then area 1 returns twice its chips, area 2 loses.
class TwoAreaTable : public ChipTableScript {
public:
    static constexpr int STATE_DEAL = 2;
    // cardRow passes this number on as the row's paymentState, so the base script and the tests
    // agree on which state is payment.
    static constexpr int STATE_PAYMENT = 5;

    TwoAreaTable(App& app, ChipTableConfig config) : ChipTableScript(app, std::move(config)) {}

    void onA() { addChip(1, selectedCount); }
    void onB() { addChip(2, selectedCount); }
    using ChipTableScript::chipsOn;
    using ChipTableScript::takeExtraStake;
    // The tick count that enterState returned for the current deal. tickState compares gameCount
    // with it, so it means something only while the state is STATE_DEAL.
    int dealDelay = 0;
    // Counts the rounds really started, which lets a test tell a refused Deal, or a Deal pressed
    // during payment, from one that dealt.
    int deals = 0;

protected:
    std::string_view screenName() const override { return "two-area table"; }
    void dealRound() override {
        ++deals;
        dealDelay = enterState(STATE_DEAL, 10);
    }
    void tickState() override {
        // The comparison is strict: with a delay of 10 the round is still waiting when gameCount
        // equals dealDelay, which is why the tests tick 11 times to reach payment.
        if (state() != STATE_DEAL || gameCount <= dealDelay) return;
        std::int64_t total = 0;
        forEachChip([&](Node& chip, CustomData& data) {
            // The return includes the stake, so 100 on area 1 adds 200 to the total. Chips on the
            // other area add nothing and are marked as lost.
            if (data.typeID == 1)
                total += 2 * data.count;
            else
                loseChip(chip);
        });
        // Leaving STATE_DEAL here also makes the guard at the top stop later ticks from paying the
        // same chips again.
        enterPayment(total);
    }
};

// Like the card games' rows: automatic bet on area 1, previews, focus on the area, areas locked mid-round.
ChipTableConfig cardRow() {
    // This row must be valid as it stands, because the bad-config test spoils a fresh copy of it
    // for each case and expects the error to come from that one change. The names in it must match
    // nodes that buildTwoAreaTable makes.
    return {.anchors = {{1, "btnA"}, {2, "btnB"}},
            .offsetX = 40,
            .offsetY = 30,
            .focusAfterPick = "btnA",
            .previews = {"preview0", "preview1"},
            .autoBetType = 1,
            .countUpSoundPeriod = 2,
            .paymentTickFocus = "btnRebet",
            .paymentState = TwoAreaTable::STATE_PAYMENT,
            .dimLosers = false,
            .lockedButtons = {"btnA", "btnB"}};
}

// Builds the node tree first and attaches the controller last. An error in the row comes out of
// this function as an exception, so the bad-config test can call it without putting a screen in
// the scene.
std::shared_ptr<Node> buildTwoAreaTable(App& app, const ChipTableConfig& config, std::array<int, 6> chips) {
    using namespace widgets;
    auto root = makeNode("twoAreaTable", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;
    sprite(r, "BG", "common/felt", {}, {kCanvasWidth, kCanvasHeight});
    // The handler is bound while the root has no controller yet, so it has to find a TwoAreaTable
    // there once one is set.
    button(r, "btnA", "common/btn_green", "A", {-300, 100}, {300, 200}, call(r, &TwoAreaTable::onA));
    button(r, "btnB", "common/btn_red", "B", {300, 100}, {300, 200}, call(r, &TwoAreaTable::onB));
    sprite(r, "preview0", "common/chip_1", {-300, 300}, {60, 60});
    sprite(r, "preview1", "common/chip_1", {300, 300}, {60, 60});
    // The number is a row index: the panels stand at y 400, 300, 200, 100 and 0. Only the first
    // entry spells out std::pair; the type deduced from it lets the others be plain braces.
    for (auto [name, y] : {std::pair{"txtCurrentBet", 0},
                           {"txtCurrentWin", 1},
                           {"txtLastBet", 2},
                           {"txtLastWin", 3},
                           {"txtBalance", 4}})
        screenparts::statPanel(r, name, name, {-700, 400.0f - 100 * static_cast<float>(y)}, {200, 90});
    label(r, "txtAlert", "", {0, -100}, {800, 50});
    tableparts::selectorChips(r, chips, {0, -250}, 120);
    // Advanced by 160 before each use, so the four buttons below stand at -440, -280, -120 and 40,
    // and the next loop carries on at 200, 360 and 520.
    int x = -600;
    for (auto [name, fn] : {std::pair{"btnDeal", &ChipTableScript::onBtnDeal},
                            {"btnRebet", &ChipTableScript::onBtnRebet},
                            {"btnClear", &ChipTableScript::onBtnClear},
                            {"btnUndo", &ChipTableScript::onBtnUndo}})
        button(r, name, "common/btn_gray", name, {static_cast<float>(x += 160), -420}, {150, 80},
               call(r, fn));
    // A loop of its own because these handlers are members of GameScreenScript, and one braced
    // list cannot mix the two pointer types.
    for (auto [name, fn] : {std::pair{"btnHome", &GameScreenScript::onBtnHome},
                            {"btnInfo", &GameScreenScript::onBtnInfo},
                            {"btnShop", &GameScreenScript::onShop}})
        button(r, name, "common/btn_gray", name, {static_cast<float>(x += 160), -420}, {150, 80},
               call(r, fn));
    screenparts::noChipsAlert(r);
    screenparts::rulesPanel(r, "RULES", {{"A", "1 to 1"}}, {});
    // Must stay last: the row's anchors, previews and locked buttons are looked up by name among
    // the nodes made above, and a missing one throws.
    root->setController<TwoAreaTable>(app, config);
    return root;
}

struct Table {
    // The defaults give the valid row and six selector chips, where selectChip0 to selectChip5
    // stand for 1, 5, 10, 25, 100 and 500. Tests that need another value in a slot pass their own
    // array.
    explicit Table(int balance, ChipTableConfig config = cardRow(),
                   std::array<int, 6> chips = {1, 5, 10, 25, 100, 500}) {
        // Written before the app starts and the screen is made, so the balance is already in place
        // when the table first needs it.
        app.prefs().setInt("balance", balance);
        app.start();
        Node* screen = app.scene().instantiate([&] { return buildTwoAreaTable(app.app(), config, chips); });
        // The table is not opened from the lobby here, so the way back to it and the hiding of it
        // are set up by hand.
        screen->controller<TwoAreaTable>()->backCanvas = app.app().lobby();
        app.app().lobby()->setActive(false);
        app.ticks(1);
        game = screen->controller<TwoAreaTable>();
    }
    int chipCount() const {
        int n = 0;
        // A slot of chipList can be null, so the list's size is not the number of chips on the
        // table.
        for (Node* c : game->chipList) n += c != nullptr;
        return n;
    }
    HeadlessApp app;
    // Not owned: the controller belongs to the screen in the app's scene, so this is good only as
    // long as app lives.
    TwoAreaTable* game = nullptr;
};

TEST(ChipSprite, ValuesMapToTheirSelectorAndTablePictures) {
    // A value that has no chip, such as 5000 or 1001, gives an empty key rather than the picture
    // of a near value, and so do zero and negative values.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "common/chip_1", "common/chip_1_table"},
        {25, "common/chip_25", "common/chip_25_table"},
        {1000, "common/chip_1000", "common/chip_1000_table"},
        {10000, "common/chip_10K", "common/chip_10K_table"},
        {50000, "common/chip_50K", "common/chip_50K_table"},
        {1000000, "common/chip_1M", "common/chip_1M_table"},
        {5000, "", ""},
        {1001, "", ""},
        {0, "", ""},
        {-5, "", ""},
    };
    for (const auto& [value, selector, placed] : cases) {
        EXPECT_EQ(chipSpriteKey(value, ChipLook::Selector), selector) << value;
        EXPECT_EQ(chipSpriteKey(value, ChipLook::Placed), placed) << value;
    }
}

// A tooltip stands above its area, below it where the canvas ends first, and inside the canvas sideways;
// never over the area.
TEST(ChipTable, ATooltipStandsWholeOnTheCanvasBesideItsArea) {
    const Size tip{600, 56}, area{200, 170};
    struct Case {
        float x, y;
        Vec3 expected;
    };
    // Half the area is 85, the gap 6 and half the tip 28, so the centres are 119 apart. At y 400 a
    // tip above would reach up to 547, past the canvas, so it goes below to 281. At x -900 its
    // left end would be at -1200, so the centre is pushed in to -660.
    const Case cases[] = {
        {0, 0, {0, 85 + 6 + 28, 0}},                        // room above
        {0, 400, {0, 400 - 85 - 6 - 28, 0}},                // the top row of a felt: below
        {-900, -300, {-960 + 300, -300 + 85 + 6 + 28, 0}},  // the left edge: pushed inwards
        {900, 440, {960 - 300, 440 - 85 - 6 - 28, 0}},      // a top corner
    };
    for (const Case& c : cases) {
        const Vec3 at = tooltipSpot({.x = c.x, .y = c.y}, area, tip);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.x << ", " << c.y;
    }
    // A scaled area counts at its drawn size.
    EXPECT_FLOAT_EQ(tooltipSpot({.x = 0, .y = 0, .scaleX = 2, .scaleY = 2}, area, tip).y, 170 + 6 + 28);
}

// The step is the gap divided by 20 and rounded towards zero, but at least 1 while there is a gap:
// 990 to 1000 gives 0, raised to 1, and 1019 moves down to 1018. From INT_MIN to INT_MAX the gap
// is 4294967295, too large for int, so it has to be worked out in a wider type.
TEST(ChipTable, CountUpClimbsATwentiethAtLeastOneAndNeverOverflows) {
    const std::tuple<int, int, int> cases[] = {
        {0, 1000, 50},
        {990, 1000, 991},
        {1000, 1000, 1000},
        {1019, 1000, 1018},
        {2000, 1000, 1950},
        {0, INT_MAX, INT_MAX / 20},
        {INT_MIN, INT_MAX, INT_MIN + static_cast<int>((static_cast<long long>(INT_MAX) - INT_MIN) / 20)}};
    for (const auto& [shown, stored, next] : cases)
        EXPECT_EQ(countUpStep(shown, stored), next) << shown << "->" << stored;
}

TEST(ChipTable, BadConfigRowsFailNamingTheProblem) {
    struct Case {
        std::function<void(ChipTableConfig&)> spoil;
        const char* message;
    };
    // Each case breaks one rule and gives a piece of the text the error must contain. A name fails
    // when no such node is built, as with btnList3, and also when the node is of the wrong kind:
    // preview0 exists, but it is a sprite and cannot be a locked button.
    const Case cases[] = {
        {[](ChipTableConfig& c) { c.offsetX = 0; }, "offsets"},
        {[](ChipTableConfig& c) { c.countUpSoundPeriod = 0; }, "countUpSoundPeriod"},
        {[](ChipTableConfig& c) { c.paymentState = ChipTableScript::STATE_BET; }, "paymentState"},
        {[](ChipTableConfig& c) {
             c.anchors.push_back({1, "btnB"});
         },
         "type ID 1 has two anchors"},
        {[](ChipTableConfig& c) {
             c.anchors.push_back({3, "btnRaise"});
         },
         "btnRaise"},
        {[](ChipTableConfig& c) { c.autoBetType = 7; }, "automatic bet"},
        {[](ChipTableConfig& c) { c.previews.push_back("btnList3"); }, "btnList3"},
        {[](ChipTableConfig& c) { c.lockedButtons.push_back("preview0"); }, "preview0"},
        {[](ChipTableConfig& c) { c.chipParent = "CoinGroup"; }, "CoinGroup"},
        {[](ChipTableConfig& c) {
             // Both changes are needed for this case, which pairs a table without Undo with an
             // empty chip message.
             c.hasUndo = false;
             c.chipMessage.clear();
         },
         "chipMessage"},
    };
    HeadlessApp app;
    for (const Case& c : cases) {
        ChipTableConfig config = cardRow();
        c.spoil(config);
        try {
            buildTwoAreaTable(app.app(), config, {1, 5, 10, 25, 100, 500});
            // Reached only when nothing was thrown. An exception that is not a std::logic_error is
            // not caught below and fails the test as well.
            ADD_FAILURE() << "accepted a row that should fail with " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The error must also name the screen, so that a bad row can be traced to its table.
            EXPECT_NE(std::string(e.what()).find("two-area table"), std::string::npos) << e.what();
        }
    }
}

TEST(ChipTable, PickingAChipScalesTheRowPreviewsItsPictureAndMovesFocus) {
    // The 5000 in slot 4 is a value without a picture, used at the end to show that the previews
    // then stay as they are.
    Table t(1000, cardRow(), {1, 5, 10, 25, 5000, 500});
    EXPECT_EQ(t.game->selectedCount, 1);
    ASSERT_TRUE(t.app.click("selectChip3"));
    EXPECT_EQ(t.game->selectedCount, 25);
    EXPECT_EQ(t.game->selectChipList[3]->scale.x, 1.0f);
    EXPECT_EQ(t.game->selectChipList[0]->scale.x, 0.8f);
    EXPECT_EQ(t.app.sprite("preview0"), "common/chip_25");
    EXPECT_EQ(t.app.sprite("preview1"), "common/chip_25");
    EXPECT_EQ(t.app.scene().selected(), t.app.find("btnA"));
    ASSERT_TRUE(t.app.click("selectChip4"));  // 5000 has no picture: the previews keep theirs
    EXPECT_EQ(t.app.sprite("preview0"), "common/chip_25");
}

TEST(ChipTable, EmptyDealLaysTheAutomaticTenWhenTheBalanceCoversIt) {
    {
        // The first selector chip is worth more than the balance; the automatic chip of 10 still goes down.
        Table t(40, cardRow(), {50, 5, 10, 25, 100, 500});
        ASSERT_TRUE(t.app.click("selectChip2"));
        // Queued just before Deal so that no other draw uses them up. The first number shifts the
        // chip sideways and the second up or down.
        t.app.random().pushInts({-40, 29});
        ASSERT_TRUE(t.app.click("btnDeal"));
        EXPECT_FALSE(t.game->alert->activeSelf());
        ASSERT_EQ(t.chipCount(), 1);
        Node& chip = *t.game->chipList[0];
        EXPECT_EQ(dataOf(chip).count, 10);
        EXPECT_EQ(dataOf(chip).typeID, 1);
        // The draws only nudge the chip: -40 of ±40 is 3 left, 29 of ±30 is 1 up.
        EXPECT_FLOAT_EQ(chip.position.x, -303);
        EXPECT_FLOAT_EQ(chip.position.y, 101);
        // The 10 was picked before the deal, yet afterwards the selection is expected on the first
        // selector chip, whose value is above the balance.
        EXPECT_EQ(t.game->selectedCount, 50);
        EXPECT_EQ(t.app.prefs().getInt("balance"), 30);
        EXPECT_EQ(t.game->deals, 1);
    }
    for (int balance : {0, 9}) {
        // Nothing down and less than 10: no round without a stake. The smallest chip (1) is affordable
        // at 9, so the player is asked for it; at 0 nothing is, and the no-chips alert opens.
        Table t(balance);
        ASSERT_TRUE(t.app.click("btnDeal"));
        EXPECT_EQ(t.game->alert->activeSelf(), balance == 0) << balance;
        EXPECT_EQ(t.app.label("txtAlert"),
                  balance == 0 ? "Please place your bet." : "Please place your bet first.");
        EXPECT_EQ(t.chipCount(), 0);
        EXPECT_EQ(t.game->deals, 0) << balance;
        EXPECT_EQ(t.game->state(), ChipTableScript::STATE_BET);
        EXPECT_EQ(t.app.prefs().getInt("balance"), balance);
    }
}

TEST(ChipTable, BetAreasStayLockedThroughPaymentAndLosersKeepTheirColourWhenTheRowSaysSo) {
    Table t(1000);
    ASSERT_TRUE(t.app.click("selectChip4"));
    ASSERT_TRUE(t.app.click("btnA"));
    ASSERT_TRUE(t.app.click("btnB"));
    EXPECT_EQ(t.app.label("txtAlert"), "Press Deal to start.");
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_FALSE(Scene::isClickable(*t.app.find("btnA")));
    t.app.ticks(11);
    ASSERT_EQ(t.game->state(), TwoAreaTable::STATE_PAYMENT);
    EXPECT_EQ(t.app.label("txtCurrentWin"), "200");
    // 1000 less two stakes of 100 leaves 800, and the 200 returned for area 1 brings it back to
    // where it began.
    EXPECT_EQ(t.app.prefs().getInt("balance"), 1000);
    EXPECT_FALSE(Scene::isClickable(*t.app.find("btnA")));
    EXPECT_TRUE(Scene::isClickable(*t.game->btnDeal));
    for (Node* c : t.game->chipList) {
        if (c) {
            // The chip on area 2 lost, but with dimLosers off it keeps full opacity like the
            // winner.
            EXPECT_EQ(c->image->color.a, 1.0f);
        }
    }
    // Focus is moved elsewhere first, so that finding it on btnRebet after one tick proves that
    // the payment tick put it there.
    t.app.scene().select(t.game->btnHome);
    t.app.ticks(1);
    EXPECT_EQ(t.app.scene().selected(), t.game->btnRebet);  // the row's payment-tick focus
    ASSERT_TRUE(t.app.click("btnDeal"));
    EXPECT_TRUE(Scene::isClickable(*t.app.find("btnA")));
    EXPECT_EQ(t.game->deals, 1) << "Deal in payment only opens the betting state";
}

TEST(ChipTable, CountUpSoundFollowsTheRowsPeriod) {
    for (int period : {2, 4}) {
        ChipTableConfig row = cardRow();
        row.countUpSoundPeriod = period;
        Table t(100000, row);
        ASSERT_TRUE(t.app.click("selectChip5"));
        ASSERT_TRUE(t.app.click("btnA"));
        ASSERT_TRUE(t.app.click("btnDeal"));
        t.app.ticks(11);
        // Taken once payment has begun, so sounds from laying the chip and from the deal are left
        // out of the count.
        const auto before = t.app.audio().count("sound/place_chips");
        // Each step is a twentieth of what is left, so after 40 ticks more than 100 of the 1000
        // remains. That gives 20 sounds at a period of 2 and 10 at a period of 4.
        t.app.ticks(40);  // 1000 to count up: still counting after 40 ticks
        EXPECT_EQ(t.app.audio().count("sound/place_chips") - before, static_cast<std::size_t>(40 / period))
            << period;
    }
}

TEST(ChipTable, ATableOfTwoThousandChipsTakesNoMoreEvenOutsideTheBettingState) {
    Table t(1000000);
    for (int i = 0; i < 1990; ++i) t.game->addChip(1, 1);
    EXPECT_EQ(t.chipCount(), 1990);
    ASSERT_TRUE(t.app.click("btnDeal"));
    // Raise-style chips are laid outside the betting state and not logged; the table still caps at 2000.
    for (int i = 0; i < 20; ++i) t.game->addChip(2, 1);
    // Only 10 of the 20 chips found room. The log still holds 1990, as chips laid after Deal do
    // not enter it.
    EXPECT_EQ(t.chipCount(), 2000);
    EXPECT_EQ(t.game->rebetCount, 1990);
    t.app.ticks(11);
    // Twice the 1990 chips on area 1; the ten on area 2 lose.
    EXPECT_EQ(t.app.label("txtCurrentWin"), "3980");
    ASSERT_TRUE(t.app.click("btnRebet"));
    t.game->addChip(1, 1);
    // Rebet laid the 1990 logged chips again and one more made 1991, so only nine of these 20 are
    // taken, both on the table and in the log.
    for (int i = 0; i < 20; ++i) t.game->addChip(1, 1);
    EXPECT_EQ(t.game->rebetCount, 2000);
    EXPECT_EQ(t.chipCount(), 2000);
}

// A full log of 2000 chips from the round before must not refuse the next round's chips or Rebet.
TEST(ChipTable, ARoundAfterATwoThousandChipRoundTakesChipsAgain) {
    Table t(1000000);
    for (int i = 0; i < 2000; ++i) t.game->addChip(1, 1);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.app.ticks(11);
    ASSERT_TRUE(t.game->inPayment());
    ASSERT_TRUE(t.app.click("btnClear"));  // payment → betting, table empty
    ASSERT_EQ(t.chipCount(), 0);
    t.game->addChip(2, 1);
    EXPECT_EQ(t.chipCount(), 1);
    // The first chip of the new round starts the log afresh instead of joining the 2000 from the
    // round before.
    EXPECT_EQ(t.game->rebetCount, 1);
    ASSERT_TRUE(t.app.click("btnDeal"));
    t.app.ticks(11);
    ASSERT_TRUE(t.app.click("btnRebet"));
    EXPECT_EQ(t.chipCount(), 1) << "Rebet lays the last round's one chip";
    EXPECT_EQ(t.game->chipTotal(2), 1);
}

}  // namespace
}  // namespace chipstack

namespace chipstack {
namespace {

// The mid-round stake: refused with the game's words and nothing changed when short, else taken, saved,
// added and laid as copies of the chips it copies (not logged for Rebet).
TEST(ChipTable, AStakeMidRoundIsCheckedTakenSavedAndLaid) {
    Table t(300);
    t.game->addChip(1, 100);
    t.game->addChip(1, 50);
    ASSERT_TRUE(t.app.click("btnDeal"));
    ASSERT_EQ(t.app.prefs().getInt("balance"), 150);
    // The cast is unchecked and relies on the headless app keeping its prefs in a MemoryPrefs,
    // whose save counter shows that the stake was saved and not just changed in memory.
    const int saves = static_cast<MemoryPrefs&>(t.app.prefs()).saves;

    // 151 against a balance of 150: one chip short is enough to refuse the whole stake.
    EXPECT_FALSE(t.game->takeExtraStake(2, {100, 51}, "Not enough chips!"));
    EXPECT_EQ(t.app.label("txtAlert"), "Not enough chips!");
    EXPECT_EQ(t.app.prefs().getInt("balance"), 150);
    EXPECT_EQ(t.game->currentBet, 150);
    EXPECT_EQ(t.game->chipTotal(2), 0);

    ASSERT_TRUE(t.game->takeExtraStake(2, t.game->chipsOn(1), "Not enough chips!"));  // exactly what is left
    EXPECT_EQ(t.app.prefs().getInt("balance"), 0);
    EXPECT_GT(static_cast<MemoryPrefs&>(t.app.prefs()).saves, saves);
    EXPECT_EQ(t.game->currentBet, 300);
    EXPECT_EQ(t.app.label("txtCurrentBet"), "300");
    EXPECT_EQ(t.app.label("txtBalance"), "0");
    EXPECT_EQ(t.game->chipsOn(2), (std::vector<int>{100, 50}));
    EXPECT_EQ(t.game->rebetCount, 2) << "mid-round chips are not logged for Rebet";
}

// Near the table's 2000 chips a mid-round stake is laid whole: in fewer chips of higher value when the
// copies do not fit, and when not even those fit, after the table's own chips are laid again as the
// fewest of their sum, where they lay. Nothing that lies on the table changes its sum.
TEST(ChipTable, AStakeMidRoundAtTheTablesLimitIsLaidWhole) {
    // stakeChips and tableChipsAfter are numbers of chips, not values; the sums are checked
    // separately against 5 a chip.
    struct Case {
        const char* what;
        int tableChips;  // chips of 5 on area 1 before the deal
        std::vector<int> stake;
        std::size_t stakeChips, tableChipsAfter;
    };
    // The limit is 2000 chips. 1000 and 1000 just fit, while 1200 and 1200 do not, so the stake of
    // 6000 goes down as six chips. With 1999 lying, six do not fit either, so 9995 becomes nine
    // 1000s, one 500, four 100s, three 25s and two 10s, which is 19 chips.
    const Case cases[] = {
        {"copies fit: one for one", 1000, std::vector<int>(1000, 5), 1000, 1000},
        {"copies do not fit: 6000 as six chips of 1000", 1200, std::vector<int>(1200, 5), 6, 1200},
        {"one free slot: the table's 9995 as 19 chips, then six", 1999, std::vector<int>(1200, 5), 6, 19},
        {"a full table: its 10000 as one chip", 2000, {5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(100000);
        ASSERT_TRUE(t.app.click("selectChip1"));  // 5
        for (int i = 0; i < c.tableChips; ++i) t.game->addChip(1, 5);
        ASSERT_TRUE(t.app.click("btnDeal"));
        // Kept as a number because laying the chips again may replace the chip itself. The check
        // at the end allows 6 units of difference.
        const float x = dataOf(*t.game->chipList[0]).targetX;
        const int balance = t.app.prefs().getInt("balance");
        int amount = 0;
        for (int v : c.stake) amount += v;
        ASSERT_TRUE(t.game->takeExtraStake(2, c.stake, "Not enough chips!"));
        EXPECT_EQ(t.game->chipsOn(2).size(), c.stakeChips);
        EXPECT_EQ(t.game->chipTotal(2), amount) << "what lies is what was taken";
        EXPECT_EQ(t.game->chipsOn(1).size(), c.tableChipsAfter);
        EXPECT_EQ(t.game->chipTotal(1), 5 * c.tableChips);
        EXPECT_NEAR(dataOf(*t.game->chipList[0]).targetX, x, 6) << "the area's chips stay where they lay";
        EXPECT_EQ(t.app.prefs().getInt("balance"), balance - amount);
        EXPECT_EQ(t.game->currentBet, 5 * c.tableChips + amount);
    }
}

TEST(ChipSprite, FewestChipsTakeTheLargestDenominationsFirst) {
    EXPECT_EQ(fewestChips(6000), (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000}));
    // The sum holds one chip of each of the ten denominations, so a missing or misordered one
    // would show. The 6000 above needs six chips because there is no 5000.
    EXPECT_EQ(fewestChips(1061641), (std::vector<int>{1000000, 50000, 10000, 1000, 500, 100, 25, 10, 5, 1}));
    EXPECT_TRUE(fewestChips(0).empty());
}

// Derives from ScreenScript but not from GameScreenScript, so it has no onBtnHome for the button
// to call.
class WrongScript : public ScreenScript {
public:
    using ScreenScript::ScreenScript;

protected:
    std::string_view screenName() const override { return "wrong"; }
};

TEST(ScreenBinding, AButtonBoundToAnotherControllerTypeFailsWhenTheScreenIsMade) {
    HeadlessApp app;
    app.start();
    auto build = [&] {
        auto root = makeNode("screen");
        widgets::button(*root, "btnHome", "common/btn_gray", "HOME", {}, {100, 50},
                        widgets::call(*root, &GameScreenScript::onBtnHome));
        root->setController<WrongScript>(app.app());
        return root;
    };
    // No click is made: the mismatch has to surface while the screen is being built, not when a
    // player first presses the button.
    EXPECT_THROW(build(), std::logic_error);
}

}  // namespace
}  // namespace chipstack
