/*
 * Turns a sprite key such as "card/card_10_3" into a painter, and lists sprite keys with their
 * sizes. A lookup compares the whole key with fixed names first, then strips a family prefix and
 * parses what is left; the values found are captured in a closure, so nothing is drawn until that
 * closure is given a canvas. The listing is built separately, and the two meet only through the
 * spelling of the keys. Some constant tables feed both sides, while other families are spelled out
 * on each, so a new sprite there needs an entry in both.
 */
#include "art/catalog.h"

#include <array>
#include <charconv>
#include <tuple>

#include "art/painters.h"

namespace chipstack::art {

using namespace detail;

namespace {

// Used by the lookup and the listing alike, so a name added here becomes a valid key and a listed
// sprite together. The array length is written out and has to change with the names: a length left
// too large would add an empty name, which would match the bare key "common/icon_".
constexpr std::array<std::string_view, 8> kIcons = {"home",  "info", "shop",  "back",
                                                    "close", "undo", "clear", "rebet"};

// The key is the part after "common/ribbon_" and is matched literally; the text is the lettering
// handed to the painter. The two are independent, so the lettering can change without touching any
// key. The three colours go to the painter in the order declared here.
struct RibbonDef {
    std::string_view key, text;
    Rgb body, edge, ink;
};

// Hand ribbons share a royal blue with gold; the three outcomes have their own colours.
constexpr Rgb kHandBody = hex(0x1d3f8f);
constexpr Rgb kHandInk = hex(0xfff4d6);
// Painters keep references to these rows after the lookup has returned, so the table must stay in
// static storage. "null" is ordinary key text here, matched like the others, not a missing value.
constexpr std::array<RibbonDef, 14> kRibbons = {{
    {"win", "WIN", hex(0xb3121f), pal::gold, pal::goldLight},
    {"lose", "LOSE", hex(0x2c3a55), hex(0x9aa3b2), hex(0xe3e7ee)},
    {"draw", "DRAW", hex(0x2463a8), hex(0xd6dde8), hex(0xffffff)},
    {"straight_flush", "STRAIGHT FLUSH", hex(0x6a1b9a), pal::gold, kHandInk},
    {"4_of_a_king", "FOUR OF A KIND", hex(0x8e1330), pal::gold, kHandInk},
    {"full_house", "FULL HOUSE", hex(0x0d6b4f), pal::gold, kHandInk},
    {"flush", "FLUSH", kHandBody, pal::gold, kHandInk},
    {"straight", "STRAIGHT", kHandBody, pal::gold, kHandInk},
    {"3_of_a_king", "THREE OF A KIND", kHandBody, pal::gold, kHandInk},
    {"2_pairs", "TWO PAIRS", kHandBody, pal::gold, kHandInk},
    {"1_pair", "ONE PAIR", kHandBody, pal::gold, kHandInk},
    {"high_card", "HIGH CARD", kHandBody, pal::gold, kHandInk},
    {"not_qualified", "NOT QUALIFIED", hex(0x3b3f47), hex(0xb8bcc4), hex(0xeceff3)},
    {"null", "NO HAND", hex(0x3b3f47), hex(0xb8bcc4), hex(0xeceff3)},
}};

// Shared by the lookup and the listing. The listing also reads the spelling: "col" and names
// starting with "dozen" get the wide shape, so renaming one of those changes its size as well as
// its key.
constexpr std::array<std::string_view, 10> kOutside = {"col",  "dozen1", "dozen2", "dozen3", "low",
                                                       "even", "red",    "black",  "odd",    "high"};

// Spellings for the listing only; the lookup goes through parseRank, which has to accept each of
// them.
constexpr std::array<std::string_view, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};

// The sizes that get listed. The lookup does not consult this table and paints any amount from 1
// to 999999999.
constexpr std::array<long, 8> kPacks = {1000, 2200, 5600, 12000, 25000, 50000, 100000, 300000};

// Leaves the view untouched when the prefix does not match, which is what lets findPainter try one
// prefix after another on the same variable. On a match only the remainder is left, and that may
// be empty.
bool consume(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// A canonical decimal (no sign, no leading zero) within [lo, hi].
std::optional<long> parseNumber(std::string_view s, long lo, long hi) {
    // Nine digits give at most 999999999, which fits even a 32-bit long, so longer input is turned
    // away before conversion. The zero test looks at the length too: "07" is refused, while "0"
    // goes on to the range check and passes where lo is 0.
    if (s.empty() || s.size() > 9 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    long v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use without reporting an error, so "12x"
    // would yield 12. Comparing the end pointer with the end of the input is what refuses such
    // trailing text.
    if (err != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

// Gives 1 for the ace up to 13 for the king, and 0 for anything that is not a rank. Digits are
// accepted only from 2 to 10, so "1" and "11" fail and the ace and jack are reached by letter
// alone.
int parseRank(std::string_view r) {
    if (r == "A") return 1;
    if (r == "J") return 11;
    if (r == "Q") return 12;
    if (r == "K") return 13;
    if (auto n = parseNumber(r, 2, 10)) return int(*n);
    return 0;
}

// The table suffix comes off first, so both forms of a chip share one value parser: "10K_table"
// becomes "10K", then 10000 with the table flag set.
std::optional<Painter> chipPainter(std::string_view rest) {
    const bool table = rest.ends_with("_table");
    // Six is the length of "_table"; the two must change together.
    if (table) rest.remove_suffix(6);
    long value = 0;
    // Large values exist only in their short forms. The numeric branch stops at 1000, so "10000"
    // is refused although "10K" is accepted. Below that limit any whole number works, not just the
    // listed ones.
    if (rest == "10K")
        value = 10000;
    else if (rest == "50K")
        value = 50000;
    else if (rest == "1M")
        value = 1000000;
    else if (auto n = parseNumber(rest, 1, 1000))
        value = *n;
    else
        return std::nullopt;
    // Only the parsed number and flag are captured, so this painter does not depend on the key
    // text after the lookup.
    return Painter([value, table](Canvas& c) { paintChip(c, value, table); });
}

// For "10_3" the split gives rank "10" and suit "3", so the ten of hearts is painted. A missing
// underscore, unknown rank or suit outside 1 to 4 yields no painter.
std::optional<Painter> cardPainter(std::string_view rest) {
    const auto sep = rest.rfind('_');
    if (sep == std::string_view::npos) return std::nullopt;
    const int rank = parseRank(rest.substr(0, sep));
    const auto suit = parseNumber(rest.substr(sep + 1), 1, 4);
    // The two failures are signalled differently: rank uses 0, while suit is an optional and is
    // tested for presence, not for its value.
    if (!rank || !suit) return std::nullopt;
    return Painter([rank, s = int(*suit)](Canvas& c) { paintCard(c, rank, s); });
}

// One row adds both the key "videopoker/btn_" plus the name and its listing; the colour is all
// that sets the painted buttons apart.
constexpr std::array<std::pair<std::string_view, Rgb>, 4> kMachineButtons = {
    {{"yellow", hex(0xf2b705)}, {"red", hex(0xd0202e)}, {"green", hex(0x1f9a44)}, {"blue", hex(0x2a62c9)}}};

std::optional<Painter> videoPokerPainter(std::string_view key) {
    using P = Painter;
    if (key == "videopoker/cabinet") return P(paintVideoPokerCabinet);
    if (key == "videopoker/paytable") return P(paintPayTable);
    if (key == "videopoker/column_lit") return P(paintPayColumnLit);
    if (key == "videopoker/tray") return P(paintHandTray);
    if (key == "videopoker/held") return P(paintHeldTag);
    // 15 is the length of "videopoker/btn_". The prefix comparison must stay on the left:
    // substr(15) throws on a shorter key, and a matching prefix proves the key is long enough.
    for (const auto& [name, color] : kMachineButtons)
        if (key.substr(0, 15) == "videopoker/btn_" && key.substr(15) == name)
            return P([color](Canvas& c) { paintMachineButton(c, color); });
    return std::nullopt;
}

// Compares the complete key, so each name here stands for one sprite and no parsing is done. Where
// several sprites share a painter, the lambda supplies what differs, such as the button colour or
// the sound state.
std::optional<Painter> fixedPainter(std::string_view key) {
    using P = Painter;
    if (key == "common/felt") return P(paintFelt);
    // cairo_paint covers the whole current clip, so this fill and the black one below need neither
    // the canvas size nor a path.
    if (key == "common/white")
        return P([](Canvas& c) {
            cairo_set_source_rgb(c.cr, 1, 1, 1);
            cairo_paint(c.cr);
        });
    // Painted as opaque black; nothing here makes it translucent.
    if (key == "common/dim")
        return P([](Canvas& c) {
            cairo_set_source_rgb(c.cr, 0, 0, 0);
            cairo_paint(c.cr);
        });
    if (key == "common/panel") return P(paintPanel);
    if (key == "common/coach_panel") return P(paintCoachPanel);
    if (key == "common/btn_green") return P([](Canvas& c) { paintButton(c, hex(0x1f8a3e)); });
    if (key == "common/btn_red") return P([](Canvas& c) { paintButton(c, hex(0xb8202a)); });
    if (key == "common/btn_gold") return P([](Canvas& c) { paintButton(c, hex(0xe2b84a)); });
    if (key == "common/btn_blue") return P([](Canvas& c) { paintButton(c, hex(0x2360b0)); });
    if (key == "common/btn_gray") return P([](Canvas& c) { paintButton(c, hex(0x5d6168)); });
    if (key == "common/coin") return P(paintCoin);
    if (key == "card_back") return P(paintCardBack);
    if (key == "menu/menu_bg") return P(paintMenuBackground);
    if (key == "menu/logo") return P(paintLogo);
    if (key == "menu/menu_sound_on") return P([](Canvas& c) { paintSoundButton(c, true); });
    if (key == "menu/menu_sound_off") return P([](Canvas& c) { paintSoundButton(c, false); });
    if (key == "menu/menu_shop") return P(paintShopButton);
    if (key == "menu/balance_panel") return P(paintBalancePanel);
    if (key == "menu/app_icon") return P(paintAppIcon);
    if (key == "store/free_chips") return P(paintFreeChips);
    if (key == "store/header") return P(paintStoreHeader);
    if (key == "roulette/wheel") return P(paintWheel);
    if (key == "roulette/ball") return P(paintBall);
    if (key == "roulette/ball_dot") return P(paintBallDot);
    if (key == "roulette/wheel_base") return P(paintWheelBase);
    if (key == "roulette/glow") return P(paintCellGlow);
    if (key == "roulette/spot") return P(paintSpot);
    // 14 is the length of "baccarat/area_", leaving "player", "banker" or "tie". The captured
    // value is a view into the caller's key, not a copy, so the key's characters must stay alive
    // for as long as the painter is used.
    if (key == "baccarat/area_player" || key == "baccarat/area_banker" || key == "baccarat/area_tie")
        return P([which = key.substr(14)](Canvas& c) { paintBetArea(c, which); });
    // The same glowing frame marks the winning baccarat area and the button that has key focus.
    if (key == "baccarat/highlight" || key == "common/focus_ring") return P(paintAreaHighlight);
    if (key == "baccarat/card_slot") return P(paintCardSlot);
    if (key == "baccarat/total_panel") return P(paintTotalPanel);
    if (key == "baccarat/history_board") return P(paintHistoryBoard);
    // As with the baccarat areas, the name left after the 11 characters of "poker/spot_" is a view
    // into the key and needs the key to outlive the painter.
    if (key == "poker/spot_pair" || key == "poker/spot_ante" || key == "poker/spot_play" ||
        key == "poker/spot_raise")
        return P([which = key.substr(11)](Canvas& c) { paintPokerSpot(c, which); });
    if (key == "poker/spot_glow") return P(paintPokerSpotGlow);
    if (key == "poker/arrow") return P(paintPokerArrow);
    if (key == "poker/card_slot") return P(paintCardSlot);
    if (auto p = videoPokerPainter(key)) return p;
    return std::nullopt;
}

}  // namespace

namespace detail {
// Whole-key and delegated lookups run first, so a key they accept never reaches the prefix tests.
// Once a prefix matches, its branch gives the final answer: "roulette/cell_37" returns nothing
// straight away instead of trying later families. An unknown key gives an empty optional, not a
// fallback picture.
std::optional<Painter> findPainter(std::string_view key) {
    if (auto p = fixedPainter(key)) return p;
    if (auto p = diceTablePainter(key)) return p;
    if (auto p = sandboxPainter(key)) return p;
    std::string_view rest = key;
    if (consume(rest, "common/chip_")) return chipPainter(rest);
    if (consume(rest, "card/card_")) return cardPainter(rest);
    if (consume(rest, "blackjack/")) return blackjackPainter(rest);
    if (consume(rest, "common/icon_")) {
        // The painter captures the table's name rather than the equal text in rest. The table
        // entry views a string literal and lasts, whereas rest points into the caller's key.
        for (auto name : kIcons)
            if (rest == name) return Painter([name](Canvas& c) { paintIcon(c, name); });
        return std::nullopt;
    }
    if (consume(rest, "common/ribbon_")) {
        // Capturing the row by reference is enough because the rows live in static storage. With a
        // local table the painter would be left holding a dangling reference.
        for (const auto& r : kRibbons)
            if (rest == r.key)
                return Painter([&r](Canvas& c) { paintRibbon(c, r.text, r.body, r.edge, r.ink); });
        return std::nullopt;
    }
    if (consume(rest, "menu/game_")) {
        for (auto id : gameTileIds())
            if (rest == id) return Painter([id](Canvas& c) { paintGameTile(c, id); });
        return std::nullopt;
    }
    if (consume(rest, "store/pack_")) {
        if (auto n = parseNumber(rest, 1, 999999999))
            return Painter([n = *n](Canvas& c) { paintPack(c, n); });
        return std::nullopt;
    }
    if (consume(rest, "roulette/cell_")) {
        // Zero is a valid cell, so the lower bound is 0 here, unlike the chip and pack numbers.
        if (auto n = parseNumber(rest, 0, 36))
            return Painter([n = int(*n)](Canvas& c) { paintNumberCell(c, n); });
        return std::nullopt;
    }
    if (consume(rest, "roulette/roulette_record_")) {
        if (auto n = parseNumber(rest, 0, 36))
            return Painter([n = int(*n)](Canvas& c) { paintRecordBadge(c, n); });
        return std::nullopt;
    }
    if (consume(rest, "slot_machine/")) return slotPainter(rest);
    if (consume(rest, "keno/")) return kenoPainter(rest);
    if (consume(rest, "chart/")) return chartPainter(rest);
    if (consume(rest, "roulette/out_")) {
        for (auto name : kOutside)
            if (rest == name) return Painter([name](Canvas& c) { paintOutsideCell(c, name); });
        return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace detail

// Plain keys without dimensions, kept apart from catalog(), whose items carry a width and height.
std::vector<std::string> soundKeys() {
    return {"sound/place_chips", "sound/card_flip", "sound/roulette",
            "sound/click",       "sound/win",       "sound/dice"};
}

// Builds a fresh list on each call, with groups in the order they are appended. An item is a key
// with a width and height, and a key may recur at several sizes: "common/panel" appears four
// times. The key alone therefore does not identify an item.
std::vector<CatalogGroup> catalog() {
    std::vector<CatalogGroup> groups;
    // This reference points into the groups vector, and appending another group may reallocate it.
    // Each group has to be filled before the next one is opened; adding to an earlier group later
    // on would write through a dangling reference.
    auto& lobby = groups.emplace_back(CatalogGroup{"lobby", {}}).items;
    lobby.push_back({"menu/menu_bg", 1920, 1080});
    lobby.push_back({"menu/logo", 760, 170});
    for (auto id : gameTileIds()) lobby.push_back({"menu/game_" + std::string(id), 300, 360});
    lobby.push_back({"menu/menu_sound_on", 110, 110});
    lobby.push_back({"menu/menu_sound_off", 110, 110});
    lobby.push_back({"menu/menu_shop", 280, 100});
    lobby.push_back({"menu/balance_panel", 520, 100});
    lobby.push_back({"menu/app_icon", 256, 256});

    auto& common = groups.emplace_back(CatalogGroup{"common", {}}).items;
    common.push_back({"common/felt", 1920, 1080});
    common.push_back({"common/panel", 900, 600});
    common.push_back({"common/panel", 1200, 800});
    common.push_back({"common/panel", 600, 240});
    common.push_back({"common/panel", 300, 640});
    common.push_back({"common/coach_panel", 480, 400});
    for (auto b : {"green", "red", "gold", "blue", "gray"})
        common.push_back({"common/btn_" + std::string(b), 240, 90});
    // The same keys again in other proportions, so one painter is listed for more than one box
    // shape.
    common.push_back({"common/btn_green", 420, 90});
    common.push_back({"common/btn_gold", 110, 90});
    for (auto i : kIcons) common.push_back({"common/icon_" + std::string(i), 64, 64});
    common.push_back({"common/coin", 64, 64});
    common.push_back({"common/white", 64, 64});
    common.push_back({"common/dim", 64, 64});

    auto& chips = groups.emplace_back(CatalogGroup{"chips", {}}).items;
    // Kept as text because the short forms are the only spellings chipPainter accepts for the
    // largest values. The two loops below list each value twice, plain at 120 and with the table
    // suffix at 80, so 22 values make 44 sprites.
    const std::vector<std::string> values = {"1",   "2",   "5",   "10",   "20",  "25",  "50", "100",
                                             "200", "250", "500", "1000", "10K", "50K", "1M", "3",
                                             "15",  "75",  "150", "300",  "750", "999"};
    for (const auto& v : values) chips.push_back({"common/chip_" + v, 120, 120});
    for (const auto& v : values) chips.push_back({"common/chip_" + v + "_table", 80, 80});

    auto& cards = groups.emplace_back(CatalogGroup{"cards", {}}).items;
    // Counts down so that spades (4) come first and diamonds (1) last. Four suits of 13 ranks give
    // 52 faces; the back is added separately because its key has no "card/" prefix and is resolved
    // as a fixed name.
    for (int s = 4; s >= 1; --s)
        for (auto r : kRanks)
            cards.push_back({"card/card_" + std::string(r) + "_" + std::to_string(s), 150, 210});
    cards.push_back({"card_back", 150, 210});

    auto& ribbons = groups.emplace_back(CatalogGroup{"ribbons", {}}).items;
    for (const auto& r : kRibbons) ribbons.push_back({"common/ribbon_" + std::string(r.key), 360, 90});

    auto& store = groups.emplace_back(CatalogGroup{"store", {}}).items;
    store.push_back({"store/header", 900, 120});
    for (long n : kPacks) store.push_back({"store/pack_" + std::to_string(n), 380, 300});
    store.push_back({"store/free_chips", 380, 300});
    for (auto k : {"common/btn_reward_time", "common/btn_reward_daily", "common/btn_reward_dim",
                   "common/btn_reward_time_dim", "common/btn_reward_daily_dim"})
        store.push_back({k, 112, 112});
    store.push_back({"common/reward_label", 124, 40});
    store.push_back({"common/reward_glow", 180, 180});
    store.push_back({"sandbox/badge", 720, 86});
    store.push_back({"sandbox/price_tag", 300, 84});
    store.push_back({"sandbox/stars", 520, 104});
    store.push_back({"sandbox/advert_bar", 960, 70});
    store.push_back({"sandbox/advert_bg", 960, 540});

    auto& roulette = groups.emplace_back(CatalogGroup{"roulette", {}}).items;
    roulette.push_back({"roulette/wheel_base", 800, 800});
    roulette.push_back({"roulette/wheel", 720, 720});
    roulette.push_back({"roulette/ball", 720, 720});
    roulette.push_back({"roulette/ball_dot", 32, 32});
    // Zero is as tall as three number cells, 330 against 110, so it is listed by hand and the loop
    // starts at 1.
    roulette.push_back({"roulette/cell_0", 80, 330});
    for (int n = 1; n <= 36; ++n) roulette.push_back({"roulette/cell_" + std::to_string(n), 80, 110});
    for (auto o : kOutside) {
        // Picks one of two shapes: "dozen2" is listed at 160 by 80, "low" at 80 by 110.
        const bool wide = o == "col" || o.starts_with("dozen");
        roulette.push_back({"roulette/out_" + std::string(o), wide ? 160 : 80, wide ? 80 : 110});
    }
    // Red and even already appear in the tall shape from the loop above; these entries add the
    // wide one under the same keys.
    roulette.push_back({"roulette/out_red", 160, 80});
    roulette.push_back({"roulette/out_even", 160, 80});
    roulette.push_back({"roulette/glow", 80, 110});
    roulette.push_back({"roulette/glow", 320, 80});
    roulette.push_back({"roulette/spot", 40, 40});
    for (int n = 0; n <= 36; ++n)
        roulette.push_back({"roulette/roulette_record_" + std::to_string(n), 64, 64});

    auto& baccarat = groups.emplace_back(CatalogGroup{"baccarat", {}}).items;
    baccarat.push_back({"baccarat/area_player", 560, 170});
    baccarat.push_back({"baccarat/area_banker", 560, 170});
    baccarat.push_back({"baccarat/area_tie", 560, 130});
    baccarat.push_back({"baccarat/highlight", 560, 170});
    baccarat.push_back({"baccarat/card_slot", 150, 210});
    baccarat.push_back({"baccarat/total_panel", 110, 110});
    baccarat.push_back({"baccarat/history_board", 300, 640});

    auto& slot = groups.emplace_back(CatalogGroup{"slot", {}}).items;
    // Each level adds 11 sprites: six symbols, a blurred version of symbol 1, and a reel, level
    // picture, cabinet and background. Five levels make 55.
    for (int level = 1; level <= 5; ++level) {
        const std::string lv = std::to_string(level);
        for (int s = 1; s <= 6; ++s)
            slot.push_back({"slot_machine/slot_lv" + lv + "_" + std::to_string(s), 200, 170});
        slot.push_back({"slot_machine/slot_lv" + lv + "_1_blur", 200, 170});
        slot.push_back({"slot_machine/reel_" + lv, 214, 510});
        slot.push_back({"slot_machine/level_" + lv, 320, 460});
        slot.push_back({"slot_machine/cabinet_" + lv, 650, 510});
        slot.push_back({"slot_machine/bg_" + lv, 960, 540});
    }
    slot.push_back({"slot_machine/chooser_bg", 960, 540});
    slot.push_back({"slot_machine/level_lock", 240, 64});
    slot.push_back({"slot_machine/glass_top", 1056, 120});
    slot.push_back({"slot_machine/glass_bottom", 1056, 120});
    for (const char* path : {"1_33333", "2_22222", "3_11111", "4_32123", "5_12321"})
        slot.push_back({std::string("slot_machine/line_path_") + path, 528, 255});
    for (int n = 1; n <= 5; ++n) slot.push_back({"slot_machine/cell_frame_" + std::to_string(n), 200, 170});
    // Each of the five lines comes in four forms. The first suffix is empty, which gives the plain
    // key "slot_machine/line_1" beside "slot_machine/line_1_right_lit".
    for (int n = 1; n <= 5; ++n)
        for (const char* form : {"", "_lit", "_right", "_right_lit"})
            slot.push_back({"slot_machine/line_" + std::to_string(n) + form, 64, 64});
    for (const char* b : {"spin", "bet", "betmax", "auto_spin", "auto_spin_dim"})
        slot.push_back({std::string("slot_machine/slot_btn_") + b, 260, 110});
    for (const char* m : {"credit", "lines", "bet", "total_bet", "win"})
        slot.push_back({std::string("slot_machine/meter_") + m, 210, 96});
    auto& poker = groups.emplace_back(CatalogGroup{"poker", {}}).items;
    for (auto s : {"pair", "ante", "play", "raise"})
        poker.push_back({"poker/spot_" + std::string(s), 190, 190});
    poker.push_back({"poker/spot_glow", 230, 230});
    poker.push_back({"poker/arrow", 110, 90});
    poker.push_back({"poker/card_slot", 150, 210});

    auto& keno = groups.emplace_back(CatalogGroup{"keno", {}}).items;
    // The first entry names std::tuple so that the element type can be deduced from it; the bare
    // braces after it are converted to that type. Whichever entry comes first must keep the
    // explicit tuple, or the loop will not compile.
    for (auto [key, w, h] : {std::tuple{"background", 1920, 1080},
                             {"board", 1430, 848},
                             {"paytable", 360, 450},
                             {"paytable_head", 360, 52},
                             {"win_tag", 64, 40},
                             {"ball_tray", 240, 300}})
        keno.push_back({"keno/" + std::string(key), w, h});
    // Six numbers in three families give 18 sprites; the result family is square and smaller than
    // the other two.
    for (int n : {1, 9, 10, 37, 41, 80})
        for (auto [family, w, h] : {std::tuple{"blue", 135, 98}, {"red", 135, 98}, {"result", 56, 56}})
            keno.push_back({"keno/keno_" + std::string(family) + "_" + std::to_string(n), w, h});
    // Receives the whole list rather than one group, so it may append to it. References to earlier
    // groups must not be used after this call.
    diceTableCatalog(groups);
    auto& videoPoker = groups.emplace_back(CatalogGroup{"videopoker", {}}).items;
    videoPoker.push_back({"videopoker/cabinet", 1920, 1080});
    videoPoker.push_back({"videopoker/paytable", 1000, 300});
    videoPoker.push_back({"videopoker/column_lit", 190, 290});
    videoPoker.push_back({"videopoker/tray", 540, 150});
    videoPoker.push_back({"videopoker/tray", 900, 270});
    videoPoker.push_back({"videopoker/held", 179, 245});
    // Reads the same table as the lookup, so the listed buttons and the accepted keys cannot drift
    // apart.
    for (const auto& [name, color] : kMachineButtons)
        videoPoker.push_back({"videopoker/btn_" + std::string(name), 240, 100});
    // Blackjack hands back one finished group, which is appended last.
    groups.push_back(blackjackCatalog());
    return groups;
}

}  // namespace chipstack::art
