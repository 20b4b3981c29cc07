/*
 * Fills the statistics screen and closes it again. Showing the screen runs refresh, which computes
 * the figures afresh, writes them into labels found by node path, and encodes both charts as
 * sprite keys with coordinates from 0 to 1000. Each tick compares the scene's count of cancel
 * presses with the last one seen, and a change leads to onBack, which wakes the screen behind and
 * destroys this one.
 */
#include "history/statistics_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/app.h"
#include "core/recall.h"
#include "platform/text.h"

namespace chipstack {
namespace {

// Takes a fraction, so 0.9745 becomes "97.45 %".
std::string percent(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f %%", v * 100);
    return buf;
}

// "96.1 - 98.5 %"
std::string range(double lo, double hi) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f - %.1f %%", lo * 100, hi * 100);
    return buf;
}

std::string hexColour(std::uint32_t rgb) {
    char buf[8];
    // The mask keeps the result to six digits, which with the terminator fits the buffer.
    std::snprintf(buf, sizeof buf, "%06X", rgb & 0xffffff);
    return buf;
}

// The chart's y for a realised return: 50 % at the bottom, 150 % at the top.
int returnY(double r) {
    // A return of 0.973 lands at 473; anything under 0.5 or over 1.5 is held at the edge, so the
    // line stays inside the chart.
    return static_cast<int>(std::lround(std::clamp((r - 0.5) * 1000, 0.0, 1000.0)));
}

}  // namespace

// The key is a letter and a colour, a colon, then x,y pairs. The lowest balance sits at y 50 and
// the highest at 950: for 1000, 1200, 900 the pairs are 0,350 then 500,950 then 1000,50.
std::string StatisticsScript::balanceChartKey(const std::vector<std::int64_t>& balance) {
    std::string key = "chart/LF5D77A:";
    // With no rounds the key holds a level line at half height, as minmax_element would have
    // nothing to point at.
    if (balance.empty()) return key + "0,500,1000,500";
    const auto [lo, hi] = std::minmax_element(balance.begin(), balance.end());
    // The floor of 1 avoids a division by zero when the balance did not move; such a line runs
    // flat at y 50.
    const double span = std::max<double>(1, double(*hi - *lo));
    // Counts the gaps between points, and is at least 1 even for a single balance.
    const double n = double(std::max<std::size_t>(2, balance.size()) - 1);
    for (std::size_t i = 0; i < balance.size(); ++i) {
        if (i) key += ',';
        const int x = balance.size() == 1 ? 500 : static_cast<int>(std::lround(1000 * double(i) / n));
        const int y = static_cast<int>(std::lround(50 + 900 * double(balance[i] - *lo) / span));
        key += std::to_string(x) + "," + std::to_string(y);
    }
    return key;
}

std::string StatisticsScript::returnsChartKey(const std::vector<history::Convergence>& series,
                                              const std::vector<std::string>& gameOrder) {
    // x: rounds on a log scale up to the most rounds any game has had.
    std::int64_t most = 10;
    // The floor of 10 keeps logMost at 1 or more, so the division below holds even when no game
    // has more than one round. With 1000 rounds at most, a point at 100 rounds falls at 1000 * 2 /
    // 3 = 667.
    for (const auto& s : series)
        if (!s.points.empty()) most = std::max(most, s.points.back().first);
    const double logMost = std::log10(double(most));
    std::string key = "chart/D808080:0,500,1000,500";  // 100 %: every chip back
    for (const auto& s : series) {
        // The colour follows the place in gameOrder, not in the series, so a game keeps it when
        // others have no rounds. A name that is not found gives the list's size, which the modulo
        // still turns into a valid index.
        const auto at = std::find(gameOrder.begin(), gameOrder.end(), s.game);
        const std::size_t index = static_cast<std::size_t>(at - gameOrder.begin()) % kGameColours.size();
        const std::string colour = hexColour(kGameColours[index]);
        if (s.expected) {
            const std::string y = std::to_string(returnY(*s.expected));
            key += "/D" + colour + ":0," + y + ",1000," + y;
        }
        if (s.points.empty()) continue;
        key += concat("/L", colour, ":");
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const int x =
                static_cast<int>(std::lround(1000 * std::log10(double(s.points[i].first)) / logMost));
            key += concat(i ? "," : "", x, ",", returnY(s.points[i].second));
        }
    }
    return key;
}

