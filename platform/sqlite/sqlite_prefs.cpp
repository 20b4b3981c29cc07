#include "platform/sqlite/sqlite_prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace chipstack {
namespace {

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += std::string(suffix);
    return out;
}

// Moves the database and its -wal/-shm companions to <path>.damaged-<stamp>[-n], keeping the companions'
// suffixes so the moved copy still opens with its journal for a post-mortem. Returns the new path.
std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& ec) {
    const std::filesystem::path base = withSuffix(path, ".damaged-" + localStamp());
    std::filesystem::path target = base;
    for (int n = 2; std::filesystem::exists(target) || std::filesystem::exists(withSuffix(target, "-wal"));
         ++n) {
        target = withSuffix(base, concat("-", n));
    }
    std::filesystem::rename(path, target, ec);
    if (ec) return {};
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = withSuffix(path, companion);
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, withSuffix(target, companion), ignored);
    }
    return target;
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// True when the file exists with content that is not an SQLite database. Checked before SQLite sees the file,
// because on closing such a file SQLite removes the -wal and -shm files beside it.
bool hasForeignContent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: the first 16 bytes
    char head[sizeof kMagic] = {};
    in.read(head, sizeof head);
    const std::streamsize got = in.gcount();
    return got > 0 &&
           (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0);
}

// A failure that comes down to a disk with no room left: SQLite's own "full", or an I/O error (a journal
// or shared-memory file that cannot grow) whose system error says so.
bool diskFull(int rc, int systemErrno) {
    return (rc & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT;
}

// The reason a write failed, in the player's words.
std::string plainReason(int rc, int systemErrno) {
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

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

void SqlitePrefs::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePrefs::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePrefs::SqlitePrefs(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {}

SqlitePrefs::~SqlitePrefs() {
    if (!pending_.empty() && db_) save();
}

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
    if (std::filesystem::is_directory(prefs->path_, ec))
        return refuse("the preference file " + where + " is a folder");

    std::optional<OpenError> err = prefs->connect();
    if (err && err->damaged) {
        prefs->disconnect(/*keepFiles=*/true);
        const std::filesystem::path moved = moveAside(prefs->path_, ec);
        if (ec)
            return refuse("the preference file " + where + " is damaged (" + err->what +
                          ") and could not be moved aside (" + ec.message() + "); it is left as it is");
        log.error("preference file " + where + " is damaged (" + err->what + "); moved it to " +
                  moved.string() + " and started with empty preferences");
        prefs->startupNotice = "Your saved chips could not be read. The damaged file was kept as " +
                               moved.string() + ". You start again with 1000 chips.";
        err = prefs->connect();
    }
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
        const int rc = sqlite3_extended_errcode(prefs->db_.get());
        sqlite3_exec(prefs->db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        prefs->failure_ =
            plainReason(rc == SQLITE_OK ? SQLITE_READONLY : rc, sqlite3_system_errno(prefs->db_.get()));
        log.error("the preference file " + where + " cannot be written: " + prefs->failure_);
    }
    log.info("preferences: " + std::to_string(prefs->values_.size()) + " keys from " + where);
    return prefs;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::fail(int rc, std::string_view during) const {
    std::string what(during);
    what += ": ";
    what += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    return OpenError{isDamage(rc), diskFull(rc, db_ ? sqlite3_system_errno(db_.get()) : 0), std::move(what)};
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return fail(rc, sql);
    return std::nullopt;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::connect() {
    values_.clear();
    if (hasForeignContent(path_)) return OpenError{true, false, "not an SQLite database"};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a handle comes back even on failure and must be closed
    if (rc != SQLITE_OK) return fail(rc, "open");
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
    if (int r = sqlite3_exec(db_.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); r != SQLITE_OK)
        return fail(r, "setting synchronous=FULL");

    if (auto e = prepare("PRAGMA quick_check", stmt)) return e;
    std::vector<std::string> problems;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) problems.push_back(columnText(stmt.get(), 0));
    if (step != SQLITE_DONE) return fail(step, "checking the file");
    if (problems.size() != 1 || problems.front() != "ok") {
        return OpenError{
            true, false,
            "integrity check: " + (problems.empty() ? std::string("no answer") : problems.front())};
    }
    stmt.reset();

    if (int r =
            sqlite3_exec(db_.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)",
                         nullptr, nullptr, nullptr);
        r != SQLITE_OK)
        return fail(r, "creating the table");
    if (auto e = checkShape()) return e;

    if (auto e = prepare("BEGIN IMMEDIATE", begin_)) return e;
    if (auto e = prepare("COMMIT", commit_)) return e;
    if (auto e = prepare("ROLLBACK", rollback_)) return e;
    if (auto e = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         upsert_))
        return e;
    if (auto e = prepare("DELETE FROM prefs WHERE key = ?1", erase_)) return e;
    return load();
}

// A table of another shape (left by a different program or a hand edit) cannot take our writes.
std::optional<SqlitePrefs::OpenError> SqlitePrefs::checkShape() {
    Stmt stmt;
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
        return OpenError{true, false,
                         "table prefs has columns (" + found + ") instead of (key primary key, value)"};
    }
    return std::nullopt;
}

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
        values_.clear();
        return fail(step, "reading the preferences");
    }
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
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    db_.reset();
    values_.clear();
    saved_.clear();
}

bool SqlitePrefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SqlitePrefs::getInt(std::string_view key, int defaultValue) const {
    // (A real, blob or null reads as the default, like a text.)
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int64_t>(&it->second);
    if (!v || *v < INT_MIN || *v > INT_MAX) return defaultValue;
    return static_cast<int>(*v);
}

std::string SqlitePrefs::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(defaultValue);
}

void SqlitePrefs::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second = value;
    auto p = pending_.find(key);
    if (p == pending_.end()) p = pending_.emplace(std::string(key), std::nullopt).first;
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
    p->second.reset();
}

std::optional<SqlitePrefs::SaveError> SqlitePrefs::commitPending() {
    sqlite3* db = db_.get();
    auto run = [db](sqlite3_stmt* stmt) -> std::optional<SaveError> {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return std::nullopt;
        return SaveError{rc, sqlite3_system_errno(db),
                         std::string(sqlite3_errmsg(db)) + " (" + sqlite3_errstr(rc) + ")"};
    };
    if (auto e = run(begin_.get())) return e;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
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
    return run(commit_.get());
}

void SqlitePrefs::save() {
    if (pending_.empty()) {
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
        if (!sqlite3_get_autocommit(db_.get())) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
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
    saved_ = values_;
}

std::optional<int> SqlitePrefs::savedInt(std::string_view key) const {
    const auto it = saved_.find(key);
    if (it == saved_.end()) return std::nullopt;
    const auto* v = std::get_if<std::int64_t>(&it->second);
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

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
            out.emplace_back(key, "\"" + *s + "\"");
        }
    }
    return out;
}

std::optional<std::string> SqlitePrefs::keepDamagedCopy() {
    if (!db_) return std::nullopt;
    std::filesystem::path target = withSuffix(path_, ".damaged-" + localStamp());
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

}  // namespace chipstack
