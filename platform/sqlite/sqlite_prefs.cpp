/*
 * Serves preferences from memory and makes them durable in an SQLite file, together with a history
 * of played rounds. Reads look only at the in-memory map; a change updates that map at once and
 * also joins a queue, and save() writes the whole queue in one transaction, keeping it for another
 * try when that fails. open() has to succeed first: it connects, checks and loads the file, and
 * moves a damaged one aside to begin again with an empty one. Backup and restore work on the files
 * through connections of their own, without the in-memory state.
 */
#include "platform/sqlite/sqlite_prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace chipstack {
namespace {

// The result is 8 date digits, a dash and 6 time digits: 15 characters and a NUL, so 32 bytes are
// ample. It has no colons or spaces and sorts by time within a file name.
std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// The += operator on a path appends plain characters; the / operator would make the suffix a name
// inside a folder instead.
std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += std::string(suffix);
    return out;
}

// Moves the database and its -wal/-shm companions to <path>.damaged-<stamp>[-n], keeping the companions'
// suffixes so the moved copy still opens with its journal for a post-mortem. Returns the new path.
std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& ec) {
    // The stamp counts whole seconds, so two moves within one second get the same base. The loop
    // below then tries base-2, base-3 and so on.
    const std::filesystem::path base = withSuffix(path, ".damaged-" + localStamp());
    std::filesystem::path target = base;
    // The -wal name is tested too, so that a journal left from an earlier move is neither
    // overwritten nor paired with the wrong database.
    for (int n = 2; std::filesystem::exists(target) || std::filesystem::exists(withSuffix(target, "-wal"));
         ++n) {
        target = withSuffix(base, concat("-", n));
    }
    // The database goes first. If its rename fails, ec tells the caller and the companions stay
    // beside it, so the set is not split.
    std::filesystem::rename(path, target, ec);
    if (ec) return {};
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = withSuffix(path, companion);
        // A companion that cannot be moved does not fail the whole move, so its error stays out of
        // ec, which open() tests afterwards.
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, withSuffix(target, companion), ignored);
    }
    return target;
}

// Copies the text, because SQLite's pointer is valid only until the statement steps on or is
// finalized. The text is fetched before the byte count, so the count is that of the text form;
// using it keeps embedded NULs. A NULL column gives an empty string.
std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// True when the file exists with content that is not an SQLite database. Checked before SQLite sees the file,
// because on closing such a file SQLite removes the -wal and -shm files beside it.
bool hasForeignContent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened for reading, such as one that does not exist yet, is not called
    // foreign; connect() goes on and lets SQLite create it or report the error.
    if (!in) return false;
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: the first 16 bytes
    char head[sizeof kMagic] = {};
    in.read(head, sizeof head);
    // Zero bytes count as no foreign content, since SQLite takes an empty file for a new database.
    // A file of 1 to 15 bytes is foreign, being too short for the header.
    const std::streamsize got = in.gcount();
    return got > 0 &&
           (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0);
}

// A failure that comes down to a disk with no room left: SQLite's own "full", or an I/O error (a journal
// or shared-memory file that cannot grow) whose system error says so.
bool diskFull(int rc, int systemErrno) {
    // The low byte of an extended result code is its primary code: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR. The system error is tested as well, because such an I/O
    // error alone does not say that space ran out.
    return (rc & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT;
}

// The reason a write failed, in the player's words.
std::string plainReason(int rc, int systemErrno) {
    // Tested before the switch, since a full disk can arrive as SQLITE_IOERR and would then get
    // the vaguer "cannot be written" text.
    if (diskFull(rc, systemErrno)) return "the disk is full";
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is holding the file";
        case SQLITE_READONLY:
            return "the file is read-only";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the file may not be written";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened";
        case SQLITE_IOERR:
            return "the disk cannot be written";
        default:
            return "the file cannot be written";
    }
}

