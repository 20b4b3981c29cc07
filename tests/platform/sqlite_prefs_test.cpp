/*
 * Exercises the SQLite preference store against real files in a temporary directory. Tests write
 * through SqlitePrefs, close or kill it, and look again through a new store or a raw SQLite
 * connection, because the store's own reads show unsaved values too. Failures are judged by the
 * log and by what is left on disk. The parameterised suite at the end runs one recovery test over
 * several kinds of damaged file, each made by its own small function.
 */
#include "platform/sqlite/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <regex>

#include "platform/file_log.h"
#include "temp_dir.h"

namespace chipstack {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that copies can be compared byte for byte. A file that cannot be opened reads
// as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The pattern has to match the whole name, so a journal beside a copy, which ends in "-wal", is
// not counted as a second copy.
std::vector<fs::path> damagedCopies(const fs::path& dir) {
    static const std::regex kName(R"(prefs\.sqlite3\.damaged-\d{8}-\d{6})");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), kName)) found.push_back(entry.path());
    }
    return found;
}

// A second connection, as a tester with the sqlite3 shell would have.
class RawDb {
public:
    explicit RawDb(const fs::path& file) {
        // sqlite3_open creates a missing file, which writeOtherTable relies on to make its
        // database.
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
    }
    ~RawDb() { sqlite3_close(db_); }
    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << err;
        // SQLite allocates the message and leaves it to the caller to free; after a success err is
        // still null, which sqlite3_free accepts.
        sqlite3_free(err);
    }
    // Gives the first column of the first row as text, whatever its stored type, so the integer 1
    // reads as "1". A statement that does not compile and one without rows both give "<no row>".
    std::string text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<no row>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The column text belongs to the statement, so it is copied into out before this call. An
        // unfinalized statement would also keep sqlite3_close from closing the connection.
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// Gives each test its own directory and log. Stores opened inside a test body are destroyed before
// these members, so a store is closed before its directory is removed.
class SqlitePrefsTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefs> open() { return SqlitePrefs::open(dir.path(), log); }
    fs::path file() const { return dir / SqlitePrefs::kFileName; }

    test::TempDir dir;
    MemoryLog log;
};

TEST_F(SqlitePrefsTest, WritesAreVisibleAtOnceAndKindsDoNotMix) {
    auto prefs = open();
    ASSERT_TRUE(prefs->persistent());
    EXPECT_FALSE(prefs->hasKey("balance"));
    EXPECT_EQ(prefs->getInt("balance", 7), 7);

    prefs->setInt("balance", 1500);
    prefs->setString("lastBonus", "2026-12-23 07:50:01");
    EXPECT_TRUE(prefs->hasKey("balance"));
    EXPECT_EQ(prefs->getInt("balance"), 1500);
    EXPECT_EQ(prefs->getString("lastBonus"), "2026-12-23 07:50:01");

    // The wrong kind reads as the default, even when the text looks like a number.
    prefs->setString("digits", "42");
    EXPECT_EQ(prefs->getInt("digits", -1), -1);
    EXPECT_EQ(prefs->getString("balance", "none"), "none");

    // A key changes kind with its latest write.
    prefs->setString("balance", "many");
    EXPECT_EQ(prefs->getInt("balance", -1), -1);
    EXPECT_EQ(prefs->getString("balance"), "many");

    prefs->deleteKey("balance");
    EXPECT_FALSE(prefs->hasKey("balance"));
    prefs->deleteKey("never-set");
    EXPECT_FALSE(log.contains("[error]"));
}

TEST_F(SqlitePrefsTest, SavedWritesAndDeletionsSurviveReopen) {
    {
        auto prefs = open();
        prefs->setInt("balance", 1234);
        // INT_MIN is written as a subtraction because 2147483648 does not fit an int literal.
        prefs->setInt("negative", -2147483647 - 1);
        prefs->setString("name", "Grand Casino");
        prefs->setString("empty", "");
        prefs->setInt("doomed", 1);
        prefs->setInt("reborn", 1);
        prefs->save();
        // This batch deletes both saved keys and then writes one again with another kind. Saving
        // must respect that order: if the deletion were applied last, "reborn" would be lost.
        prefs->deleteKey("doomed");
        prefs->deleteKey("reborn");
        prefs->setString("reborn", "again");
        prefs->save();
    }
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("balance"), 1234);
    EXPECT_EQ(prefs->getInt("negative"), -2147483647 - 1);
    EXPECT_EQ(prefs->getString("name"), "Grand Casino");
    // An empty text is a stored value, not a missing key, so the default "x" must not appear.
    EXPECT_TRUE(prefs->hasKey("empty"));
    EXPECT_EQ(prefs->getString("empty", "x"), "");
    EXPECT_FALSE(prefs->hasKey("doomed"));
    EXPECT_EQ(prefs->getString("reborn"), "again");
    EXPECT_FALSE(log.contains("[error]"));

    // The file keeps the value kinds that other tools expect.
    RawDb raw(file());
    EXPECT_EQ(raw.text("SELECT typeof(value) FROM prefs WHERE key = 'balance'"), "integer");
    EXPECT_EQ(raw.text("SELECT typeof(value) FROM prefs WHERE key = 'name'"), "text");
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsTest, UnsavedWritesDoNotCrashOnClose) {
    // The temporary store is destroyed at the end of this statement, which closes it while the
    // write is still unsaved.
    open()->setInt("balance", 99);
    auto prefs = open();  // whether 99 is there is not promised
    prefs->setInt("balance", 100);
    EXPECT_EQ(prefs->getInt("balance"), 100);
}

