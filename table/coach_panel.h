#pragma once

// The coach shared by the skill tables: the value of each legal choice at a decision, best first, and what
// a choice below the best cost. The figures come from each game's own analysis; this ranks and judges
// them, keeps the visit's summary, and fills the one coach panel every skill table's template holds.
//
// Template contract (bind): the panel "coach" with the labels "coach/txtTitle", "coach/txtChoice0".."3"
// and "coach/txtValue0".."3" (a choice and its value a line), "coach/txtBasic", "coach/txtVerdict" and
// "coach/txtSummary"; the switch "btnCoach" with its label "btnCoach/txt"; and in the rules panel the label
// "info/txtCoachVisit".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/round_outcome.h"
#include "platform/node.h"

namespace chipstack {

struct CoachChoice {
    std::string name;        // as the button says it ("HIT", "RAISE")
    double value = 0;        // the expected return in units of the stake
    std::string doing = {};  // the choice in a sentence ("standing"); the name in lower case when empty
};

// The choices sorted best first (ties keep their order).
std::vector<CoachChoice> bestFirst(std::vector<CoachChoice> choices);

// What choosing `chosen` cost in chips against the best of `choices`, at `stake` chips a unit; 0 when it is
// within the coach's tolerance of the best or not among the choices.
double mistakeCost(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake);

// A choice counts as a mistake when it is worth less than the best by more than this share of the stake.
inline constexpr double kCoachTolerance = 0.0005;

// A value a unit of stake, signed, to three places ("+0.012", "-0.229").
std::string coachFigure(double value);
// Chips to one place, or two below a tenth ("2.1", "0.04"); none is "0".
std::string coachChips(double chips);
// After a mistake: "Standing cost 2.1 chips: hitting returns 0.04 more a chip". Empty when `chosen` was
// within the tolerance of the best.
std::string mistakeText(const std::vector<CoachChoice>& choices, const std::string& chosen, double stake);
// Beside the figures when a rule of thumb the table knows chooses otherwise: "Basic strategy: stand. This
// shoe: hit, +0.012" (`exact` names what the figures are exact for). Button words are said in lower case,
// other names as they are. Empty when `ruleChoice` is the best (or within the tolerance of it).
std::string ruleLine(const std::vector<CoachChoice>& choices, const std::string& ruleName,
                     const std::string& ruleChoice, const std::string& exact = "This shoe");

// One visit to a table, from entering it to leaving.
struct CoachVisit {
    int decisions = 0;
    int best = 0;  // decisions within the tolerance of the best
    double chipsLost = 0;
};
// "12 decisions, 10 best, 3.4 chips lost to mistakes"; "No decisions yet" before the first.
std::string visitText(const CoachVisit& visit);

class CoachPanel {
public:
    static constexpr int kLines = 4;

    // Finds the nodes of the template contract; a missing one throws, naming it. `yields` (a path, or
    // empty) names what the panel stands in place of: hidden while the coach is on.
    void bind(Node& root, const std::string& yields = {}, const std::string& switchPath = "btnCoach");

    // Shows or hides the panel, and captions the switch ("COACH ON", "COACH OFF").
    void setOn(bool on);
    bool isOn() const { return on_; }

    // A decision: its choices (shown best first) and, when a rule of thumb chooses otherwise, that line.
    void ask(std::vector<CoachChoice> choices, std::string ruleLine = {});
    // No figures to show: `heading` and `detail` on the first two lines (the rest cleared), the last verdict
    // kept.
    void say(const std::string& heading, const std::string& detail = {});
    bool asking() const { return !choices_.empty(); }
    const std::vector<CoachChoice>& choices() const { return choices_; }

    // The player chose `chosen` at the decision asked, on a stake of `stake` chips: the visit counts it and
    // the verdict line says what it cost. Returns the chips it cost (0 for the best). Nothing asked: 0.
    double judge(const std::string& chosen, double stake);
    const CoachVisit& visit() const { return visit_; }
    // A round's share of the chips lost, for its record: counted from newRound, written by recordRound as
    // the field "coach" in hundredths of a chip, only when a mistake cost something.
    void newRound() { roundLoss_ = 0; }
    double roundLoss() const { return roundLoss_; }
    void recordRound(RoundOutcome& outcome) const;
    static constexpr std::string_view kRecordField = kCoachLossField;
    // On leaving the table: the visit's account on the screen returned to, in its label "txtCoachVisit"
    // when it has one ("Blackjack coach, last visit: ..."), when the coach was on and judged anything.
    void reportVisit(Node* returnedTo, const std::string& game) const;

private:
    void showVisit();

    Node* panel_ = nullptr;
    Node* switch_ = nullptr;
    Node* title_ = nullptr;
    std::array<Node*, kLines> names_{};
    std::array<Node*, kLines> values_{};
    Node* rule_ = nullptr;
    Node* verdict_ = nullptr;
    Node* summary_ = nullptr;
    Node* rulesVisit_ = nullptr;
    Node* yields_ = nullptr;
    bool on_ = false;
    std::vector<CoachChoice> choices_;
    CoachVisit visit_;
    double roundLoss_ = 0;
};

}  // namespace chipstack
