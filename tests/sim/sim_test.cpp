#include "sim/sim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "games/chance/dice_rules.h"
#include "games/chance/fishprawncrab_rules.h"
#include "games/return_table.h"

namespace chipstack {
namespace {

struct SimRun {
    int status = 0;
    std::string out, err;
};

// Each call gets its own streams and RunControl, so two runs in one test share nothing through
// them and their output can be compared directly.
SimRun sim(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    sim::RunControl control;
    sim::Cli cli{out, err, control, {}};
    SimRun r;
    r.status = sim::runCommandLine(args, cli);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The report without its wall-clock time, which is the one figure a rerun may change.
std::string untimed(std::string report) {
    // Drops the JSON field together with its comma. The second pattern takes a text line holding
    // nothing but a number and " s", and leaves one newline in place of the two around it.
    report = std::regex_replace(report, std::regex("\"seconds\":[^,]*,"), "");
    return std::regex_replace(report, std::regex("\n[0-9.]+ s\n"), "\n");
}

TEST(Sim, ASeededRunGivesTheSameReportTwice) {
    // One case compares the text report and the other the JSON one. 400 rounds do not divide
    // evenly among three threads, so the split of the remainder has to be repeatable too.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--game", "roulette", "--bet", "straight", "--rounds", "400",
                                      "--threads", "3", "--seed", "5"},
             std::vector<std::string>{"--game", "baccarat", "--rounds", "300", "--threads", "2", "--seed",
                                      "9", "--json"},
         }) {
        const SimRun first = sim(args), second = sim(args);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(untimed(first.out), untimed(second.out));
    }
    // Another seed plays other rounds.
    const SimRun a =
        sim({"--game", "sicbo", "--bet", "small", "--rounds", "300", "--threads", "2", "--seed", "1"});
    const SimRun b =
        sim({"--game", "sicbo", "--bet", "small", "--rounds", "300", "--threads", "2", "--seed", "2"});
    EXPECT_NE(untimed(a.out), untimed(b.out));
}

// Throws the App's dice and pays area 0 of Fish-Prawn-Crab, optionally with a planted fault: a face
// shown once pays 3 for 1 instead of 2.
class DicePlayer : public sim::Player {
public:
    // The App is borrowed and must outlive the player.
    DicePlayer(HeadlessApp& app, bool planted) : app_(app), planted_(planted) {}
    sim::Round play() override {
        dice::Faces f{};
        for (int& face : f) face = app_.random().range(1, 7);
        int ratio = fishprawncrab::returnRatio(0, f);
        if (planted_ && dice::checkDice(f, 1) == 1) ratio += 1;
        // Stake and return for one round. With a stake of 10, a ratio of 2 returns 20, and the
        // planted fault turns that into 30.
        return {10, 10 * ratio};
    }

private:
    HeadlessApp& app_;
    bool planted_;
};

TEST(Sim, AWrongPayoutDisagreesWithTheExactReturn) {
    const auto exact = returns::exactDice("fishprawncrab", 0);
    ASSERT_TRUE(exact);
    // Both passes use seed 3 and 40000 rounds on two threads. The honest pass shows that a correct
    // payout is not flagged; the planted one shows that the check can fail at all.
    for (bool planted : {false, true}) {
        sim::RunControl control;
        const auto report = sim::runPlayers(
            [planted](HeadlessApp& app) { return std::make_unique<DicePlayer>(app, planted); },
            [](HeadlessApp&) {}, exact, 40000, 2, 3, control);
        // The verdict is optional, so it is checked before it is read. Here an exact figure is
        // passed in, and there must be one.
        ASSERT_TRUE(report.verdict.agrees.has_value());
        EXPECT_EQ(*report.verdict.agrees, !planted)
            << "measured " << report.verdict.rtp << " exact " << *exact;
    }
}

