#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace chipstack {

// Work posted from any thread, run on the main thread when it drains the queue.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // wake runs after every post, on the posting thread, so a sleeping main loop can be woken
    // (the SDL loop pushes an event). It must be safe to call from any thread.
    explicit MainThreadQueue(std::function<void()> wake = {});

    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void setWakeHook(std::function<void()> wake);
    void post(Task task);

    // Runs the tasks posted before the call, in posting order, on the calling thread; tasks they post
    // wait for the next drain so a task that re-posts itself cannot starve the loop. Returns how many ran.
    // If a task throws, the ones after it stay queued and the exception propagates.
    std::size_t drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
    std::function<void()> wake_;
};

}  // namespace chipstack
