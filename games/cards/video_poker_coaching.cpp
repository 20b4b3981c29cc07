// Video Poker's coach: the trainer's count of every hold, best first in the shared coach panel, the hold
// judged at the draw, and the practice mode in which the hint holds nothing for the player and the figures
// wait for the draw.

#include <string>
#include <vector>

#include "core/app.h"
#include "core/coach_setting.h"
#include "games/cards/video_poker_script.h"

namespace chipstack {

namespace vp = videopoker;

namespace {

// A stake unit covers the five hands: each hand stakes a fifth of it.
constexpr double kHandChipsPerUnit = double(vp::kBetStep) / vp::kHands;

unsigned maskOf(const vp::HoldMarks& marks) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) mask |= 1u << i;
    return mask;
}

std::vector<CoachChoice> holdChoices(const vp::HoldAnalysis& analysis, const vp::Hand& dealt) {
    std::vector<CoachChoice> choices;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const std::string held = holdText(dealt, mask);
        // Net per chip a hand stakes.
        choices.push_back({held, analysis.holds[mask].unitReturn() / kHandChipsPerUnit - 1,
                           mask == 0 ? "drawing five" : "holding " + held});
    }
    return choices;
}

}  // namespace

void VideoPokerScript::setCoach() {
    const bool on = trainerOn();
    coach.setOn(on);
    const bool practice = coach::practiceOn(app().prefs());
    btnPractice->findPath("txt")->label->text = practice ? "PRACTICE ON" : "PRACTICE OFF";
    btnPractice->image->overrideSprite = practice ? "common/btn_gold" : "common/btn_gray";
    if (!on) return;
    if (state_ == STATE_BET) {
        coach.newRound();
        coach.say("Every hold, best first,", "after the deal");
        return;
    }
    if (state_ != STATE_HOLD_SELECT) return;
    countHolds();
    if (coach::practiceOn(app().prefs())) {
        coach.say("Practice: hold by hand.", "Judged at the draw.");
        return;
    }
    const vp::Hand dealt = dealtHand();
    const std::vector<CoachChoice> choices = holdChoices(*analysis_, dealt);
    coach.ask(choices,
              ruleLine(choices, "The hint", holdText(dealt, maskOf(vp::doCheckHint(dealt))), "Exact"));
}

void VideoPokerScript::coachJudge() {
    if (!trainerOn() || !analysis_ || state_ != STATE_HOLD_SELECT) return;
    const vp::Hand dealt = dealtHand();
    const std::vector<CoachChoice> choices = holdChoices(*analysis_, dealt);
    coach.ask(choices,
              ruleLine(choices, "The hint", holdText(dealt, maskOf(vp::doCheckHint(dealt))), "Exact"));
    unsigned mask = 0;
    for (int i = 0; i < vp::kCardsPerHand; ++i)
        if (isHeld(i)) mask |= 1u << i;
    coach.judge(holdText(dealt, mask), currentBet);
    // Practice kept the best hold back until now.
    if (coach::practiceOn(app().prefs()))
        txtTrainerBest->label->text = "Best: " + holdText(dealt, analysis_->best);
}

void VideoPokerScript::onPractice() {
    coach::setPractice(app().prefs(), !coach::practiceOn(app().prefs()));
    setTrainer();
}

}  // namespace chipstack
