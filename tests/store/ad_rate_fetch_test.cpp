// The ad-rate fetch through the desktop's curl worker against a real HTTPS server on the loopback address,
// with a certificate made for the test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/file_log.h"
#include "platform/sdl/curl_http.h"
#include "platform/temp_dir.h"
#include "store/ad_rate.h"

namespace chipstack {
namespace {

// openssl's test server in a child process, serving files below `docroot`; stopped with the fixture.
class HttpsServer {
public:
    // `whole` serves each file as a whole HTTP response, headers included, instead of a page.
    explicit HttpsServer(const test::TempDir& dir, bool whole = false) {
        // The certificate and key lie beside www, not in it, so they are outside the directory
        // being served.
        const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
        // The client connects by address, so the certificate must list that address as an IP
        // alternative name to match the host.
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
        caFile = cert;
        std::filesystem::create_directories(dir / "www");
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            // The child's standard output becomes the pipe from which the parent learns the port.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            // Its TLS alerts (the untrusted-certificate case provokes one) are not the test's output.
            if (FILE* devnull = std::fopen("/dev/null", "w")) dup2(fileno(devnull), STDERR_FILENO);
            // s_server looks files up relative to its working directory. A failure leaves through
            // _exit, so the child does not run the test program's exit handlers or flush its
            // copied buffers.
            if (chdir((dir / "www").c_str()) != 0) _exit(126);
            // Port 0 lets the kernel pick a free one, so the test does not clash with a port in
            // use. A successful exec does not return.
            execlp("openssl", "openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert.c_str(), "-key",
                   key.c_str(), whole ? "-HTTP" : "-WWW", static_cast<char*>(nullptr));
            _exit(127);
        }
        // While the parent held its own copy of the write end, a child that died would not produce
        // end of file and the loop below would block.
        close(out[1]);
        // The server names its port on the line "ACCEPT 127.0.0.1:PORT".
        std::string line;
        for (;;) {
            line.clear();
            char ch;
            // Stays true only if not a single byte arrives. A last line without a newline is
            // therefore still examined, and the next pass ends the loop.
            bool eof = true;
            while (read(out[0], &ch, 1) == 1) {
                eof = false;
                if (ch == '\n') break;
                line += ch;
            }
            if (eof || line.rfind("ACCEPT", 0) == 0) break;
        }
        close(out[0]);
        const auto colon = line.rfind(':');
        if (line.rfind("ACCEPT", 0) != 0 || colon == std::string::npos)
            throw std::runtime_error("openssl s_server did not start: " + line);
        host = "127.0.0.1:" + line.substr(colon + 1);
        docroot = dir / "www";
    }
    ~HttpsServer() {
        // A failed fork leaves -1 here, and kill(-1) would signal every process the user may
        // reach. Waiting afterwards reaps the child.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    void serve(const std::string& body) const {
        // The leading slash is dropped because joining an absolute path would replace docroot.
        const auto file = docroot / std::string(kAdRatePath).substr(1);
        std::filesystem::create_directories(file.parent_path());
        // Replaces any earlier page. The temporary stream closes at the end of the statement, so
        // the body is written out before a fetch starts.
        std::ofstream(file, std::ios::binary) << body;
    }

    std::string host, caFile;
    std::filesystem::path docroot;

private:
    pid_t pid_ = -1;
};

// A loopback port that accepts connections (the kernel completes them) and never says a word.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The order matters: bind picks a free port because the address holds port 0, and
        // getsockname then writes the real one into a. The conditions stop at the first failure.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("cannot listen on loopback");
        host = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }
    ~SilentServer() { close(fd_); }
    std::string host;

private:
    int fd_ = -1;
};

