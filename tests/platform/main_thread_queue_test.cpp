/*
 * Checks a queue that takes tasks from several threads and runs them on the thread that drains it.
 * Posting calls the wake function given at construction, and drain() runs the tasks that were
 * waiting when it began and returns how many ran.
 */
#include "platform/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace chipstack {
namespace {

TEST(MainThreadQueue, PostsFromManyThreadsRunInOrderOnTheDrainingThread) {
    std::atomic<int> wakes{0};
    MainThreadQueue queue([&] { ++wakes; });
    constexpr int kThreads = 8, kPosts = 500;

    std::vector<std::vector<int>> seen(kThreads);  // touched only by the tasks, all on this thread
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                queue.post([&, t, i] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // Joining first means that all 4000 tasks are queued before the drain, which makes the exact
    // counts below possible.
    for (auto& p : posters) p.join();

    EXPECT_FALSE(queue.empty());
    EXPECT_TRUE(ranOn.empty()) << "nothing runs before the drain";
    EXPECT_EQ(queue.drain(), static_cast<std::size_t>(kThreads * kPosts));
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(wakes.load(), kThreads * kPosts);
    for (const auto& id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
    // Order is checked within each poster only; how the threads interleave is left open.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueue, TasksPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // The task queues itself again on each run, so a drain that went on until the queue was
        // empty would never return.
        queue.post(again);
    };
    queue.post(again);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(queue.empty());
}

TEST(MainThreadQueue, TasksAfterOneThatThrowsStayQueued) {
    MainThreadQueue queue;
    std::vector<char> order;
    queue.post([&] { order.push_back('a'); });
    queue.post([&] { throw std::runtime_error("boom"); });
    queue.post([&] { order.push_back('c'); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    // The throwing task has left the queue along with the first one, so only the last remains and
    // the count is 1.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<char>{'a', 'c'}));
}

}  // namespace
}  // namespace chipstack
