/*
 * Turns words into card ids as suit * 13 + rank, both taken from positions in lookup strings, so
 * "Td" is 2 * 13 + 9 = 35.
 */
#include "support/card_text.h"

#include <sstream>
#include <stdexcept>

namespace chipstack::support {

std::vector<int> cards(const std::string& text) {
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "shdc";
    std::vector<int> ids;
    std::istringstream in(text);
    std::string c;
    while (in >> c) {
        // The length is tested first, so "10h" is refused, not read as a shorter card.
        const auto rank = c.size() == 2 ? kRanks.find(c[0]) : std::string_view::npos;
        const auto suit = c.size() == 2 ? kSuits.find(c[1]) : std::string_view::npos;
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            throw std::invalid_argument("not a card: " + c);
        ids.push_back(static_cast<int>(suit * 13 + rank));
    }
    return ids;
}

}  // namespace chipstack::support
