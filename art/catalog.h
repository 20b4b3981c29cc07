#pragma once

// The representative set of keys shown on contact sheets and checked by tests (no cairo in here: tools
// include it).

#include <string>
#include <string_view>
#include <vector>

namespace chipstack::art {

// The sound keys the synthesiser knows.
std::vector<std::string> soundKeys();

struct CatalogItem {
    std::string key;
    int width = 0, height = 0;  // the logical size the screens use
};

struct CatalogGroup {
    std::string name;  // lobby, common, chips, cards, ribbons, store, roulette, baccarat
    std::vector<CatalogItem> items;
};

// Every fixed key and a representative sample of each parsed family (all 53 cards, a spread of chip values).
std::vector<CatalogGroup> catalog();

}  // namespace chipstack::art
