#pragma once

// Hands written as text for the video poker tests: "Ts Jh Qd Kc Ah" (rank 2-9, T, J, Q, K, A; suit
// letters s, h, d, c for suit indexes 0..3).

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/cards/video_poker_hints.h"

namespace chipstack::support {

inline int cardFromText(std::string_view t) {
    static constexpr std::string_view kRanks = "A23456789TJQK", kSuits = "shdc";
    const auto r = kRanks.find(t.at(0)), s = kSuits.find(t.at(1));
    if (t.size() != 2 || r == std::string_view::npos || s == std::string_view::npos)
        throw std::invalid_argument("bad card text: " + std::string(t));
    return static_cast<int>(s * 13 + r);
}

inline videopoker::Hand handFromText(const std::string& text) {
    std::istringstream in(text);
    videopoker::Hand hand{};
    std::string card;
    for (int& id : hand) {
        if (!(in >> card)) throw std::invalid_argument("a hand needs five cards: " + text);
        id = cardFromText(card);
    }
    return hand;
}

}  // namespace chipstack::support