// Only these two codes lead open() to move the file aside. A busy, full or unreadable disk says
// nothing against the contents, so the file must stay where it is.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// The _v2 form accepts statements that are not yet finalized and puts off the real close until the
// last of them is gone. A null handle is a no-op.
void SqlitePrefs::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePrefs::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePrefs::SqlitePrefs(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {}

// The body runs before the members are destroyed, so the connection and prepared statements that
// save() needs still exist. The db_ test skips objects that open() gave up on after disconnecting
// them.
SqlitePrefs::~SqlitePrefs() {
    if (!pending_.empty() && db_) save();
}

// Returns null, with the reason in the log and in *error when given, if no usable store can be
// opened. A store that opens but refuses writes is still returned, with failure_ set, so its
// contents can be read.
std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::filesystem::path& dataDir, Log& log,
                                               std::string* error) {
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(dataDir / kFileName, log));
    const std::string where = prefs->path_.string();
    auto refuse = [&](const std::string& what) -> std::unique_ptr<SqlitePrefs> {
        log.error(what);
        if (error) *error = what;
        return nullptr;
    };

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return refuse("cannot create the data directory " + dataDir.string() + ": " + ec.message());
    // A dangling link or a folder where the file belongs would be replaced or fail later; say so now.
    if (std::filesystem::is_symlink(prefs->path_, ec) && !std::filesystem::exists(prefs->path_, ec))
        return refuse("the preference file " + where + " is a link to nothing");
    // SQLite cannot open a folder as a database, and this gives a clearer reason than its own
    // error would.
    if (std::filesystem::is_directory(prefs->path_, ec))
        return refuse("the preference file " + where + " is a folder");

    std::optional<OpenError> err = prefs->connect();
    if (err && err->damaged) {
        // Disconnecting first releases the file before it is renamed, and keepFiles stops the
        // close from folding in or deleting the journal that moveAside() is to carry along.
        prefs->disconnect(/*keepFiles=*/true);
        const std::filesystem::path moved = moveAside(prefs->path_, ec);
        if (ec)
            return refuse("the preference file " + where + " is damaged (" + err->what +
                          ") and could not be moved aside (" + ec.message() + "); it is left as it is");
        log.error("preference file " + where + " is damaged (" + err->what + "); moved it to " +
                  moved.string() + " and started with empty preferences");
        prefs->startupNotice = "Your saved chips could not be read. The damaged file was kept as " +
                               moved.string() + ". You start again with 1000 chips.";
        // The path is free now, so this creates a new, empty database. It is tried only once:
        // another failure, damage included, ends in one of the refusals below.
        err = prefs->connect();
    }
    // This also covers a second connect() that failed after the move. The message in err is a copy
    // of SQLite's text, so it outlives the disconnect().
    if (err && err->diskFull) {
        prefs->disconnect();
        log.error("cannot open the preference file " + where + ": " + err->what);
        return refuse("the disk is full (data folder " + dataDir.string() + ")");
    }
    if (err) {
        prefs->disconnect();
        // SQLite's words for a folder it may not write in ("unable to open database file") say nothing to
        // a player; name the folder instead and keep them for the log.
        if (::access(dataDir.c_str(), W_OK) != 0)
            return refuse("the data folder " + dataDir.string() + " cannot be written (" + err->what + ")");
        return refuse("cannot open the preference file " + where + ": " + err->what);
    }
    // A store that opens but cannot be written (a read-only file or folder) is found now, not at the
    // first stake: an empty transaction that asks for the write lock.
    if (sqlite3_exec(prefs->db_.get(), "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_db_readonly(prefs->db_.get(), "main") == 1) {
        // The code is read before ROLLBACK, which would replace it with its own result. The
        // ROLLBACK matters when BEGIN succeeded and COMMIT did not; with no transaction open it
        // fails harmlessly.
        const int rc = sqlite3_extended_errcode(prefs->db_.get());
        sqlite3_exec(prefs->db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // A read-only database can let the empty transaction through, leaving rc at SQLITE_OK; it
        // is then turned into SQLITE_READONLY so that the player reads "the file is read-only".
        prefs->failure_ =
            plainReason(rc == SQLITE_OK ? SQLITE_READONLY : rc, sqlite3_system_errno(prefs->db_.get()));
        log.error("the preference file " + where + " cannot be written: " + prefs->failure_);
    }
    log.info("preferences: " + std::to_string(prefs->values_.size()) + " keys from " + where);
    return prefs;
}

// Must be called right after the failing call, because sqlite3_errmsg() describes the latest call
// on the connection. Without a connection only the general text for rc is available. The result
// carries the two facts open() branches on: damage and a full disk.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::fail(int rc, std::string_view during) const {
    std::string what(during);
    what += ": ";
    what += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    return OpenError{isDamage(rc), diskFull(rc, db_ ? sqlite3_system_errno(db_.get()) : 0), std::move(what)};
}

// An empty result means success, which allows the "if (auto e = ...) return e" chains in the
// callers. Whatever statement `out` held is finalized, and after a failure it is left null. The
// SQL text itself names the step in the error.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return fail(rc, sql);
    return std::nullopt;
}

