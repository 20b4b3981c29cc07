/*
 * Looks up, prints and recomputes the long-run return of a bet. One half searches the stored rows:
 * figure finds a row, and returnText and measuredText turn it into panel text, or an empty string
 * where there is nothing to show. The other half derives returns from the games' rule functions,
 * averaging over wheel results, card deals or dice throws, and computeExactFigures gathers them
 * under game, bet and strategy keys. exactVideoPoker stands apart from the other exact functions,
 * since it reads its value from the stored rows.
 */
#include "games/return_table.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>

#include "games/cards/baccarat_rules.h"
#include "games/cards/caribbean_analysis.h"
#include "games/cards/holdem_analysis.h"
#include "games/cards/poker_strategy.h"
#include "games/cards/three_card_analysis.h"
#include "games/cards/video_poker_returns.h"
#include "games/chance/fishprawncrab_rules.h"
#include "games/chance/keno_rules.h"
#include "games/chance/roulette_rules.h"
#include "games/chance/sicbo_rules.h"
#include "games/chance/slot_rules.h"

namespace chipstack::returns {

// Scans in table order, so with an empty strategy the order of the rows decides which one is
// returned.
const Figure* figure(std::string_view game, std::string_view bet, std::string_view strategy) {
    for (const Figure& f : figures())
        if (f.game == game && f.bet == bet && (strategy.empty() || f.strategy == strategy)) return &f;
    return nullptr;
}

// The value is a fraction of the stake, so 0.973 prints as "97.30 %".
std::string percentText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f %%", 100 * value);
    return buf;
}

std::string returnText(std::string_view game, std::string_view bet, std::string_view strategy) {
    const Figure* f = figure(game, bet, strategy);
    if (!f) return {};
    return percentText(f->value);
}

std::string roundsText(std::int64_t rounds) {
    // Only whole millions are shortened: 10000000 gives "10 million", while 1500000 falls through
    // to "1,500,000".
    if (rounds >= 1000000 && rounds % 1000000 == 0) return std::to_string(rounds / 1000000) + " million";
    std::string digits = std::to_string(rounds), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come form whole groups of three, as at i = 3
        // in 500000; i > 0 keeps one from leading the number.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string measuredText(std::string_view game, std::string_view bet, std::string_view strategy) {
    const Figure* f = figure(game, bet, strategy);
    if (!f || f->exact || f->rounds <= 0) return {};
    return "measured over " + roundsText(f->rounds) + " rounds";
}

std::string betKey(std::string_view name) {
    std::string key;
    for (char c : name) {
        // The casts matter because isalnum and tolower are undefined for negative char values. A
        // run of other characters becomes one '-', and none is kept at either end.
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!key.empty() && key.back() != '-')
            key += '-';
    }
    while (!key.empty() && key.back() == '-') key.pop_back();
    return key;
}

// The mean return of a one-unit chip over the wheel's results, each equally likely. The payout
// ratio follows from the length of the list, so an outside area's extra last entry must stay in
// it.
double exactRouletteList(std::span<const int> covered) {
    const int ratio = roulette::ratioForLength(covered.size());
    std::int64_t sum = 0;
    for (int number : roulette::resultList) sum += roulette::chipReturn(covered, 1, ratio, number);
    return static_cast<double>(sum) / roulette::kPockets;
}

