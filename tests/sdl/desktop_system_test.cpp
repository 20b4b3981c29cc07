/*
 * Checks the desktop system service in a real process environment. A stub xdg-open script in a
 * temporary directory stands at the head of PATH and writes down the address it is given. The
 * second test checks that a frame rate reaches an attached loop and that the services callback has
 * run when initializeServices returns.
 */
#include "platform/sdl/desktop_system.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/temp_dir.h"

namespace chipstack {
namespace {

// Swaps PATH for the life of the object. The old value is copied, since setenv may invalidate the
// pointer from getenv, and an empty optional records that PATH was unset, so that it is unset
// again.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& value) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        ::setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() {
        if (old_)
            ::setenv("PATH", old_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }

private:
    std::optional<std::string> old_;
};

// The script runs in its own process, so the file is polled, up to 500 times 10 ms or about 5 s.
// The closing newline shows that the line is complete; on a timeout the result is empty.
std::string readWhenWritten(const std::filesystem::path& file) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (!text.str().empty() && text.str().back() == '\n') return text.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

TEST(DesktopSystem, OpensPagesThroughXdgOpenAndSaysWhenItIsMissing) {
    test::TempDir dir;
    const auto bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto opened = dir.path() / "opened.txt";
    {
        // The block closes the stream, so the script is fully written before it is run.
        std::ofstream stub(bin / "xdg-open");
        stub << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << opened.string() << "'\n";
    }
    ::chmod((bin / "xdg-open").c_str(), 0755);
    MemoryLog log;
    DesktopSystem system(log);
    const std::string url = "https://example.org/app?id=42&ref=chipstack";
    {
        ScopedPath path(bin.string() + ":/usr/bin:/bin");
        EXPECT_TRUE(onSearchPath("xdg-open"));
        EXPECT_TRUE(system.openUrl(url));
        EXPECT_EQ(readWhenWritten(opened), url + "\n");
    }
    {
        ScopedPath path((dir.path() / "empty").string());
        EXPECT_FALSE(onSearchPath("xdg-open"));
        EXPECT_FALSE(system.openUrl(url));
        EXPECT_TRUE(log.contains("xdg-open is not installed"));
    }
    EXPECT_FALSE(log.contains("example.org"));  // addresses stay off the log
}

TEST(DesktopSystem, FrameRateReachesTheLoopAndServicesAreReadyAtOnce) {
    MemoryLog log;
    RecordingAudio audio;
    Scene scene(audio, log);
    Loop loop(scene);
    DesktopSystem system(log);
    EXPECT_EQ(system.platformName(), "LinuxPlayer");

    system.setTargetFrameRate(30);  // before the loop exists: kept and applied on attaching
    EXPECT_EQ(system.targetFrameRate(), 30);
    system.attachLoop(loop);
    EXPECT_EQ(loop.frameRate(), 30);
    system.setTargetFrameRate(60);
    EXPECT_EQ(loop.frameRate(), 60);
    EXPECT_EQ(system.targetFrameRate(), 60);

    // Empty until the callback has run, which tells a missing call from a false one.
    std::optional<bool> result;
    system.initializeServices("production", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, std::optional<bool>(true));
}

}  // namespace
}  // namespace chipstack