// Long runs go on in fresh Apps (the screens count ticks in 32 bits): every round is still played, once,
// and the run stays the same for its seed.
TEST(Sim, ALongRunGoesOnInFreshAppsAndPlaysEveryRound) {
    // Counted from both threads' Apps, hence atomic.
    auto run = [](std::atomic<int>& apps) {
        sim::RunControl control;
        control.roundsPerApp = 50;
        return sim::runPlayers([](HeadlessApp& app) { return std::make_unique<DicePlayer>(app, false); },
                               [&apps](HeadlessApp&) { ++apps; }, std::nullopt, 230, 2, 4, control);
    };
    std::atomic<int> apps = 0, again = 0;
    const auto first = run(apps), second = run(again);
    EXPECT_EQ(first.tally.rounds, 230);
    EXPECT_EQ(apps, 6) << "115 rounds a thread: Apps of 50, 50 and 15 on each of two threads";
    EXPECT_EQ(first.tally.returned, second.tally.returned);
    EXPECT_EQ(first.tally.staked, second.tally.staked);
}

TEST(Sim, BadArgumentsExitTwoNamingTheValue) {
    // Each entry pairs the arguments with a text the error must contain. The zero is expected in
    // its quotes, so that a 0 elsewhere in the message cannot satisfy the check.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--game", "chess"}, "chess"},
        {{"--game", "roulette", "--bet", "purple"}, "purple"},
        {{"--game", "keno", "--strategy", "lucky"}, "lucky"},
        {{"--game", "roulette", "--rounds", "0"}, "'0'"},
        {{"--game", "roulette", "--rounds", "ten"}, "ten"},
        {{"--game", "roulette", "--threads", "-3"}, "-3"},
        {{"--game", "roulette", "--seed"}, "--seed"},
        {{"--frobnicate"}, "--frobnicate"},
        {{}, "no game"},
    };
    for (const auto& [args, named] : cases) {
        const SimRun r = sim(args);
        EXPECT_EQ(r.status, 2) << named;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << named;
        // A refused command writes nothing to the report stream, so a reader of the output never
        // takes an error for a report.
        EXPECT_TRUE(r.out.empty()) << named;
    }
}

// A small JSON reader: enough to prove the report is well formed and to read its figures.
struct Json {
    // The null alternative comes first, so a default-made Json is null. The map needs that when it
    // creates an entry before assigning to it.
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>, std::map<std::string, Json>> v;
    // Throws if this value is not an object or lacks the key, so a field missing from the report
    // fails the test instead of reading as zero.
    const Json& operator[](const std::string& k) const {
        return std::get<std::map<std::string, Json>>(v).at(k);
    }
    double num() const { return std::get<double>(v); }
};

// A recursive-descent parser with a single cursor, i_, that moves forward through the text.
// value() picks a branch by the first character and calls itself for nested members. Malformed
// input ends in an exception. The text is held by reference and must outlive the reader, while the
// Json it returns owns its contents.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    Json document() {
        Json j = value();
        ws();
        // Without this check a valid value followed by stray output would pass as a well-formed
        // report.
        if (i_ != s_.size()) throw std::runtime_error("trailing text");
        return j;
    }