// Opens, checks and loads in an order that matters: nothing is created before the integrity check
// passes, and the long-lived statements are prepared only once their tables exist. It may run
// twice in one open(), so it starts by clearing what an earlier attempt read.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::connect() {
    values_.clear();
    // The first flag marks damage, the second a full disk. This result therefore sends open() to
    // moveAside().
    if (hasForeignContent(path_)) return OpenError{true, false, "not an SQLite database"};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a handle comes back even on failure and must be closed
    if (rc != SQLITE_OK) return fail(rc, "open");
    // Extended codes keep the detail of an I/O error for the log. Code that compares with primary
    // codes has to mask with 0xff first.
    sqlite3_extended_result_codes(db_.get(), 1);
    // Only this program writes the file (the instance lock); a short wait covers another program reading
    // it, and a longer hold fails the save, which is retried later, rather than stalling a frame.
    sqlite3_busy_timeout(db_.get(), kBusyMilliseconds);

    // The first statement reads the header, so a file that is no database at all fails here.
    Stmt stmt;
    if (auto e = prepare("PRAGMA journal_mode=WAL", stmt)) return e;
    int step = sqlite3_step(stmt.get());
    if (step != SQLITE_ROW) return fail(step, "setting the journal mode");
    if (const std::string mode = columnText(stmt.get(), 0); mode != "wal") {
        log_.warn("preference file " + path_.string() + " runs in journal mode '" + mode +
                  "' instead of WAL");
    }
    stmt.reset();
    // In WAL mode, FULL syncs the journal at each commit, so a save that reported success also
    // survives a power cut. With NORMAL the latest commits could be lost.
    if (int r = sqlite3_exec(db_.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); r != SQLITE_OK)
        return fail(r, "setting synchronous=FULL");

    // quick_check answers with a single row "ok" for a sound file and otherwise with one row for
    // each problem. It skips the comparison of indexes with their tables, which keeps start-up
    // shorter than a full integrity_check.
    if (auto e = prepare("PRAGMA quick_check", stmt)) return e;
    std::vector<std::string> problems;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) problems.push_back(columnText(stmt.get(), 0));
    // An error while stepping is judged by its code: SQLITE_CORRUPT counts as damage, whereas a
    // busy or unreadable file does not and is left in place.
    if (step != SQLITE_DONE) return fail(step, "checking the file");
    if (problems.size() != 1 || problems.front() != "ok") {
        return OpenError{
            true, false,
            "integrity check: " + (problems.empty() ? std::string("no answer") : problems.front())};
    }
    stmt.reset();

    // The value column has no declared type, so SQLite converts nothing on storing: the text "5"
    // stays a text and the integer 5 an integer. load() relies on this to restore the right kind.
    if (int r =
            sqlite3_exec(db_.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)",
                         nullptr, nullptr, nullptr);
        r != SQLITE_OK)
        return fail(r, "creating the table");
    // IF NOT EXISTS accepts an existing prefs table whatever its columns, so the layout is checked
    // separately, and before history tables are added to a file that may belong to something else.
    if (auto e = checkShape()) return e;
    // sqlite3_exec runs the statements in turn and stops at the first error. `rounds` holds single
    // rounds, and `round_totals` one row per game for the rounds folded out of it. The index
    // serves lookups by game in seq order.
    if (int r =
            sqlite3_exec(db_.get(),
                         "CREATE TABLE IF NOT EXISTS rounds(seq INTEGER PRIMARY KEY, game TEXT NOT NULL, "
                         "edition TEXT NOT NULL, time TEXT NOT NULL, stakes TEXT NOT NULL, "
                         "outcome TEXT NOT NULL, returned INTEGER NOT NULL, balance_after INTEGER NOT NULL, "
                         "seconds INTEGER NOT NULL);"
                         "CREATE INDEX IF NOT EXISTS rounds_by_game ON rounds(game, seq);"
                         "CREATE TABLE IF NOT EXISTS round_totals(game TEXT PRIMARY KEY, "
                         "rounds INTEGER NOT NULL, staked INTEGER NOT NULL, returned INTEGER NOT NULL, "
                         "biggest_win INTEGER NOT NULL, seconds INTEGER NOT NULL)",
                         nullptr, nullptr, nullptr);
        r != SQLITE_OK)
        return fail(r, "creating the history tables");
    if (auto e = prepare("PRAGMA user_version", stmt)) return e;
    step = sqlite3_step(stmt.get());
    const int version = step == SQLITE_ROW ? sqlite3_column_int(stmt.get(), 0) : 0;
    stmt.reset();
    // A newer layout is used with a warning and keeps its number; lowering it would hide from the
    // newer program what it wrote. restore() is stricter and refuses such a file.
    if (version > kSchemaVersion) {
        log_.warn(concat("preference file ", path_.string(), " has history layout ", version,
                         ", newer than this program's ", kSchemaVersion));
    } else if (version < kSchemaVersion) {
        const std::string set = concat("PRAGMA user_version=", kSchemaVersion);
        if (int r = sqlite3_exec(db_.get(), set.c_str(), nullptr, nullptr, nullptr); r != SQLITE_OK)
            return fail(r, "setting the history layout");
    }

    // Asks for the write lock at the start, so a save meets a busy file here rather than halfway
    // through its changes.
    if (auto e = prepare("BEGIN IMMEDIATE", begin_)) return e;
    if (auto e = prepare("COMMIT", commit_)) return e;
    if (auto e = prepare("ROLLBACK", rollback_)) return e;
    // One statement serves new and existing keys: on a conflict `excluded.value` is the value that
    // the insert tried to store.
    if (auto e = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         upsert_))
        return e;
    if (auto e = prepare("DELETE FROM prefs WHERE key = ?1", erase_)) return e;
    if (auto e = prepare("INSERT OR REPLACE INTO rounds(seq, game, edition, time, stakes, outcome, returned, "
                         "balance_after, seconds) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                         insertRound_))
        return e;
    if (auto e = prepare("DELETE FROM rounds WHERE seq = ?1", dropRound_)) return e;
    if (auto e = prepare("INSERT OR REPLACE INTO round_totals(game, rounds, staked, returned, biggest_win, "
                         "seconds) VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                         upsertTotals_))
        return e;
    // Preferences and history are read last, when the layout is known to fit. An error here still
    // makes the whole connect() fail.
    if (auto e = load()) return e;
    return loadHistory();
}

// Refills the round book from both tables. Rows come in seq order, so restore() receives the
// oldest round first. Neither table goes through the pending queues, so what is loaded is not
// written back.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::loadHistory() {
    rounds_.clear();
    Stmt stmt;
    if (auto e = prepare("SELECT seq, game, edition, time, stakes, outcome, returned, balance_after, seconds "
                         "FROM rounds ORDER BY seq",
                         stmt))
        return e;
    int step;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        rounds_.restore({.seq = sqlite3_column_int64(stmt.get(), 0),
                         .game = columnText(stmt.get(), 1),
                         .edition = columnText(stmt.get(), 2),
                         .time = LocalDateTime::parse(columnText(stmt.get(), 3)).value_or(LocalDateTime{}),
                         .stakes = parseStakes(columnText(stmt.get(), 4)),
                         .outcome = columnText(stmt.get(), 5),
                         .returned = sqlite3_column_int64(stmt.get(), 6),
                         .balanceAfter = sqlite3_column_int64(stmt.get(), 7),
                         .seconds = sqlite3_column_int64(stmt.get(), 8)});
    }
    if (step != SQLITE_DONE) return fail(step, "reading the round history");
    if (auto e =
            prepare("SELECT game, rounds, staked, returned, biggest_win, seconds FROM round_totals", stmt))
        return e;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        rounds_.restoreTotals(columnText(stmt.get(), 0), {.rounds = sqlite3_column_int64(stmt.get(), 1),
                                                          .staked = sqlite3_column_int64(stmt.get(), 2),
                                                          .returned = sqlite3_column_int64(stmt.get(), 3),
                                                          .biggestWin = sqlite3_column_int64(stmt.get(), 4),
                                                          .seconds = sqlite3_column_int64(stmt.get(), 5)});
    }
    if (step != SQLITE_DONE) return fail(step, "reading the round totals");
    return std::nullopt;
}

