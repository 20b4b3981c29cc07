#include "sim/sim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "games/chance/slot_script.h"
#include "games/return_table.h"
#include "lobby/menu_script.h"

namespace chipstack::sim {

void Tally::add(const Round& r) {
    const double s = static_cast<double>(r.staked), x = static_cast<double>(r.returned);
    ++rounds;
    staked += s;
    returned += x;
    stakedSq += s * s;
    returnedSq += x * x;
    cross += s * x;
}

void Tally::merge(const Tally& t) {
    rounds += t.rounds;
    staked += t.staked;
    returned += t.returned;
    stakedSq += t.stakedSq;
    returnedSq += t.returnedSq;
    cross += t.cross;
}

Verdict judge(const Tally& t, std::optional<double> exact) {
    Verdict v;
    v.exact = exact;
    if (t.rounds == 0 || t.staked <= 0) return v;
    const double n = static_cast<double>(t.rounds);
    v.rtp = t.returned / t.staked;
    // The ratio estimate's variance: the per-round spread of (returned − rtp × staked) over the mean stake.
    const double meanStake = t.staked / n;
    const double residualSq = t.returnedSq - 2 * v.rtp * t.cross + v.rtp * v.rtp * t.stakedSq;
    const double variance = std::max(0.0, residualSq / n);
    v.sigma = std::sqrt(variance) / meanStake;
    v.stdError = v.sigma / std::sqrt(n);
    v.low = v.rtp - kZ999 * v.stdError;
    v.high = v.rtp + kZ999 * v.stdError;
    // A bet whose every round returns the same (no spread) agrees only with its own figure.
    if (exact) v.agrees = std::fabs(v.rtp - *exact) <= kZ999 * v.stdError + 1e-12;
    return v;
}

std::uint64_t threadSeed(std::uint64_t seed, int index) {
    // splitmix64 of the run's seed and the thread index: neighbouring seeds give unrelated streams.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(index + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

BetReport runPlayers(const std::function<std::unique_ptr<Player>(HeadlessApp&)>& makePlayer,
                     const std::function<void(HeadlessApp&)>& openGame, std::optional<double> exact,
                     std::int64_t rounds, int threads, std::uint64_t seed, RunControl& control) {
    threads = static_cast<int>(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(1, rounds)));
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::string> errors(static_cast<std::size_t>(threads));
    auto work = [&](int index) {
        try {
            const std::int64_t mine = rounds / threads + (index < rounds % threads ? 1 : 0);
            const std::int64_t perApp = std::max<std::int64_t>(1, control.roundsPerApp);
            Tally& tally = tallies[static_cast<std::size_t>(index)];
            for (std::int64_t first = 0; first < mine && !control.stop.load(); first += perApp) {
                const std::uint64_t appSeed = threadSeed(seed, index);
                HeadlessApp app(
                    {.seed = first == 0 ? appSeed : threadSeed(appSeed, static_cast<int>(first / perApp)),
                     .unwatched = true});
                openGame(app);
                auto player = makePlayer(app);
                const std::int64_t last = std::min(mine, first + perApp);
                for (std::int64_t i = first; i < last; ++i) {
                    if ((i & 63) == 0 && control.stop.load(std::memory_order_relaxed)) break;
                    tally.add(player->play());
                    if ((i & 63) == 63) control.done.fetch_add(64, std::memory_order_relaxed);
                }
            }
            control.done.fetch_add(tally.rounds & 63, std::memory_order_relaxed);
        } catch (const std::exception& e) {
            errors[static_cast<std::size_t>(index)] = e.what();
            control.stop = true;
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(work, i);
    work(0);
    for (auto& t : pool) t.join();
    for (const auto& e : errors)
        if (!e.empty()) throw std::runtime_error(e);
    BetReport report;
    for (const Tally& t : tallies) report.tally.merge(t);  // in thread order: the same sums every run
    report.verdict = judge(report.tally, exact);
    return report;
}

namespace {

const GameSpec* findGame(const std::vector<GameSpec>& games, std::string_view id) {
    for (const auto& g : games)
        if (g.id == id) return &g;
    return nullptr;
}

const BetSpec* findBet(const GameSpec& game, std::string_view name) {
    for (const auto& b : game.bets)
        if (b.name == name) return &b;
    return nullptr;
}

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string percent(double v, int decimals = 3) {
    return fixed(100 * v, decimals) + " %";
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string jsonNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

void openFromLobby(HeadlessApp& app, std::string_view gameId) {
    app.start();
    auto* lobby = app.app().lobby() ? app.app().lobby()->controller<MenuScript>() : nullptr;
    if (!lobby || !lobby->openGame(gameId))
        throw std::runtime_error("no screen for game " + std::string(gameId));
    app.ticks(1);  // the creation step
    // The slot opens on its level chooser: the first level, as a player's tap would pick it.
    if (auto* chooser = app.screen<SlotMenuScript>()) {
        chooser->onSlot(1);
        app.ticks(1);
    }
}

BetReport runBet(const GameSpec& game, const BetSpec& bet, const std::string& strategy, std::int64_t rounds,
                 int threads, std::uint64_t seed, RunControl& control) {
    auto report = runPlayers([&](HeadlessApp& app) { return game.makePlayer(app, bet, strategy); },
                             [&](HeadlessApp& app) { openFromLobby(app, game.id); },
                             bet.exact ? bet.exact(strategy) : std::nullopt, rounds, threads, seed, control);
    report.bet = bet.name;
    report.strategy = strategy;
    return report;
}

std::string textReport(const Report& r) {
    std::ostringstream o;
    o << "chipstack-sim: " << r.game << ", " << r.roundsAsked << " rounds a bet on " << r.threads
      << (r.threads == 1 ? " thread" : " threads") << ", seed " << r.seed;
    if (r.interrupted) o << " (interrupted: partial report)";
    o << "\n";
    char line[512];
    std::snprintf(line, sizeof line, "%-14s %-12s %11s %14s %14s %10s %8s %23s %10s %s\n", "bet", "strategy",
                  "rounds", "staked", "returned", "RTP", "s.e.", "99.9 % interval", "exact", "agrees");
    o << line;
    for (const auto& b : r.bets) {
        const Verdict& v = b.verdict;
        const std::string interval = percent(v.low) + " - " + percent(v.high);
        std::snprintf(line, sizeof line, "%-14s %-12s %11lld %14.0f %14.0f %10s %8s %23s %10s %s\n",
                      b.bet.c_str(), b.strategy.c_str(), static_cast<long long>(b.tally.rounds),
                      b.tally.staked, b.tally.returned, percent(v.rtp).c_str(), percent(v.stdError).c_str(),
                      interval.c_str(), v.exact ? percent(*v.exact).c_str() : "none",
                      v.agrees ? (*v.agrees ? "yes" : "NO") : "-");
        o << line;
    }
    bool anyWithout = false;
    for (const auto& b : r.bets) anyWithout |= !b.verdict.exact.has_value();
    if (anyWithout && !r.noExactReason.empty()) o << "No exact figure: " << r.noExactReason << "\n";
    o << fixed(r.seconds, 2) << " s\n";
    return o.str();
}

std::string jsonReport(const Report& r) {
    std::ostringstream o;
    o << "{\"game\":" << jsonString(r.game) << ",\"seed\":" << r.seed << ",\"threads\":" << r.threads
      << ",\"rounds_asked\":" << r.roundsAsked << ",\"interrupted\":" << (r.interrupted ? "true" : "false")
      << ",\"seconds\":" << jsonNumber(r.seconds) << ",\"bets\":[";
    for (std::size_t i = 0; i < r.bets.size(); ++i) {
        const auto& b = r.bets[i];
        const Verdict& v = b.verdict;
        o << (i ? "," : "") << "{\"bet\":" << jsonString(b.bet) << ",\"strategy\":" << jsonString(b.strategy)
          << ",\"rounds\":" << b.tally.rounds << ",\"staked\":" << jsonNumber(b.tally.staked)
          << ",\"returned\":" << jsonNumber(b.tally.returned) << ",\"rtp\":" << jsonNumber(v.rtp)
          << ",\"std_error\":" << jsonNumber(v.stdError) << ",\"low\":" << jsonNumber(v.low)
          << ",\"high\":" << jsonNumber(v.high) << ",\"exact\":" << (v.exact ? jsonNumber(*v.exact) : "null")
          << ",\"agrees\":" << (v.agrees ? (*v.agrees ? "true" : "false") : "null") << "}";
    }
    o << "]";
    if (!r.noExactReason.empty()) o << ",\"no_exact_reason\":" << jsonString(r.noExactReason);
    o << "}\n";
    return o.str();
}

std::string listing(const std::vector<GameSpec>& games) {
    std::ostringstream o;
    for (const auto& g : games) {
        o << g.id << "\n  strategies:";
        for (const auto& s : g.strategies) o << " " << s;
        o << "\n  bets:\n";
        for (const auto& b : g.bets) {
            char line[256];
            std::snprintf(line, sizeof line, "    %-14s %-52s", b.name.c_str(), b.description.c_str());
            o << line;
            for (const auto& s : g.strategies) {
                const auto exact = b.exact ? b.exact(s) : std::nullopt;
                o << "  " << s << ": " << (exact ? percent(*exact) : "no exact figure");
            }
            o << "\n";
        }
    }
    return o.str();
}

std::string figuresSource() {
    std::ostringstream o;
    o << "// Generated by `chipstack-sim --figures` from the games' rule functions; do not edit the exact "
         "lines\n"
         "// by hand. A test computes them again and fails when a rule change has moved one. Lines the rules "
         "do\n"
         "// not recompute here are kept as they stand: video poker's (tools/video_poker_return) and the\n"
         "// measured returns (exact false) of games where play decides, from long chipstack-sim runs.\n\n"
         "#include \"games/return_table.h\"\n\nnamespace chipstack::returns {\n\n"
         "namespace {\nconstexpr Figure kFigures[] = {\n";
    auto line = [&](std::string_view game, std::string_view bet, std::string_view strategy, double value,
                    bool exact, double halfWidth, std::int64_t rounds) {
        o << "    {\"" << game << "\", \"" << bet << "\", \"" << strategy << "\", " << jsonNumber(value)
          << ", " << (exact ? "true" : "false") << ", " << jsonNumber(halfWidth);
        if (rounds > 0) o << ", " << rounds;
        o << "},\n";
    };
    const auto computed = returns::computeExactFigures();
    for (const auto& c : computed) line(c.game, c.bet, c.strategy, c.value, true, 0, 0);
    // Figures no rule function recomputes here (an enumeration of minutes, a measured return) are kept.
    for (const returns::Figure& f : returns::figures()) {
        const bool redone = std::any_of(computed.begin(), computed.end(), [&](const returns::Computed& c) {
            return c.game == f.game && c.bet == f.bet && c.strategy == f.strategy;
        });
        if (!redone) line(f.game, f.bet, f.strategy, f.value, f.exact, f.halfWidth, f.rounds);
    }
    o << "};\n}  // namespace\n\nstd::span<const Figure> figures() {\n    return kFigures;\n}\n\n"
         "}  // namespace chipstack::returns\n";
    return o.str();
}

std::string usage() {
    return "usage: chipstack-sim --list\n"
           "       chipstack-sim --game GAME [--bet BET] [--strategy STRATEGY] [--rounds N] [--threads T]\n"
           "                     [--seed S] [--json]\n"
           "       chipstack-sim --figures    (prints games/return_figures.cpp from the rules)\n"
           "  Plays GAME's own screen N rounds (default 100000) for BET (every bet when absent) on T "
           "threads\n"
           "  (default: every core), and prints each bet's measured return beside the exact one.\n";
}

namespace {

bool parseCount(const std::string& text, std::int64_t& out, std::int64_t lo, std::int64_t hi) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return false;
    out = std::stoll(text);
    return out >= lo && out <= hi;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, Cli& cli) {
    const auto games = catalogue();
    auto bad = [&](const std::string& what) {
        cli.err << "chipstack-sim: " << what << "\n" << usage();
        return 2;
    };
    bool list = false, json = false;
    std::string gameId, betName, strategy;
    std::int64_t rounds = 100000, threads = std::max(1u, std::thread::hardware_concurrency()), seed = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--list")
            list = true;
        else if (a == "--figures") {
            cli.out << figuresSource();
            return 0;
        } else if (a == "--json")
            json = true;
        else if (a == "--help" || a == "-h") {
            cli.out << usage();
            return 0;
        } else if (a == "--game" || a == "--bet" || a == "--strategy") {
            if (!value(v)) return bad("missing value after " + a);
            (a == "--game" ? gameId : a == "--bet" ? betName : strategy) = v;
        } else if (a == "--rounds" || a == "--threads" || a == "--seed") {
            if (!value(v)) return bad("missing value after " + a);
            std::int64_t n = 0;
            const bool ok = a == "--rounds"    ? parseCount(v, n, 1, std::int64_t{1} << 40)
                            : a == "--threads" ? parseCount(v, n, 1, 256)
                                               : parseCount(v, n, 0, std::int64_t{1} << 62);
            if (!ok) return bad("bad value for " + a + ": '" + v + "'");
            (a == "--rounds" ? rounds : a == "--threads" ? threads : seed) = n;
        } else
            return bad("unknown argument '" + a + "'");
    }
    if (list) {
        cli.out << listing(games);
        return 0;
    }
    if (gameId.empty()) return bad("no game given (--game GAME; --list names them)");
    const GameSpec* game = findGame(games, gameId);
    if (!game) return bad("unknown game '" + gameId + "'");
    std::vector<const BetSpec*> bets;
    if (betName.empty())
        for (const auto& b : game->bets) bets.push_back(&b);
    else if (const BetSpec* b = findBet(*game, betName))
        bets.push_back(b);
    else
        return bad("unknown bet '" + betName + "' for " + gameId);
    if (strategy.empty()) strategy = game->strategies.front();
    if (std::find(game->strategies.begin(), game->strategies.end(), strategy) == game->strategies.end())
        return bad("unknown strategy '" + strategy + "' for " + gameId);

    Report report;
    report.game = game->id;
    report.seed = static_cast<std::uint64_t>(seed);
    report.threads = static_cast<int>(threads);
    report.roundsAsked = rounds;
    report.noExactReason = game->noExactReason;
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t total = rounds * static_cast<std::int64_t>(bets.size());
    for (const BetSpec* bet : bets) {
        if (cli.control.stop) break;
        std::int64_t before = cli.control.done.load();
        std::exception_ptr failure;
        BetReport br;
        std::thread worker([&] {
            try {
                br = runBet(*game, *bet, strategy, rounds, report.threads, report.seed, cli.control);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (cli.progress) {
            // The worker ends on its own; the bar is redrawn until then.
            while (true) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const auto secs =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                cli.progress(cli.control.done.load(), total, secs);
                if (cli.control.done.load() - before >= rounds || cli.control.stop) break;
            }
        }
        worker.join();
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                cli.err << "chipstack-sim: " << e.what() << "\n";
                return 1;
            }
        }
        if (br.tally.rounds < rounds) report.interrupted = true;
        if (br.tally.rounds > 0) report.bets.push_back(std::move(br));
    }
    if (cli.control.stop) report.interrupted = true;
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (cli.progress) cli.progress(-1, total, report.seconds);  // clears the bar
    cli.out << (json ? jsonReport(report) : textReport(report));
    return 0;
}

}  // namespace chipstack::sim
