#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace chipstack {

struct InstanceLockResult;

// One running program per data directory: an exclusive flock on <dataDir>/chipstack.lock, held while
// the object lives. The lock goes with the process, so a crash never leaves a stale lock behind.
// The file itself stays; removing it would let a second program lock a fresh file of the same name.
class InstanceLock {
public:
    using Result = InstanceLockResult;

    // Creates the directory when it is missing.
    static Result acquire(const std::filesystem::path& dataDir);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    const std::filesystem::path& path() const { return path_; }

private:
    InstanceLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    void release();

    int fd_ = -1;
    std::filesystem::path path_;
};

struct InstanceLockResult {
    std::optional<InstanceLock> lock;
    // Why there is no lock, ready to print: "Another Chipstack is already running with data directory <dir>"
    // when another program holds it, otherwise what failed.
    std::string message;
    bool heldByAnother = false;
    explicit operator bool() const { return lock.has_value(); }
};

}  // namespace chipstack
