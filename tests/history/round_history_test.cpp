// The round history: every game records what it showed, with its payment in one save; folding keeps the
// all-time figures; backups restore whole; the CSV export reads back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/headless_app.h"
#include "app/store_commands.h"
#include "core/balance.h"
#include "core/pref_keys.h"
#include "core/round_outcome.h"
#include "games/cards/baccarat_script.h"
#include "games/cards/blackjack_script.h"
#include "games/cards/poker_table_script.h"
#include "games/cards/video_poker_script.h"
#include "games/chance/dice_table_script.h"
#include "games/chance/keno_script.h"
#include "games/chance/roulette_script.h"
#include "games/chance/slot_script.h"
#include "history/export.h"
#include "platform/sdl/instance_lock.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "platform/temp_dir.h"
#include "sim/sim.h"
#include "table/custom_data.h"

namespace chipstack {
namespace {

// Opening a store needs a log; this one drops what it is told, so the stores opened below add
// nothing to the test output.
class QuietLog : public Log {
public:
    void write(LogLevel, std::string_view) override {}
};

// Gives the card ids in slot order, passing over null slots and slots whose image is missing or
// disabled. Only cards the screen really draws are left, and their order matters because the
// record is compared element by element.
std::vector<int> idsOf(std::span<Node* const> cards) {
    std::vector<int> ids;
    for (Node* c : cards)
        if (c && c->image && c->image->enabled) ids.push_back(dataOf(*c).cardID);
    return ids;
}

// What each game's screen shows at its payment, as the fields its record should hold.
using ShownFields = std::function<std::map<std::string, std::vector<int>>(HeadlessApp&)>;

// Serves three poker games. The "m" field is asked for only when the screen has middle cards, so a
// game without them is not failed for a field its record need not hold.
std::map<std::string, std::vector<int>> pokerTable(HeadlessApp& app) {
    auto& s = *app.screen<PokerTableScript>();
    std::map<std::string, std::vector<int>> f{{"p", idsOf(s.playerCard)}, {"b", idsOf(s.bankerCard)}};
    if (!s.middleCard.empty()) f["m"] = idsOf(s.middleCard);
    return f;
}

std::map<std::string, std::vector<int>> diceTable(HeadlessApp& app) {
    const dice::Faces f = app.screen<DiceTableScript>()->faces();
    return {{"d", {f.begin(), f.end()}}};
}

// Maps a game's catalogue id to a function that reads its screen. The inner keys are the field
// names used in the outcome text, so they must follow any renaming there. A game added to the
// catalogue needs an entry here, or the first test below stops at it.
const std::map<std::string, ShownFields>& shownByGame() {
    static const std::map<std::string, ShownFields> table = {
        {"baccarat",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             auto& s = *app.screen<BaccaratScript>();
             return {{"p", idsOf(s.playerCard)}, {"b", idsOf(s.bankerCard)}};
         }},
        {"blackjack",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             auto& s = *app.screen<BlackjackScript>();
             // Dealer and hand share one card list, so a row is a view of kRowSlots entries
             // starting at its first slot; idsOf then drops the slots that are not drawn.
             auto row = [&](int first) {
                 return idsOf({s.cardList.data() + first, std::size_t(BlackjackScript::kRowSlots)});
             };
             return {{"d", row(BlackjackScript::kDealerRow)}, {"h", row(BlackjackScript::kHandRow)}};
         }},
        {"threecard", pokerTable},
        {"caribbean", pokerTable},
        {"holdem", pokerTable},
        {"videopoker",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             auto& s = *app.screen<VideoPokerScript>();
             std::map<std::string, std::vector<int>> f;
             for (int h = 0; h < 5; ++h) {
                 // Hands count from 0 on the screen and from 1 in the record, so hand 0 is read
                 // back as "h1". Unlike idsOf, this takes each slot whether or not its image is
                 // enabled.
                 auto& ids = f["h" + std::to_string(h + 1)];
                 for (Node* c : s.hand(h)) ids.push_back(dataOf(*c).cardID);
             }
             return f;
         }},
        {"roulette",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             return {{"n", {app.screen<RouletteScript>()->result}}};
         }},
        {"sicbo", diceTable},
        {"fishprawncrab", diceTable},
        {"keno",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             auto& s = *app.screen<KenoScript>();
             // Only the first kDrawn entries are compared; whatever the list holds after them is
             // not part of the draw.
             return {{"n", {s.ballNumList.begin(), s.ballNumList.begin() + keno::kDrawn}}};
         }},
        {"slot",
         [](HeadlessApp& app) -> std::map<std::string, std::vector<int>> {
             auto& s = *app.screen<SlotScript>();
             std::vector<int> window;
             // Takes entries 1, 2 and 3 of each reel, leaving out entry 0 and those from 4 on. The
             // result runs reel by reel, not row by row, and the recorded window must be in the
             // same order.
             for (const auto& reel : s.itemtList)
                 window.insert(window.end(), reel.begin() + 1, reel.begin() + 4);
             return {{"w", window}, {"l", {s.level}}};
         }},
    };
    return table;
}