private:
    void ws() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    void expect(char c) {
        ws();
        if (i_ >= s_.size() || s_[i_] != c) throw std::runtime_error(std::string("expected ") + c);
        ++i_;
    }
    // On a mismatch the cursor has moved past white space at most, so the caller can try the next
    // word at the same place.
    bool lit(const char* word) {
        ws();
        if (s_.compare(i_, std::strlen(word), word) != 0) return false;
        i_ += std::strlen(word);
        return true;
    }
    std::string str() {
        expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            // An escape yields the character after the backslash as it stands: \" gives a quote,
            // but \n gives the letter n.
            if (s_[i_] == '\\') ++i_;
            out += s_[i_++];
        }
        expect('"');
        return out;
    }
    Json value() {
        ws();
        if (i_ >= s_.size()) throw std::runtime_error("unexpected end");
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            std::map<std::string, Json> m;
            ws();
            // An index equal to the size reads as a null character on a const string, so text that
            // ends after the brace falls through to str(), which throws. The comma expression
            // steps over the closing brace before returning.
            if (s_[i_] == '}') return ++i_, Json{m};
            do {
                std::string k = str();
                expect(':');
                // A repeated key keeps its last value.
                m[k] = value();
                ws();
            } while (i_ < s_.size() && s_[i_] == ',' && ++i_);
            expect('}');
            return Json{m};
        }
        if (c == '[') {
            ++i_;
            std::vector<Json> a;
            ws();
            if (s_[i_] == ']') return ++i_, Json{a};
            do {
                // Each element may be an array or object in turn. After a trailing comma, as in
                // [1,], value() meets the bracket and std::stod throws.
                a.push_back(value());
                ws();
            } while (i_ < s_.size() && s_[i_] == ',' && ++i_);
            expect(']');
            return Json{a};
        }
        if (c == '"') return Json{str()};
        if (lit("true")) return Json{true};
        if (lit("false")) return Json{false};
        if (lit("null")) return Json{nullptr};
        // std::stod throws when no number starts here. Otherwise used holds the length read: for
        // 12.5, it is 4, which leaves the cursor on the comma.
        std::size_t used = 0;
        const double d = std::stod(s_.substr(i_), &used);
        i_ += used;
        return Json{d};
    }
    const std::string& s_;
    std::size_t i_ = 0;
};

TEST(Sim, TheJsonReportHoldsEveryFigureOfTheTextReport) {
    // Neither run passes a seed, so the comparison also relies on the default giving both the same
    // rounds.
    const std::vector<std::string> args = {"--game", "fishprawncrab", "--rounds", "300", "--threads", "2"};
    auto withJson = args;
    withJson.push_back("--json");
    const SimRun text = sim(args), json = sim(withJson);
    ASSERT_EQ(json.status, 0) << json.err;
    const Json doc = JsonReader(json.out).document();
    const auto& bets = std::get<std::vector<Json>>(doc["bets"].v);
    ASSERT_EQ(bets.size(), 6u);
    std::istringstream lines(text.out);
    std::string line;
    std::getline(lines, line);  // title
    std::getline(lines, line);  // headings
    // Formats a JSON fraction the way the text report prints it, so the comparison is between
    // rounded strings: 0.9213 becomes 92.130.
    auto pct = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", 100 * v);
        return std::string(b);
    };
    for (const Json& b : bets) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream cells(line);
        // The cells are split at white space. The pc and dash variables take up the marks between
        // the figures, so a bet or strategy name containing a space would shift the cells after
        // it.
        std::string bet, strategy, rtp, pc, se, pc2, low, pc3, dash, high, pc4, exact, pc5, agrees;
        double rounds = 0, staked = 0, returned = 0;
        cells >> bet >> strategy >> rounds >> staked >> returned >> rtp >> pc >> se >> pc2 >> low >> pc3 >>
            dash >> high >> pc4 >> exact >> pc5 >> agrees;
        EXPECT_EQ(std::get<std::string>(b["bet"].v), bet);
        EXPECT_EQ(std::get<std::string>(b["strategy"].v), strategy);
        EXPECT_EQ(b["rounds"].num(), rounds);
        EXPECT_EQ(b["staked"].num(), staked);
        EXPECT_EQ(b["returned"].num(), returned);
        EXPECT_EQ(pct(b["rtp"].num()), rtp);
        EXPECT_EQ(pct(b["std_error"].num()), se);
        EXPECT_EQ(pct(b["low"].num()), low);
        EXPECT_EQ(pct(b["high"].num()), high);
        EXPECT_EQ(pct(b["exact"].num()), exact);
        EXPECT_EQ(std::get<bool>(b["agrees"].v) ? "yes" : "NO", agrees);
    }
}

