#include "platform/sqlite/sqlite_prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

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
        target = withSuffix(base, "-" + std::to_string(n));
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

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::filesystem::path& dataDir, Log& log) {
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(dataDir / kFileName, log));
    const std::string where = prefs->path_.string();

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        log.error("cannot create data directory " + dataDir.string() + ": " + ec.message() +
                  "; preferences will not be saved this session");
        return prefs;
    }

    std::optional<OpenError> err = prefs->connect();
    if (err && err->damaged) {
        prefs->disconnect(/*keepFiles=*/true);
        const std::filesystem::path moved = moveAside(prefs->path_, ec);
        if (ec) {
            log.error("preference file " + where + " is damaged (" + err->what +
                      ") and could not be moved aside (" + ec.message() +
                      "); it is left as it is and preferences will not be saved this session");
            return prefs;
        }
        log.error("preference file " + where + " is damaged (" + err->what + "); moved it to " +
                  moved.string() + " and started with empty preferences");
        err = prefs->connect();
    }
    if (err) {
        prefs->disconnect();
        log.error("cannot open preference file " + where + ": " + err->what +
                  "; preferences will not be saved this session");
        return prefs;
    }
    log.info("preferences: " + std::to_string(prefs->values_.size()) + " keys from " + where);
    return prefs;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::fail(int rc, std::string_view during) const {
    std::string what(during);
    what += ": ";
    what += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    return OpenError{isDamage(rc), std::move(what)};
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
    if (hasForeignContent(path_)) return OpenError{true, "not an SQLite database"};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a handle comes back even on failure and must be closed
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db_.get(), 1);
    // Only this program writes the file (the instance lock); a short wait covers a tester poking at it.
    sqlite3_busy_timeout(db_.get(), 1000);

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
            true, "integrity check: " + (problems.empty() ? std::string("no answer") : problems.front())};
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
        return OpenError{true, "table prefs has columns (" + found + ") instead of (key primary key, value)"};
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
            default:
                // Only a hand edit puts a real number or blob here; leave the row alone, the next write
                // replaces it.
                log_.warn("preference '" + key + "' holds neither an integer nor a text; ignoring it");
                break;
        }
    }
    if (step != SQLITE_DONE) {
        values_.clear();
        return fail(step, "reading the preferences");
    }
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
}

bool SqlitePrefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SqlitePrefs::getInt(std::string_view key, int defaultValue) const {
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

std::optional<std::string> SqlitePrefs::commitPending() {
    sqlite3* db = db_.get();
    auto run = [db](sqlite3_stmt* stmt) -> std::optional<std::string> {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return std::nullopt;
        return std::string(sqlite3_errmsg(db)) + " (" + sqlite3_errstr(rc) + ")";
    };
    if (auto e = run(begin_.get())) return e;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int64(stmt, 2, *i);
            } else {
                const auto& s = std::get<std::string>(*value);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (auto e = run(stmt)) return e;
    }
    return run(commit_.get());
}

void SqlitePrefs::save() {
    if (pending_.empty()) return;
    if (!db_) {
        log_.error("cannot save " + std::to_string(pending_.size()) +
                   " preference changes: " + path_.string() + " is not open");
        return;
    }
    if (auto err = commitPending()) {
        if (!sqlite3_get_autocommit(db_.get())) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        log_.error("cannot save " + std::to_string(pending_.size()) + " preference changes to " +
                   path_.string() + ": " + *err + "; they are kept for the next save");
        return;
    }
    pending_.clear();
}

}  // namespace chipstack