TEST(RoundHistory, EveryGameRecordsWhatItShowedWithItsStakeReturnAndBalance) {
    for (const sim::GameSpec& game : sim::catalogue()) {
        SCOPED_TRACE(game.id);
        const auto shown = shownByGame().find(game.id);
        ASSERT_NE(shown, shownByGame().end()) << "no read-back case for " << game.id;
        // A new app for each game starts with an empty book, which is what lets the number of
        // records be compared with the round number.
        HeadlessApp app({.seed = 11});
        sim::openFromLobby(app, game.id);
        auto player = game.makePlayer(app, game.bets.front(), game.strategies.front());
        for (int round = 1; round <= 3; ++round) {
            const sim::Round r = player->play();
            // Asks for up to five records though only three rounds are played, so a round recorded
            // twice shows up as a wrong count instead of being cut off by the limit.
            const std::vector<const RoundRecord*> latest = app.prefs().rounds().latest(game.id, 5);
            ASSERT_EQ(latest.size(), std::size_t(round));
            const RoundRecord& rec = *latest.front();
            EXPECT_EQ(rec.staked(), r.staked);
            EXPECT_EQ(rec.returned, r.returned);
            EXPECT_EQ(rec.balanceAfter, balance::read(app.prefs()));
            EXPECT_EQ(rec.edition, app.app().identifier());
            const RoundOutcome outcome = RoundOutcome::parse(rec.outcome);
            // Checks only the fields the reader returns; further fields in the outcome go
            // unnoticed.
            for (const auto& [name, values] : shown->second(app))
                EXPECT_EQ(outcome.field(name), values) << name;
        }
    }
}

// Plays Roulette on a store in `dir` until killed.
[[noreturn]] void playUntilKilled(const std::filesystem::path& dir) {
    try {
        HeadlessApp app({.seed = 3, .dataDir = dir, .unwatched = true});
        sim::openFromLobby(app, "roulette");
        // The lobby is opened by name but the player comes from the front of the catalogue, so
        // this relies on roulette being listed first.
        const sim::GameSpec roulette = sim::catalogue().front();
        auto player = roulette.makePlayer(app, roulette.bets.front(), roulette.strategies.front());
        for (;;) player->play();
    } catch (...) {
    }
    // Reached only if something threw, as the loop has no other end. _exit skips the exit handlers
    // and buffered output inherited from the parent's test run, and a plain exit status makes the
    // parent's WIFSIGNALED check fail.
    _exit(3);
}