std::optional<double> exactRoulette(std::string_view bet) {
    // The first bet of a kind stands for the whole kind.
    auto inside = [](roulette::InsideKind kind) {
        for (const auto& b : roulette::insideBets())
            if (b.kind == kind) return exactRouletteList(b.numbers);
        return 0.0;
    };
    auto area = [](int a) { return exactRouletteList(roulette::areaList(a)); };
    if (bet == "straight") return area(17);
    if (bet == "split") return inside(roulette::InsideKind::Split);
    if (bet == "street") return inside(roulette::InsideKind::Street);
    if (bet == "trio") return inside(roulette::InsideKind::Trio);
    if (bet == "corner") return inside(roulette::InsideKind::Corner);
    if (bet == "sixline") return inside(roulette::InsideKind::SixLine);
    if (bet == "column") return area(roulette::kColumn1);
    if (bet == "dozen") return area(roulette::kDozen2);
    if (bet == "red") return area(roulette::kRed);
    if (bet == "black") return area(roulette::kBlack);
    if (bet == "odd") return area(roulette::kOdd);
    if (bet == "even") return area(roulette::kEven);
    if (bet == "low") return area(roulette::kLow);
    if (bet == "high") return area(roulette::kHigh);
    // computeExactFigures dereferences this result unchecked, so each bet name it lists needs a
    // branch above.
    return std::nullopt;
}

std::optional<double> exactBaccarat(std::string_view bet, int chip) {
    const int type = bet == "banker"   ? baccarat::kBanker
                     : bet == "player" ? baccarat::kPlayer
                     : bet == "tie"    ? baccarat::kTie
                                       : 0;
    // Type 0 marks an unknown bet name, and a chip of zero would make the final division
    // meaningless.
    if (type == 0 || chip <= 0) return std::nullopt;
    // A fresh deck: values 1..9 four times each, ten-valued cards (counted 10) sixteen times.
    std::array<int, 11> left{};
    for (int v = 1; v <= 9; ++v) left[static_cast<std::size_t>(v)] = 4;
    left[10] = 16;
    const baccarat::PlacedChip placed[] = {{type, chip}};
    double expected = 0;
    std::array<int, 6> cards{};  // P1 B1 P2 B2, then the third cards in the order dealt
    // Walks the deal tree depth first, one card per call. `dealt` is also the next free slot in
    // cards, and `weight` is the probability of the cards dealt so far. It is a std::function so
    // that the lambda can call itself.
    std::function<void(int, int, double)> deal = [&](int dealt, int remaining, double weight) {
        // Decides the round when its cards are known, or deals the next one.
        const int p = baccarat::handTotal(std::array{cards[0], cards[2]});
        const int b = baccarat::handTotal(std::array{cards[1], cards[3]});
        int need = 4;
        int playerThird = -1, bankerThird = -1;
        // Before four cards are down p and b come from incomplete hands, so no drawing rule may
        // look at them yet. A natural leaves need at 4 and ends the round.
        if (dealt >= 4 && !baccarat::isNatural(p, b)) {
            if (baccarat::playerDraws(p)) {
                playerThird = 4;
                need = 5;
                // The Banker's choice depends on the Player's third card, so it waits until slot 4
                // is filled. The Banker's own card then goes to slot 5; when the Player stands it
                // takes slot 4 instead.
                if (dealt >= 5 && baccarat::bankerDraws(b, cards[4])) bankerThird = 5, need = 6;
            } else if (baccarat::bankerDraws(b, 0)) {
                bankerThird = 4;
                need = 5;
            }
        }
        if (dealt < need) {
            for (int v = 1; v <= 10; ++v) {
                const auto vi = static_cast<std::size_t>(v);
                if (left[vi] == 0) continue;
                // Cards of equal value are taken together, weighted by how many remain: two tens
                // to start have probability 16/52 × 15/51, about 0.09. Since weight is a double,
                // the division is not an integer one.
                const double w = weight * left[vi] / remaining;
                --left[vi];
                cards[static_cast<std::size_t>(dealt)] = v;
                deal(dealt + 1, remaining - 1, w);
                // Puts the card back so that the next value is tried against the same deck; the
                // slot in cards needs no reset, as it is overwritten before it is read again.
                ++left[vi];
            }
            return;
        }
        const int pt = playerThird < 0 ? p : baccarat::handTotal(std::array{cards[0], cards[2], cards[4]});
        const int bt = bankerThird < 0
                           ? b
                           : baccarat::handTotal(std::array{cards[1], cards[3],
                                                            cards[static_cast<std::size_t>(bankerThird)]});
        // Each finished round adds its return times its probability, so the sum is the expected
        // return in chips; dividing by chip at the end makes it per unit.
        expected += weight * static_cast<double>(baccarat::totalReturn(placed, baccarat::winner(pt, bt)));
    };
    deal(0, 52, 1.0);
    return expected / chip;
}