// Hold'em's optimal player reads the two cards and the flop off the screen and folds some rounds (a fold
// stakes the ante alone), where always raising stakes three antes every round.
TEST(Sim, HoldemOptimalFoldsSomeRoundsThroughTheScreen) {
    // Returns the total stake of the first bet in the report. The seed and the two threads are
    // fixed because the number of folds depends on them.
    const auto staked = [](const char* strategy) {
        const SimRun r = sim({"--game", "holdem", "--strategy", strategy, "--rounds", "16", "--threads", "2",
                              "--seed", "1", "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        const Json doc = JsonReader(r.out).document();
        return std::get<std::vector<Json>>(doc["bets"].v).at(0)["staked"].num();
    };
    // The ante is 10, so a raised round stakes 30 and sixteen of them 480.
    EXPECT_EQ(staked("always-raise"), 16 * 30);
    // Seed 1 deals five flops the optimal play folds (about 18 % of flops fold).
    EXPECT_EQ(staked("optimal"), 16 * 30 - 5 * 20);
}

// Caribbean Stud's optimal player reads the dealer's face-up card off the screen and folds a weak hand
// against an ace or a king (about 3 % of rounds); a raised round stakes two antes, a folded one the ante.
TEST(Sim, CaribbeanOptimalFoldsOnTheDealersUpCard) {
    const SimRun r = sim({"--game", "caribbean", "--strategy", "optimal", "--rounds", "400", "--threads", "2",
                          "--seed", "1", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json doc = JsonReader(r.out).document();
    // Seed 1 deals ten rounds the rule folds.
    EXPECT_EQ(std::get<std::vector<Json>>(doc["bets"].v).at(0)["staked"].num(), 400 * 20 - 10 * 10);
}

TEST(ReturnTable, HoldsTheFiguresTheRulesGive) {
    // Fails when a rule change moves a return: run `chipstack-sim --figures > games/return_figures.cpp`.
    for (const auto& c : returns::computeExactFigures()) {
        const returns::Figure* f = returns::figure(c.game, c.bet, c.strategy);
        // Stops the test on a missing entry, because the next lines dereference the pointer.
        ASSERT_NE(f, nullptr) << c.game << " " << c.bet << " is missing from the table";
        EXPECT_TRUE(f->exact) << c.game << " " << c.bet;
        // The tolerance leaves room for floating-point rounding, not for a changed rule.
        EXPECT_NEAR(f->value, c.value, 1e-12) << c.game << " " << c.bet << ": the table is out of date";
    }
    // Every bet the simulator plays has its figure in the table, where the panels read it.
    for (const auto& g : sim::catalogue())
        for (const auto& b : g.bets)
            for (const auto& s : g.strategies) {
                // A bet may have no exact calculation, or none for this strategy; neither then
                // needs a table entry. The lookup below names no strategy and so relies on
                // figure()'s default.
                if (b.exact && b.exact(s)) {
                    EXPECT_NE(returns::figure(g.id, b.name), nullptr) << g.id << " " << b.name;
                }
            }
}

// Panels say how a measured figure was found, in words a player reads; exact figures say nothing.
TEST(ReturnTable, MeasuredFiguresNameTheirRounds) {
    for (const returns::Figure& f : returns::figures()) {
        const std::string said = returns::measuredText(f.game, f.bet, f.strategy);
        if (f.exact) {
            EXPECT_EQ(said, "") << f.game << " " << f.bet;
        } else {
            EXPECT_GT(f.rounds, 0) << f.game << " " << f.bet << " " << f.strategy << " keeps no round count";
            EXPECT_EQ(said, "measured over " + returns::roundsText(f.rounds) + " rounds");
        }
    }
    EXPECT_EQ(returns::measuredText("blackjack", "main", "basic"), "measured over 10 million rounds");
    for (const auto& [rounds, text] : {std::pair<std::int64_t, const char*>{10000000, "10 million"},
                                       {500000, "500,000"},
                                       {1500000, "1,500,000"},
                                       {999, "999"}})
        EXPECT_EQ(returns::roundsText(rounds), text);
}

}  // namespace
}  // namespace chipstack
