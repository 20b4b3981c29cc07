/*
 * Works out the random fractions that make a shoe's shuffle deal chosen cards first. It replays
 * the swaps on a copy of the unshuffled list and records two fractions for each swap, one for each
 * position. The shape given must match the shoe under test, or the positions belong to another
 * list.
 */
#include "support/stacked_shoe.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace chipstack::support {

std::vector<double> swapFractions(std::vector<int> list, int first, const std::vector<int>& wanted,
                                  int swaps) {
    const int n = static_cast<int>(list.size()) - first;
    if (first < 0 || n <= 0)
        throw std::invalid_argument("swapFractions: nothing to shuffle from position " +
                                    std::to_string(first));
    if (static_cast<int>(wanted.size()) > std::min(n, swaps))
        throw std::invalid_argument("swapFractions: " + std::to_string(wanted.size()) +
                                    " wanted cards do not fit " + std::to_string(swaps) + " swaps over " +
                                    std::to_string(n) + " positions");
    // The middle of the slot floor(n * f) == pos, far from either edge.
    auto fractionFor = [n](int pos) { return (pos + 0.5) / n; };
    std::vector<double> fractions;
    fractions.reserve(static_cast<std::size_t>(2 * swaps));
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto target = list.begin() + first + static_cast<long>(i);
        // The search starts at the target, so cards already placed stay put and a repeated card
        // takes another copy. With list {0, 1, 2, 3} and 2 wanted first, the positions are 0 and 2
        // and the fractions 0.125 and 0.625.
        const auto found = std::find(target, list.end(), wanted[i]);
        if (found == list.end())
            throw std::invalid_argument("swapFractions: card " + std::to_string(wanted[i]) +
                                        " (wanted at place " + std::to_string(i) +
                                        ") is not left in the shoe");
        std::iter_swap(target, found);
        fractions.push_back(fractionFor(static_cast<int>(i)));
        fractions.push_back(fractionFor(static_cast<int>(found - list.begin()) - first));
    }
    // The remaining swaps exchange the first position with itself, which leaves the order alone.
    for (int i = static_cast<int>(wanted.size()); i < swaps; ++i) {
        fractions.push_back(fractionFor(0));
        fractions.push_back(fractionFor(0));
    }
    return fractions;
}

std::vector<double> stackedShoeFractions(const std::vector<int>& wantedFirstCards, ShoeConfig shape) {
    CardShoe fresh(shape);
    fresh.refill();
    return swapFractions(fresh.shuffleCardList, 0, wantedFirstCards, shape.swaps);
}

void stackShoe(ScriptedRandom& random, const std::vector<int>& wantedFirstCards, ShoeConfig shape) {
    random.pushFractions(stackedShoeFractions(wantedFirstCards, shape));
}

}  // namespace chipstack::support