TEST_F(SqlitePrefsTest, KeysAndTextsFullOfSqlRoundTrip) {
    // Each text serves once as a key and once as a value, so both ways into the SQL are covered.
    // The one with an embedded nul is given its length, 10, since a plain literal would end at
    // "nul".
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "quote\"double",
        "?1 ?2 :name @x $y",
        "percent % and _ underscore",
        std::string("nul\0inside", 10),
        "ünïcødé 🎰",
    };
    {
        auto prefs = open();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            prefs->setInt(texts[i], static_cast<int>(i));
            prefs->setString("text" + std::to_string(i), texts[i]);
        }
        prefs->save();
    }
    auto prefs = open();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prefs->getInt(texts[i], -1), static_cast<int>(i));
        EXPECT_EQ(prefs->getString("text" + std::to_string(i)), texts[i]);
    }
    // Seven texts make 14 rows. A text run as SQL could have dropped or emptied the table, and
    // keys cut short or merged would lower the count.
    EXPECT_EQ(RawDb(file()).text("SELECT count(*) FROM prefs"), std::to_string(2 * texts.size()));
}

TEST_F(SqlitePrefsTest, SavedBalanceSurvivesSigkill) {
    // No store is open at this point, since an SQLite connection must not be carried across a
    // fork. The child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MemoryLog childLog;
        auto prefs = SqlitePrefs::open(dir.path(), childLog);
        prefs->setInt("balance", 1234);
        prefs->save();
        // SIGKILL cannot be caught and runs no destructors, so closing the store cannot help: the
        // balance survives only if save() alone has put it in the file.
        raise(SIGKILL);
        _exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells the kill from an ordinary exit, such as the _exit(1) above, which would mean that the
    // scenario never took place.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(open()->getInt("balance"), 1234);
    EXPECT_FALSE(log.contains("[error]"));
}

TEST_F(SqlitePrefsTest, FailedSaveIsLoggedCommitsNothingAndRetries) {
    auto prefs = open();
    prefs->setInt("balance", 1);
    prefs->save();

    // Another connection makes one of the writes fail, standing in for a full disk.
    RawDb raw(file());
    // The trigger aborts the insert of one key only. Of the two pending changes "balance" could be
    // written and "poison" cannot, which shows whether save() treats them as one transaction.
    raw.exec(
        "CREATE TRIGGER fail BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'no space left'); END");
    prefs->setInt("balance", 2);
    prefs->setInt("poison", 1);
    prefs->save();
    EXPECT_EQ(log.count("[error] cannot save 2 preference changes"), 1u)
        << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("no space left"));
    // The file still holds the earlier 1 while the store itself answers 2: a failed save undoes
    // nothing in memory.
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'balance'"), "1")
        << "a partial save was committed";
    EXPECT_EQ(prefs->getInt("balance"), 2);

    raw.exec("DROP TRIGGER fail");
    // Nothing was set again since the failure, so both values can reach the file only if the
    // failed changes stayed pending.
    prefs->save();
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'balance'"), "2");
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'poison'"), "1");
    EXPECT_EQ(log.count("[error]"), 1u);
}

// A store that cannot be opened is refused, never replaced by one in memory that would play on
// invented chips; the reason names the place.
TEST_F(SqlitePrefsTest, AStoreThatCannotBeOpenedIsRefusedWithItsReason) {
    // Three obstacles: a plain file in place of the data directory, a folder that bears the
    // database's name, and a symbolic link whose target does not exist.
    writeFile(dir / "occupied", "a file where the data directory should be");
    fs::create_directories(dir / "folder" / SqlitePrefs::kFileName);
    fs::create_directories(dir / "dangling");
    fs::create_symlink(dir / "nowhere" / "prefs.sqlite3", dir / "dangling" / SqlitePrefs::kFileName);
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "occupied", "cannot create the data directory"},
        {dir / "folder", "is a folder"},
        {dir / "dangling", "is a link to nothing"},
    };
    for (const auto& [where, reason] : cases) {
        std::string error;
        EXPECT_EQ(SqlitePrefs::open(where, log, &error), nullptr) << where;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_NE(error.find(where.string()), std::string::npos) << error;
    }
    // Refusing a place must leave what was there unchanged.
    EXPECT_EQ(readFile(dir / "occupied"), "a file where the data directory should be");
}

