// The simulator's games: each bet as a player lays it on the real screen, the strategies where the player
// decides, and the exact return from the game's own rule functions.

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "games/cards/baccarat_rules.h"
#include "games/cards/baccarat_script.h"
#include "games/cards/blackjack_rules.h"
#include "games/cards/blackjack_script.h"
#include "games/cards/blackjack_strategy.h"
#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_strategy.h"
#include "games/cards/poker_table_script.h"
#include "games/cards/video_poker_script.h"
#include "games/chance/fishprawncrab_rules.h"
#include "games/chance/fishprawncrab_script.h"
#include "games/chance/keno_rules.h"
#include "games/chance/keno_script.h"
#include "games/chance/roulette_rules.h"
#include "games/chance/roulette_script.h"
#include "games/chance/sicbo_rules.h"
#include "games/chance/sicbo_script.h"
#include "games/chance/slot_script.h"
#include "games/return_table.h"
#include "sim/sim.h"
#include "table/coach_panel.h"
#include "table/custom_data.h"

namespace chipstack::sim {
namespace {

// The balance is kept far from both ends, so no round is ever short of chips or near the 32-bit ceiling.
constexpr int kBankroll = 1'000'000'000;
// The refill looks at the low side alone: a balance of 499,999,990 is set back to 1,000,000,000,
// while 500,000,000 is left as it stands.
constexpr int kTopUpBelow = 500'000'000;
constexpr int kChip = 10;
// A round that has not reached its payment in this many ticks is a fault of the screen, not a long round.
constexpr int kMaxRoundTicks = 20000;

// Read afresh from the preferences on every call. The players work out stakes and returns as
// differences between two of these readings, so where a reading stands among the clicks and ticks
// decides what is counted.
int balanceOf(HeadlessApp& app) {
    return app.prefs().getInt(prefkeys::kBalance);
}

// Must stay outside a measured stretch: a refill between two readings of the balance would be
// counted as money returned. Each play() therefore calls it before taking its first reading.
void topUp(HeadlessApp& app) {
    if (balanceOf(app) < kTopUpBelow) app.prefs().setInt(prefkeys::kBalance, kBankroll);
}

// Hands back a reference into the open screen, so the game has to be opened first; runPlayers
// calls openGame before makePlayer for that reason. The players keep the reference, and the app
// must outlive them.
template <class Script>
Script& screenOf(HeadlessApp& app) {
    auto* s = app.screen<Script>();
    if (!s) throw std::runtime_error("the game screen did not open");
    return *s;
}

// A missing button and a refused click both end in an exception, so a step that did not happen
// cannot pass silently into the figures. The text in what serves the error message alone. Where a
// refusal is expected, clickNode is called directly instead.
void press(HeadlessApp& app, Node* button, std::string_view what) {
    if (!button || !app.clickNode(button)) throw std::runtime_error("could not press " + std::string(what));
}

// The chip-table games: one chip of 10 on one area, then each round Deal, the ticks to the payment, and
// Rebet, which opens the next round with the same chip.
template <class Script>
class ChipTablePlayer : public Player {
public:
    // Lays the first bet, in an order that matters: enough balance, then the chip in hand, then
    // the click on the area that receives it. Later rounds repeat this bet through Rebet and do
    // not come back here.
    ChipTablePlayer(HeadlessApp& app, Node* area, std::string_view what)
        : app_(app), game_(screenOf<Script>(app)) {
        topUp(app);
        for (Node* chip : game_.selectChipList)
            if (dataOf(*chip).count == kChip) press(app, chip, "the chip of 10");
        press(app, area, what);
        // Catches a click that laid nothing as well as one that laid a chip of another size,
        // before a round is counted under the wrong stake.
        if (game_.currentBet != kChip)
            throw std::runtime_error("the chip did not go on " + std::string(what));
    }