// An unknown game or an index outside its areas gives nullopt, so callers may pass a parsed number
// unchecked.
std::optional<double> exactDice(std::string_view game, int area) {
    if (game == "sicbo" && area >= 0 && area < sicbo::kAreas)
        return dice::exactReturn([area](const dice::Faces& f) { return sicbo::returnRatio(area, f); })
            .perUnit();
    if (game == "fishprawncrab" && area >= 0 && area < fishprawncrab::kAreas)
        return dice::exactReturn([area](const dice::Faces& f) { return fishprawncrab::returnRatio(area, f); })
            .perUnit();
    return std::nullopt;
}

std::optional<double> exactVideoPoker(std::string_view strategy) {
    // Read from the table: the enumeration behind it (computeExactFigures) takes seconds. The hint wins
    // 1629185432827 / 166110254310 a unit and hand, the best hold 35523565111 / 3611092485.
    const Figure* f = figure("videopoker", "five-hands", strategy);
    return f ? std::optional<double>(f->value) : std::nullopt;
}

std::optional<double> exactSlot() {
    return slot::longRunReturn(slot::drawDistribution());
}

// Runs whole enumerations on each call, so it is too slow for a screen to use.
std::vector<Computed> computeExactFigures() {
    std::vector<Computed> out;
    for (const char* bet : {"straight", "split", "street", "trio", "corner", "sixline", "column", "dozen",
                            "red", "black", "odd", "even", "low", "high"})
        out.push_back({"roulette", bet, "", *exactRoulette(bet)});
    for (const char* bet : {"banker", "player", "tie"})
        out.push_back({"baccarat", bet, "", *exactBaccarat(bet)});
    // A separate row, because cutting the return to whole chips can cost a different share of a
    // chip of 20 than of 10.
    out.push_back({"baccarat", "banker-20", "", *exactBaccarat("banker", 20)});
    for (int i = 0; i < sicbo::kAreas; ++i)
        out.push_back({"sicbo", betKey(sicbo::areaName(i)), "", *exactDice("sicbo", i)});
    // Areas count from 0 but figureName counts from 1, hence i + 1 for the name and i for the
    // return.
    for (int i = 0; i < fishprawncrab::kAreas; ++i)
        out.push_back(
            {"fishprawncrab", betKey(fishprawncrab::figureName(i + 1)), "", *exactDice("fishprawncrab", i)});
    for (int m = 1; m <= keno::kMaxMarks; ++m)
        out.push_back({"keno", "marks-" + std::to_string(m), "", keno::returnRatio(m)});
    out.push_back({"slot", "five-lines", "", *exactSlot()});
    const poker::ThreeCardAnalysis three = poker::analyseThreeCard();
    out.push_back({"threecard", "pair", "", three.pairReturn});
    out.push_back({"threecard", "ante", "optimal", three.optimalReturn});
    out.push_back({"threecard", "ante", "always-raise", three.alwaysRaiseReturn});
    // One pass over the deals yields both strategies, so the result is kept and used for two rows.
    const videopoker::DealReturns deals = videopoker::exactDealReturns();
    out.push_back({"videopoker", "five-hands", "hint", deals.hintReturn()});
    out.push_back({"videopoker", "five-hands", "best-hold", deals.bestReturn()});
    const poker::CaribbeanAnalysis caribbean = poker::analyseCaribbean();
    out.push_back({"caribbean", "ante", "optimal", caribbean.optimalReturn});
    out.push_back({"caribbean", "ante", "always-raise", caribbean.alwaysRaiseReturn});
    return out;
}

}  // namespace chipstack::returns