// A table of another shape (left by a different program or a hand edit) cannot take our writes.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::checkShape() {
    Stmt stmt;
    // `pk` is the column's 1-based place in the primary key, or 0 outside it, and cid gives the
    // table order. The expected list thus also rejects extra columns, swapped columns and a key
    // without a primary key.
    if (auto e = prepare("SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", stmt)) return e;
    std::vector<std::pair<std::string, int>> columns;
    int step;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        columns.emplace_back(columnText(stmt.get(), 0), sqlite3_column_int(stmt.get(), 1));
    }
    if (step != SQLITE_DONE) return fail(step, "reading the table layout");
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
    if (columns != expected) {
        std::string found;
        for (const auto& [name, pk] : columns)
            found += (found.empty() ? "" : ", ") + name + (pk ? " primary key" : "");
        // Reported as damage, so open() moves the file aside. A table prefs(id primary key, data)
        // would be described as "id primary key, data".
        return OpenError{true, false,
                         "table prefs has columns (" + found + ") instead of (key primary key, value)"};
    }
    return std::nullopt;
}

// Reads each row by its stored type. Integers and texts are the two kinds the setters write; other
// kinds are kept as Odd, so that raw() can show them while the typed getters return their
// defaults.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::load() {
    Stmt stmt;
    if (auto e = prepare("SELECT key, value FROM prefs", stmt)) return e;
    int step;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string key = columnText(stmt.get(), 0);
        switch (sqlite3_column_type(stmt.get(), 1)) {
            case SQLITE_INTEGER:
                values_[std::move(key)] = sqlite3_column_int64(stmt.get(), 1);
                break;
            case SQLITE_TEXT:
                values_[std::move(key)] = columnText(stmt.get(), 1);
                break;
            case SQLITE_FLOAT:
                values_[std::move(key)] =
                    Odd{{.kind = RawPrefValue::Kind::Real, .real = sqlite3_column_double(stmt.get(), 1)}};
                break;
            // Only the size is kept, not the content: a blob of 12 bytes becomes the text "12
            // bytes".
            case SQLITE_BLOB:
                values_[std::move(key)] =
                    Odd{{.kind = RawPrefValue::Kind::Blob,
                         .text = std::to_string(sqlite3_column_bytes(stmt.get(), 1)) + " bytes"}};
                break;
            default:
                values_[std::move(key)] = Odd{{.kind = RawPrefValue::Kind::Null}};
                break;
        }
    }
    if (step != SQLITE_DONE) {
        // A read that broke off would leave some keys looking absent, so the partial map is
        // dropped.
        values_.clear();
        return fail(step, "reading the preferences");
    }
    // saved_ mirrors what the file holds. From here on it changes only on a successful save() or a
    // disconnect().
    saved_ = values_;
    return std::nullopt;
}