    // Measures the round purely from the balance. From 1,000,000,000, Deal takes 10 and a double
    // 10 more, leaving 999,999,980 as beforePayment; a payment of 40 then ends at 1,000,000,020,
    // and the result is 20 staked and 40 returned.
    Round play() override {
        topUp(app_);
        // In the first round the constructor's chip is still waiting and nothing is pressed;
        // afterwards the screen stands in the payment of the round before. The reading of before
        // comes after this click, so the new round starts from a settled bet.
        if (game_.inPayment()) press(app_, game_.btnRebet, "Rebet");
        const int before = balanceOf(app_);
        press(app_, game_.btnDeal, "Deal");
        // The stake has to leave the balance within the click itself, before any tick. An
        // unchanged balance means that no round was bought, and judge would divide by stakes that
        // were not paid.
        if (balanceOf(app_) >= before) throw std::runtime_error("Deal took no stake");
        // Mid-round stakes (a double, a split) are taken by the player's decisions before the paying tick.
        int beforePayment = balanceOf(app_);
        // The payment is tested before decide() is asked, so no button is offered once the round
        // is paying. The decision comes before the tick, so a pressed button takes effect in the
        // tick that follows.
        for (int t = 0; !game_.inPayment(); ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the round never reached its payment");
            // Read again right after the button and before the next tick. Were it read after the
            // tick, a payment made in that tick would be hidden in beforePayment and lost from the
            // returned amount.
            if (decide()) beforePayment = balanceOf(app_);
            app_.ticks(1);
        }
        // The returned amount is gross, stake included: a payment of 20 on a stake of 10 gives 10
        // and 20, and a lost round gives 10 and 0. judge divides the sums of the two.
        return {before - beforePayment, balanceOf(app_) - beforePayment};
    }

protected:
    // The player's decisions during the round, offered on every tick; true when a button was pressed (the
    // tables without decisions never press one).
    virtual bool decide() { return false; }

