/*
 * Binds a numbered run of nodes into parallel vectors, so that one index picks the button, overlay
 * and preview of the same area. bind has to run first, because it sizes the marks that showOverlay
 * reads. showOverlay records what it lights, and hideOverlays then switches off just those.
 */
#include "table/bet_areas.h"

#include <algorithm>
#include <stdexcept>

namespace chipstack {

void BetAreas::bind(const Need& need, int count, const BetAreaNames& names) {
    areas.clear();
    overlays.clear();
    previews.clear();
    shown_.clear();
    // Newly bound overlays may start visible, so the next hideOverlays has to go over the full set
    // once.
    swept_ = false;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Node& area = need(names.area + n);
        if (!area.button) throw std::logic_error("bet area '" + names.area + n + "' has no button");
        Node& overlay = need(names.overlay + n);
        if (!overlay.image)
            throw std::logic_error("bet area overlay '" + names.overlay + n + "' has no image");
        areas.push_back(&area);
        overlays.push_back(&overlay);
        if (!names.preview.empty()) {
            Node& preview = need(names.preview + n);
            if (!preview.image)
                throw std::logic_error("chip preview '" + names.preview + n + "' has no image");
            previews.push_back(&preview);
        }
    }
    listed_.assign(overlays.size(), 0);
}

int BetAreas::indexOf(const Node* node) const {
    if (!node) return -1;
    const auto it = std::find(areas.begin(), areas.end(), node);
    return it == areas.end() ? -1 : static_cast<int>(it - areas.begin());
}

void BetAreas::hideOverlays() {
    if (!swept_) {
        for (Node* overlay : overlays) overlay->setActive(false);
        swept_ = true;
    }
    for (std::size_t at : shown_) {
        overlays[at]->setActive(false);
        listed_[at] = 0;
    }
    shown_.clear();
}

void BetAreas::showOverlay(int index, bool on) {
    const auto at = static_cast<std::size_t>(index);
    // The checked access guards listed_ too: a -1 from indexOf becomes a huge index and throws
    // here, before the unchecked listed_[at] below.
    Node* overlay = overlays.at(at);
    overlay->setActive(on);
    if (on && !listed_[at]) {
        listed_[at] = 1;
        shown_.push_back(at);
    }
}

void BetAreas::setAreasActive(bool on) {
    for (Node* area : areas) area->setActive(on);
}

void BetAreas::setPreviewSprite(const std::string& sprite) {
    for (Node* preview : previews) preview->image->overrideSprite = sprite;
}

}  // namespace chipstack
