#pragma once

// Many numbered bet areas bound at once: area i is the button "<area>i", its highlight overlay
// "<overlay>i" (an image, hidden and shown by the game) and, when the screen has them, its chip preview
// "<preview>i" (an image showing the picked chip). Roulette's 49 areas, Sic Bo's 50 and
// Fish-Prawn-Crab's 6 are bound this way.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace chipstack {

struct BetAreaNames {
    std::string area;          // "btn/btn"
    std::string overlay;       // "show/btn"
    std::string preview = {};  // empty: no previews
};

class BetAreas {
public:
    // `need` finds a node by path and throws, naming it, when it is missing (ScreenScript::need).
    using Need = std::function<Node&(std::string_view)>;
    void bind(const Need& need, int count, const BetAreaNames& names);

    std::vector<Node*> areas;
    std::vector<Node*> overlays;
    std::vector<Node*> previews;  // empty without previews

    int size() const { return static_cast<int>(areas.size()); }
    // The index of `node` among the areas, or -1 (a null node too).
    int indexOf(const Node* node) const;
    void hideOverlays();
    void showOverlay(int index, bool on = true);
    void setAreasActive(bool on);
    // Shows `sprite` as the override of every preview.
    void setPreviewSprite(const std::string& sprite);

private:
    // The overlays shown since the last hideOverlays, each once (listed_ marks them): a game relights
    // them every tick of a spin, so only these are touched (the overlays are toggled only through this
    // class). One hidden again on its own stays listed until then.
    std::vector<std::size_t> shown_;
    std::vector<char> listed_;
    bool swept_ = false;  // every overlay hidden once, whatever the template started with
};

}  // namespace chipstack
