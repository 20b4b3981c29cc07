#pragma once

// The round records as CSV: a header, then one row per record kept (credits included, under the game
// "credit"), oldest first. Texts are quoted where they need it, and a text that a spreadsheet would read
// as a formula is written with a leading apostrophe.

#include <ostream>
#include <string>
#include <vector>

#include "platform/round_book.h"

namespace chipstack::history {

inline constexpr const char* kCsvHeader =
    "seq,game,edition,time,stakes,staked,outcome,returned,net,balance_after,seconds";

void writeCsv(const RoundBook& book, std::ostream& out);

// One CSV line split into its fields (quotes undone); for reading an export back.
std::vector<std::string> splitCsvLine(const std::string& line);

}  // namespace chipstack::history