    // Both references are shared with the derived players, whose decide() reads the table through
    // game_ and clicks through app_.
    HeadlessApp& app_;
    Script& game_;
};

// --- Roulette --------------------------------------------------------------------------------------------

struct RouletteBet {
    // The key of the bet: it is matched against the command line's --bet, handed to exactRoulette,
    // and compared again when the player is made.
    const char* name;
    // The last step of the path below "btn/" at which the betting area is found on the open
    // screen.
    const char* node;
    const char* what;
};
// Both the list of bets and the making of a player walk this table, so a row added here is listed
// and playable at once. The first row with a matching name is taken, which means that names must
// stay unique.
constexpr RouletteBet kRouletteBets[] = {
    {"straight", "btn17", "straight up on 17"},
    {"split", "split_17_20", "split 17-20"},
    {"street", "street_31_32_33", "street 31-32-33"},
    {"trio", "trio_0_1_2", "trio 0-1-2"},
    {"corner", "corner_25_26_28_29", "corner 25-26-28-29"},
    {"sixline", "sixline_1_2_3_4_5_6", "six line 1-6"},
    {"column", "btn37", "first column"},
    {"dozen", "btn41", "second dozen"},
    {"red", "btn45", "red"},
    {"black", "btn46", "black"},
    {"odd", "btn47", "odd"},
    {"even", "btn44", "even"},
    {"low", "btn43", "1-18"},
    {"high", "btn48", "19-36"},
};

GameSpec roulette() {
    GameSpec g{.id = "roulette", .strategies = {"as-laid"}};
    // Each closure owns its copy of the name and ignores the strategy, because a laid roulette bet
    // leaves nothing to decide.
    for (const auto& b : kRouletteBets)
        g.bets.push_back({b.name, b.what, [name = std::string(b.name)](std::string_view) {
                              return returns::exactRoulette(name);
                          }});
    // Called for every fresh app, so the area is looked up each time: a node belongs to one screen
    // and could not be stored in the spec.
    g.makePlayer = [](HeadlessApp& app, const BetSpec& bet, std::string_view) -> std::unique_ptr<Player> {
        for (const auto& b : kRouletteBets)
            if (bet.name == b.name)
                return std::make_unique<ChipTablePlayer<RouletteScript>>(
                    app, screenOf<RouletteScript>(app).node().findPath(std::string("btn/") + b.node), b.what);
        throw std::runtime_error("no roulette bet " + bet.name);
    };
    return g;
}

// --- Baccarat --------------------------------------------------------------------------------------------

GameSpec baccaratGame() {
    GameSpec g{.id = "baccarat", .strategies = {"as-dealt"}};
    for (const char* name : {"banker", "player", "tie"})
        g.bets.push_back({name, std::string("a chip of 10 on ") + name,
                          [n = std::string(name)](std::string_view) { return returns::exactBaccarat(n); }});
    g.makePlayer = [](HeadlessApp& app, const BetSpec& bet, std::string_view) -> std::unique_ptr<Player> {
        auto& s = screenOf<BaccaratScript>(app);
        // A name that is neither banker nor player falls through to the tie, without an error. A
        // bet added to the list above therefore needs its own branch here.
        Node* area = bet.name == "banker" ? s.btnBanker : bet.name == "player" ? s.btnPlayer : s.btnTie;
        return std::make_unique<ChipTablePlayer<BaccaratScript>>(app, area, bet.name);
    };
    return g;
}

// --- Blackjack -------------------------------------------------------------------------------------------

// Basic strategy on the hand in play, insurance declined; or the coach's best choice at every decision
// (insurance included), read from the table's own coach panel.
class BlackjackPlayer : public ChipTablePlayer<BlackjackScript> {
public:
    BlackjackPlayer(HeadlessApp& app, bool coached)
        : ChipTablePlayer(app, screenOf<BlackjackScript>(app).btnBet, "the bet"), coached_(coached) {
        // The panel has to be on before the first decision, because coachBest() throws when it
        // finds no figures. One that is already on is left alone.
        if (coached_ && !game_.coach.isOn()) game_.onCoach();
    }

protected:
    // Presses one button at a time and returns; the next call reads the table again, so a hand
    // that has been hit is judged with its new card. The result true makes play() take a new
    // reading of the balance, which is how insurance, doubles and splits enter the stake.
    bool decide() override {
        if (game_.state() == BlackjackScript::STATE_INSURANCE) {
            // Without the coach the test stops at coached_, so basic strategy declines without
            // reading the panel.
            const bool take = coached_ && coachBest() == "YES";
            press(app_,
                  game_.insurance ? game_.insurance->findDescendant(take ? "btnYes" : "btnNo") : nullptr,
                  take ? "Yes" : "No");
            return true;
        }
        if (game_.state() != BlackjackScript::STATE_PLAY) return false;
        // Filled slots are packed to the front and n counts them, so gaps in the row do no harm:
        // with two cards on the table, hand spans two numbers and the unused zeros behind them
        // stay out of the strategy.
        std::array<int, BlackjackScript::kRowSlots> cards{};
        std::size_t n = 0;
        for (int i = 0; i < BlackjackScript::kRowSlots; ++i)
            if (Node* c = game_.cardList[static_cast<std::size_t>(BlackjackScript::kHandRow + i)])
                cards[n++] = dataOf(*c).cardNum;
        // The dealer's first slot is read as the up card and must be filled whenever the state is
        // STATE_PLAY, as the pointer is not tested.
        const int up = dataOf(*game_.cardList[BlackjackScript::kDealerRow]).cardNum;
        const std::span<const int> hand(cards.data(), n);
        // The count is tested first, so cards[0] and cards[1] are compared only when both were
        // really read from the table.
        const bool splitOk = n == 2 && blackjack::canSplit(cards[0], cards[1], 2, game_.isSplit);
        auto play = blackjack::basicStrategy(hand, up, splitOk, blackjack::canDouble(static_cast<int>(n)));
        if (coached_) play = playNamed(coachBest());
        // A plain click instead of press(), because a refusal here is an ordinary outcome with an
        // answer below, not an error.
        if (app_.clickNode(buttonOf(play))) return true;
        // The table refused the double or split: play the hand as if it were not offered.
        play = blackjack::basicStrategy(hand, up, false, false);
        if (coached_) {
            // Goes down the coach's ranking to the first choice that is still open. With DOUBLE,
            // HIT, STAND in that order and the double refused, the hand is hit. If neither name is
            // found, the basic play worked out above stands.
            const std::vector<CoachChoice> ranked = bestFirst(game_.coach.choices());
            for (const CoachChoice& c : ranked)
                if (c.name == "HIT" || c.name == "STAND") {
                    play = playNamed(c.name);
                    break;
                }
        }
        // This time a refusal throws: there is no further fallback, and returning without a press
        // would repeat the same decision until the tick limit.
        press(app_, play == blackjack::Play::Hit ? game_.btnHit : game_.btnStand, "Hit or Stand");
        return true;
    }

private:
    // The empty case has to be caught before front(), which is undefined on an empty vector.
    std::string coachBest() const {
        const std::vector<CoachChoice> ranked = bestFirst(game_.coach.choices());
        if (ranked.empty()) throw std::runtime_error("blackjack: the coach showed no figures at a decision");
        return ranked.front().name;
    }
    // Any name other than the first three becomes a split, so the names must match the panel's
    // exactly. The insurance answers do not come through here, since decide() returns before this
    // point in that state.
    static blackjack::Play playNamed(const std::string& name) {
        return name == "HIT"      ? blackjack::Play::Hit
               : name == "STAND"  ? blackjack::Play::Stand
               : name == "DOUBLE" ? blackjack::Play::Double
                                  : blackjack::Play::Split;
    }
    Node* buttonOf(blackjack::Play play) const {
        return play == blackjack::Play::Hit      ? game_.btnHit
               : play == blackjack::Play::Stand  ? game_.btnStand
               : play == blackjack::Play::Double ? game_.btnDouble
                                                 : game_.btnSplit;
    }

