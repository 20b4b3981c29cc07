#include "games/cards/blackjack_coach.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "games/cards/blackjack_rules.h"

namespace chipstack::blackjack {
namespace {

constexpr std::size_t at(int value) {
    return static_cast<std::size_t>(value);
}

int cardsIn(const ShoeCounts& shoe) {
    int n = 0;
    for (int v = 1; v <= 10; ++v) n += shoe[at(v)];
    return n;
}

// The total with one ace counted 11 where that stays at 21 or below.
constexpr int bestTotal(int hard, bool hasAce) {
    return hasAce && hard + 10 <= 21 ? hard + 10 : hard;
}

// Every way the dealer's hand can end for one up card, as the multiset of the cards drawn to it (the hole
// card included) and how many orders of those cards the dealer would draw: the chance of a hand is then its
// orders times the chance of one order, a product over the card values. Ten times fewer terms than a walk
// over every order of draws, and the same for every shoe.
struct DealerHands {
    struct Term {
        std::uint8_t value, count;
    };
    struct Hand {
        std::uint8_t outcome, cards;
        std::uint32_t begin, end;  // its terms
        double orders;
    };
    std::vector<Hand> hands;
    std::vector<Term> terms;
    int mostOfOneValue = 0;
    int mostCards = 0;
};

void listDraws(int hard, bool hasAce, std::array<int, 11>& drawn, int cards,
               std::map<std::pair<std::array<int, 11>, int>, int>& found) {
    for (int v = 1; v <= 10; ++v) {
        const int h = hard + v;
        const bool ace = hasAce || v == kAce;
        const int best = bestTotal(h, ace);
        ++drawn[at(v)];
        if (cards == 1 && best == 21)
            ++found[{drawn, kBlackjack}];
        else if (best > 21)
            ++found[{drawn, kBust}];
        else if (!dealerDraws(best))
            ++found[{drawn, k17 + best - 17}];
        else
            listDraws(h, ace, drawn, cards + 1, found);
        --drawn[at(v)];
    }
}

DealerHands dealerHandsFor(int up) {
    std::map<std::pair<std::array<int, 11>, int>, int> found;
    std::array<int, 11> drawn{};
    listDraws(up, up == kAce, drawn, 1, found);
    DealerHands out;
    for (const auto& [hand, orders] : found) {
        DealerHands::Hand h{.outcome = static_cast<std::uint8_t>(hand.second),
                            .cards = 0,
                            .begin = static_cast<std::uint32_t>(out.terms.size()),
                            .end = 0,
                            .orders = double(orders)};
        for (int v = 1; v <= 10; ++v) {
            const int m = hand.first[at(v)];
            if (m == 0) continue;
            out.terms.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(m)});
            h.cards = static_cast<std::uint8_t>(h.cards + m);
            out.mostOfOneValue = std::max(out.mostOfOneValue, m);
        }
        h.end = static_cast<std::uint32_t>(out.terms.size());
        out.mostCards = std::max(out.mostCards, int{h.cards});
        out.hands.push_back(h);
    }
    return out;
}

const DealerHands& dealerHands(int up) {
    static const std::array<DealerHands, 11> all = [] {
        std::array<DealerHands, 11> a;
        for (int v = 1; v <= 10; ++v) a[at(v)] = dealerHandsFor(v);
        return a;
    }();
    if (up < 1 || up > 10) throw std::invalid_argument("blackjack coach: an up card is a value 1..10");
    return all[at(up)];
}

void dealOut(const ShoeCounts& shoe, int up, DealerOdds& odds) {
    const DealerHands& table = dealerHands(up);
    constexpr int kMost = 16;
    // falling[v][m]: the orders of drawing m cards of value v from the shoe; start[k]: one over those of
    // drawing any k cards.
    std::array<std::array<double, kMost>, 11> falling{};
    std::array<double, kMost> start{};
    const int left = cardsIn(shoe);
    for (int v = 1; v <= 10; ++v) {
        falling[at(v)][0] = 1;
        for (int m = 1; m <= table.mostOfOneValue && m < kMost; ++m)
            falling[at(v)][at(m)] = falling[at(v)][at(m - 1)] * std::max(0, shoe[at(v)] - m + 1);
    }
    start[0] = 1;
    for (int k = 1; k <= table.mostCards && k < kMost; ++k)
        start[at(k)] = left - k + 1 > 0 ? start[at(k - 1)] / (left - k + 1) : 0;
    for (const DealerHands::Hand& h : table.hands) {
        double p = h.orders * start[h.cards];
        for (std::uint32_t t = h.begin; t < h.end && p != 0; ++t)
            p *= falling[table.terms[t].value][table.terms[t].count];
        odds[h.outcome] += p;
    }
}