void SqlitePrefs::disconnect(bool keepFiles) {
    if (keepFiles && db_) {
        // Leave a damaged file and its journal as they are for a post-mortem: no checkpoint, no -wal removal.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    // The statements go before the connection. While one of them lived, sqlite3_close_v2() would
    // only postpone the close and the file would stay open during the rename in open().
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    insertRound_.reset();
    dropRound_.reset();
    upsertTotals_.reset();
    db_.reset();
    values_.clear();
    rounds_.clear();
    saved_.clear();
}

// Answers from memory, so unsaved changes count. A value of an odd kind also counts as present,
// even though getInt() and getString() return their defaults for it.
bool SqlitePrefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SqlitePrefs::getInt(std::string_view key, int defaultValue) const {
    // (A real, blob or null reads as the default, like a text.)
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int64_t>(&it->second);
    // Stored integers have 64 bits. One outside the int range, such as 3000000000 against a
    // maximum of 2147483647, gives the default rather than a wrapped number.
    if (!v || *v < INT_MIN || *v > INT_MAX) return defaultValue;
    return static_cast<int>(*v);
}

// An integer is not converted: a key holding 5 gives the default here, not "5".
std::string SqlitePrefs::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(defaultValue);
}

// Changes both maps, so readers see the value at once and save() knows what to write. The queue
// holds one entry per key and the latest wins: setting 5 and then 7 writes only 7. Looking up
// first avoids building a string for a key already there.
void SqlitePrefs::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second = value;
    auto p = pending_.find(key);
    if (p == pending_.end()) p = pending_.emplace(std::string(key), std::nullopt).first;
    // The value is moved only here, after values_ has received its copy.
    p->second = std::move(value);
}

void SqlitePrefs::setInt(std::string_view key, int value) {
    put(key, Value{std::int64_t{value}});
}

void SqlitePrefs::setString(std::string_view key, std::string_view value) {
    put(key, Value{std::string(value)});
}

void SqlitePrefs::deleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    auto p = pending_.find(key);
    if (p == pending_.end()) p = pending_.emplace(std::string(key), std::nullopt).first;
    // An empty optional in the queue means "delete this row", and it replaces a value still
    // waiting there. It is queued even if the key was not in memory; a DELETE that matches no row
    // does no harm.
    p->second.reset();
}