    bool coached_;
};

GameSpec blackjackGame() {
    // The order of strategies matters: runCommandLine takes the first one when no --strategy is
    // given, so here that is basic.
    GameSpec g{.id = "blackjack", .strategies = {"basic", "coach"}};
    g.noExactReason =
        "blackjack's return with a strategy over a four-deck shoe dealt down to its cut needs a "
        "full shoe-state enumeration, not feasible here: the measured figure and its interval stand";
    // With no exact figure judge leaves agrees unset; the text report then shows "none" and "-"
    // for the bet and adds the reason given above.
    g.bets.push_back({"main", "a chip of 10 on the bet, as the strategy plays it",
                      [](std::string_view) { return std::optional<double>(); }});
    g.makePlayer = [](HeadlessApp& app, const BetSpec&,
                      std::string_view strategy) -> std::unique_ptr<Player> {
        // Any strategy but coach plays basic. Misspelt names are turned away earlier, where
        // runCommandLine checks them against the list.
        return std::make_unique<BlackjackPlayer>(app, strategy == "coach");
    };
    return g;
}

// --- The poker tables ------------------------------------------------------------------------------------

enum class RaiseRule { Always, ThreeCardOptimal, CaribbeanOptimal, HoldemOptimal, Coach };

// A chip of 10 on the ante (or on the pair bet alone, which plays the round as a fold), raising by a rule.
class PokerPlayer : public ChipTablePlayer<PokerTableScript> {
public:
    PokerPlayer(HeadlessApp& app, Node* area, std::string_view what, RaiseRule rule)
        : ChipTablePlayer(app, area, what), rule_(rule) {
        if (rule_ == RaiseRule::Coach && !game_.coach.isOn()) game_.onCoach();
    }

protected:
    bool decide() override {
        if (game_.state() != PokerTableScript::STATE_RAISE_FOLD) return false;
        // Only the chosen rule is evaluated. That matters for the coach and Caribbean rules, which
        // throw when the panel or the dealer's open card is not there to read.
        const bool raise = rule_ == RaiseRule::Always             ? true
                           : rule_ == RaiseRule::ThreeCardOptimal ? poker::threeCardRaises(game_.playerHand())
                           : rule_ == RaiseRule::CaribbeanOptimal ? caribbeanRaises()
                           : rule_ == RaiseRule::Coach            ? coachRaises()
                                                                  : holdemRaises();
        press(app_, raise ? game_.btnRaise : game_.btnFold, raise ? "Raise" : "Fold");
        return true;
    }

private:
    // Caribbean Stud decides on the player's five and the dealer's card that lies face up.
    bool caribbeanRaises() const {
        // A card counts as face up when its image exists, is enabled and is not marked as a cover.
        // The search stops at the first such card, wherever it lies in the row.
        for (Node* card : game_.bankerCard)
            if (card->image && card->image->enabled && !dataOf(*card).isCover)
                return poker::caribbeanRaises(game_.playerHand(), dataOf(*card).cardID);
        throw std::runtime_error("caribbean: no dealer card face up at the decision");
    }