// The chance that the hole card, drawn from `shoe`, does not give the dealer a blackjack.
double noBlackjackChance(const ShoeCounts& shoe, int left, int up) {
    if (up == kAce) return 1.0 - double(shoe[at(kTen)]) / left;
    if (up == kTen) return 1.0 - double(shoe[at(kAce)]) / left;
    return 1.0;
}

// The player's side. Every value here is the expected return times the chance that the dealer has no
// blackjack, for the cards drawn so far: the player draws first and the hole card after (any order of an
// unseen deal is as likely), so dividing by the chance at the decision gives the value knowing there is
// none. Each node compares its choices under one such factor, so the best choice is the same either way.
class Walk {
public:
    Walk(const ShoeCounts& unseen, int up) : shoe_(unseen), left_(cardsIn(unseen)), up_(up) {
        if (left_ < 12) throw std::invalid_argument("blackjack coach: too few unseen cards");
    }

    double noBlackjack() const { return noBlackjackChance(shoe_, left_, up_); }

    struct Hand {
        int hard = 0;
        bool hasAce = false;
        int cards = 0;
        bool natural = false;  // a two-card 21 that is paid as a natural
    };
    using Memo = std::unordered_map<std::uint64_t, double>;

    double stand(const Hand& h) {
        const DealerOdds& d = odds();
        const double clear = 1.0 - d[kBlackjack];
        if (h.natural) return 1.5 * clear;
        const int t = bestTotal(h.hard, h.hasAce);
        if (t > 21) return -clear;
        double v = d[kBust];
        for (int o = 17; o <= 21; ++o) {
            const double p = d[static_cast<std::size_t>(k17 + o - 17)];
            v += t > o ? p : (t < o ? -p : 0.0);
        }
        return v;
    }

    // The shoes a hand's choices can stand on, each once: the dealer's odds are needed for those. `hits`
    // says whether the hand may draw on (below 21).
    struct Pending {
        std::uint64_t key;
        ShoeCounts shoe;
    };
    void listStands(const Hand& h, bool hits, std::vector<Pending>& out) {
        expanded_.clear();
        listFrom(h, hits, out);
    }
    // Those of one hand of a split pair of `value`, from its second card on.
    void listSplitStands(int value, std::vector<Pending>& out) {
        expanded_.clear();
        const Hand one{.hard = value, .hasAce = value == kAce, .cards = 1};
        drawEach(one, [&](const Hand& two) {
            listFrom(two, value != kAce, out);
            return 0.0;
        });
    }
    // One listing's walk: the cards drawn name the hand, so each is expanded once.
    void listFrom(const Hand& h, bool hits, std::vector<Pending>& out) {
        if (listed_.insert(key_).second) out.push_back({key_, shoe_});
        if (!hits || bestTotal(h.hard, h.hasAce) >= 21 || !expanded_.insert(key_).second) return;
        drawEach(h, [&](const Hand& next) {
            if (next.hard <= 21) listFrom(next, true, out);
            return 0.0;
        });
    }

    // Works out the dealer's odds for a listed shoe, so that the walk later only looks them up.
    void fill(const Pending& p) {
        auto [it, fresh] = dealer_.try_emplace(p.key);
        if (fresh) {
            DealerOdds d{};
            dealOut(p.shoe, up_, d);
            it->second = d;
        }
    }

