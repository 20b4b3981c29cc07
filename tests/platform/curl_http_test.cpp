/*
 * Sends requests to a local port that refuses them and follows the failure back to the caller. The
 * answer waits in the queue until the test drains it, so the callback runs on the draining thread.
 */
#include "platform/sdl/curl_http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/file_log.h"

namespace chipstack {
namespace {

// Nothing listens on port 1, so the connection is refused without touching a network.
constexpr const char* kUnreachable = "http://127.0.0.1:1/balance?player=secret-id-123";

// Drains on the calling thread, pausing 5 ms between rounds, until done() holds. The limit of 60
// seconds turns a lost answer into a false result instead of a hang.
template <typename Done>
bool drainUntil(MainThreadQueue& queue, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(CurlHttp, UnreachableServerAnswersNotOkOnTheMainThread) {
    MainThreadQueue queue;
    MemoryLog log;
    CurlHttp http(queue, log);

    std::optional<HttpResponse> answer;
    std::thread::id answeredOn;
    http.get(kUnreachable, [&](const HttpResponse& r) {
        answer = r;
        answeredOn = std::this_thread::get_id();
    });
    // Must stop the test on failure, since the lines below dereference answer.
    ASSERT_TRUE(drainUntil(queue, [&] { return answer.has_value(); }));

    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->status, 0);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(log.contains("[warning] HTTP GET 127.0.0.1 failed")) << testing::PrintToString(log.lines());
    EXPECT_FALSE(log.contains("secret-id-123")) << "only the host may be logged";
    EXPECT_FALSE(log.contains("/balance"));
}

TEST(CurlHttp, NoAnswerIsDeliveredAfterDestruction) {
    MainThreadQueue queue;
    MemoryLog log;
    bool called = false;
    {
        CurlHttp http(queue, log);
        http.get(kUnreachable, [&](const HttpResponse&) { called = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Waits without draining, so the answer is queued but not delivered when http is destroyed
        // at the closing brace. A drain here would run the callback too early.
        while (queue.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(queue.empty()) << "the answer never arrived";
    }
    queue.drain();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace chipstack