    // Hold'em decides on what shows: the player's two cards and the flop (the turn and river lie face down).
    bool holdemRaises() const {
        const std::array<int, 2> own{dataOf(*game_.playerCard[0]).cardID,
                                     dataOf(*game_.playerCard[1]).cardID};
        const std::array<int, 3> flop{dataOf(*game_.middleCard[0]).cardID,
                                      dataOf(*game_.middleCard[1]).cardID,
                                      dataOf(*game_.middleCard[2]).cardID};
        return poker::holdemRaises(own, flop);
    }

    // The best of the coach's figures on the table's own panel (a round with only a pair bet has none).
    bool coachRaises() const {
        const std::vector<CoachChoice> ranked = bestFirst(game_.coach.choices());
        if (ranked.empty()) throw std::runtime_error("the coach showed no figures at raise or fold");
        // Any other best choice counts as a fold.
        return ranked.front().name == "RAISE";
    }

    RaiseRule rule_;
};

GameSpec pokerGame(std::string id, std::vector<std::string> strategies, bool pairBet, std::string noExact) {
    // The id is copied, not moved, because the closures below still capture it. They hold it by
    // value, as the spec lives on after this function returns.
    GameSpec g{.id = id, .strategies = std::move(strategies), .noExactReason = std::move(noExact)};
    // The exact returns are read from the return table, which a test holds to the exact analyses: working
    // those out here would cost seconds at every start, and the strategies play by plain rules.
    auto exact = [id](std::string bet, std::string_view strategy) -> std::optional<double> {
        // Hold'em leaves here without a figure, which is what brings its noExactReason into the
        // text report.
        if (id != "threecard" && id != "caribbean") return std::nullopt;
        // The coach raises exactly where raising is not worse than folding, as the optimal rule does.
        if (strategy == "coach") strategy = "optimal";
        // The pair bet is looked up without the strategy, so it has the same figure under every
        // one; the ante is looked up under the strategy asked for.
        const returns::Figure* f = returns::figure(id, bet, bet == "pair" ? std::string_view{} : strategy);
        // A row may be missing or may hold a measured return. Neither is passed on, or a
        // measurement would be judged against another measurement as if that were exact.
        return f && f->exact ? std::optional<double>(f->value) : std::nullopt;
    };
    g.bets.push_back({"ante", "a chip of 10 on the ante, the raise as the strategy says",
                      [exact](std::string_view s) { return exact("ante", s); }});
    if (pairBet)
        g.bets.push_back({"pair", "a chip of 10 on the pair bet alone",
                          [exact](std::string_view s) { return exact("pair", s); }});
    g.makePlayer = [id](HeadlessApp& app, const BetSpec& bet,
                        std::string_view strategy) -> std::unique_ptr<Player> {
        auto& s = screenOf<PokerTableScript>(app);
        // The strategy is tested before the game: "optimal" matches neither of the first two
        // names, so the id picks the rule, and for caribbean that gives CaribbeanOptimal. The last
        // branch serves Hold'em.
        const RaiseRule rule = strategy == "always-raise" ? RaiseRule::Always
                               : strategy == "coach"      ? RaiseRule::Coach
                               : id == "threecard"        ? RaiseRule::ThreeCardOptimal
                               : id == "caribbean"        ? RaiseRule::CaribbeanOptimal
                                                          : RaiseRule::HoldemOptimal;
        return std::make_unique<PokerPlayer>(app, bet.name == "pair" ? s.btnPair : s.btnAnte, bet.name, rule);
    };
    return g;
}

// --- The dice tables -------------------------------------------------------------------------------------

template <class Script>
GameSpec diceGame(std::string id, int areas, std::string (*nameOf)(int)) {
    GameSpec g{.id = id, .strategies = {"as-laid"}};
    // The index i ties everything together: the same number gives the name, the exact return and,
    // in makePlayer, the betting area. The three orders have to agree.
    for (int i = 0; i < areas; ++i)
        g.bets.push_back({returns::betKey(nameOf(i)), nameOf(i),
                          [id, i](std::string_view) { return returns::exactDice(id, i); }});
    g.makePlayer = [areas, nameOf](HeadlessApp& app, const BetSpec& bet,
                                   std::string_view) -> std::unique_ptr<Player> {
        auto& s = screenOf<Script>(app);
        // The bet carries its key but no index, so the index is found again by building each
        // area's key in the same way. Should two areas share a key, the first would be played for
        // both.
        for (int i = 0; i < areas; ++i)
            if (returns::betKey(nameOf(i)) == bet.name)
                return std::make_unique<ChipTablePlayer<Script>>(app, s.betArea[static_cast<std::size_t>(i)],
                                                                 bet.name);
        throw std::runtime_error("no area " + bet.name);
    };
    return g;
}

std::string sicboName(int i) {
    return sicbo::areaName(i);
}
// Areas count from 0 and figures from 1, so area 0 takes the name of figure 1.
std::string fpcName(int i) {
    return std::string(fishprawncrab::figureName(i + 1));
}

// --- Keno ------------------------------------------------------------------------------------------------

// Marks 1..m by hand once (fixed), or a quick pick every game cut to its first m numbers.
class KenoPlayer : public Player {
public:
    KenoPlayer(HeadlessApp& app, int marks, bool quick)
        : app_(app), game_(screenOf<KenoScript>(app)), marks_(marks), quick_(quick) {
        topUp(app);
        if (!quick_) {
            // Marks already on the card would add to the stake and change the bet, so the card is
            // emptied before the fixed numbers go on. play() does not mark them again and relies
            // on the screen keeping them.
            press(app, game_.btnClear, "Clear");
            for (int n = 1; n <= marks_; ++n) press(app, &game_.pickOf(n), "a number");
        }
    }

