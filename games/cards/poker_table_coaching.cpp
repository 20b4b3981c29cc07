// The poker tables' coach: at raise-or-fold, the exact value of each over every dealer hand the unseen
// cards can make (Caribbean Stud's holding his face-up card; Hold'em's with every turn and river), and the
// choice judged when it is made. Hold'em's count runs a slice a tick while the cards are dealt.

#include <array>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/coach_setting.h"
#include "games/cards/poker_table_script.h"

namespace chipstack {

namespace {

// Hold'em's four-card sets counted a tick: about 3 ms in an optimised build.
constexpr std::int64_t kHoldemSetsPerTick = 26000;

}  // namespace

void PokerTableScript::coachDeal() {
    holdemWork_.reset();
    if (state() != STATE_PLAYER_OPEN) coach.newRound();
    coach.setOn(coach::isOn(app().prefs()));
    if (!coach.isOn()) return;
    if (state() == STATE_PLAYER_OPEN && poker_.boardCards > 0) {
        const std::array<int, 2> own{dataOf(*playerCard[0]).cardID, dataOf(*playerCard[1]).cardID};
        const std::array<int, 3> flop{dataOf(*middleCard[0]).cardID, dataOf(*middleCard[1]).cardID,
                                      dataOf(*middleCard[2]).cardID};
        holdemWork_.emplace(own, flop);
        coach.say("Counting every turn, river", "and dealer hand...");
        return;
    }
    coach.say("Raise or fold: exact values", "over every dealer hand");
}

void PokerTableScript::coachTick() {
    if (holdemWork_ && !holdemWork_->done()) holdemWork_->step(kHoldemSetsPerTick);
}

void PokerTableScript::coachAsk() {
    if (!coach.isOn()) return;
    poker::RaiseValues v;
    if (poker_.boardCards > 0) {
        if (!holdemWork_) coachDeal();
        if (!holdemWork_) return;
        while (!holdemWork_->step(kHoldemSetsPerTick)) {
        }
        v = poker::raiseValues(holdemWork_->result());
    } else if (poker_.playerCards == 3) {
        v = poker::threeCardValues(std::array{dataOf(*playerCard[0]).cardID, dataOf(*playerCard[1]).cardID,
                                              dataOf(*playerCard[2]).cardID});
    } else {
        std::array<int, 5> own{};
        for (std::size_t i = 0; i < own.size(); ++i) own[i] = dataOf(*playerCard[i]).cardID;
        int up = -1;
        for (Node* c : bankerCard)
            if (!dataOf(*c).isCover) up = dataOf(*c).cardID;
        if (up < 0) return;
        v = poker::caribbeanValues(own, up);
    }
    coach.ask({{"RAISE", v.raise, "raising"}, {"FOLD", v.fold, "folding"}});
}

void PokerTableScript::coachJudge(const char* choice) {
    if (coach.isOn()) coach.judge(choice, anteBet);
}

void PokerTableScript::onDestroy() {
    const std::string_view id = poker_.screenName;
    coach.reportVisit(backCanvas, id == "threecard"   ? "Three Card Poker"
                                  : id == "caribbean" ? "Caribbean Stud"
                                                      : "Casino Hold'em");
}

void PokerTableScript::onCoach() {
    const bool on = !coach::isOn(app().prefs());
    coach::setOn(app().prefs(), on);
    coach.setOn(on);
    if (!on) return;
    if (state() == STATE_RAISE_FOLD)
        coachAsk();
    else if (state() != STATE_PLAYER_OPEN)
        coach.say("Raise or fold: exact values", "over every dealer hand");
    else
        coachDeal();
}

}  // namespace chipstack