// One way to spoil the preference file. The make function receives the path of the database and
// leaves the damage there before the store under test is opened.
struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
    bool bytesUntouched;  // opening a real database rewrites its header for WAL, so only junk stays identical
};

// GoogleTest finds this by argument lookup and prints the name in its messages, where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

void writeGarbage(const fs::path& file) {
    std::string bytes(8192, '\0');
    std::uint32_t x = 12345;
    // Unsigned wraparound gives the same noise on every run, and the top byte of each step is
    // kept. The first byte comes out as 0xD3, so the file cannot begin with the 'S' of an SQLite
    // header.
    for (char& c : bytes) c = static_cast<char>((x = x * 1103515245 + 12345) >> 24);
    writeFile(file, bytes);
    writeFile(fs::path(file) += "-wal", "junk journal");
}

// Right magic, nonsense after it: SQLite itself finds this one unreadable.
void writeBadHeader(const fs::path& file) {
    writeGarbage(file);
    // Opening for both input and output keeps the rest of the file; output alone would truncate
    // it.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    // The 16 bytes are the 15 visible characters and the closing nul, which is part of SQLite's
    // header string.
    f.write("SQLite format 3", 16);
}

void writeText(const fs::path& file) {
    writeFile(file, "balance=1234\nthis is not a database\n");
}

// A sound database whose table has the expected name but other columns, so the damage lies in the
// schema and not in the bytes. The temporary connection closes at the end of the statement.
void writeOtherTable(const fs::path& file) {
    RawDb(file).exec("CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('balance', 5)");
}

// Builds a real store with 300 rows and spoils it afterwards. The inner scope closes the store
// first, which moves the journal's contents into the main file; otherwise the rows could still be
// in the journal and the overwrite would miss them. The first 4096 bytes stay intact, so the
// header still looks right.
void writeCorruptPage(const fs::path& file) {
    {
        MemoryLog quiet;
        auto prefs = SqlitePrefs::open(file.parent_path(), quiet);
        for (int i = 0; i < 300; ++i) prefs->setString("key" + std::to_string(i), std::string(40, 'v'));
        prefs->save();
    }
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(4096);  // page 2 onwards: the table and its index
    f << std::string(4096, '\xff');
}

class SqlitePrefsDamage : public SqlitePrefsTest, public ::testing::WithParamInterface<Damage> {};

// Runs once for each kind of damage. None of the old content may show through: the files contain
// "balance" or "key0" in some cases, yet the new store must know neither key.
TEST_P(SqlitePrefsDamage, FileIsMovedAsideAndStoreStartsFresh) {
    GetParam().make(file());
    const std::string before = readFile(file());

    auto prefs = open();
    EXPECT_TRUE(prefs->persistent());
    EXPECT_FALSE(prefs->hasKey("balance"));
    EXPECT_FALSE(prefs->hasKey("key0"));

    const auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    if (GetParam().bytesUntouched) {
        EXPECT_EQ(readFile(copies[0]), before);
    }
    // Only these two makers leave a journal beside the database. It has to move along under the
    // copy's name, since a journal left behind would lie next to the fresh database.
    if (GetParam().make == writeGarbage || GetParam().make == writeBadHeader) {
        EXPECT_EQ(readFile(fs::path(copies[0]) += "-wal"), "junk journal")
            << "the journal stays with its file";
    }
    EXPECT_EQ(log.count("[error]"), 1u) << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("[error] preference file " + file().string() + " is damaged"));
    EXPECT_TRUE(log.contains("moved it to " + copies[0].string()));

    // The fresh store works and the next start finds nothing wrong.
    prefs->setInt("balance", 10);
    prefs->save();
    // Closes the store before the next open, so the second start reads the file alone. The counts
    // below stay at one, which shows that recovery does not repeat.
    prefs.reset();
    EXPECT_EQ(open()->getInt("balance"), 10);
    EXPECT_EQ(damagedCopies(dir.path()).size(), 1u);
    EXPECT_EQ(log.count("[error]"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqlitePrefsDamage,
                         ::testing::Values(Damage{"Garbage", writeGarbage, true},
                                           Damage{"BadHeader", writeBadHeader, true},
                                           Damage{"Text", writeText, true},
                                           Damage{"OtherTable", writeOtherTable, false},
                                           Damage{"CorruptPage", writeCorruptPage, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chipstack
