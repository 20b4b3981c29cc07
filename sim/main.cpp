// chipstack-sim: see sim/sim.h and `chipstack-sim --help`.

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sim/sim.h"

int main(int argc, char** argv) {
    using namespace chipstack::sim;
    std::vector<std::string> args(argv + 1, argv + argc);

    // Ctrl-C stops the run and the partial report is printed: the signal is blocked in every thread and
    // taken by a watcher, so no handler has to reach a global.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    // This must happen before any thread is started, because new threads inherit the mask. A
    // thread with the signal unblocked could be ended by Ctrl-C, and the whole process with it.
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    RunControl control;
    std::atomic<bool> finished{false};
    std::thread watcher([&] {
        // The wait ends after 100 ms even without a signal, so the watcher soon notices finished
        // and the join below is short.
        const timespec wait{0, 100'000'000};
        while (!finished) {
            if (sigtimedwait(&interrupt, nullptr, &wait) == SIGINT) {
                control.stop = true;
                std::fputs("\ninterrupted: finishing the rounds under way\n", stderr);
            }
        }
    });

    Cli cli{std::cout, std::cerr, control, {}};
    if (isatty(STDERR_FILENO)) {
        cli.progress = [](std::int64_t done, std::int64_t total, double seconds) {
            // A negative count asks for the progress line to be wiped, which is done by
            // overwriting it with 78 blanks.
            if (done < 0) {
                std::fprintf(stderr, "\r%*s\r", 78, "");
                return;
            }
            // The tests avoid dividing by zero at the start. With 250 of 1000 rounds after 5
            // seconds, the rate is 50, 15 seconds are left and 7 of 30 marks are filled.
            const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0;
            const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
            const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0;
            constexpr int kWidth = 30;
            const int filled = static_cast<int>(share * kWidth);
            std::fprintf(stderr, "\r[%s%s] %5.1f %%  %9.0f rounds/s  %6.0f s left ",
                         std::string(static_cast<std::size_t>(filled), '#').c_str(),
                         std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), 100 * share,
                         rate, left);
        };
    }
    int status = 1;
    try {
        status = runCommandLine(args, cli);
    } catch (const std::exception& e) {
        std::cerr << "chipstack-sim: " << e.what() << "\n";
    }
    // Set after a normal return and after a caught exception alike, since the join would otherwise
    // wait forever.
    finished = true;
    watcher.join();
    return status;
}
