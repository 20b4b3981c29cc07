#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
// a crash or power loss, and a failed save keeps the queue for the next one. Closing the store saves too.
// A damaged file is moved aside (never deleted) and the store starts empty; a file that cannot be opened
// for other reasons is left alone and the store runs in memory. Both are logged as errors.
// Main thread only.
class SqlitePrefs : public Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Creates the directory when it is missing. Never fails: problems are logged and handled as above.
    static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& dataDir, Log& log);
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

    // False when no file is open (saves then fail and are logged).
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

private:
    using Value = std::variant<std::int64_t, std::string>;
    struct OpenError {
        bool damaged;  // the file's content is bad, as opposed to the file being out of reach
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
    std::optional<std::string> commitPending();
    void put(std::string_view key, Value value);

    std::filesystem::path path_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete the key

    // Declared before the statements so they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Stmt begin_, commit_, rollback_, upsert_, erase_;
};

}  // namespace chipstack