// Runs six players one after another on the same folder, each killed after a different delay by a
// signal it cannot catch. After each kill the store is opened afresh and the arithmetic from round
// to round is followed, so a payment saved without its round, or a round without its payment,
// breaks the chain.
TEST(RoundHistory, AKillAtAnyMomentLeavesTheRoundAndItsPaymentTogetherOrNeither) {
    test::TempDir dir;
    QuietLog log;
    // Empty until a run has left a round behind, so the very first round is not checked: its
    // starting balance is unknown here.
    std::optional<std::int64_t> storedBefore;
    std::int64_t lastSeq = 0;
    int checked = 0;
    for (const int micros : {150'000, 230'000, 310'000, 370'000, 450'000, 530'000}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so it cannot run the parent's checks below.
        if (child == 0) playUntilKilled(dir.path());
        usleep(static_cast<useconds_t>(micros));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that the store is not opened while the child
        // still has it open.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped by itself, status " << status;

        auto prefs = SqlitePrefs::open(dir.path(), log);
        ASSERT_TRUE(prefs);
        const std::deque<RoundRecord>& kept = prefs->rounds().kept("roulette");
        // Each round's balance follows from the one before; the first round of a run follows from the
        // balance the last run left (its last stake taken and lost when it was killed mid-round).
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Rounds up to lastSeq were already followed after an earlier run.
            if (kept[i].seq <= lastSeq) continue;
            // (A round whose predecessor was folded away is not checked.)
            const std::optional<std::int64_t> before = kept[i].seq == lastSeq + 1 ? storedBefore
                                                       : i > 0 && kept[i - 1].seq == kept[i].seq - 1
                                                           ? std::optional(kept[i - 1].balanceAfter)
                                                           : std::nullopt;
            if (before) {
                ++checked;
                // For example, 1000 before, 10 staked and 0 returned must leave 990.
                ASSERT_EQ(kept[i].balanceAfter, *before - kept[i].staked() + kept[i].returned) << kept[i].seq;
            }
        }
        if (kept.empty()) continue;  // killed before the first payment
        // Equal is allowed: a run may be killed before it finishes a single round.
        ASSERT_GE(kept.back().seq, lastSeq) << "a round that was saved is gone";
        lastSeq = kept.back().seq;
        // The stored balance is the last round's, or that less the next round's stake, saved at its Spin.
        const std::int64_t stored = balance::read(*prefs);
        // The stake of an unfinished round is in no record, so the last round's stake stands in
        // for it below. That holds only while the player bets the same amount each round.
        const std::int64_t last = kept.back().balanceAfter;
        EXPECT_TRUE(stored == last || stored == last - kept.back().staked())
            << "stored " << stored << " after a last round that left " << last;
        // May already lack the stake of a round that was cut short. The next run starts from this
        // figure, so its first round has to be checked against it and not against the last
        // record's balance.
        storedBefore = stored;
    }
    EXPECT_GT(checked, 10) << "too few rounds were played to test anything";
}

// Builds a record with a single stake on area "a" and an outcome derived from the return, so 60
// gives "n:23". The sequence number and the balance are left at their defaults.
RoundRecord round(std::string game, std::int64_t stake, std::int64_t returned, std::int64_t seconds = 2) {
    return {.game = std::move(game),
            .edition = "com.chipstack.casino",
            .time = LocalDateTime::fromCivil(2026, 12, 23, 12),
            .stakes = {{"a", stake}},
            .outcome = "n:" + std::to_string(returned % 37),
            .returned = returned,
            .seconds = seconds};
}

