#pragma once

// The round history kept beside the preference values: every settled round (and every credit from a
// reward, a video or a purchase), the newest kKeptPerGame of each game kept whole and the older ones folded
// into that game's running totals, so the book stays small and no all-time figure is lost.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace chipstack {

struct RoundRecord {
    std::int64_t seq = 0;  // the book's running number, across games, oldest first
    std::string game;      // the registry id of the game, or kCreditGame
    std::string edition;   // the application identifier it was played under
    LocalDateTime time;    // when it was paid (stored as "YYYY-MM-DD HH:MM:SS", local time)
    std::vector<std::pair<std::string, std::int64_t>> stakes;  // bet area and what it held
    std::string outcome;  // what was dealt, thrown, drawn or spun, in the game's own compact form
    std::int64_t returned = 0;
    std::int64_t balanceAfter = 0;
    std::int64_t seconds = 0;  // time played on the round, since the game's previous one

    std::int64_t staked() const;
    bool operator==(const RoundRecord&) const = default;
};

// Chips that came without a round: the outcome names where from ("daily", "timed", "video", "pack ...").
inline constexpr std::string_view kCreditGame = "credit";

// What the rounds of one game add up to.
struct GameTotals {
    std::int64_t rounds = 0;
    std::int64_t staked = 0;
    std::int64_t returned = 0;
    std::int64_t biggestWin = 0;  // the largest net gain of one round
    std::int64_t seconds = 0;
    bool operator==(const GameTotals&) const = default;
};

void foldInto(GameTotals& totals, const RoundRecord& round);
GameTotals operator+(GameTotals a, const GameTotals& b);

// The stakes as one text, "area=amount" joined by spaces, and back (a malformed piece is skipped).
std::string stakesText(const std::vector<std::pair<std::string, std::int64_t>>& stakes);
std::vector<std::pair<std::string, std::int64_t>> parseStakes(std::string_view text);

class RoundBook {
public:
    static constexpr std::size_t kKeptPerGame = 1000;

    // What one add changed: the record's number and the numbers of the records folded away to make room.
    struct Added {
        std::int64_t seq = 0;
        std::vector<std::int64_t> folded;
    };

    explicit RoundBook(std::size_t keptPerGame = kKeptPerGame) : keep_(keptPerGame) {}

    // Numbers the record and keeps it; the game's oldest kept record folds when it passes the bound.
    Added add(RoundRecord record);
    // Puts back what storage holds: records in seq order, and the totals of the folded ones.
    void restore(RoundRecord record);
    void restoreTotals(const std::string& game, GameTotals totals);
    void clear();

    // The games with any record or total, in name order.
    std::vector<std::string> games() const;
    // The records kept whole, oldest first.
    const std::deque<RoundRecord>& kept(std::string_view game) const;
    // The newest `count` records of one game, newest first.
    std::vector<const RoundRecord*> latest(std::string_view game, std::size_t count) const;
    // The newest `count` rounds of every game (credits left out), newest first.
    std::vector<const RoundRecord*> latestRounds(std::size_t count) const;
    // The records every game keeps, oldest first (credits included), for an export.
    std::vector<const RoundRecord*> allKept() const;
    const GameTotals& folded(std::string_view game) const;
    // Folded and kept together: every round the game has had.
    GameTotals allTime(std::string_view game) const;
    std::int64_t nextSeq() const { return nextSeq_; }

private:
    struct Game {
        std::deque<RoundRecord> kept;
        GameTotals folded;
    };
    std::size_t keep_;
    std::int64_t nextSeq_ = 1;
    std::map<std::string, Game, std::less<>> games_;
};

}  // namespace chipstack
