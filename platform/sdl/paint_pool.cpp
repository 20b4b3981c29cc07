/*
 * Paints a batch of jobs on the calling thread and on workers that start with the first batch big
 * enough to need them. paint() fills a queue of pointers under the mutex, every thread claims jobs
 * from it through runOne(), and paint() returns once the unfinished count reaches zero.
 */
#include "platform/sdl/paint_pool.h"

#include <algorithm>
#include <cstdint>

namespace chipstack {

void PaintJob::run(art::ArtLibrary& art) {
    try {
        if (item->kind == DrawItem::Kind::Sprite) {
            bitmap = art.paint(item->content, width, height);
        } else {
            const TextLook& t = item->text;
            art::TextStyle style;
            style.fontSize = t.fontSize;
            style.color = t.color;
            style.align = t.align == TextAlign::Left    ? art::TextAlign::Left
                          : t.align == TextAlign::Right ? art::TextAlign::Right
                                                        : art::TextAlign::Center;
            style.bold = t.bold;
            style.serif = t.serif;
            style.shadow = t.shadow;
            style.oneLine = t.oneLine;
            bitmap = art.paintText(item->content, style, width, height, pixelsPerUnit);
        }
    } catch (...) {
        // Kept in the job for the caller to look at: an exception leaving a worker's thread
        // function would end the program, and one leaving runOne() would skip its countdown.
        error = std::current_exception();
    }
}

PaintPool::PaintPool(int threads, std::filesystem::path assetsDir, Log& log)
    : count_(threads), assetsDir_(std::move(assetsDir)), log_(log) {}

PaintPool::~PaintPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (auto& t : threads_) t.join();
}

void PaintPool::paint(std::vector<PaintJob>& jobs, art::ArtLibrary& own) {
    if (jobs.empty()) return;
    // A few small pictures (the numbers of a count-up) are painted here sooner than woken threads would
    // take them, and without the wake-ups' cost.
    std::int64_t pixels = 0;
    // 39 pictures of 64 x 64 make 159,744 pixels and stay on this thread; a 40th makes 163,840 and
    // brings in the workers.
    for (const PaintJob& job : jobs) pixels += std::int64_t(job.width) * job.height;
    if (jobs.size() == 1 || count_ <= 0 || pixels <= kSmallBatchPixels) {
        for (PaintJob& job : jobs) job.run(own);
        return;
    }
    if (threads_.empty())
        for (int i = 0; i < count_; ++i) threads_.emplace_back([this] { workerLoop(); });
    std::unique_lock lock(mutex_);
    queue_.clear();
    for (PaintJob& job : jobs) queue_.push_back(&job);
    std::stable_sort(queue_.begin(), queue_.end(), [](const PaintJob* a, const PaintJob* b) {
        return std::int64_t(a->width) * a->height > std::int64_t(b->width) * b->height;
    });
    next_ = 0;
    unfinished_ = queue_.size();
    work_.notify_all();
    while (next_ < queue_.size()) runOne(lock, own);
    // The queue is used up, but workers may still be painting into the caller's jobs, so they must
    // finish before this returns.
    done_.wait(lock, [&] { return unfinished_ == 0; });
    queue_.clear();
}

// Called with the lock held and a job left; paints it unlocked.
void PaintPool::runOne(std::unique_lock<std::mutex>& lock, art::ArtLibrary& art) {
    // Claimed under the lock, so no two threads get the same job.
    PaintJob& job = *queue_[next_++];
    lock.unlock();
    job.run(art);
    lock.lock();
    if (--unfinished_ == 0) done_.notify_all();
}

void PaintPool::workerLoop() {
    // Built once per thread and kept across batches.
    art::ArtLibrary art(assetsDir_, log_);
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [&] { return stopping_ || next_ < queue_.size(); });
        if (stopping_) return;
        runOne(lock, art);
    }
}

}  // namespace chipstack