// Adds 137 rounds more than the book keeps for a game, so that exactly that many must be folded.
// The expected totals are gathered alongside, one round at a time, and compared once in memory and
// once after reopening.
TEST(RoundHistory, FoldingOldRoundsKeepsEveryAllTimeTotalExactOnDiskAndInMemory) {
    test::TempDir dir;
    QuietLog log;
    GameTotals expected;
    constexpr int kRounds = static_cast<int>(RoundBook::kKeptPerGame) + 137;
    {
        auto prefs = SqlitePrefs::open(dir.path(), log);
        for (int i = 0; i < kRounds; ++i) {
            // A big win among the folded rounds must stay the biggest.
            const RoundRecord r = round("keno", 10 + i % 7, i == 5 ? 50'000 : (i * 13) % 40, i % 5);
            foldInto(expected, r);
            prefs->addRound(r);
            // Saving now and then spreads the rounds over several writes, so the totals must hold
            // across saves and not just for one large one.
            if (i % 400 == 0) prefs->save();
        }
        prefs->addRound(round("sicbo", 30, 60));
        prefs->save();
        EXPECT_EQ(prefs->rounds().allTime("keno"), expected);
    }
    auto reopened = SqlitePrefs::open(dir.path(), log);
    const RoundBook& book = reopened->rounds();
    EXPECT_EQ(book.kept("keno").size(), RoundBook::kKeptPerGame);
    EXPECT_EQ(book.folded("keno").rounds, kRounds - static_cast<int>(RoundBook::kKeptPerGame));
    EXPECT_EQ(book.allTime("keno"), expected);
    EXPECT_EQ(book.allTime("keno").biggestWin, 50'000 - 15);
    EXPECT_EQ(book.allTime("sicbo"),
              (GameTotals{.rounds = 1, .staked = 30, .returned = 60, .biggestWin = 30, .seconds = 2}));
    // The numbers start at 1 and are shared by all games: kRounds of keno and one of sicbo use up
    // kRounds + 1. Folding must not hand any of them out again.
    EXPECT_EQ(book.nextSeq(), kRounds + 2);
}

// Plays a few rounds of two games and changes a setting, on a store in `dir`.
void playSome(const std::filesystem::path& dir) {
    // The app lives only as long as this function, so its store is closed by the time the caller
    // backs it up, restores over it or opens it. Called on a folder already played in, it adds six
    // rounds to those there.
    HeadlessApp app({.seed = 5, .dataDir = dir, .unwatched = true});
    sim::openFromLobby(app, "sicbo");
    const auto games = sim::catalogue();
    for (const sim::GameSpec& g : games) {
        if (g.id != "sicbo") continue;
        auto player = g.makePlayer(app, g.bets.front(), g.strategies.front());
        for (int i = 0; i < 6; ++i) player->play();
    }
    app.prefs().setInt(prefkeys::kSound, 0);
    // The setting was changed after the last round, so it needs a save of its own to be on disk
    // for the backup.
    app.prefs().save();
}

TEST(RoundHistory, ABackupRestoredIntoAFreshFolderGivesTheSameBalanceKeysAndHistory) {
    test::TempDir from, to;
    QuietLog log;
    playSome(from.path());
    const std::filesystem::path file = from / "saved.backup";
    ASSERT_EQ(SqlitePrefs::backup(from.path(), file), "");
    std::string keptAs;
    ASSERT_EQ(SqlitePrefs::restore(to.path(), file, &keptAs), "");
    EXPECT_EQ(keptAs, "") << "nothing was there to keep aside";

    auto a = SqlitePrefs::open(from.path(), log), b = SqlitePrefs::open(to.path(), log);
    for (std::string_view key : {prefkeys::kBalance, prefkeys::kSound, prefkeys::kDailyReward,
                                 prefkeys::kTimeReward, prefkeys::kReviewDate}) {
        ASSERT_TRUE(a->raw(key)) << key;
        // Number and text are both compared, so a value that came back as the other kind is
        // noticed.
        EXPECT_EQ(a->raw(key)->integer, b->raw(key)->integer) << key;
        EXPECT_EQ(a->raw(key)->text, b->raw(key)->text) << key;
    }
    std::vector<RoundRecord> ra, rb;
    // The book hands out pointers into itself. Copying the records lets the two histories be
    // compared by content; comparing the pointers would compare addresses.
    for (const RoundRecord* r : a->rounds().allKept()) ra.push_back(*r);
    for (const RoundRecord* r : b->rounds().allKept()) rb.push_back(*r);
    EXPECT_EQ(ra.size(), 6u);
    EXPECT_EQ(ra, rb);

    // Restored over a store, the old one is kept aside whole.
    b.reset();
    // Brings the restored folder to twelve rounds, so the count of six at the end shows that the
    // backup replaced the store and was not merged into it.
    playSome(to.path());
    ASSERT_EQ(SqlitePrefs::restore(to.path(), file, &keptAs), "");
    ASSERT_TRUE(std::filesystem::exists(keptAs)) << keptAs;
    b = SqlitePrefs::open(to.path(), log);
    EXPECT_EQ(b->rounds().allKept().size(), 6u);
}

// Each case spoils either the backup or the folder it is to be restored into, then expects a
// message containing the given words and a target left as it was.
TEST(RoundHistory, ARestoreIsRefusedBesideAForeignJournalOrFromABadFileAndChangesNothing) {
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path& file, const std::filesystem::path& target)> spoil;
        std::string said;
    };
    auto write = [](const std::filesystem::path& p, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the restore looks at them.
        std::ofstream(p, std::ios::binary) << bytes;
    };
    const std::vector<Case> cases = {
        {"a -wal beside the store", [&](auto&, auto& t) { write(t / "prefs.sqlite3-wal", "x"); }, "journal"},
        {"a -shm beside the store", [&](auto&, auto& t) { write(t / "prefs.sqlite3-shm", "x"); }, "journal"},
        {"a -wal beside the backup", [&](auto& f, auto&) { write(f.string() + "-wal", "x"); }, "journal"},
        {"not a database", [&](auto& f, auto&) { write(f, "balance=1000000\n"); }, "not an SQLite database"},
        {"damaged pages",
         [&](auto& f, auto&) {
             // Opening for both reading and writing keeps the existing contents; writing alone
             // would empty the file first.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);  // the second page's header
             // The first page is left alone, so the file still passes for a database and the
             // damage has to be found by checking its pages.
             io << std::string(64, '\x5a');
         },
         "integrity"},
        {"a later layout",
         [&](auto& f, auto&) {
             sqlite3* db = nullptr;
             // A failed ASSERT in a lambda leaves only the lambda, not the whole test.
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version=9", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         "newer"},
    };
    test::TempDir from;
    playSome(from.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own target with a played store in it, so one case's stray files
        // cannot cause the next one's refusal.
        test::TempDir to;
        playSome(to.path());
        const std::filesystem::path file = to / "saved.backup";
        ASSERT_EQ(SqlitePrefs::backup(from.path(), file), "");
        c.spoil(file, to.path());
        // Measured after the spoiling, so that only what the restore itself does can make a
        // difference.
        const auto before = std::filesystem::file_size(to / "prefs.sqlite3");
        std::string keptAs;
        const std::string said = SqlitePrefs::restore(to.path(), file, &keptAs);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(keptAs, "");
        EXPECT_EQ(std::filesystem::file_size(to / "prefs.sqlite3"), before);
        // A refused restore must not leave its half-made copy behind either.
        EXPECT_FALSE(std::filesystem::exists(to / "prefs.sqlite3.restoring"));
    }
}

TEST(RoundHistory, TheCsvHasAHeaderAndOneRowPerRoundThatParsesBack) {
    RoundBook book;
    book.add(round("keno", 20, 0));
    RoundRecord tricky = round("slot", 25, 100);
    tricky.stakes = {{"line1", 5}, {"line2", 20}};
    tricky.outcome = "=w:1,2,3 \"q\"";  // a formula sign and quotes
    book.add(tricky);
    // A credit has no stakes, so this row also tries the writer on an empty stake list.
    book.add({.game = std::string(kCreditGame), .outcome = "video", .returned = 300, .balanceAfter = 700});
    std::ostringstream out;
    history::writeCsv(book, out);
    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    // Reading the header here leaves only data rows for the loop, oldest first: rows[1] is the
    // slot round and rows[2] the credit.
    EXPECT_EQ(line, history::kCsvHeader);
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) rows.push_back(history::splitCsvLine(line));
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) ASSERT_EQ(row.size(), 11u);
    EXPECT_EQ(rows[1][1], "slot");
    EXPECT_EQ(parseStakes(rows[1][4]), tricky.stakes);
    EXPECT_EQ(rows[1][5], "25");
    // The writer puts an apostrophe before text that begins with a formula sign, so a spreadsheet
    // takes it as text. The quotes inside must come back from splitting unchanged.
    EXPECT_EQ(rows[1][6], "'" + tricky.outcome);
    // The net result: 100 returned less the 5 + 20 staked.
    EXPECT_EQ(rows[1][8], "75");
    EXPECT_EQ(rows[2][1], "credit");
    EXPECT_EQ(rows[2][7], "300");
}

