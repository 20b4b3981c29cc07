// Blackjack's coach: the exact figures of the hand in play over the cards the player has not seen, worked
// out a piece a tick while its cards are dealt (so the figures are ready with the buttons), shown at each
// decision beside basic strategy's choice, and each choice judged as it is made.

#include <string>
#include <vector>

#include "core/app.h"
#include "core/coach_setting.h"
#include "games/cards/blackjack_script.h"
#include "games/cards/blackjack_strategy.h"

namespace chipstack {

namespace bj = blackjack;

namespace {

// A card id's counting value (ace 1, ten and court cards 10).
int valueOf(int cardId) {
    const int rank = cardId % 13;
    return rank >= 9 ? bj::kTen : rank + 1;
}

const char* playName(bj::Play p) {
    switch (p) {
        case bj::Play::Hit:
            return "HIT";
        case bj::Play::Stand:
            return "STAND";
        case bj::Play::Double:
            return "DOUBLE";
        case bj::Play::Split:
            return "SPLIT";
    }
    return "";
}

}  // namespace

bj::BlackjackSituation BlackjackScript::coachSituation() const {
    bj::BlackjackSituation s;
    for (int i = 0; i < kRowSlots; ++i)
        if (Node* c = cardList[static_cast<std::size_t>(kHandRow + i)]) s.cards.push_back(dataOf(*c).cardNum);
    s.dealerUp = dataOf(*cardList[kDealerRow]).cardNum;
    std::vector<int> unseen;
    for (int i = shoe.shuffleCardID; i < shoe.size(); ++i)
        unseen.push_back(valueOf(shoe.shuffleCardList[static_cast<std::size_t>(i)]));
    if (Node* hole = cardList[kDealerRow + 1]; hole && dataOf(*hole).isCover)
        unseen.push_back(dataOf(*hole).cardNum);
    s.unseen = bj::countValues(unseen);
    const int cards = static_cast<int>(s.cards.size());
    s.canDouble = bj::canDouble(cards);
    s.canSplit = cards == 2 && bj::canSplit(s.cards[0], s.cards[1], cards, isSplit);
    s.fromSplit = isSplit && !isSplitAce;
    return s;
}

void BlackjackScript::coachTick() {
    if (!coach.isOn() || (state() != STATE_PLAYER_GIVE_CARD && state() != STATE_INSURANCE)) return;
    Node* first = cardList[kHandRow];
    const int cards = cardsInRow(kHandRow);
    if (!first || !cardList[kDealerRow + 1] || cards < 2 || countCardNum(kHandRow) >= 21 || isSplitAce ||
        dataOf(*first).isDouble)
        return;
    // One hand's figures at a time: the hand in play, by its cards and which hand of a split it is.
    const int hand = cards + (isSplit ? 100 : 0) + (isShiftRight ? 1000 : 0);
    if (hand != coachCards_ || !coachWork_) {
        coachWork_.emplace(coachSituation());
        coachCards_ = hand;
    }
    coachWork_->step();
}

void BlackjackScript::coachAsk() {
    if (!coach.isOn()) return;
    const bj::BlackjackSituation s = coachSituation();
    const int hand = static_cast<int>(s.cards.size()) + (isSplit ? 100 : 0) + (isShiftRight ? 1000 : 0);
    if (!coachWork_ || hand != coachCards_) {
        coachWork_.emplace(s);
        coachCards_ = hand;
    }
    while (!coachWork_->step()) {
    }
    const bj::PlayValues v = coachWork_->result();
    if (state() == STATE_INSURANCE) {
        const bj::InsuranceValues ins = bj::insuranceValues(s, v);
        const std::vector<CoachChoice> choices{{"YES", ins.take, "insuring"},
                                               {"NO", ins.decline, "not insuring"}};
        coach.ask(choices, ruleLine(choices, "Basic strategy", "NO"));
        return;
    }
    std::vector<CoachChoice> choices{{"HIT", v.hit, "hitting"}, {"STAND", v.stand, "standing"}};
    if (s.canDouble) choices.push_back({"DOUBLE", v.dbl, "doubling"});
    if (s.canSplit) choices.push_back({"SPLIT", v.split, "splitting"});
    const bj::Play basic = bj::basicStrategy(s.cards, s.dealerUp, s.canSplit, s.canDouble);
    coach.ask(choices, ruleLine(choices, "Basic strategy", playName(basic)));
}

void BlackjackScript::coachJudge(const char* choice) {
    if (coach.isOn()) coach.judge(choice, startBet);
}

void BlackjackScript::onCoach() {
    const bool on = !coach::isOn(app().prefs());
    coach::setOn(app().prefs(), on);
    coach.setOn(on);
    if (!on) return;
    bj::dealerOdds(bj::fullShoe(4), bj::kTen);  // the dealer's hands listed now, not in a deal's tick
    if (state() == STATE_PLAY || state() == STATE_INSURANCE)
        coachAsk();
    else
        coach.say("Each play's exact value", "over the cards in the shoe");
}

}  // namespace chipstack
