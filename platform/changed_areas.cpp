#include "platform/changed_areas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace chipstack {
namespace {

// Two rectangles this close are drawn as one when that one is hardly larger than the two: drawing an area
// has a cost of its own, but lights on cells far along a row or down a column joined into their bounding
// box would draw everything between them.
bool worthJoining(const PixelRect& a, const PixelRect& b) {
    constexpr int kJoin = 16;
    constexpr long long kSlack = 48 * 48;  // pixels an area's own cost is worth
    const bool near = a.x <= b.x + b.w + kJoin && b.x <= a.x + a.w + kJoin && a.y <= b.y + b.h + kJoin &&
                      b.y <= a.y + a.h + kJoin;
    return near && area(unite(a, b)) <= area(a) + area(b) + kSlack;
}

struct ItemKey {
    const Node* source;
    DrawItem::Part part;
    friend bool operator==(const ItemKey&, const ItemKey&) = default;
};

struct ItemKeyHash {
    std::size_t operator()(const ItemKey& k) const {
        return std::hash<const void*>()(k.source) * 3 + static_cast<std::size_t>(k.part);
    }
};

// Follows each item of the middles by its node: what appeared, went, changed, or came out of order.
// False when an item has no node or two share one, and the middles cannot be matched that way.
bool matchByNode(const DrawList& before, const DrawList& after, std::size_t head, std::size_t tail,
                 std::vector<PixelRect>& rects) {
    std::unordered_map<ItemKey, std::size_t, ItemKeyHash> where;
    for (std::size_t i = head; i < before.size() - tail; ++i) {
        if (!before[i].source || !where.emplace(ItemKey{before[i].source, before[i].part}, i).second)
            return false;
    }
    std::vector<bool> matched(before.size(), false);
    std::size_t lastMatched = 0;
    bool anyMatched = false;
    for (std::size_t i = head; i < after.size() - tail; ++i) {
        const DrawItem& now = after[i];
        if (!now.source) return false;
        const auto it = where.find(ItemKey{now.source, now.part});
        if (it == where.end()) {
            rects.push_back(itemBounds(now));
            continue;
        }
        const std::size_t was = it->second;
        if (matched[was]) return false;  // two items of one node part
        matched[was] = true;
        // An item drawn earlier than one that used to come before it now covers it differently.
        const bool outOfOrder = anyMatched && was < lastMatched;
        if (!outOfOrder) lastMatched = was;
        anyMatched = true;
        if (outOfOrder || !(before[was] == now)) {
            rects.push_back(itemBounds(before[was]));
            rects.push_back(itemBounds(now));
        }
    }
    for (std::size_t i = head; i < before.size() - tail; ++i)
        if (!matched[i]) rects.push_back(itemBounds(before[i]));
    return true;
}

// Without nodes to follow: items compared one to one where nothing was added or removed, otherwise the
// whole middle of both lists.
void matchByPlace(const DrawList& before, const DrawList& after, std::size_t head, std::size_t tail,
                  std::vector<PixelRect>& rects) {
    const std::size_t oldMiddle = before.size() - head - tail, newMiddle = after.size() - head - tail;
    const bool paired = oldMiddle == newMiddle;
    for (std::size_t i = 0; i < std::max(oldMiddle, newMiddle); ++i) {
        if (paired && before[head + i] == after[head + i]) continue;
        if (i < oldMiddle) rects.push_back(itemBounds(before[head + i]));
        if (i < newMiddle) rects.push_back(itemBounds(after[head + i]));
    }
}

std::vector<PixelRect> merge(const std::vector<PixelRect>& rects, std::size_t maxRects) {
    std::vector<PixelRect> merged;
    for (const auto& r : rects) {
        PixelRect grown = r;
        // Joining can bring a rectangle near others already merged, so repeat until none is near.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t j = 0; j < merged.size(); ++j)
                if (worthJoining(grown, merged[j])) {
                    grown = unite(grown, merged[j]);
                    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
        }
        merged.push_back(grown);
    }
    while (merged.size() > std::max<std::size_t>(1, maxRects)) {
        // Join the pair that grows the least.
        std::size_t bestA = 0, bestB = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < merged.size(); ++a)
            for (std::size_t b = a + 1; b < merged.size(); ++b) {
                const long long growth =
                    area(unite(merged[a], merged[b])) - area(merged[a]) - area(merged[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        merged[bestA] = unite(merged[bestA], merged[bestB]);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return merged;
}

}  // namespace

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, std::size_t maxRects) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<PixelRect> rects;
    if (!matchByNode(before, after, head, tail, rects)) {
        rects.clear();
        matchByPlace(before, after, head, tail, rects);
    }
    return merge(rects, maxRects);
}

}  // namespace chipstack