// Writes all queues in one transaction but changes none of them. The caller clears them after
// success and rolls back after an error; an early return can leave the transaction open.
std::optional<SqlitePrefs::SaveError> SqlitePrefs::commitPending() {
    sqlite3* db = db_.get();
    auto run = [db](sqlite3_stmt* stmt) -> std::optional<SaveError> {
        const int rc = sqlite3_step(stmt);
        // The reset makes the statement ready for the next row, and clearing the bindings drops
        // pointers to strings that may soon be gone. The connection keeps the error text of a
        // failed step through both calls.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return std::nullopt;
        return SaveError{rc, sqlite3_system_errno(db),
                         std::string(sqlite3_errmsg(db)) + " (" + sqlite3_errstr(rc) + ")"};
    };
    if (auto e = run(begin_.get())) return e;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
        // SQLITE_STATIC makes SQLite use the string in place instead of copying it. That holds
        // because the entry in pending_ stays unchanged until run() has stepped and cleared the
        // statement.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int64(stmt, 2, *i);
            } else if (const auto* s = std::get_if<std::string>(&*value)) {
                sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
            } else {
                continue;  // values are only written as integers or texts
            }
        }
        if (auto e = run(stmt)) return e;
    }
    auto text = [](sqlite3_stmt* stmt, int col, const std::string& s) {
        sqlite3_bind_text(stmt, col, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    };
    for (const RoundRecord& r : pendingRounds_) {
        sqlite3_stmt* stmt = insertRound_.get();
        // These texts need names: the bindings below point into them, and a temporary would be
        // gone before run() reads it.
        const std::string stakes = stakesText(r.stakes), time = r.time.format();
        sqlite3_bind_int64(stmt, 1, r.seq);
        text(stmt, 2, r.game);
        text(stmt, 3, r.edition);
        text(stmt, 4, time);
        text(stmt, 5, stakes);
        text(stmt, 6, r.outcome);
        sqlite3_bind_int64(stmt, 7, r.returned);
        sqlite3_bind_int64(stmt, 8, r.balanceAfter);
        sqlite3_bind_int64(stmt, 9, r.seconds);
        if (auto e = run(stmt)) return e;
    }
    // Deletions follow the inserts, because a round can be added and folded away between two
    // saves. In the opposite order its row would be inserted after its deletion and stay, counted
    // in the totals as well.
    for (const std::int64_t seq : pendingFolded_) {
        sqlite3_bind_int64(dropRound_.get(), 1, seq);
        if (auto e = run(dropRound_.get())) return e;
    }
    for (const std::string& game : pendingTotals_) {
        sqlite3_stmt* stmt = upsertTotals_.get();
        // The row gets the full current totals, not an increment, so repeating the write after a
        // failed save cannot count a round twice.
        const GameTotals& t = rounds_.folded(game);
        text(stmt, 1, game);
        sqlite3_bind_int64(stmt, 2, t.rounds);
        sqlite3_bind_int64(stmt, 3, t.staked);
        sqlite3_bind_int64(stmt, 4, t.returned);
        sqlite3_bind_int64(stmt, 5, t.biggestWin);
        sqlite3_bind_int64(stmt, 6, t.seconds);
        if (auto e = run(stmt)) return e;
    }
    // The commit itself can fail, for instance on a full disk. The transaction may then still be
    // open, which save() checks.
    return run(commit_.get());
}

// The book assigns the sequence number and reports which rounds it folded into the totals. The
// queues repeat this for the file: insert the new row, drop the folded ones, rewrite the totals.
// Nothing reaches the disk before save().
void SqlitePrefs::addRound(RoundRecord record) {
    const RoundBook::Added added = rounds_.add(record);
    record.seq = added.seq;
    if (!added.folded.empty()) {
        pendingFolded_.insert(pendingFolded_.end(), added.folded.begin(), added.folded.end());
        // Each game is queued once, since one write of its latest totals covers all folds since
        // the last save. Only the new round's game is queued, which relies on the folded rounds
        // being of that same game.
        if (std::find(pendingTotals_.begin(), pendingTotals_.end(), record.game) == pendingTotals_.end())
            pendingTotals_.push_back(record.game);
    }
    pendingRounds_.push_back(std::move(record));
}

void SqlitePrefs::save() {
    // The queues for folded rounds and totals need no test of their own: addRound() fills them
    // only when it also adds to pendingRounds_.
    if (pending_.empty() && pendingRounds_.empty()) {
        failure_.clear();
        return;
    }
    if (!db_) {
        failure_ = "the file is not open";
        log_.error("cannot save " + std::to_string(pending_.size()) +
                   " preference changes: " + path_.string() + " is not open");
        return;
    }
    if (auto err = commitPending()) {
        // Autocommit is off only inside a transaction. After a failed BEGIN there is none, and
        // SQLite ends it by itself on some errors, a full disk among them; a ROLLBACK would then
        // fail. One left open would make the next BEGIN fail.
        if (!sqlite3_get_autocommit(db_.get())) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        // Read before failure_ is overwritten: an empty text means that the previous attempt did
        // not fail, so this one opens a new run of failures.
        const bool first = failure_.empty();
        failure_ = plainReason(err->rc, err->systemErrno);
        // Retries come every few seconds while it lasts; the first failure is an error, the rest notes.
        const std::string line = "cannot save " + std::to_string(pending_.size()) +
                                 " preference changes to " + path_.string() + ": " + err->what +
                                 "; they are kept for the next save";
        if (first)
            log_.error(line);
        else
            log_.info(line);
        return;
    }
    if (!failure_.empty()) log_.info("preferences saved again to " + path_.string());
    failure_.clear();
    pending_.clear();
    pendingRounds_.clear();
    pendingFolded_.clear();
    pendingTotals_.clear();
    // Taken only after the commit, and equal to the file because the queue has been written in
    // full.
    saved_ = values_;
}

// Reads the last saved state, not the current one. If 1000 was saved and 900 set since, getInt()
// gives 900 and this gives 1000 until the next successful save(). A text or an integer beyond int
// gives no value.
std::optional<int> SqlitePrefs::savedInt(std::string_view key) const {
    const auto it = saved_.find(key);
    if (it == saved_.end()) return std::nullopt;
    const auto* v = std::get_if<std::int64_t>(&it->second);
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

// Shows the current value with its real kind, where the typed getters would fall back to a
// default. An integer comes with all 64 bits.
std::optional<RawPrefValue> SqlitePrefs::raw(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&it->second))
        return RawPrefValue{.kind = RawPrefValue::Kind::Integer, .integer = *i};
    if (const auto* s = std::get_if<std::string>(&it->second))
        return RawPrefValue{.kind = RawPrefValue::Kind::Text, .text = *s};
    return std::get<Odd>(it->second).raw;
}

