#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"

namespace chipstack {

// HTTP(S) GETs with libcurl on one worker thread. Certificates are always verified; redirects are followed
// (at most 5); a request gives up after 15 s; a body over 1 MiB is refused. Answers, and the log lines about
// them, go through the main-thread queue, so callbacks run on the main thread and the log is only written
// from there. Only the host of a URL is ever logged: its path and query may carry identifiers.
//
// Destroying the CurlHttp aborts the transfer in flight and drops every answer not yet delivered, including
// answers already posted to the queue: no callback runs after the destructor returns.
class CurlHttp : public Http {
public:
    static constexpr long kMaxBodyBytes = 1L << 20;
    static constexpr long kTimeoutSeconds = 15;
    static constexpr long kMaxRedirects = 5;

    struct Options {
        long timeoutSeconds = kTimeoutSeconds;
        std::string caFile;  // a certificate bundle to trust instead of the system's; empty: the system's
    };

    CurlHttp(MainThreadQueue& mainThread, Log& log) : CurlHttp(mainThread, log, Options{}) {}
    CurlHttp(MainThreadQueue& mainThread, Log& log, Options options);
    ~CurlHttp() override;

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void get(const std::string& url, std::function<void(const HttpResponse&)> onDone) override;

private:
    struct Request {
        std::string url;
        std::string host;
        std::function<void(const HttpResponse&)> onDone;
    };

    void run();
    void deliver(Request request, HttpResponse response);

    MainThreadQueue& mainThread_;
    Log& log_;
    const Options options_;
    // Read by the tasks posted to the queue, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> alive_;
    bool globalInit_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace chipstack
