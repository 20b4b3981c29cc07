/*
 * Holds the fixed per-edition identifiers as one compile-time table and hands it out by reference.
 * The store start-up copies the rows into a dictionary keyed by application identifier and picks
 * the row of the running app.
 */
#include "store/editions.h"

namespace chipstack {

const std::array<EditionRow, 15>& editionTable() {
    // The row count is part of the type here and in the header, so adding an edition means
    // changing both. Too many rows fail to compile, but too few would leave empty ones at the end.
    // In each row the prefix is the identifier plus a point, because pack suffixes are appended to
    // it directly, and all rows share one app ID.
    static constexpr std::array<EditionRow, 15> kRows{{
        {"com.chipstack.bigsmall", "com.chipstack.bigsmall.", "4100201", "rv-unit/8811020001",
         "rv-app/8811020000"},
        {"com.chipstack.fishprawncrab.classic", "com.chipstack.fishprawncrab.classic.", "4100202",
         "rv-unit/8811020002", "rv-app/8811020000"},
        {"com.chipstack.threecardpoker.classic", "com.chipstack.threecardpoker.classic.", "4100203",
         "rv-unit/8811020003", "rv-app/8811020000"},
        {"com.chipstack.casino", "com.chipstack.casino.", "4100204", "rv-unit/8811020004",
         "rv-app/8811020000"},
        {"com.chipstack.sicbo", "com.chipstack.sicbo.", "4100205", "rv-unit/8811020005", "rv-app/8811020000"},
        {"com.chipstack.fishprawncrab", "com.chipstack.fishprawncrab.", "4100206", "rv-unit/8811020006",
         "rv-app/8811020000"},
        {"com.chipstack.threecardpoker", "com.chipstack.threecardpoker.", "4100207", "rv-unit/8811020007",
         "rv-app/8811020000"},
        {"com.chipstack.baccarat", "com.chipstack.baccarat.", "4100208", "rv-unit/8811020008",
         "rv-app/8811020000"},
        {"com.chipstack.blackjack", "com.chipstack.blackjack.", "4100209", "rv-unit/8811020009",
         "rv-app/8811020000"},
        {"com.chipstack.caribbeanstud", "com.chipstack.caribbeanstud.", "4100210", "rv-unit/8811020010",
         "rv-app/8811020000"},
        {"com.chipstack.holdem", "com.chipstack.holdem.", "4100211", "rv-unit/8811020011",
         "rv-app/8811020000"},
        {"com.chipstack.casino.offline", "com.chipstack.casino.offline.", "4100212", "rv-unit/8811020012",
         "rv-app/8811020000"},
        {"com.chipstack.keno", "com.chipstack.keno.", "4100213", "rv-unit/8811020013", "rv-app/8811020000"},
        {"com.chipstack.slots", "com.chipstack.slots.", "4100214", "rv-unit/8811020014", "rv-app/8811020000"},
        {"com.chipstack.videopoker", "com.chipstack.videopoker.", "4100215", "rv-unit/8811020015",
         "rv-app/8811020000"},
    }};
    // The table is static and its views point at string literals, so callers may keep the
    // reference or the views for the whole run.
    return kRows;
}

}  // namespace chipstack
