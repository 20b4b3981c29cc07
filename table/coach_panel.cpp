/*
 * Ranks the choices of a decision by their value per chip staked, prices the player's pick against
 * the best one and shows advice, verdict and running totals on the coach panel. bind comes first
 * and finds the labels; ask then keeps the choices of one decision and judge measures the pick
 * against them, once, before dropping them. judge adds the cost to the visit's totals and to the
 * round's loss, which reportVisit and recordRound pass on. The free functions hold the arithmetic
 * and wording, so the cost counted and the sentence shown come from the same mistakeCost.
 */
#include "table/coach_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace chipstack {
namespace {

// Returns a pointer into the caller's vector, valid only until that vector changes; null when no
// name matches. Names are compared exactly, and the first of two equal names wins.
const CoachChoice* findChoice(const std::vector<CoachChoice>& choices, const std::string& name) {
    const auto it =
        std::find_if(choices.begin(), choices.end(), [&](const CoachChoice& c) { return c.name == name; });
    return it == choices.end() ? nullptr : &*it;
}

// Null for an empty list. The strict comparison keeps the earliest of equal values, the same one
// bestFirst puts on top.
const CoachChoice* bestOf(const std::vector<CoachChoice>& choices) {
    const CoachChoice* best = nullptr;
    for (const CoachChoice& c : choices)
        if (!best || c.value > best->value) best = &c;
    return best;
}

// A button word ("STAND") in lower case; any other name as it is.
std::string spoken(const std::string& name) {
    // Only names made wholly of A to Z count as button words: "STAND" becomes "stand", while a
    // name with a space, digit or lower-case letter is returned unchanged.
    const bool word = std::all_of(name.begin(), name.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
    if (!word) return name;
    std::string s;
    for (char ch : name) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string doingOf(const CoachChoice& c) {
    return c.doing.empty() ? spoken(c.name) : c.doing;
}

// Three places without the zeros at the end ("0.04", "0.012", "1").
std::string shortFigure(double v) {
    // Three decimals are always printed, so the loop stops at the point at the latest and cannot
    // eat zeros of the whole part: "10.000" becomes "10." and then "10".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A path containing "txt" must lead to a node with a label. Checking that once at bind lets ask,
// say and judge write to label->color after testing only the node pointer.
Node& needIn(Node& root, const std::string& path) {
    Node* n = root.findPath(path);
    if (!n) throw std::logic_error("coach panel: the template has no node '" + path + "'");
    if (path.find("txt") != std::string::npos && !n->label)
        throw std::logic_error("coach panel: node '" + path + "' needs a label");
    return *n;
}

// Does nothing for a null node, so the panel's methods can run before bind.
void setText(Node* n, const std::string& text) {
    if (n && n->label) n->label->text = text;
}

}  // namespace

// Sorts its own copy, so the caller's order is kept; the stable sort leaves equal values in the
// order the game gave them.
std::vector<CoachChoice> bestFirst(std::vector<CoachChoice> choices) {
    std::stable_sort(choices.begin(), choices.end(),
                     [](const CoachChoice& a, const CoachChoice& b) { return a.value > b.value; });
    return choices;
}

// The cost is the value given up per chip times the stake: best 0.04, pick -0.06 and a stake of 50
// give 0.10 * 50 = 5 chips. A gap within kCoachTolerance counts as no mistake, and an unknown name
// costs 0. Finding the pick proves the list is not empty, so bestOf cannot be null here.
double mistakeCost(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake) {
    const CoachChoice* pick = findChoice(choices, chosen);
    if (!pick) return 0;
    const double loss = bestOf(choices)->value - pick->value;
    return loss > kCoachTolerance ? loss * stake : 0;
}

// Always signed. Values that would round to zero are replaced by 0 first, so -0.0003 reads
// "+0.000" and not "-0.000".
std::string coachFigure(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.3f", std::abs(value) < 0.0005 ? 0.0 : value);
    return buf;
}

// Amounts under 0.1 get a second decimal, since 0.04 would otherwise read "0.0".
std::string coachChips(double chips) {
    if (chips == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, std::abs(chips) < 0.1 ? "%.2f" : "%.1f", chips);
    return buf;
}

std::string mistakeText(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake) {
    const double cost = mistakeCost(choices, chosen, stake);
    if (cost <= 0) return {};
    // A cost above 0 means mistakeCost found the pick in a list that is not empty, so both
    // pointers can be dereferenced. STAND at -0.06 against HIT at 0.04 with 50 staked gives "Stand
    // cost 5.0 chips: hit returns 0.1 more a chip", if the choices carry no wording of their own.
    const CoachChoice& best = *bestOf(choices);
    const CoachChoice& pick = *findChoice(choices, chosen);
    return capitalised(doingOf(pick)) + " cost " + coachChips(cost) + " chips: " + doingOf(best) +
           " returns " + shortFigure(best.value - pick.value) + " more a chip";
}

// Speaks only when the rule's choice falls short of the best by more than the tolerance; an
// unknown rule choice or an empty list also gives an empty line. A rule choice at -0.15 against a
// best of -0.12 ends in "+0.030".
std::string ruleLine(const std::vector<CoachChoice>& choices, const std::string& ruleName,
                     const std::string& ruleChoice, const std::string& exact) {
    const CoachChoice* rule = findChoice(choices, ruleChoice);
    const CoachChoice* best = bestOf(choices);
    if (!rule || !best || best->value - rule->value <= kCoachTolerance) return {};
    return ruleName + ": " + spoken(rule->name) + ". " + exact + ": " + spoken(best->name) + ", " +
           coachFigure(best->value - rule->value);
}

std::string visitText(const CoachVisit& v) {
    if (v.decisions == 0) return "No decisions yet";
    return std::to_string(v.decisions) + (v.decisions == 1 ? " decision, " : " decisions, ") +
           std::to_string(v.best) + " best, " + coachChips(v.chipsLost) + " chips lost to mistakes";
}

void CoachPanel::bind(Node& root, const std::string& yields, const std::string& switchPath) {
    // The yields node is the only optional one: an empty path leaves it null. Every other node is
    // required and throws when absent.
    yields_ = yields.empty() ? nullptr : &needIn(root, yields);
    panel_ = &needIn(root, "coach");
    title_ = &needIn(root, "coach/txtTitle");
    for (int i = 0; i < kLines; ++i) {
        names_[static_cast<std::size_t>(i)] = &needIn(root, "coach/txtChoice" + std::to_string(i));
        values_[static_cast<std::size_t>(i)] = &needIn(root, "coach/txtValue" + std::to_string(i));
    }
    rule_ = &needIn(root, "coach/txtBasic");
    verdict_ = &needIn(root, "coach/txtVerdict");
    summary_ = &needIn(root, "coach/txtSummary");
    switch_ = &needIn(root, switchPath);
    // setOn looks this label up on every switch and setText would quietly skip a missing one, so
    // its presence is checked here.
    needIn(root, switchPath + "/txt");
    rulesVisit_ = &needIn(root, "info/txtCoachVisit");
    setOn(false);
    showVisit();
}

// The coach and the yields node are shown in turn, never together. Switching only changes the
// display: choices_ is kept, and judge goes on counting while the coach is off.
void CoachPanel::setOn(bool on) {
    on_ = on;
    if (panel_) panel_->setActive(on);
    if (yields_) yields_->setActive(!on);
    if (switch_) setText(switch_->findPath("txt"), on ? "COACH ON" : "COACH OFF");
    showVisit();
}

void CoachPanel::ask(std::vector<CoachChoice> choices, std::string rule) {
    // Kept in full and in the game's order for judge; the sorted copy is only for display. Choices
    // beyond the panel's lines are not shown but can still be picked and judged.
    choices_ = std::move(choices);
    const std::vector<CoachChoice> ranked = bestFirst(choices_);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const bool shown = i < ranked.size();
        setText(names_[i], shown ? ranked[i].name : "");
        setText(values_[i], shown ? coachFigure(ranked[i].value) : "");
        // The best (and any within the tolerance of it) in gold.
        const bool top = shown && ranked[0].value - ranked[i].value <= kCoachTolerance;
        const Color c = top ? Color::rgb(0xf5d77a) : Color::rgb(0xf6ecd2);
        if (names_[i]) names_[i]->label->color = c;
        if (values_[i]) values_[i]->label->color = c;
    }
    setText(rule_, rule);
}

void CoachPanel::say(const std::string& heading, const std::string& detail) {
    // Drops any open question, so a judge call after this counts nothing until the next ask.
    choices_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        setText(names_[i], "");
        setText(values_[i], "");
    }
    setText(names_[0], heading);
    setText(names_[1], detail);
    // ask may have left these two lines gold, so the plain colour is set again.
    for (Node* n : {names_[0], names_[1]})
        if (n) n->label->color = Color::rgb(0xf6ecd2);
    setText(rule_, "");
}

// Returns 0 both for the best choice and when nothing was asked or the name is unknown; in the
// latter case no total changes. Otherwise the decision is counted either as best or as a mistake
// with its cost.
double CoachPanel::judge(const std::string& chosen, double stake) {
    if (choices_.empty() || !findChoice(choices_, chosen)) return 0;
    const double cost = mistakeCost(choices_, chosen, stake);
    ++visit_.decisions;
    if (cost > 0) {
        visit_.chipsLost += cost;
        roundLoss_ += cost;
        setText(verdict_, mistakeText(choices_, chosen, stake));
        if (verdict_) verdict_->label->color = Color::rgb(0xff8a7a);
    } else {
        ++visit_.best;
        setText(verdict_, capitalised(doingOf(*findChoice(choices_, chosen))) + " was the best choice.");
        if (verdict_) verdict_->label->color = Color::rgb(0x9be39b);
    }
    // Cleared only after the verdict has been written from it. A second call for the same decision
    // then finds nothing to judge and cannot count it twice.
    choices_.clear();
    showVisit();
    return cost;
}

// The last visit's line is left alone when no decision was made, and a screen without that label
// is skipped quietly. The null test must come before destroyed().
void CoachPanel::reportVisit(Node* returnedTo, const std::string& game) const {
    if (!returnedTo || returnedTo->destroyed() || visit_.decisions == 0) return;
    if (Node* line = returnedTo->findDescendant("txtCoachVisit"); line && line->label)
        line->label->text = game + " coach, last visit: " + visitText(visit_);
}

void CoachPanel::recordRound(RoundOutcome& outcome) const {
    // The record holds whole hundredths of a chip: a loss of 1.256 is stored as 126, and one that
    // rounds to 0 adds no field. roundLoss_ is not reset here, so a second call would add the same
    // loss again.
    const int hundredths = static_cast<int>(std::lround(roundLoss_ * 100));
    if (hundredths > 0) outcome.add(kRecordField, hundredths);
}

// Both labels are built from visit_ and on_, so a change to either must be followed by this call,
// as in judge and setOn.
void CoachPanel::showVisit() {
    setText(summary_, "This visit: " + visitText(visit_));
    // The rules panel speaks of the coach only while it is on.
    setText(rulesVisit_, on_ ? "Coach, this visit: " + visitText(visit_) : "");
}

}  // namespace chipstack
