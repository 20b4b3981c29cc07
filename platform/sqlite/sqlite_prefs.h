#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace chipstack {

// The desktop preference store: <dataDir>/prefs.sqlite3, table prefs(key TEXT PRIMARY KEY, value NOT NULL)
// with INTEGER or TEXT values, in WAL mode with synchronous=FULL.
//
// Every value is loaded into memory at open, so reads never touch the file. Writes change the memory at
// once and are queued; save() commits the queue in one transaction, so after it returns the writes survive
// a crash or power loss, and a failed save keeps the queue for the next one (saveFailing() says so, with
// the reason in plain words) and waits at most a few milliseconds on a lock held by another program.
// Closing the store saves too. A damaged file is moved aside (never deleted) and the store starts empty,
// with a notice for the player; a store that cannot be opened at all is never replaced by one in memory.
// The round history lives in tables of its own in the same file (rounds, round_totals; the layout's version
// in PRAGMA user_version): records added with addRound are written by the next save, in its transaction.
// Main thread only.
class SqlitePrefs : public Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    // The layout of the history tables; a store of a later layout is not restored.
    static constexpr int kSchemaVersion = 1;

    // Creates the directory when it is missing. Null when the store cannot be opened (an unwritable or
    // occupied directory, a file that is a folder, a dangling link, a damaged file that cannot be moved
    // aside): the reason is logged and put in *error.
    static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& dataDir, Log& log,
                                             std::string* error = nullptr);
    ~SqlitePrefs() override;

    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool hasKey(std::string_view key) const override;
    int getInt(std::string_view key, int defaultValue = 0) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void save() override;
    std::optional<RawPrefValue> raw(std::string_view key) const override;
    bool saveFailing() const override { return !failure_.empty(); }
    std::string saveFailure() const override { return failure_; }
    std::string location() const override { return path_.parent_path().string(); }
    std::vector<std::pair<std::string, std::string>> unsaved() const override;
    std::optional<int> savedInt(std::string_view key) const override;
    std::optional<std::string> keepDamagedCopy() override;
    void addRound(RoundRecord record) override;

    // Writes the store of `dataDir` to `file` through SQLite's online backup (a consistent copy, never a
    // file copy that could miss the journal). An empty answer means done; otherwise why not.
    static std::string backup(const std::filesystem::path& dataDir, const std::filesystem::path& file);
    // Replaces the store of `dataDir` with `file` once the file passes the integrity check, is of a known
    // layout, and neither it nor the store has a write-ahead log or shared-memory file beside it. The old
    // store is kept aside; *keptAs says where. An empty answer means done; otherwise why not.
    static std::string restore(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                               std::string* keptAs = nullptr);

    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // How long a save waits on a lock held by another program before it counts as failed.
    static constexpr int kBusyMilliseconds = 25;

private:
    // A value the typed reads cannot give (a real, a blob, a null), kept as found.
    struct Odd {
        RawPrefValue raw;
    };
    using Value = std::variant<std::int64_t, std::string, Odd>;
    struct OpenError {
        bool damaged;   // the file's content is bad, as opposed to the file being out of reach
        bool diskFull;  // the disk has no room left
        std::string what;
    };
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    SqlitePrefs(std::filesystem::path path, Log& log);

    std::optional<OpenError> connect();
    void disconnect(bool keepFiles = false);
    std::optional<OpenError> fail(int rc, std::string_view during) const;
    std::optional<OpenError> prepare(const char* sql, Stmt& out);
    std::optional<OpenError> checkShape();
    std::optional<OpenError> load();
    std::optional<OpenError> loadHistory();
    struct SaveError {
        int rc;
        int systemErrno;
        std::string what;
    };
    std::optional<SaveError> commitPending();
    void put(std::string_view key, Value value);

    std::filesystem::path path_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Value, std::less<>> saved_;                   // the values as the file holds them
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete the key
    // History waiting for the next save: new records, records folded away, games whose totals changed.
    std::vector<RoundRecord> pendingRounds_;
    std::vector<std::int64_t> pendingFolded_;
    std::vector<std::string> pendingTotals_;
    std::string failure_;  // why the last save failed; empty after a good one

    // Declared before the statements so they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Stmt begin_, commit_, rollback_, upsert_, erase_, insertRound_, dropRound_, upsertTotals_;
};

}  // namespace chipstack