// Chips that come without a round are in the history too, as credits that name where they came from.
TEST(RoundHistory, RewardsAreRecordedAsCreditsWithTheBalanceAfter) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    ASSERT_TRUE(app.click("btnTimeReward"));
    ASSERT_TRUE(app.click("btnDailyReward"));
    const std::vector<const RoundRecord*> credits = app.prefs().rounds().latest(kCreditGame, 5);
    // The newest comes first, so the daily reward, clicked second, is at index 0. Only its balance
    // can be compared with the present one, as the timed reward's was overtaken by it.
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[1]->outcome, "timed reward");
    EXPECT_EQ(credits[1]->returned, 50);
    EXPECT_EQ(credits[0]->outcome, "daily reward");
    EXPECT_EQ(credits[0]->returned, 200);
    EXPECT_EQ(credits[0]->balanceAfter, balance::read(app.prefs()));
    EXPECT_TRUE(app.prefs().rounds().latestRounds(5).empty()) << "credits are not rounds";
}

// The panel draws what the record says, not what the table shows now: a record put in the book by hand is
// drawn with its own pictures, newest first, and opens larger with its stakes by area.
TEST(RoundHistory, TheRecallPanelDrawsTheRecordedRoundsNewestFirst) {
    struct Case {
        std::string tile, game, outcome, picture;
    };
    const std::vector<Case> cases = {
        {"btnRoulette", "roulette", "n:17", "roulette/roulette_record_17"},
        {"btnBaccarat", "baccarat", "p:0,13 b:51", "card/card_K_1"},
        {"btnSicbo", "sicbo", "d:6,6,2", "sicbo/sicbo_dice_6_1"},
        {"btnKeno", "keno", "k:5,9 n:9,1,2,3,4,6,7,8,10,11,12,13,14,15,16,17,18,19,20,21 b:10",
         "keno/keno_result_9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        HeadlessApp app;
        // The records go in before the app starts, so no table has ever shown these rounds and the
        // panel can only draw them from the book.
        RoundRecord older = round(c.game, 10, 0);
        older.outcome = c.outcome;
        app.prefs().addRound(older);
        RoundRecord newest = round(c.game, 25, 60);
        newest.stakes = {{"first", 5}, {"second", 20}};
        newest.outcome = c.outcome;
        app.prefs().addRound(newest);
        app.prefs().addRound(round("other", 10, 0));  // another game's round stays off this panel
        app.start();
        ASSERT_TRUE(app.click(c.tile));
        app.frames(1);
        ASSERT_TRUE(app.click("btnHistory"));
        Node* recall = app.find("recall");
        ASSERT_TRUE(recall && recall->activeSelf());
        EXPECT_FALSE(recall->findPath("txtEmpty")->activeSelf());
        Node* row0 = recall->findPath("rows/round0");
        ASSERT_TRUE(row0);
        EXPECT_TRUE(recall->findPath("rows/round1"));
        // Two rounds of this game give rows 0 and 1; a third row would mean that the other game's
        // round had slipped in.
        EXPECT_FALSE(recall->findPath("rows/round2"));
        std::vector<std::string> texts, pictures;
        for (const auto& n : row0->children())
            if (n->label) texts.push_back(n->label->text);
        // Pictures may sit directly under "art" or one level deeper, so both levels are gathered.
        for (const auto& n : row0->findPath("art")->children()) {
            if (n->image) pictures.push_back(n->image->sprite);
            for (const auto& m : n->children())
                if (m->image) pictures.push_back(m->image->sprite);
        }
        // The newest record was the second one added, hence "#2", and 60 returned on 25 staked
        // reads "+35".
        EXPECT_NE(std::find(texts.begin(), texts.end(), "#2"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "+35"), texts.end());
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), c.picture), pictures.end());

        ASSERT_TRUE(app.clickNode(row0));
        bool stakesShown = false;
        for (const auto& n : recall->findPath("detail")->children())
            stakesShown |= n->label && n->label->text == "STAKES   first 5    second 20";
        EXPECT_TRUE(stakesShown);
        app.holdBack(true);  // the back key: first to the rows, then the panel closes
        app.ticks(1);
        // The key is let go for a tick so that the next hold counts as a new press; each press
        // should take only one step back.
        app.holdBack(false);
        app.ticks(1);
        EXPECT_TRUE(recall->activeSelf());
        app.holdBack(true);
        app.ticks(1);
        app.holdBack(false);
        app.ticks(1);
        EXPECT_FALSE(recall->activeSelf());
    }
}

