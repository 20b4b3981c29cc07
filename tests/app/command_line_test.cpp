/*
 * Feeds argument lists to parseCommandLine and checks both outcomes: accepted lists must yield the
 * expected option values, refused ones must leave options empty and name the culprit in the error
 * text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace chipstack {
namespace {

TEST(CommandLine, AcceptsEveryFlag) {
    // Values are given both as the next argument and after an equals sign, so one call covers the
    // two spellings.
    auto r = parseCommandLine({"--edition", "com.chipstack.keno", "--data-dir=/tmp/d", "--seed", "42",
                               "--window", "1600x900", "--fullscreen"});
    // This stops the test on failure, because the lines below dereference options.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->edition, "com.chipstack.keno");
    EXPECT_EQ(r.options->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->windowWidth, 1600);
    EXPECT_EQ(r.options->windowHeight, 900);
    EXPECT_TRUE(r.options->fullscreen);
    EXPECT_TRUE(parseCommandLine({"--screenshot", "out"}).options->screenshotDir);
    EXPECT_TRUE(parseCommandLine({"--help"}).options->help);
    EXPECT_TRUE(parseCommandLine({"--version"}).options->version);
}

TEST(CommandLine, RejectsBadFlagsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--window", "100"}, "100"},
        {{"--window", "10x10"}, "10x10"},
        {{"--edition="}, "--edition"},
        {{"--fullscreen=yes"}, "--fullscreen"},
        {{"stray"}, "stray"},
        // An unknown edition names itself and lists the editions there are.
        {{"--edition", "com.chipstack.Keno"}, "com.chipstack.Keno"},
        {{"--edition", "roulette"}, "com.chipstack.casino.offline"},
    };
    for (const Case& c : cases) {
        auto r = parseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        // The text only has to occur somewhere in the error: a flag without its value must name
        // the flag, a bad value such as "12abc" must be quoted itself.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace chipstack
