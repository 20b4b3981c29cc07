/*
 * Backs up, restores or exports the store in a data directory, holding the instance lock until the
 * call returns. One call does one job: backup is looked at first, then restore, then export, so a
 * later option given alongside an earlier one is ignored. Failures go through one helper that
 * prints the reason to standard error and yields status 1.
 */
#include "app/store_commands.h"

#include <fstream>
#include <iostream>

#include "history/export.h"
#include "platform/log.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/instance_lock.h"
#include "platform/sqlite/sqlite_prefs.h"

namespace chipstack {
namespace {

// The store commands speak to the terminal; what the store logs goes to standard error.
class ConsoleLog : public Log {
public:
    void write(LogLevel level, std::string_view message) override {
        std::cerr << "chipstack: " << logLevelName(level) << ": " << message << "\n";
    }
};

int refuse(const std::string& why) {
    std::cerr << "chipstack: " << why << "\n";
    return 1;
}

}  // namespace

bool wantsStoreCommand(const CommandLine& options) {
    return options.backupFile || options.restoreFile || options.exportFile;
}

// Call this only when wantsStoreCommand() is true: the export path dereferences exportFile without
// testing it.
int runStoreCommand(const CommandLine& options) {
    const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : defaultDataDir();
    InstanceLock::Result lock = InstanceLock::acquire(dataDir);
    if (!lock) return refuse(lock.message + "; quit it first");

    if (options.backupFile) {
        if (const std::string err = SqlitePrefs::backup(dataDir, *options.backupFile); !err.empty())
            return refuse("backup refused: " + err);
        std::cout << "Backed up " << (dataDir / SqlitePrefs::kFileName).string() << " to "
                  << options.backupFile->string() << "\n";
        return 0;
    }
    if (options.restoreFile) {
        std::string keptAs;
        // An empty string from restore() means success. The path of the replaced store comes back
        // through keptAs and is reported only when filled in.
        if (const std::string err = SqlitePrefs::restore(dataDir, *options.restoreFile, &keptAs);
            !err.empty())
            return refuse("restore refused: " + err);
        std::cout << "Restored " << options.restoreFile->string() << " into "
                  << (dataDir / SqlitePrefs::kFileName).string() << "\n";
        if (!keptAs.empty()) std::cout << "The store it replaced is kept as " << keptAs << "\n";
        return 0;
    }
    ConsoleLog log;
    std::string error;
    // The store is opened before the output file, because trunc empties an existing export and an
    // unreadable store should not cost the user that file.
    std::unique_ptr<SqlitePrefs> prefs = SqlitePrefs::open(dataDir, log, &error);
    if (!prefs) return refuse("cannot read the store: " + error);
    std::ofstream out(*options.exportFile, std::ios::binary | std::ios::trunc);
    if (!out) return refuse("cannot write " + options.exportFile->string());
    history::writeCsv(prefs->rounds(), out);
    // Closing flushes what is still buffered, so a full disk may show up only now; the stream is
    // tested again before success is reported.
    out.close();
    if (!out) return refuse("cannot write " + options.exportFile->string());
    std::cout << "Wrote " << prefs->rounds().allKept().size() << " rounds to " << options.exportFile->string()
              << "\n";
    return 0;
}

}  // namespace chipstack