    Round play() override {
        topUp(app_);
        // Leaves the payment of the game before by pressing its button, then ticks until bets are
        // open. All of this comes before the first reading of the balance, so that press is not
        // taken for the start of a measured game.
        for (int t = 0; game_.state() != KenoScript::STATE_BET; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("keno never came back to its bet state");
            if (game_.state() == KenoScript::STATE_PAYMENT) press(app_, game_.btnDeal, "Start");
            app_.ticks(1);
        }
        if (quick_) {
            press(app_, game_.btnQuick, "Quick Pick");
            // Ten numbers are picked; all but the first m of the pick's list are tapped off again.
            std::array<Node*, keno::kMaxMarks> extra{};
            // The nodes are copied out before the first one is tapped, so the taps do not depend
            // on a list that they may change. With 3 marks, entries 3 to 9 are collected and
            // tapped off, and entries 0 to 2 stay.
            for (int k = marks_; k < keno::kMaxMarks; ++k)
                extra[static_cast<std::size_t>(k)] = game_.selectHistoryList[static_cast<std::size_t>(k)];
            for (int k = marks_; k < keno::kMaxMarks; ++k)
                press(app_, extra[static_cast<std::size_t>(k)], "a picked number");
        }
        const int before = balanceOf(app_);
        press(app_, game_.btnDeal, "Start");
        // Taken from the balance, not assumed, because the stake grows with the marks: at 10 a
        // number, 4 marks cost 40.
        const int staked = before - balanceOf(app_);
        if (staked <= 0) throw std::runtime_error("Start took no stake");
        const int afterStake = balanceOf(app_);
        for (int t = 0; game_.state() != KenoScript::STATE_PAYMENT; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the draw never reached its payment");
            app_.ticks(1);
        }
        return {staked, balanceOf(app_) - afterStake};
    }

private:
    HeadlessApp& app_;
    KenoScript& game_;
    int marks_;
    bool quick_;
};

GameSpec kenoGame() {
    GameSpec g{.id = "keno", .strategies = {"quick-pick", "fixed"}};
    // The number of marks is the whole bet, so both strategies share one exact return: which
    // numbers are marked does not enter returnRatio.
    for (int m = 1; m <= keno::kMaxMarks; ++m)
        g.bets.push_back({"marks-" + std::to_string(m), std::to_string(m) + " numbers marked, 10 a number",
                          [m](std::string_view) { return std::optional<double>(keno::returnRatio(m)); }});
    g.makePlayer = [](HeadlessApp& app, const BetSpec& bet,
                      std::string_view strategy) -> std::unique_ptr<Player> {
        // Skips the six characters of "marks-", so "marks-7" gives 7. The prefix here and the one
        // used to build the names must change together.
        return std::make_unique<KenoPlayer>(app, std::stoi(bet.name.substr(6)), strategy == "quick-pick");
    };
    return g;
}

// --- The slot machine -----------------------------------------------------------------------------------

// Level 1 from the chooser, the lowest bet on all five lines, one spin after another as the machine plays
// (its retries steered by its running figures).
class SlotPlayer : public Player {
public:
    // No bet is set here, so the machine spins with whatever the screen opens on; the level was
    // already chosen by openFromLobby.
    explicit SlotPlayer(HeadlessApp& app) : app_(app), game_(screenOf<SlotScript>(app)) { topUp(app); }