    // The best of standing and hitting on, the hand's later choices made the same way.
    double standOrHit(const Hand& h, Memo& memo) {
        if (bestTotal(h.hard, h.hasAce) >= 21) return stand(h);
        if (const auto it = memo.find(key_); it != memo.end()) return it->second;
        const double v = std::max(stand(h), hit(h, memo));
        memo.emplace(key_, v);
        return v;
    }

    double hit(const Hand& h, Memo& memo) {
        return drawEach(
            h, [&](const Hand& next) { return next.hard > 21 ? -noBlackjack() : standOrHit(next, memo); });
    }

    double doubleDown(const Hand& h) {
        return 2 *
               drawEach(h, [&](const Hand& next) { return next.hard > 21 ? -noBlackjack() : stand(next); });
    }

    // One hand of a split pair of `value` whose second card is `second`, times that card's chance.
    double splitHand(int value, int second, Memo& memo) {
        const Hand one{.hard = value, .hasAce = value == kAce, .cards = 1};
        return drawEach(
            one,
            [&](const Hand& two) {
                if (value == kAce) return stand(two);  // split aces take one card each
                if (bestTotal(two.hard, two.hasAce) == 21) {
                    Hand natural = two;
                    natural.natural = true;
                    return stand(natural);
                }
                return std::max({stand(two), hit(two, memo), doubleDown(two)});
            },
            second);
    }

    // Removes the player's next card each way it can fall, weighs `then` of the hand it makes, and puts the
    // card back.
    // `only` limits it to one value.
    template <typename Then>
    double drawEach(const Hand& h, Then then, int only = 0) {
        double sum = 0;
        for (int v = 1; v <= 10; ++v) {
            const int n = shoe_[at(v)];
            if (n == 0 || (only && v != only)) continue;
            const double p = double(n) / left_;
            --shoe_[at(v)];
            --left_;
            key_ += unit(v);
            sum += p * then(Hand{.hard = h.hard + v, .hasAce = h.hasAce || v == kAce, .cards = h.cards + 1});
            key_ -= unit(v);
            ++left_;
            ++shoe_[at(v)];
        }
        return sum;
    }

private:
    // The cards drawn since the decision, as a count of each value in five bits: it names the shoe.
    static constexpr std::uint64_t unit(int value) { return std::uint64_t{1} << (5 * (value - 1)); }

    const DealerOdds& odds() {
        auto [it, fresh] = dealer_.try_emplace(key_);
        if (fresh) {
            DealerOdds d{};
            dealOut(shoe_, up_, d);
            it->second = d;
        }
        return it->second;
    }

    ShoeCounts shoe_;
    int left_;
    int up_;
    std::uint64_t key_ = 0;
    std::unordered_map<std::uint64_t, DealerOdds> dealer_;  // shared by every hand valued from this shoe
    std::unordered_set<std::uint64_t> listed_;              // the shoes listed for their odds
    std::unordered_set<std::uint64_t> expanded_;            // the hands one listing has drawn on from
};

Walk::Hand handOf(std::span<const int> cards) {
    Walk::Hand h{.cards = static_cast<int>(cards.size())};
    for (int c : cards) {
        h.hard += c;
        h.hasAce = h.hasAce || c == kAce;
    }
    return h;
}

}  // namespace

ShoeCounts fullShoe(int decks) {
    ShoeCounts s{};
    for (int v = 1; v <= 9; ++v) s[at(v)] = 4 * decks;
    s[at(kTen)] = 16 * decks;
    return s;
}

ShoeCounts countValues(std::span<const int> cardNums) {
    ShoeCounts s{};
    for (int v : cardNums)
        if (v >= 1 && v <= 10) ++s[at(v)];
    return s;
}

DealerOdds dealerOdds(const ShoeCounts& unseen, int up) {
    DealerOdds odds{};
    dealOut(unseen, up, odds);
    return odds;
}

double PlayValues::of(Play play) const {
    switch (play) {
        case Play::Hit:
            return hit;
        case Play::Stand:
            return stand;
        case Play::Double:
            return dbl;
        case Play::Split:
            return split;
    }
    return kNotAllowed;
}

