// The store's failures as a player's machine meets them: a lock held by another program, a read-only
// file, a full disk, and stored balances of the wrong kind.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/headless_app.h"
#include "core/balance.h"
#include "core/save_guard.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "temp_dir.h"

namespace chipstack {
namespace {

namespace fs = std::filesystem;

// A second program's connection: holds the write lock while it lives.
class Locker {
public:
    explicit Locker(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~Locker() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

void rawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

TEST(PrefsFailure, ALockHeldElsewhereFailsTheSaveQuicklyKeepsTheWritesAndTheyLandLater) {
    test::TempDir dir;
    MemoryLog log;
    auto prefs = SqlitePrefs::open(dir.path(), log);
    ASSERT_NE(prefs, nullptr);
    prefs->setInt("balance", 1000);
    prefs->save();
    {
        Locker other(prefs->path());
        prefs->setInt("balance", 900);
        const auto started = std::chrono::steady_clock::now();
        prefs->save();
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_TRUE(prefs->saveFailing());
        EXPECT_EQ(prefs->saveFailure(), "another program is holding the file");
        EXPECT_LT(waited, std::chrono::milliseconds(500)) << "a held lock must not stall a frame";
        ASSERT_EQ(prefs->unsaved().size(), 1u);
        EXPECT_EQ(prefs->unsaved()[0], (std::pair<std::string, std::string>{"balance", "900"}));
        prefs->save();  // a retry while it lasts is a note, not a second error
        EXPECT_EQ(log.count("[error]"), 1u);
    }
    prefs->save();
    EXPECT_FALSE(prefs->saveFailing());
    EXPECT_TRUE(prefs->unsaved().empty());
    MemoryLog again;
    EXPECT_EQ(SqlitePrefs::open(dir.path(), again)->getInt("balance"), 900);
}

// Root writes through permission bits, so a root test makes the file immutable instead.
bool makeReadOnly(const fs::path& p, bool on) {
    if (geteuid() != 0) {
        fs::permissions(p, on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
        return true;
    }
    const std::string cmd = std::string("chattr ") + (on ? "+i" : "-i") + " '" + p.string() + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0;
}

// A read-only file opens (its chips are the ones shown) but cannot take a stake; a read-only folder
// cannot be opened at all and is refused with its reason.
TEST(PrefsFailure, AReadOnlyFileOpensWithSavesFailingAndAReadOnlyFolderIsRefused) {
    test::TempDir dir;
    MemoryLog log;
    {
        auto prefs = SqlitePrefs::open(dir.path(), log);
        prefs->setInt("balance", 750);
        prefs->save();
    }
    const fs::path file = dir / SqlitePrefs::kFileName;
    if (!makeReadOnly(file, true)) GTEST_SKIP() << "cannot make files read-only here";
    {
        MemoryLog readOnlyLog;
        auto prefs = SqlitePrefs::open(dir.path(), readOnlyLog);
        makeReadOnly(file, false);
        ASSERT_NE(prefs, nullptr) << testing::PrintToString(readOnlyLog.lines());
        EXPECT_EQ(prefs->getInt("balance"), 750) << "the chips on disk are the ones shown";
        EXPECT_TRUE(prefs->saveFailing());
        EXPECT_NE(prefs->saveFailure().find("read-only"), std::string::npos) << prefs->saveFailure();
    }
    // A read-only folder, empty or holding the chips of an earlier run, is refused in plain words.
    for (const bool holdsChips : {false, true}) {
        SCOPED_TRACE(holdsChips);
        const fs::path folder = dir / (holdsChips ? "readonly-with-chips" : "readonly");
        fs::create_directories(folder);
        if (holdsChips) {
            auto prefs = SqlitePrefs::open(folder, log);
            prefs->setInt("balance", 640);
            prefs->save();
        }
        if (!makeReadOnly(folder, true)) GTEST_SKIP() << "cannot make folders read-only here";
        MemoryLog folderLog;
        std::string error;
        auto refused = SqlitePrefs::open(folder, folderLog, &error);
        makeReadOnly(folder, false);
        EXPECT_EQ(refused, nullptr);
        EXPECT_NE(error.find("the data folder " + folder.string() + " cannot be written"), std::string::npos)
            << error;
    }
}

// A small disk of its own (a tmpfs, which needs root), unmounted at the end of the test.
struct SmallDisk {
    explicit SmallDisk(int kilobytes) : path(dir / "small") {
        fs::create_directories(path);
        if (geteuid() != 0)
            why = "mounting a small disk needs root";
        else if (mount("tmpfs", path.c_str(), "tmpfs", 0,
                       ("size=" + std::to_string(kilobytes) + "k").c_str()) != 0)
            why = "cannot mount a tmpfs here";
        else
            mounted = true;
    }
    ~SmallDisk() {
        if (mounted) umount(path.c_str());
    }
    test::TempDir dir;
    fs::path path;
    bool mounted = false;
    std::string why;
};

TEST(PrefsFailure, AFullDiskIsNamedAndNothingIsLost) {
    SmallDisk disk(96);
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    const fs::path& small = disk.path;
    {
        MemoryLog log;
        auto prefs = SqlitePrefs::open(small, log);
        ASSERT_NE(prefs, nullptr);
        prefs->setInt("balance", 1000);
        prefs->save();
        for (int i = 0; i < 400 && !prefs->saveFailing(); ++i) {
            prefs->setString("filler" + std::to_string(i), std::string(1000, 'x'));
            prefs->save();
        }
        EXPECT_TRUE(prefs->saveFailing());
        EXPECT_EQ(prefs->saveFailure(), "the disk is full");
        prefs->setInt("balance", 1234);
        EXPECT_EQ(prefs->getInt("balance"), 1234);
        EXPECT_EQ(prefs->savedInt("balance"), 1000) << "what the next start would read";
        EXPECT_FALSE(prefs->unsaved().empty());
    }
}

// A disk with no room left at start, for a new data folder and for one with the chips of an earlier run:
// the store is refused in the player's words, naming the folder, and the earlier chips are left as they
// were.
TEST(PrefsFailure, AFullDiskAtStartIsRefusedInPlainWordsNamingTheFolder) {
    SmallDisk disk(256);
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    const fs::path& small = disk.path;
    const fs::path earlier = small / "earlier";
    {
        MemoryLog log;
        auto prefs = SqlitePrefs::open(earlier, log);
        ASSERT_NE(prefs, nullptr);
        prefs->setInt("balance", 4321);
        prefs->save();
    }
    const fs::path fresh = small / "fresh";
    fs::create_directories(fresh);
    {
        std::ofstream filler(small / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    for (const fs::path& folder : {fresh, earlier}) {
        SCOPED_TRACE(folder.string());
        MemoryLog log;
        std::string error;
        auto prefs = SqlitePrefs::open(folder, log, &error);
        EXPECT_EQ(prefs, nullptr);
        EXPECT_NE(error.find("the disk is full"), std::string::npos) << error;
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_EQ(error.find("disk I/O error"), std::string::npos) << error;
        EXPECT_TRUE(log.contains("[error]")) << "the store's own words stay in the log";
    }
    fs::remove(small / "filler");
    MemoryLog log;
    auto again = SqlitePrefs::open(earlier, log);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getInt("balance"), 4321);
    again.reset();
}

// At close, saves that fail are tried again for a short while; if they never work, the player is told
// what is lost, in chips, and the log keeps every unsaved value.
TEST(PrefsFailure, ClosingRetriesForAWhileThenNamesWhatIsLost) {
    struct Case {
        const char* what;
        int balanceAtClose;       // 1000 was saved; -1: only a setting changed
        int recoversAfterPauses;  // -1: never
        std::optional<std::string> said;
    };
    for (const Case& c : {
             Case{
                 "a win", 1035, -1,
                 "The last 35 chips won could not be saved: the disk is full. Chipstack will start next time "
                 "with 1000 chips."},
             Case{"a stake", 900, -1,
                  "The last 100 chips staked could not be saved: the disk is full. Chipstack will start next "
                  "time with 1000 chips."},
             Case{"one chip", 1001, -1,
                  "The last 1 chip won could not be saved: the disk is full. Chipstack will start next time "
                  "with "
                  "1000 chips."},
             Case{"a setting", -1, -1, "Your latest settings could not be saved: the disk is full."},
             Case{"a lost round", 1000, -1, std::nullopt},  // the same balance written again
             Case{"saves come back in time", 1035, 3, std::nullopt},
         }) {
        SCOPED_TRACE(c.what);
        MemoryPrefs prefs;
        MemoryLog log;
        prefs.setInt("balance", 1000);
        prefs.save();
        prefs.failSaves = true;
        if (c.balanceAtClose >= 0)
            prefs.setInt("balance", c.balanceAtClose);
        else
            prefs.setInt("Sound", 0);
        prefs.save();  // the failure began during play
        std::chrono::milliseconds paused{0};
        int pauses = 0;
        const auto said = saveBeforeClosing(prefs, log, kClosingPatience, [&](std::chrono::milliseconds p) {
            paused += p;
            if (++pauses == c.recoversAfterPauses) prefs.failSaves = false;
        });
        EXPECT_EQ(said, c.said);
        if (c.said) {
            EXPECT_GT(pauses, 3) << "tried again several times";
            EXPECT_EQ(paused, kClosingPatience) << "for the whole of a short while, and no longer";
            EXPECT_TRUE(log.contains("[error] at close, after retrying for 2000 ms: " + *c.said));
            EXPECT_TRUE(log.contains(c.balanceAtClose >= 0 ? "balance = " + std::to_string(c.balanceAtClose)
                                                           : std::string("Sound = 0")));
        } else if (c.recoversAfterPauses < 0) {
            EXPECT_FALSE(log.contains("[error]"));
        } else {
            EXPECT_EQ(pauses, c.recoversAfterPauses);
            EXPECT_FALSE(prefs.saveFailing());
            EXPECT_EQ(prefs.savedInt("balance"), c.balanceAtClose);
        }
    }
}

// Stored balances of other kinds: whole numbers in another form are read and rewritten as integers;
// anything else is damage, kept aside in a copy, with 1000 to start again and a notice for the player.
TEST(PrefsFailure, ABalanceOfTheWrongKindIsReadWhenWholeAndOtherwiseHandledAsDamage) {
    struct Case {
        const char* sql;  // the stored value
        int expected;
        bool damage;
    };
    const Case cases[] = {
        {"4321.0", 4321, false}, {"'12'", 12, false},           {"'-7'", -7, false},   {"1.5", 1000, true},
        {"x'00ff'", 1000, true}, {"'abc'", 1000, true},         {"' 12'", 1000, true}, {"'+12'", 1000, true},
        {"5e9", 1000, true},     {"'99999999999'", 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        test::TempDir dir;
        MemoryLog log;
        {
            auto prefs = SqlitePrefs::open(dir.path(), log);
            prefs->setInt("Sound", 0);
            prefs->save();
        }
        rawExec(dir / SqlitePrefs::kFileName,
                std::string("INSERT INTO prefs VALUES('balance', ") + c.sql + ")");
        auto prefs = SqlitePrefs::open(dir.path(), log);
        balance::ensureExists(*prefs, log);
        EXPECT_EQ(prefs->getInt("balance"), c.expected);
        EXPECT_EQ(prefs->raw("balance")->kind, RawPrefValue::Kind::Integer) << "rewritten as an integer";
        EXPECT_EQ(!prefs->startupNotice.empty(), c.damage) << prefs->startupNotice;
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            copies += entry.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_EQ(copies, c.damage ? 1 : 0);
        if (c.damage) {
            EXPECT_NE(prefs->startupNotice.find(".damaged-"), std::string::npos) << "the notice says where";
            EXPECT_EQ(prefs->getInt("Sound", 1), 0) << "other settings stay";
        }
    }
}

// The whole guard through the screens: while saves fail no stake is taken and the player is told why;
// a round under way is paid and saved once saving works again.
TEST(PrefsFailure, WhileSavesFailNoStakeIsTakenThePanelSaysWhyAndPlayResumesBySelf) {
    HeadlessApp app({.edition = "com.chipstack.baccarat"});
    auto& prefs = static_cast<MemoryPrefs&>(app.prefs());
    app.start();
    app.ticks(1);
    ASSERT_TRUE(app.click("selectChip1"));
    ASSERT_TRUE(app.click("btnPlayer"));
    ASSERT_TRUE(app.click("btnDeal"));  // this round's stake is taken before the disk fills
    const int afterStake = prefs.getInt("balance");
    prefs.failSaves = true;
    app.ticks(400);  // the round is paid; its save fails
    EXPECT_TRUE(prefs.saveFailing());
    ASSERT_NE(app.find("problem"), nullptr) << "the panel is up";
    EXPECT_EQ(app.label("txtProblem"),
              "Your chips cannot be saved: the disk is full. Play resumes as soon as they can be saved.\n"
              "Data folder: memory");
    const int paid = prefs.getInt("balance");
    EXPECT_GE(paid, afterStake);

    ASSERT_TRUE(app.click("btnDeal"));  // payment -> betting
    ASSERT_TRUE(app.click("btnPlayer"));
    ASSERT_TRUE(app.click("btnDeal"));
    EXPECT_EQ(prefs.getInt("balance"), paid) << "no new stake while the chips cannot be saved";
    EXPECT_EQ(app.label("txtAlert"), "Your chips cannot be saved yet. Please wait.");

    prefs.failSaves = false;
    app.ticks(300);  // the guard's retry lands the payment
    EXPECT_FALSE(prefs.saveFailing());
    EXPECT_TRUE(prefs.unsaved().empty());
    EXPECT_EQ(app.find("problem"), nullptr) << "the panel goes away by itself";
    ASSERT_TRUE(app.click("btnDeal"));
    EXPECT_LT(prefs.getInt("balance"), paid) << "play resumes";
}

// The damage is told on screen once, over the lobby, and the chips start again at 1000.
TEST(PrefsFailure, ADamagedBalanceIsToldOnScreenOnce) {
    test::TempDir dir;
    {
        MemoryLog log;
        auto prefs = SqlitePrefs::open(dir.path(), log);
        prefs->setInt("Sound", 1);
        prefs->save();
    }
    rawExec(dir / SqlitePrefs::kFileName, "INSERT INTO prefs VALUES('balance', 'abc')");
    HeadlessApp app({.dataDir = dir.path()});
    app.start();
    app.ticks(2);
    Node* notice = app.find("notice");
    ASSERT_NE(notice, nullptr) << "the notice is up";
    EXPECT_NE(app.label("txtNotice").find(".damaged-"), std::string::npos) << app.label("txtNotice");
    EXPECT_EQ(app.prefs().getInt("balance"), 1000);
    EXPECT_EQ(app.scene().selected(), app.find("btnNoticeOK"));
    ASSERT_TRUE(app.click("btnNoticeOK"));
    app.ticks(2);
    EXPECT_EQ(app.find("notice"), nullptr) << "told once";
    EXPECT_TRUE(app.app().lobby()->activeSelf());
}

TEST(PrefsFailure, AnUnreadableStoreStopsTheHarnessInsteadOfInventingChips) {
    test::TempDir dir;
    fs::create_directories(dir / SqlitePrefs::kFileName);
    EXPECT_THROW(HeadlessApp({.dataDir = dir.path()}), std::runtime_error);
}

}  // namespace
}  // namespace chipstack