class AdRateFetch : public testing::Test {
protected:
    // The ratio the page yields, or nullopt; waits for the answer on this (the main) thread.
    std::optional<double> fetch(const std::string& host, CurlHttp::Options options) {
        CurlHttp http(queue, log, std::move(options));
        std::optional<double> ratio;
        // A new log line is the sign that the answer has come, since a failure does not call the
        // callback. Counting from here lets one test fetch several times without clearing the log.
        const std::size_t before = log.lines().size();
        fetchAdRate(http, host, log, [&](double r) { ratio = r; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (log.lines().size() == before && std::chrono::steady_clock::now() < deadline) {
            // Results reach this thread through the queue, so without draining it the wait would
            // run to the deadline. The deadline turns a lost answer into a failed test instead of
            // a hang.
            queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(log.lines().size(), before) << "no answer";
        return ratio;
    }

    test::TempDir dir;
    // The queue and the log belong to the fixture, so they outlive the CurlHttp that fetch()
    // creates on each call and that refers to them.
    MainThreadQueue queue;
    MemoryLog log;
};

TEST_F(AdRateFetch, PagesFromARealHttpsServer) {
    HttpsServer server(dir);
    struct Case {
        std::string body;
        std::optional<double> ratio;
        const char* logged;
    };
    // The spaces and the 14 characters of the marker make 1048574 bytes, two below 1 MiB, so this
    // page must be accepted. The 33 characters added in the last case bring it to 1048607, just
    // over.
    const std::string megabyte = std::string((1 << 20) - 16, ' ') + "****0.125|****";
    const std::vector<Case> cases{
        {"<p>rate****0.25|rest****end</p>", 0.25, "advert ratio 0.25"},
        {"<p>rate****0.25|rest and no second separator", std::nullopt, "no second \"****\""},
        {"<p>rate****0.25 without a bar****end", std::nullopt, "no \"|\""},
        {"****zero|****", std::nullopt, "is not a number"},
        {megabyte, 0.125, "advert ratio 0.125"},
        {megabyte + "and a little more than a megabyte", std::nullopt, "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        server.serve(c.body);
        EXPECT_EQ(fetch(server.host, {.caFile = server.caFile}), c.ratio);
        // The log is not cleared between cases, so each expected text has to differ from the
        // earlier ones.
        EXPECT_TRUE(log.contains(c.logged)) << testing::PrintToString(log.lines());
    }
}

TEST_F(AdRateFetch, CertificatesAreVerified) {
    HttpsServer server(dir);
    // The page is well formed and would yield 0.5, so a missing ratio points to the connection and
    // not to the parsing.
    server.serve("****0.5|****");
    EXPECT_EQ(fetch(server.host, {}), std::nullopt) << "a self-made certificate is not trusted by default";
    EXPECT_TRUE(log.contains("[warning] ad-rate page:"));
}

TEST_F(AdRateFetch, ARedirectToPlainHttpIsNotFollowed) {
    HttpsServer server(dir, true);
    SilentServer plain;  // followed, the plain request would wait here for its time-out
    server.serve("HTTP/1.0 302 Found\r\nLocation: http://" + plain.host + std::string(kAdRatePath) +
                 "\r\nContent-Length: 0\r\n\r\n");
    // The test's certificate is accepted here, which leaves the redirect as the reason for the
    // failure. The two-second limit keeps the test short if the redirect is followed after all.
    EXPECT_EQ(fetch(server.host, {.timeoutSeconds = 2, .caFile = server.caFile}), std::nullopt);
    EXPECT_TRUE(log.contains("[warning] ad-rate page:")) << testing::PrintToString(log.lines());
    EXPECT_FALSE(log.contains("timed out")) << testing::PrintToString(log.lines());
}

TEST_F(AdRateFetch, FailuresLeaveTheRatioAlone) {
    SilentServer silent;
    struct Case {
        std::string host;
        long timeout;
        const char* logged;
    };
    for (const Case& c : {
             Case{"127.0.0.1:1", 5, "[warning] ad-rate page:"},  // nothing listens there
             Case{silent.host, 1, "timed out"},                  // never answers: the time-out
             Case{"", 5, "[info] ad-rate page: no host configured"},
         }) {
        SCOPED_TRACE(c.host);
        // Each case must find its own message, and the empty host is checked for exactly one line.
        log.clear();
        // With no host the message must already be there when fetchAdRate returns, so this branch
        // neither waits nor drains the queue.
        if (c.host.empty()) {
            CurlHttp http(queue, log);
            bool called = false;
            fetchAdRate(http, c.host, log, [&](double) { called = true; });
            EXPECT_FALSE(called);
            EXPECT_EQ(log.lines().size(), 1u);
        } else {
            EXPECT_EQ(fetch(c.host, {.timeoutSeconds = c.timeout}), std::nullopt);
        }
        EXPECT_TRUE(log.contains(c.logged)) << testing::PrintToString(log.lines());
    }
    EXPECT_FALSE(log.contains(std::string(kAdRatePath))) << "only the host is logged";
}

}  // namespace
}  // namespace chipstack