std::vector<std::pair<std::string, std::string>> SqlitePrefs::unsaved() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : pending_) {
        if (!value) {
            out.emplace_back(key, "(deleted)");
        } else if (const auto* i = std::get_if<std::int64_t>(&*value)) {
            out.emplace_back(key, std::to_string(*i));
        } else if (const auto* s = std::get_if<std::string>(&*value)) {
            // The quotes tell the text "5" from the integer 5 in the listing.
            out.emplace_back(key, "\"" + *s + "\"");
        }
    }
    return out;
}

// Copies the open store beside itself and leaves the original in use, unlike moveAside(). The copy
// comes from the database, so changes still waiting in pending_ are not in it. Returns no value
// when there is no connection or the copy fails.
std::optional<std::string> SqlitePrefs::keepDamagedCopy() {
    if (!db_) return std::nullopt;
    std::filesystem::path target = withSuffix(path_, ".damaged-" + localStamp());
    // VACUUM INTO refuses a target that already has content, so an unused name is found first.
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = withSuffix(path_, ".damaged-" + localStamp() + "-" + std::to_string(n));
    // A consistent copy with whatever the journal holds; the path is bound, never spliced into the SQL.
    Stmt stmt;
    if (prepare("VACUUM INTO ?1", stmt)) return std::nullopt;
    const std::string where = target.string();
    sqlite3_bind_text(stmt.get(), 1, where.data(), static_cast<int>(where.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        log_.error("cannot keep a copy of " + path_.string() + ": " + sqlite3_errmsg(db_.get()));
        return std::nullopt;
    }
    return where;
}

namespace {

// Closes the connection on every return path of backup() and restore(). Code that closes earlier
// has to set db to null, or the destructor would close it a second time.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

// Copies every page of `from` into `to` through the online backup interface.
int copyPages(sqlite3* from, sqlite3* to) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    // A backup that cannot start leaves its error on the destination connection, not on the
    // source.
    if (!b) return sqlite3_errcode(to);
    // -1 copies all remaining pages in one step, so no other write can come in between two steps.
    const int step = sqlite3_backup_step(b, -1);
    // Called even after a failed step, because it releases the backup object. A completed step
    // gives SQLITE_DONE, which is no error code, so finish's result is returned then; otherwise
    // the step's own code tells more.
    const int finish = sqlite3_backup_finish(b);
    return step == SQLITE_DONE ? finish : step;
}

// A URI that opens `file` for reading only, as a file nobody changes: SQLite then makes no -wal or -shm
// beside it, so looking at a backup leaves nothing behind.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Characters such as ?, # and % have a meaning in a URI and would cut the name short or change
    // it. Each is written as % and two hex digits: a space, 0x20, gives 2 and 0, hence "%20". The
    // bytes are unsigned so that those above 127 do not become negative indexes into kHex.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// A journal beside a database belongs with it: a file put in its place would be read through it.
std::string journalBeside(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path j = withSuffix(file, companion);
        if (std::filesystem::exists(j, ec)) return j.string();
    }
    return {};
}

}  // namespace

