/*
 * Runs the whole program in process through runMain with made-up arguments, and checks the exit
 * code together with the text caught on stderr or stdout between a capture's start and its read.
 */
#include "app/run.h"

#include <gtest/gtest.h>

namespace chipstack {
namespace {

int run(std::vector<std::string> args) {
    // The pointers borrow from `args`, a by-value copy that outlives the call. No null entry
    // follows the last one, so argc is the only bound.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return runMain(static_cast<int>(argv.size()), argv.data());
}

TEST(Program, BadFlagsExitTwoWithTheReasonAndTheUsage) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"chipstack", "--window", "wide"}), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("'wide'"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: chipstack"), std::string::npos) << err;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"chipstack", "--ad-rate-host", ":::"}), 2);
    const std::string host = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(host.find("':::'"), std::string::npos) << host;
    EXPECT_NE(host.find("usage: chipstack"), std::string::npos) << host;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run({"chipstack", "--version"}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("chipstack "), std::string::npos);
}

}  // namespace
}  // namespace chipstack
