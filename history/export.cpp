/*
 * Turns the round book into CSV text on a stream, and takes one such line apart again. writeCsv
 * passes the text columns through csvText but writes the numbers bare, so a net of -50 stays a
 * number and gets no apostrophe. splitCsvLine undoes the quoting only; an apostrophe put in front
 * of a formula stays in the field.
 */
#include "history/export.h"

namespace chipstack::history {
namespace {

std::string csvText(const std::string& text) {
    std::string t = text;
    // The apostrophe goes on before the quoting, so it lands inside the quotes: =A,B becomes
    // "'=A,B".
    if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@')) t = "'" + t;
    if (t.find_first_of(",\"\n\r") == std::string::npos) return t;
    std::string out = "\"";
    for (const char c : t) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

void writeCsv(const RoundBook& book, std::ostream& out) {
    out << kCsvHeader << "\n";
    for (const RoundRecord* r : book.allKept()) {
        const std::int64_t staked = r->staked();
        out << r->seq << ',' << csvText(r->game) << ',' << csvText(r->edition) << ','
            << csvText(r->time.format()) << ',' << csvText(stakesText(r->stakes)) << ',' << staked << ','
            << csvText(r->outcome) << ',' << r->returned << ',' << r->returned - staked << ','
            << r->balanceAfter << ',' << r->seconds << "\n";
    }
}

std::vector<std::string> splitCsvLine(const std::string& line) {
    // Starting with one empty field means an empty line gives one field and "a," gives two.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the extra step skips its twin; a
            // single quote ends the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace chipstack::history
