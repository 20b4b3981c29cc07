#pragma once

// chipstack-sim: plays a game's real screen through the headless harness for many rounds with one bet
// and one strategy, on several threads (one App each), and compares the measured return to player with
// the exact return the game's own rule functions give.

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_app.h"

namespace chipstack::sim {

// One round's money: what was staked and what came back (stake included), from the stored balance.
struct Round {
    std::int64_t staked = 0;
    std::int64_t returned = 0;
};

// Plays rounds on one App's game screen, set up for one bet and one strategy.
class Player {
public:
    virtual ~Player() = default;
    virtual Round play() = 0;
};

struct BetSpec {
    std::string name;
    std::string description;
    // The long-run return per unit staked (1 returns what it takes) with a strategy, where the rules give
    // one exactly.
    std::function<std::optional<double>(std::string_view strategy)> exact;
};

struct GameSpec {
    std::string id;
    std::vector<BetSpec> bets;
    std::vector<std::string> strategies;  // the first is the default
    std::string noExactReason;            // why a bet without an exact figure has none
    std::function<std::unique_ptr<Player>(HeadlessApp&, const BetSpec&, std::string_view strategy)>
        makePlayer;
};

// Every game the simulator can play.
std::vector<GameSpec> catalogue();
// Starts the App and opens the game from its lobby (the slot at its first level), as a player would.
void openFromLobby(HeadlessApp& app, std::string_view gameId);

// Sums of a run: enough for the ratio estimate and its standard error.
struct Tally {
    std::int64_t rounds = 0;
    double staked = 0, returned = 0;
    double stakedSq = 0, returnedSq = 0, cross = 0;
    void add(const Round& r);
    void merge(const Tally& t);
};

// The measured return and how it stands against the exact one.
struct Verdict {
    double rtp = 0;
    double sigma = 0;  // per-round deviation of the ratio estimate, in units of return
    double stdError = 0;
    double low = 0, high = 0;  // the 99.9 % interval, rtp ± 3.29 s.e.
    std::optional<double> exact;
    std::optional<bool> agrees;  // |rtp − exact| ≤ 3.29 σ/√N
};
inline constexpr double kZ999 = 3.29;
Verdict judge(const Tally& t, std::optional<double> exact);

struct BetReport {
    std::string bet;
    std::string strategy;
    Tally tally;
    Verdict verdict;
};

struct Report {
    std::string game;
    std::uint64_t seed = 0;
    int threads = 1;
    std::int64_t roundsAsked = 0;
    bool interrupted = false;
    double seconds = 0;
    std::vector<BetReport> bets;
    std::string noExactReason;
};

// The seed of thread `index` of a run seeded `seed`.
std::uint64_t threadSeed(std::uint64_t seed, int index);

// Progress shared with the caller while a run goes on; `stop` ends it early (the report holds what ran).
struct RunControl {
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> done{0};
    // The screens count ticks in 32 bits, so one App plays at most this many rounds (far below 2^31 ticks
    // in every game); a thread then goes on with a fresh App seeded from its own seed.
    std::int64_t roundsPerApp = 1'000'000;
};

// Plays `rounds` rounds of one bet split over `threads` Apps; deterministic per seed and thread count.
BetReport runBet(const GameSpec& game, const BetSpec& bet, const std::string& strategy, std::int64_t rounds,
                 int threads, std::uint64_t seed, RunControl& control);
// The same with any player (a test plants one with a wrong payout).
BetReport runPlayers(const std::function<std::unique_ptr<Player>(HeadlessApp&)>& makePlayer,
                     const std::function<void(HeadlessApp&)>& openGame, std::optional<double> exact,
                     std::int64_t rounds, int threads, std::uint64_t seed, RunControl& control);

std::string textReport(const Report& r);
std::string jsonReport(const Report& r);
std::string listing(const std::vector<GameSpec>& games);
// The source of games/return_figures.cpp: the exact figures from the rules, other figures kept.
std::string figuresSource();

// The command line: parses, runs and prints; returns the exit status (2 for bad arguments). `progress`
// is called about five times a second while a run goes on (the terminal's bar); `control` lets a signal
// stop the run.
struct Cli {
    std::ostream& out;
    std::ostream& err;
    RunControl& control;
    std::function<void(std::int64_t done, std::int64_t total, double seconds)> progress;
};
int runCommandLine(const std::vector<std::string>& args, Cli& cli);
std::string usage();

}  // namespace chipstack::sim
