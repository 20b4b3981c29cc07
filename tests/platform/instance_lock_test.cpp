/*
 * Checks a lock on a data directory that one holder at a time can have, tried from this process
 * and from forked children that report by exit code. The lock lives as long as the object that
 * owns it, so the tests release it by ending that object's life.
 */
#include "platform/sdl/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "temp_dir.h"

namespace chipstack {
namespace {

// Runs acquire() in a child process: 0 locked, 3 refused as held by another, 4 other failure.
int acquireInChild(const std::filesystem::path& dir, bool dieHolding = false) {
    const pid_t child = fork();
    if (child == 0) {
        auto result = InstanceLock::acquire(dir);
        // SIGKILL cannot be caught, so no destructor runs and only the system's own cleanup can
        // free the lock.
        if (result && dieHolding) raise(SIGKILL);
        // Unlike exit, _exit skips the exit handlers and the output buffers inherited from the
        // parent, so the child does not repeat the test program's output.
        _exit(result ? 0 : result.heldByAnother ? 3 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Here 0 means killed as planned; a child that failed to get the lock exits normally and gives
    // -1.
    if (dieHolding) return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceLock, SecondProgramOnTheSameDirectoryIsRefusedUntilRelease) {
    test::TempDir dir;
    auto first = InstanceLock::acquire(dir.path());
    ASSERT_TRUE(first) << first.message;
    EXPECT_TRUE(std::filesystem::exists(dir / "chipstack.lock"));

    EXPECT_EQ(acquireInChild(dir.path()), 3);
    auto second = InstanceLock::acquire(dir.path());  // a new open file, so refused even in-process
    EXPECT_FALSE(second);
    EXPECT_TRUE(second.heldByAnother);
    EXPECT_EQ(second.message,
              "Another Chipstack is already running with data directory " + dir.path().string());

    // Moving the lock keeps it held.
    InstanceLock moved = std::move(*first.lock);
    // Destroys the moved-from object, which must not free the lock that moved now owns.
    first.lock.reset();
    EXPECT_EQ(acquireInChild(dir.path()), 3);

    { InstanceLock released = std::move(moved); }
    EXPECT_EQ(acquireInChild(dir.path()), 0);
    EXPECT_TRUE(InstanceLock::acquire(dir.path()));
}

TEST(InstanceLock, ProgramThatDiesLeavesNoStaleLock) {
    test::TempDir dir;
    ASSERT_EQ(acquireInChild(dir.path(), /*dieHolding=*/true), 0);
    EXPECT_TRUE(InstanceLock::acquire(dir.path()));
}

TEST(InstanceLock, DirectoriesAreCreatedOrTheFailureExplained) {
    test::TempDir dir;
    EXPECT_TRUE(InstanceLock::acquire(dir / "nested/data"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "nested/data/chipstack.lock"));

    std::ofstream(dir / "plain-file") << "x";
    // The path names a regular file, so no directory can be created there; this must not be
    // reported as a lock held by another.
    auto blocked = InstanceLock::acquire(dir / "plain-file");
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(blocked.heldByAnother);
    EXPECT_NE(blocked.message.find((dir / "plain-file").string()), std::string::npos) << blocked.message;
}

}  // namespace
}  // namespace chipstack