// Returns an empty string on success and otherwise the reason. An existing file of that name is
// replaced, but only by the final rename, once the copy is complete.
std::string SqlitePrefs::backup(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    const std::filesystem::path store = dataDir / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(store, ec)) return "there is no store at " + store.string() + " to back up";
    if (std::filesystem::is_directory(file, ec)) return file.string() + " is a folder";
    if (const std::string j = journalBeside(file); !j.empty())
        return "a journal " + j + " lies beside " + file.string() + "; remove it or choose another name";
    Handle from, to;
    // Opened for writing though nothing is written: as the last connection it folds the journal in and
    // removes it on closing (the instance lock keeps every other program out).
    if (sqlite3_open_v2(store.c_str(), &from.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return "cannot open " + store.string() + ": " + sqlite3_errmsg(from.db);
    // Written under another name and moved into place, so a failed backup never leaves half a file.
    const std::filesystem::path partial = withSuffix(file, ".partial");
    // A partial file from an interrupted backup is cleared first, so the copy starts in a new
    // file.
    std::filesystem::remove(partial, ec);
    if (sqlite3_open_v2(partial.c_str(), &to.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return "cannot write " + partial.string() + ": " + sqlite3_errmsg(to.db);
    if (const int rc = copyPages(from.db, to.db); rc != SQLITE_OK) {
        // The reason is fetched while the connection is open, because the system error is read
        // from it.
        const std::string why = plainReason(rc, sqlite3_system_errno(to.db));
        sqlite3_close_v2(to.db);
        to.db = nullptr;
        std::filesystem::remove(partial, ec);
        return "cannot write " + file.string() + ": " + why;
    }
    // The backup is one self-contained file: no write-ahead log to go with it.
    sqlite3_exec(to.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // Closed before the rename, so that SQLite has finished with the file under its old name.
    sqlite3_close_v2(to.db);
    to.db = nullptr;
    std::filesystem::rename(partial, file, ec);
    if (ec) return "cannot move the backup to " + file.string() + ": " + ec.message();
    return {};
}

// Returns an empty string on success and otherwise the reason. All checks of the file and the
// complete copy come before the present store is touched, so a bad backup leaves the store as it
// was.
std::string SqlitePrefs::restore(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                                 std::string* keptAs) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return file.string() + " is not a file";
    if (const std::string j = journalBeside(file); !j.empty())
        return "a journal " + j + " lies beside " + file.string() +
               "; the file alone may not hold all its data, so it is not restored";
    const std::filesystem::path store = dataDir / kFileName;
    // A journal here means the store is in use or was not closed properly. Its data would be
    // parted from the old store, and the restored file would be read through it. A normal start
    // and quit folds it in.
    if (const std::string j = journalBeside(store); !j.empty())
        return "a journal " + j +
               " lies beside the store; start Chipstack once and quit it, then restore again";
    if (hasForeignContent(file)) return file.string() + " is not a Chipstack backup (not an SQLite database)";

    Handle from;
    // SQLITE_OPEN_URI is needed for "?immutable=1" to be read as an option instead of as part of
    // the file name.
    if (sqlite3_open_v2(immutableUri(file).c_str(), &from.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return "cannot open " + file.string() + ": " + sqlite3_errmsg(from.db);
    // Runs a query and takes the first column of its first row. It returns false on an error and
    // also when there is no row, and then leaves `out` as it was. The statement is finalized in
    // each case; a null one is accepted.
    auto single = [&](const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(from.db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) out = columnText(st, 0);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_ROW;
    };
    std::string answer;
    if (!single("PRAGMA integrity_check", answer) || answer != "ok")
        return file.string() + " fails the integrity check" + (answer.empty() ? "" : " (" + answer + ")");
    if (!single("PRAGMA user_version", answer)) return "cannot read the layout of " + file.string();
    // An equal or older layout is accepted; connect() raises an older number at the next start.
    if (std::atoi(answer.c_str()) > kSchemaVersion)
        return concat(file.string(), " was written by a newer Chipstack (history layout ", answer,
                      ", this program knows ", kSchemaVersion, ")");
    // The count is 2 only if both columns exist: a table with `id` and `value` gives 1, and a file
    // without the table, such as an empty one, gives 0. The full layout is checked by connect()
    // when the store is next opened.
    if (!single("SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')", answer) ||
        answer != "2")
        return file.string() + " holds no Chipstack preferences";

    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path incoming = withSuffix(store, ".restoring");
    std::filesystem::remove(incoming, ec);
    {
        // The block closes the new database before it is renamed into place.
        Handle to;
        if (sqlite3_open_v2(incoming.c_str(), &to.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return "cannot write " + incoming.string() + ": " + sqlite3_errmsg(to.db);
        if (const int rc = copyPages(from.db, to.db); rc != SQLITE_OK) {
            std::filesystem::remove(incoming, ec);
            return "cannot write " + incoming.string() + ": " + plainReason(rc, sqlite3_system_errno(to.db));
        }
    }
    if (std::filesystem::exists(store, ec)) {
        // The old store is renamed, not deleted, so the player can return to it. As with damaged
        // files, a name already taken gets -2, -3 and so on.
        std::filesystem::path aside = withSuffix(store, ".before-restore-" + localStamp());
        for (int n = 2; std::filesystem::exists(aside, ec); ++n)
            aside = withSuffix(store, concat(".before-restore-", localStamp(), "-", n));
        std::filesystem::rename(store, aside, ec);
        if (ec) {
            // The old store is still in place here, so removing the copy brings the folder back to
            // its earlier state.
            std::filesystem::remove(incoming, ec);
            return "cannot move the old store aside: " + ec.message();
        }
        // Set only when there was a store to keep, and before the last rename, so the caller knows
        // the old file's name even if that rename fails.
        if (keptAs) *keptAs = aside.string();
    }
    // Both names are in the same folder, so this is a plain rename: the store appears complete or
    // not at all.
    std::filesystem::rename(incoming, store, ec);
    if (ec) return "cannot put the restored store in place: " + ec.message();
    return {};
}

}  // namespace chipstack