    Round play() override {
        topUp(app_);
        // Unlike keno, nothing is pressed while waiting: ticks alone are expected to bring the
        // machine from its payment back to its bets.
        for (int t = 0; game_.state() != SlotScript::STATE_BET; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the slot never came back to its bet state");
            app_.ticks(1);
        }
        const int before = balanceOf(app_);
        press(app_, game_.btnDeal, "Spin");
        const int staked = before - balanceOf(app_);
        if (staked <= 0) throw std::runtime_error("Spin took no stake");
        const int afterStake = balanceOf(app_);
        for (int t = 0; game_.state() != SlotScript::STATE_PAYMENT; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the spin never reached its payment");
            app_.ticks(1);
        }
        return {staked, balanceOf(app_) - afterStake};
    }

private:
    HeadlessApp& app_;
    SlotScript& game_;
};

GameSpec slotGame() {
    GameSpec g{.id = "slot", .strategies = {"as-it-plays"}};
    g.bets.push_back({"five-lines", "level 1, the lowest bet on all five lines",
                      [](std::string_view) { return returns::exactSlot(); }});
    g.makePlayer = [](HeadlessApp& app, const BetSpec&, std::string_view) -> std::unique_ptr<Player> {
        return std::make_unique<SlotPlayer>(app);
    };
    return g;
}

// --- Video poker -----------------------------------------------------------------------------------------

// The lowest stake on five hands; the hint's holds are drawn as the machine preselects them, or the
// trainer's best hold is set in their place.
class VideoPokerPlayer : public Player {
public:
    VideoPokerPlayer(HeadlessApp& app, bool bestHold)
        : app_(app), game_(screenOf<VideoPokerScript>(app)), best_(bestHold) {
        topUp(app);
        // Switched on once, before the first deal, because holdBest() waits for the trainer's
        // analysis in every round.
        if (best_ && !game_.trainerOn()) press(app, game_.btnTrainer, "the trainer");
    }