// Tries the check switched off (0), due after 30 minutes and due after 60. Moving the clock on by
// 31 minutes passes the second and falls short of the third, so it may open only for 30.
TEST(RoundHistory, TheRealityCheckPausesBetweenRoundsOnceItsTimeHasCome) {
    for (const int minutes : {0, 30, 60}) {
        SCOPED_TRACE(minutes);
        HeadlessApp app;
        app.prefs().setInt(prefkeys::kRealityCheck, minutes);
        sim::openFromLobby(app, "roulette");
        const sim::GameSpec roulette = sim::catalogue().front();
        auto player = roulette.makePlayer(app, roulette.bets.front(), roulette.strategies.front());
        player->play();
        Node* check = app.find("realityCheck");
        EXPECT_EQ(check, nullptr) << "not before its time";
        app.clock().advanceSeconds(31 * 60);
        player->play();
        check = app.find("realityCheck");
        if (minutes != 30) {
            EXPECT_EQ(check, nullptr);
            continue;
        }
        ASSERT_NE(check, nullptr);
        const std::string said = check->findPath("txtRealityCheck")->label->text;
        EXPECT_NE(said.find("31 minutes"), std::string::npos) << said;
        // The session's result is counted from an opening balance of 1'000'000'000; the wording
        // must match its sign, with "even" for exactly zero.
        const std::int64_t net = balance::read(app.prefs()) - 1'000'000'000;
        EXPECT_NE(said.find(net < 0 ? "down" : net > 0 ? "up" : "even"), std::string::npos) << said;
        // The round waits while it is open; Continue lets it go on, Leave goes to the lobby.
        auto* table = app.screen<RouletteScript>();
        const int before = table->gameCount;
        app.ticks(50);
        EXPECT_EQ(table->gameCount, before);
        ASSERT_TRUE(app.click("btnRealityContinue"));
        app.ticks(5);
        EXPECT_GT(table->gameCount, before);
        // Another half hour brings the check up a second time, so that Leave can be tried as well
        // as Continue.
        app.clock().advanceSeconds(30 * 60);
        player->play();
        ASSERT_TRUE(app.click("btnRealityLeave"));
        app.frames(1);
        EXPECT_EQ(app.screen<RouletteScript>(), nullptr);
        EXPECT_TRUE(app.app().lobby()->activeSelf());
    }
}

TEST(RoundHistory, TheStoreCommandsRefuseWhileAGameHoldsTheFolderAndExportOtherwise) {
    test::TempDir dir;
    playSome(dir.path());
    CommandLine cl{.dataDir = dir.path(), .exportFile = dir / "rounds.csv"};
    {
        // The lock is held only within this block. Once it is released, the same export command
        // that was refused has to succeed.
        InstanceLock::Result held = InstanceLock::acquire(dir.path());
        ASSERT_TRUE(held);
        EXPECT_EQ(runStoreCommand(cl), 1);
        // The refusal must come before the output file is created, not after an empty one has been
        // left behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "rounds.csv"));
        CommandLine backup{.dataDir = dir.path(), .backupFile = dir / "b.backup"};
        EXPECT_EQ(runStoreCommand(backup), 1);
        EXPECT_FALSE(std::filesystem::exists(dir / "b.backup"));
    }
    EXPECT_EQ(runStoreCommand(cl), 0);
    std::ifstream in(dir / "rounds.csv");
    std::string line;
    // Starts at -1 to discount the header: seven lines make six rounds.
    int rows = -1;
    while (std::getline(in, line)) ++rows;
    EXPECT_EQ(rows, 6);
}

}  // namespace
}  // namespace chipstack
