#pragma once

// The compact text a round's record keeps of what was dealt, thrown, drawn or spun: named fields of whole
// numbers, "p:12,3,40 b:5,6" (card ids, dice faces, ball numbers, reel stops, holds, choices). Each game
// writes its own fields; its recall reads them back with the same names.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chipstack {

// Shared by every game's record: what the coach's mistakes cost in the round, in hundredths of a chip
// (present only when something was lost).
inline constexpr std::string_view kCoachLossField = "coach";

class RoundOutcome {
public:
    RoundOutcome() = default;
    // Reads a recorded text; a malformed field is skipped.
    static RoundOutcome parse(std::string_view text);

    RoundOutcome& add(std::string_view name, std::vector<int> values);
    RoundOutcome& add(std::string_view name, int value) { return add(name, std::vector<int>{value}); }
    std::string text() const;

    // The values of a field; empty when it is absent.
    const std::vector<int>& field(std::string_view name) const;
    // The field's first value, or `missing`.
    int value(std::string_view name, int missing = 0) const;
    bool has(std::string_view name) const;

    bool operator==(const RoundOutcome&) const = default;

private:
    std::vector<std::pair<std::string, std::vector<int>>> fields_;
};

}  // namespace chipstack
