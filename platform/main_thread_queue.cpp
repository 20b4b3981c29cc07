/*
 * Hands tasks from any thread to the draining one through a locked deque. Both the tasks and the
 * wake hook are called with the mutex released, so they may post again.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace chipstack {

MainThreadQueue::MainThreadQueue(std::function<void()> wake) : wake_(std::move(wake)) {}

void MainThreadQueue::setWakeHook(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainThreadQueue::post(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    // Outside the lock: the hook may take locks of its own.
    if (wake) wake();
}

std::size_t MainThreadQueue::drain() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    std::size_t ran = 0;
    try {
        for (; !batch.empty(); batch.pop_front()) {
            Task task = std::move(batch.front());
            ++ran;
            if (task) task();
        }
    } catch (...) {
        batch.pop_front();  // the task that threw
        std::lock_guard lock(mutex_);
        // Put back ahead of tasks posted meanwhile, keeping posting order: with A, B, C queued, if
        // B posts D and throws, C, D remain.
        tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()),
                      std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

// Tasks already taken by a running drain are not seen here.
bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

}  // namespace chipstack
