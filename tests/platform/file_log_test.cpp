/*
 * Checks a log that writes stamped lines to a file and, from a minimum level up, to stderr, and
 * another that keeps unstamped lines in memory. Each file test ends the log's scope before it
 * reads the results back, so the log is already destroyed when its output is examined.
 */
#include "platform/file_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "temp_dir.h"

namespace chipstack {
namespace {

// A file that cannot be opened gives an empty list, which the callers' size checks then report.
std::vector<std::string> fileLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::regex kStamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[(debug|info|warning|error)\] .*)");

TEST(FileLog, EveryLineGoesToTheFileAndFromTheMinimumLevelToStderr) {
    test::TempDir dir;
    const auto path = dir / "chipstack.log";
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // log opens the same file.
    std::ofstream(path) << "earlier run\n";

    // Capturing has to start before the log is built, so that whatever it writes to stderr from
    // its construction on is caught.
    testing::internal::CaptureStderr();
    {
        FileLog log(path);
        log.debug("quiet detail");
        log.info("started");
        log.error("prefs damaged");
    }
    const std::string err = testing::internal::GetCapturedStderr();

    const auto lines = fileLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "earlier run") << "the file is appended to";
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], kStamped)) << lines[i];
    EXPECT_NE(lines[1].find("[debug] quiet detail"), std::string::npos);
    EXPECT_NE(lines[3].find("[error] prefs damaged"), std::string::npos);

    EXPECT_EQ(err.find("quiet detail"), std::string::npos);
    std::istringstream errLines(err);
    std::string line;
    // The debug line is below the default minimum level, so the first line on stderr is the info
    // one.
    std::getline(errLines, line);
    EXPECT_TRUE(std::regex_match(line, kStamped)) << line;
    EXPECT_NE(line.find("[info] started"), std::string::npos);
    EXPECT_NE(err.find("[error] prefs damaged"), std::string::npos);
}

TEST(FileLog, UnopenableFileIsReportedOnceAndLoggingGoesOn) {
    test::TempDir dir;
    testing::internal::CaptureStderr();
    {
        // The parent directories do not exist, so opening fails. The Debug minimum lets each
        // message through to stderr, where the test can look for it.
        FileLog log(dir / "missing/dir/chipstack.log", LogLevel::Debug);
        log.info("one");
        log.info("two");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[warning] cannot open log file " + (dir / "missing/dir/chipstack.log").string()),
              std::string::npos)
        << err;
    // Searches again from one character past the first hit; finding nothing proves that the
    // warning came once although two lines were logged.
    EXPECT_EQ(err.find("cannot open log file", err.find("cannot open log file") + 1), std::string::npos);
    EXPECT_NE(err.find("[info] two"), std::string::npos);
}

TEST(FileLog, LinesFromManyThreadsStayWhole) {
    test::TempDir dir;
    const auto path = dir / "chipstack.log";
    {
        FileLog log(path, LogLevel::Error);  // keep the test's stderr quiet
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&log, t] {
                for (int i = 0; i < 250; ++i)
                    log.info("thread " + std::to_string(t) + " line " + std::to_string(i));
            });
        }
        for (auto& th : threads) th.join();
    }
    const auto lines = fileLines(path);
    // Four threads with 250 lines each.
    ASSERT_EQ(lines.size(), 1000u);
    const std::regex whole(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[info\] thread \d line \d+)");
    // The pattern ends right after the line number and must match the whole line, so two messages
    // run together or one cut by another would fail.
    for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

TEST(MemoryLog, MatchesLevelAndMessage) {
    MemoryLog log;
    log.warn("disk nearly full");
    log.error("disk full");
    log.error("disk full");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[warning] disk nearly full", "[error] disk full",
                                                     "[error] disk full"}));
    EXPECT_EQ(log.count("[error] disk full"), 2u);
    EXPECT_TRUE(log.contains("nearly"));
    // "nearly" was logged as a warning, so the text must not be found behind the error level.
    EXPECT_FALSE(log.contains("[error] disk nearly"));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace chipstack
