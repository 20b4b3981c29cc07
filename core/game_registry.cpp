/*
 * Finds game rows by scanning in order, so the first match wins; the returned pointer refers into
 * the caller's rows and is valid only while they are.
 */
#include "core/game_registry.h"

#include <algorithm>

namespace chipstack {

const GameRow* findGame(std::span<const GameRow> rows, std::string_view id) {
    for (const GameRow& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

const GameRow* gameForEdition(std::span<const GameRow> rows, std::string_view identifier) {
    for (const GameRow& row : rows)
        if (std::find(row.editions.begin(), row.editions.end(), identifier) != row.editions.end())
            return &row;
    return nullptr;
}

}  // namespace chipstack
