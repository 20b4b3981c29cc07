/*
 * Splits each game's history into records kept whole in a deque and a running total of those
 * pushed out, so every added round counts in exactly one of the two. Adding numbers a record,
 * appends it and folds from the front, while the restore calls rebuild both halves from storage
 * without folding anything. One sequence counter serves all games, which is what lets the
 * cross-game queries put separate deques into a single order. Queries hand out pointers into the
 * deques rather than copies.
 */
#include "platform/round_book.h"

#include <algorithm>
#include <charconv>

namespace chipstack {

std::int64_t RoundRecord::staked() const {
    std::int64_t sum = 0;
    for (const auto& [area, amount] : stakes) sum += amount;
    return sum;
}

// The win is net of the stake, and the total starts at 0, so losses never show: staked 50 and
// returned 120 gives 70, while staked 50 and returned 0 gives -50 and leaves the maximum alone.
void foldInto(GameTotals& totals, const RoundRecord& round) {
    const std::int64_t staked = round.staked();
    totals.rounds += 1;
    totals.staked += staked;
    totals.returned += round.returned;
    totals.biggestWin = std::max(totals.biggestWin, round.returned - staked);
    totals.seconds += round.seconds;
}

GameTotals operator+(GameTotals a, const GameTotals& b) {
    a.rounds += b.rounds;
    a.staked += b.staked;
    a.returned += b.returned;
    // A single round's figure, so the two sides are compared, not summed.
    a.biggestWin = std::max(a.biggestWin, b.biggestWin);
    a.seconds += b.seconds;
    return a;
}

std::string stakesText(const std::vector<std::pair<std::string, std::int64_t>>& stakes) {
    std::string out;
    for (const auto& [area, amount] : stakes) {
        if (!out.empty()) out += ' ';
        out += area;
        out += '=';
        out += std::to_string(amount);
    }
    return out;
}

// Reads what stakesText writes: "a=5 b=x c=7" gives (a, 5) and (c, 7), because the middle piece
// has no number.
std::vector<std::pair<std::string, std::int64_t>> parseStakes(std::string_view text) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view piece = text.substr(0, space);
        // The npos case needs its own branch: npos + 1 wraps to 0, and the loop would read the
        // same text forever.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // Searching from the right lets an area name contain '=': "a=b=5" is area "a=b" with 5. A
        // space inside a name does not survive the round trip.
        const std::size_t eq = piece.rfind('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        std::int64_t amount = 0;
        const std::string_view digits = piece.substr(eq + 1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
        // The whole remainder must be a number that fits: "5x", an empty amount and an overflowing
        // one are all dropped.
        if (ec != std::errc{} || end != digits.data() + digits.size()) continue;
        out.emplace_back(std::string(piece.substr(0, eq)), amount);
    }
    return out;
}

RoundBook::Added RoundBook::add(RoundRecord record) {
    // The book's number replaces whatever seq the caller had set.
    Added added{.seq = nextSeq_++};
    record.seq = added.seq;
    auto it = games_.find(record.game);
    if (it == games_.end()) it = games_.emplace(record.game, Game{}).first;
    Game& g = it->second;
    g.kept.push_back(std::move(record));
    // A loop, because restore does not trim and one add may have several to fold. With a bound of
    // 0 the new record itself folds at once. The front is folded and its number noted before
    // pop_front ends its life.
    while (g.kept.size() > keep_) {
        foldInto(g.folded, g.kept.front());
        added.folded.push_back(g.kept.front().seq);
        g.kept.pop_front();
    }
    return added;
}

void RoundBook::restore(RoundRecord record) {
    // Keeps the counter past the highest number seen, so later adds cannot reuse one: restoring 7
    // and then 3 leaves 8.
    nextSeq_ = std::max(nextSeq_, record.seq + 1);
    auto it = games_.find(record.game);
    if (it == games_.end()) it = games_.emplace(record.game, Game{}).first;
    it->second.kept.push_back(std::move(record));
}

void RoundBook::restoreTotals(const std::string& game, GameTotals totals) {
    auto it = games_.find(game);
    if (it == games_.end()) it = games_.emplace(game, Game{}).first;
    // Replaces the folded totals, so a call after add has folded something would discard that
    // part.
    it->second.folded = totals;
}

void RoundBook::clear() {
    games_.clear();
    nextSeq_ = 1;
}

std::vector<std::string> RoundBook::games() const {
    std::vector<std::string> out;
    for (const auto& [name, g] : games_) out.push_back(name);
    return out;
}

const std::deque<RoundRecord>& RoundBook::kept(std::string_view game) const {
    // One shared empty deque gives an unknown game a reference that stays valid.
    static const std::deque<RoundRecord> kNone;
    const auto it = games_.find(game);
    return it == games_.end() ? kNone : it->second.kept;
}

std::vector<const RoundRecord*> RoundBook::latest(std::string_view game, std::size_t count) const {
    const std::deque<RoundRecord>& k = kept(game);
    std::vector<const RoundRecord*> out;
    // A deque keeps its other elements in place when it grows or shrinks at the ends, so a pointer
    // lasts until its own record is folded or the book is cleared.
    for (auto it = k.rbegin(); it != k.rend() && out.size() < count; ++it) out.push_back(&*it);
    return out;
}

std::vector<const RoundRecord*> RoundBook::latestRounds(std::size_t count) const {
    // Each game's newest, merged by number: walk back from every game's end at once.
    std::vector<std::pair<std::deque<RoundRecord>::const_reverse_iterator,
                          std::deque<RoundRecord>::const_reverse_iterator>>
        heads;
    for (const auto& [name, g] : games_)
        if (name != kCreditGame && !g.kept.empty()) heads.emplace_back(g.kept.rbegin(), g.kept.rend());
    std::vector<const RoundRecord*> out;
    while (out.size() < count) {
        auto best = heads.end();
        // Takes the highest number among the heads, then steps that game back: games holding 2, 5
        // and 3, 4 give 5, 4, 3, 2. This relies on each deque being in seq order.
        for (auto h = heads.begin(); h != heads.end(); ++h)
            if (h->first != h->second && (best == heads.end() || h->first->seq > best->first->seq)) best = h;
        if (best == heads.end()) break;
        out.push_back(&*best->first);
        ++best->first;
    }
    return out;
}

std::vector<const RoundRecord*> RoundBook::allKept() const {
    std::vector<const RoundRecord*> out;
    for (const auto& [name, g] : games_)
        for (const RoundRecord& r : g.kept) out.push_back(&r);
    std::sort(out.begin(), out.end(),
              [](const RoundRecord* a, const RoundRecord* b) { return a->seq < b->seq; });
    return out;
}

const GameTotals& RoundBook::folded(std::string_view game) const {
    static const GameTotals kNone;
    const auto it = games_.find(game);
    return it == games_.end() ? kNone : it->second.folded;
}

GameTotals RoundBook::allTime(std::string_view game) const {
    // Works on a copy, so adding the kept records does not fold them in the book itself.
    GameTotals t = folded(game);
    for (const RoundRecord& r : kept(game)) foldInto(t, r);
    return t;
}

}  // namespace chipstack
