#include "table/bet_areas.h"

#include <algorithm>
#include <stdexcept>

namespace chipstack {

void BetAreas::bind(const Need& need, int count, const BetAreaNames& names) {
    areas.clear();
    overlays.clear();
    previews.clear();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Node& area = need(names.area + n);
        if (!area.button) throw std::logic_error("bet area '" + names.area + n + "' has no button");
        Node& overlay = need(names.overlay + n);
        if (!overlay.image) throw std::logic_error("bet area overlay '" + names.overlay + n + "' has no image");
        areas.push_back(&area);
        overlays.push_back(&overlay);
        if (!names.preview.empty()) {
            Node& preview = need(names.preview + n);
            if (!preview.image) throw std::logic_error("chip preview '" + names.preview + n + "' has no image");
            previews.push_back(&preview);
        }
    }
}

int BetAreas::indexOf(const Node* node) const {
    if (!node) return -1;
    const auto it = std::find(areas.begin(), areas.end(), node);
    return it == areas.end() ? -1 : static_cast<int>(it - areas.begin());
}

void BetAreas::hideOverlays() {
    for (Node* overlay : overlays) overlay->setActive(false);
}

void BetAreas::showOverlay(int index, bool on) {
    overlays.at(static_cast<std::size_t>(index))->setActive(on);
}

void BetAreas::setAreasActive(bool on) {
    for (Node* area : areas) area->setActive(on);
}

void BetAreas::setPreviewSprite(const std::string& sprite) {
    for (Node* preview : previews) preview->image->overrideSprite = sprite;
}

}  // namespace chipstack
