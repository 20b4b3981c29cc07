#include "platform/sdl/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace chipstack {
namespace {

std::string errnoText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

}  // namespace

InstanceLock::Result InstanceLock::acquire(const std::filesystem::path& dataDir) {
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        result.message = "Cannot create data directory " + dataDir.string() + ": " + ec.message();
        return result;
    }
    std::filesystem::path path = dataDir / "chipstack.lock";
    // Close on exec: a launched browser or opener would otherwise share the lock and keep it after we exit.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.message = "Cannot open lock file " + path.string() + ": " + errnoText(errno);
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            result.heldByAnother = true;
            result.message = "Another Chipstack is already running with data directory " + dataDir.string();
        } else {
            result.message = "Cannot lock " + path.string() + ": " + errnoText(err);
        }
        return result;
    }
    // The holder's process id, for whoever looks at the file; the lock does not depend on it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    result.lock.emplace(InstanceLock(fd, std::move(path)));
    return result;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    // Closing the only descriptor of the open file releases the flock.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace chipstack
