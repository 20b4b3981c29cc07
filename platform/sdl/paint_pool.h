#pragma once

// Paints the textures a frame is missing on worker threads, each with its own ArtLibrary (cairo and pango
// objects must not be shared between threads), together with the calling thread. Painting a screen's
// artwork is what a new screen waits for.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "art/art.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace chipstack {

// One texture to paint: the item's sprite or text at width x height pixels.
struct PaintJob {
    const DrawItem* item = nullptr;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;  // output pixels per canvas unit, for text sizes
    art::Bitmap bitmap;       // the result, premultiplied as cairo paints it
    std::exception_ptr error;

    void run(art::ArtLibrary& art);
};

class PaintPool {
public:
    // `threads` workers beside the calling thread, started on first use; the log must take lines from any
    // thread.
    PaintPool(int threads, std::filesystem::path assetsDir, Log& log);
    ~PaintPool();
    PaintPool(const PaintPool&) = delete;
    PaintPool& operator=(const PaintPool&) = delete;

    // Batches of at most this many pixels in all are painted on the calling thread alone.
    static constexpr std::int64_t kSmallBatchPixels = 160 * 1000;

    // Paints every job, largest first so the slowest is not left to start last; returns when all are
    // done. `own` is the calling thread's library.
    void paint(std::vector<PaintJob>& jobs, art::ArtLibrary& own);

private:
    void runOne(std::unique_lock<std::mutex>& lock, art::ArtLibrary& art);
    void workerLoop();

    const int count_;
    const std::filesystem::path assetsDir_;
    Log& log_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::vector<PaintJob*> queue_;
    std::size_t next_ = 0, unfinished_ = 0;
    bool stopping_ = false;
};

}  // namespace chipstack