Play PlayValues::best() const {
    Play pick = Play::Hit;
    for (Play p : {Play::Stand, Play::Double, Play::Split})
        if (of(p) > of(pick)) pick = p;
    return pick;
}

struct PlayAnalyser::Work {
    Work(const BlackjackSituation& s)
        : walk(s.unseen, s.dealerUp), clear(walk.noBlackjack()), hand(handOf(s.cards)) {
        hand.natural = s.fromSplit && hand.cards == 2 && bestTotal(hand.hard, hand.hasAce) == 21;
        canDouble = s.canDouble;
        if (s.canSplit && s.cards.size() == 2 && s.cards[0] == s.cards[1]) splitValue = s.cards[0];
    }
    Walk walk;
    double clear;
    Walk::Hand hand;
    bool canDouble = false;
    int splitValue = 0;  // 0: no split
    // First every shoe the choices can stand on is listed, then the dealer's odds of each are worked out a
    // batch a step (nearly all the work), and last the choices are valued from them.
    enum class Phase { List, Fill, Value, Done } phase = Phase::List;
    std::vector<Walk::Pending> pending;
    std::size_t filled = 0;
    PlayValues values;
};

namespace {
// Dealer odds worked out in one step: a few microseconds each.
constexpr std::size_t kOddsPerStep = 300;
}  // namespace

PlayAnalyser::PlayAnalyser(const BlackjackSituation& s) : work_(std::make_unique<Work>(s)) {}
PlayAnalyser::~PlayAnalyser() = default;
PlayAnalyser::PlayAnalyser(PlayAnalyser&&) noexcept = default;
PlayAnalyser& PlayAnalyser::operator=(PlayAnalyser&&) noexcept = default;

bool PlayAnalyser::done() const {
    return work_->phase == Work::Phase::Done;
}

bool PlayAnalyser::step() {
    Work& w = *work_;
    switch (w.phase) {
        case Work::Phase::List:
            w.walk.listStands(w.hand, true, w.pending);
            if (w.splitValue) w.walk.listSplitStands(w.splitValue, w.pending);
            w.phase = Work::Phase::Fill;
            break;
        case Work::Phase::Fill: {
            const std::size_t end = std::min(w.pending.size(), w.filled + kOddsPerStep);
            for (; w.filled < end; ++w.filled) w.walk.fill(w.pending[w.filled]);
            if (w.filled == w.pending.size()) w.phase = Work::Phase::Value;
            break;
        }
        case Work::Phase::Value: {
            w.values.stand = w.walk.stand(w.hand) / w.clear;
            Walk::Memo played, split;
            if (bestTotal(w.hand.hard, w.hand.hasAce) < 21)
                w.values.hit = w.walk.hit(w.hand, played) / w.clear;
            if (w.canDouble) w.values.dbl = w.walk.doubleDown(w.hand) / w.clear;
            if (w.splitValue) {
                double sum = 0;
                for (int second = 1; second <= 10; ++second)
                    sum += w.walk.splitHand(w.splitValue, second, split);
                w.values.split = 2 * sum / w.clear;
            }
            w.phase = Work::Phase::Done;
            break;
        }
        case Work::Phase::Done:
            break;
    }
    return done();
}

PlayValues PlayAnalyser::result() const {
    return work_->values;
}

PlayValues playValues(const BlackjackSituation& s) {
    PlayAnalyser a(s);
    while (!a.step()) {
    }
    return a.result();
}

InsuranceValues insuranceValues(const BlackjackSituation& s) {
    return insuranceValues(s, playValues(s));
}

InsuranceValues insuranceValues(const BlackjackSituation& s, const PlayValues& played) {
    const int left = cardsIn(s.unseen);
    InsuranceValues v;
    v.tenChance = double(s.unseen[at(kTen)]) / left;
    const double afterPeek = played.of(played.best());
    // Declined, a dealer blackjack takes the stake; insured, the insurance's 2 to 1 gives it back, and
    // without one the insurance's half stake is lost.
    v.decline = -v.tenChance + (1 - v.tenChance) * afterPeek;
    v.take = v.decline + 1.5 * v.tenChance - 0.5;
    return v;
}

}  // namespace chipstack::blackjack