    Round play() override {
        topUp(app_);
        for (int t = 0; game_.state() != VideoPokerScript::STATE_BET; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("video poker never came back to its bet state");
            app_.ticks(1);
        }
        const int before = balanceOf(app_);
        press(app_, game_.btnDeal, "Deal");
        const int staked = before - balanceOf(app_);
        if (staked <= 0) throw std::runtime_error("Deal took no stake");
        const int afterStake = balanceOf(app_);
        // One button serves as both Deal and Draw, so the second press has to wait until the holds
        // are open. The best hold must also be set in this state, before the draw.
        for (int t = 0; game_.state() != VideoPokerScript::STATE_HOLD_SELECT; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the deal never reached the holds");
            app_.ticks(1);
        }
        if (best_) holdBest();
        press(app_, game_.btnDeal, "Draw");
        for (int t = 0; game_.state() != VideoPokerScript::STATE_PAYMENT; ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the draw never reached its payment");
            app_.ticks(1);
        }
        return {staked, balanceOf(app_) - afterStake};
    }

private:
    void holdBest() {
        // The analysis may not be there yet when the holds open. The ticks give it time, and the
        // limit turns a trainer that gives no result into an error.
        for (int t = 0; !game_.analysis(); ++t) {
            if (t > kMaxRoundTicks) throw std::runtime_error("the trainer never finished its analysis");
            app_.ticks(1);
        }
        // Bit i stands for card i: a value of 5, binary 00101, holds cards 0 and 2.
        const unsigned best = game_.analysis()->best;
        // A click flips a hold, so only cards that differ from the wanted state are pressed. If
        // the hint has preselected cards 1 and 2 and the best is 0 and 2, cards 0 and 1 are
        // pressed and card 2 is left.
        for (int i = 0; i < videopoker::kCardsPerHand; ++i)
            if (game_.isHeld(i) != ((best >> i & 1u) != 0))
                press(app_, game_.playerHold[static_cast<std::size_t>(i)], "a hold");
    }

    HeadlessApp& app_;
    VideoPokerScript& game_;
    bool best_;
};

GameSpec videoPokerGame() {
    // The coach's figures at Video Poker are the trainer's: its best choice is the best hold.
    GameSpec g{.id = "videopoker", .strategies = {"hint", "best-hold", "coach"}};
    g.bets.push_back({"five-hands", "the lowest stake on all five hands", [](std::string_view strategy) {
                          // The mapping has to agree with the one in makePlayer, which plays both
                          // names with the best hold; otherwise the measured return would be
                          // judged against another strategy's figure.
                          return returns::exactVideoPoker(strategy == "coach" ? "best-hold" : strategy);
                      }});
    g.makePlayer = [](HeadlessApp& app, const BetSpec&,
                      std::string_view strategy) -> std::unique_ptr<Player> {
        return std::make_unique<VideoPokerPlayer>(app, strategy == "best-hold" || strategy == "coach");
    };
    return g;
}

}  // namespace

// Building the specs opens no screen and works out no exact return: both sit in closures that run
// when called. The order here is the order in which --list prints the games.
std::vector<GameSpec> catalogue() {
    std::vector<GameSpec> games;
    games.push_back(roulette());
    games.push_back(baccaratGame());
    games.push_back(blackjackGame());
    // The flag adds the pair bet, which Three Card Poker alone among these three tables is given.
    games.push_back(pokerGame("threecard", {"optimal", "always-raise", "coach"}, true, ""));
    games.push_back(pokerGame("caribbean", {"optimal", "always-raise", "coach"}, false, ""));
    games.push_back(
        pokerGame("holdem", {"optimal", "always-raise", "coach"}, false,
                  "Casino Hold'em's return over all deals needs each of the 25,989,600 flop situations "
                  "(1,286,792 up to the suits) decided by its 1,070,190 completions, hours of work: not "
                  "feasible here, so the optimal strategy decides each dealt situation exactly and its "
                  "return is measured"));
    // The id also goes on to exactDice with the area's index, so it is more than a label and must
    // be one that function knows.
    games.push_back(diceGame<SicboScript>("sicbo", sicbo::kAreas, sicboName));
    games.push_back(diceGame<FishPrawnCrabScript>("fishprawncrab", fishprawncrab::kAreas, fpcName));
    games.push_back(kenoGame());
    games.push_back(videoPokerGame());
    games.push_back(slotGame());
    return games;
}

}  // namespace chipstack::sim
