/*
 * Runs HTTP GETs one at a time on a worker thread and hands each answer back through the
 * main-thread queue. A request goes from get() into a mutex-guarded deque, run() takes it out in
 * order, fetch() performs it with libcurl, and deliver() posts the logging and the callback. Two
 * flags end this: stopping_ wakes the worker and aborts the transfer in flight, while alive_
 * silences answers already posted.
 */
#include "platform/sdl/curl_http.h"

#include <curl/curl.h>

#include <utility>

namespace chipstack {
namespace {

// What the libcurl callbacks share with fetch() for one request. It lives on fetch()'s stack, and
// stopping must be set before the transfer starts because onProgress reads it without a null
// check.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the limit. With 1,048,000 bytes held,
    // a chunk of 1,000 would make 1,049,000, over 1,048,576, and is refused; exactly 1,048,576
    // passes.
    if (t->body.size() + n > static_cast<std::size_t>(CurlHttp::kMaxBodyBytes)) {
        t->tooLarge = true;
        return 0;  // anything short of n aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// Called several times a second during a transfer, connecting included; non-zero aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// The host alone, for the log; "?" when the URL does not parse.
std::string hostOf(const std::string& url) {
    std::string host = "?";
    if (CURLU* u = curl_url()) {
        char* h = nullptr;
        if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) {
            host = h;
        }
        // The string from curl_url_get belongs to the caller; h is still null when parsing failed,
        // which curl_free accepts.
        curl_free(h);
        curl_url_cleanup(u);
    }
    return host;
}

HttpResponse fetch(CURL* curl, const std::string& url, const CurlHttp::Options& options,
                   const std::atomic<bool>& stopping) {
    static constexpr const char* kUserAgent = "Chipstack/" CHIPSTACK_VERSION;
    Transfer transfer;
    transfer.stopping = &stopping;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle is reused, so options of the previous request are cleared first; live connections
    // survive the reset.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");  // a redirect never drops TLS
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CurlHttp::kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses at once when the announced length is too large; onBody covers answers whose length
    // is not known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(CurlHttp::kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Signals for timeouts do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    const CURLcode rc = curl_easy_perform(curl);
    // errorText dies with this call but the handle lives on, so it must not keep the pointer.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A completed transfer can still carry a failure status: 404 leaves ok false and error empty,
    // which deliver() reports differently from a failed transfer. A partial body is not passed on.
    if (rc == CURLE_OK) {
        response.status = static_cast<int>(status);
        response.ok = status >= 200 && status < 300;
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        response.status = static_cast<int>(status);
        response.error = "response larger than 1 MiB";
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "shut down";
    } else {
        response.error = errorText[0] ? errorText : curl_easy_strerror(rc);
    }
    return response;
}

}  // namespace

CurlHttp::CurlHttp(MainThreadQueue& mainThread, Log& log, Options options)
    : mainThread_(mainThread),
      log_(log),
      options_(std::move(options)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {
    // libcurl counts the calls, so several instances in one process each init and clean up once.
    globalInit_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!globalInit_) log_.error("libcurl could not start; every HTTP request will fail");
    // Started last, since run() reads globalInit_ and the other members straight away.
    worker_ = std::thread([this] { run(); });
}

CurlHttp::~CurlHttp() {
    // Cleared before the join, so an answer the worker posts while shutting down is dropped too.
    alive_->store(false);
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the change cannot fall between the worker's check and its sleep,
        // which would lose the wake-up and hang the join.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    // Only after the join, because the worker cleans up its own handle on the way out.
    if (globalInit_) curl_global_cleanup();
}

void CurlHttp::get(const std::string& url, std::function<void(const HttpResponse&)> onDone) {
    Request request{url, hostOf(url), std::move(onDone)};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void CurlHttp::run() {
    // One handle serves all requests and stays on this thread. When it is null, requests are still
    // answered, with an error.
    CURL* curl = globalInit_ ? curl_easy_init() : nullptr;
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            if (stopping_) break;  // the rest are dropped unanswered: nobody is left to hear them
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        HttpResponse response;
        if (curl) {
            response = fetch(curl, request.url, options_, stopping_);
        } else {
            response.error = "HTTP is unavailable";
        }
        deliver(std::move(request), std::move(response));
    }
    if (curl) curl_easy_cleanup(curl);
}

void CurlHttp::deliver(Request request, HttpResponse response) {
    // The task holds its own share of the flag and does not capture this, so it can run after the
    // object is gone. The flag is tested before log or the callback is touched.
    mainThread_.post(
        [alive = alive_, &log = log_, request = std::move(request), response = std::move(response)] {
            if (!alive->load()) return;
            if (response.ok) {
                log.debug("HTTP GET " + request.host + ": " + std::to_string(response.status) + ", " +
                          std::to_string(response.body.size()) + " bytes");
            } else if (!response.error.empty()) {
                log.warn("HTTP GET " + request.host + " failed: " + response.error);
            } else {
                log.warn("HTTP GET " + request.host + " answered status " + std::to_string(response.status));
            }
            if (request.onDone) request.onDone(response);
        });
}

}  // namespace chipstack