void StatisticsScript::onAttached() {
    needButton("btnBack");
    need("chartBalance");
    need("chartReturns");
    needLabel("row_overall/rounds");
    // Starting from the present count keeps a press made before this screen opened from closing it
    // on the first tick.
    backPressesSeen_ = app().scene().cancelPresses();
}

void StatisticsScript::onShown() {
    refresh();
}

void StatisticsScript::onTick() {
    const long presses = app().scene().cancelPresses();
    const bool pressed = presses != backPressesSeen_;
    // Stored before onBack, which destroys this screen's node; several presses between two ticks
    // lead to one onBack.
    backPressesSeen_ = presses;
    if (pressed) onBack();
}

void StatisticsScript::onBack() {
    // backCanvas is set by whoever opened the screen, as the lobby does, and may be null.
    if (backCanvas) backCanvas->setActive(true);
    app().scene().destroy(&node());
}

void StatisticsScript::refresh() {
    const history::Statistics stats =
        history::computeStatistics(app().prefs().rounds(), app().visitStartSeq, areaReturn_);
    // A null f, or one without rounds, puts a dash in each column and clears the visit labels.
    // Rows and labels missing from the template are skipped.
    auto fill = [this](std::string_view rowName, const history::GameFigures* f) {
        Node* row = node().findPath(std::string(rowName));
        if (!row) return;
        auto set = [row](std::string_view column, std::string text, std::string visit) {
            if (Node* n = row->findPath(std::string(column)); n && n->label) n->label->text = std::move(text);
            if (Node* n = row->findPath(std::string(column) + "Visit"); n && n->label)
                n->label->text = std::move(visit);
        };
        if (!f || f->allTime.rounds == 0) {
            for (std::string_view c : kColumns) set(c, "-", "");
            return;
        }
        using recall::withThousands;
        set("rounds", withThousands(f->allTime.rounds), withThousands(f->visit.rounds));
        set("staked", withThousands(f->allTime.staked), withThousands(f->visit.staked));
        set("returned", withThousands(f->allTime.returned), withThousands(f->visit.returned));
        set("realised", percent(f->realised()), f->visit.rounds ? percent(f->visitRealised()) : "-");
        set("expected", f->expected ? percent(*f->expected) : "-", "");
        // The shown low end is cut at zero, as a return cannot be negative, while "within" is
        // judged on the uncut band. The 30 in the waiting text repeats kBandRounds and has to
        // change with it.
        const auto band = f->band();
        set("band",
            band          ? range(std::max(0.0, band->first), band->second)
            : f->expected ? "after 30 rounds"
                          : "-",
            band ? (f->realised() >= band->first && f->realised() <= band->second ? "within" : "outside")
                 : "");
        set("biggest", withThousands(f->allTime.biggestWin), withThousands(f->visit.biggestWin));
        set("time", history::durationText(f->allTime.seconds), history::durationText(f->visit.seconds));
    };
    for (const GameRow& g : app().games()) {
        const auto it = std::find_if(stats.games.begin(), stats.games.end(),
                                     [&](const history::GameFigures& f) { return f.game == g.id; });
        // Games without rounds are absent from stats.games, so their rows get the null case of
        // fill.
        fill("row_" + std::string(g.id), it == stats.games.end() ? nullptr : &*it);
    }
    fill("row_overall", &stats.overall);

    std::vector<std::string> order;
    for (const GameRow& g : app().games()) order.emplace_back(g.id);
    // Unlike the labels, both chart nodes must exist here and carry an image.
    node().findPath("chartBalance")->image->sprite = balanceChartKey(stats.balance);
    node().findPath("chartReturns")->image->sprite = returnsChartKey(stats.convergence, order);
    auto text = [this](std::string_view name, std::string t) {
        if (Node* n = node().findPath(std::string(name)); n && n->label) n->label->text = std::move(t);
    };
    if (stats.balance.empty()) {
        text("txtBalanceHigh", "");
        text("txtBalanceLow", "");
        text("txtBalanceNote", "No rounds played yet.");
    } else {
        // These are the amounts that y 950 and y 50 of the balance chart stand for.
        const auto [lo, hi] = std::minmax_element(stats.balance.begin(), stats.balance.end());
        text("txtBalanceHigh", recall::withThousands(*hi));
        text("txtBalanceLow", recall::withThousands(*lo));
        text("txtBalanceNote", "BALANCE OVER THE LAST " +
                                   recall::withThousands(std::int64_t(stats.balance.size())) + " ROUNDS");
    }
}

}  // namespace chipstack
