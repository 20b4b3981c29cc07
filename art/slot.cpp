// The slot machine's resource keys: which painter draws each key below "slot_machine/".
// The pictures themselves are in slot_symbols, slot_cabinet, slot_lines and slot_chooser.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>

#include "art/painters.h"
#include "art/slot_geometry.h"
#include "art/slot_theme.h"

namespace chipstack::art::detail {

namespace {

// A single decimal digit run within [lo, hi], or 0.
int numberIn(std::string_view s, int lo, int hi) {
    int v = 0;
    // from_chars needs no terminating zero, so a piece cut from the middle of a key can be parsed
    // in place.
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be digits in one spelling: "5" gives 5, while "05", "5x" and the empty
    // string give 0.
    if (err != std::errc() || end != s.data() + s.size() || (s.size() > 1 && s[0] == '0')) return 0;
    // 0 stands for failure, so a range must start at 1 or above for the result to be clear.
    return v >= lo && v <= hi ? v : 0;
}

// On a mismatch the view is left as it was, so the next prefix can be tried on it; on a match the
// prefix is gone.
bool take(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

}  // namespace

// Returns nullopt for a key that names no picture. The painters capture numbers, flags and views
// of string literals, not `rest`, so the key's text may die before the painter runs.
std::optional<Painter> slotPainter(std::string_view rest) {
    using P = Painter;
    if (rest == "glass_top" || rest == "glass_bottom")
        return P([top = rest == "glass_top"](Canvas& c) { paintSlotGlass(c, top); });
    if (rest == "chooser_bg") return P(paintSlotChooserBackground);
    if (rest == "level_lock") return P(paintSlotLevelLock);
    for (std::string_view b : {"spin", "bet", "betmax", "auto_spin", "auto_spin_dim"})
        if (rest == "slot_btn_" + std::string(b)) return P([b](Canvas& c) { paintSlotButton(c, b); });
    for (std::string_view m : {"credit", "lines", "bet", "total bet", "win"}) {
        // The key has underscores where the caption has spaces: "total bet" is asked for as
        // "meter_total_bet" and painted as "TOTAL BET".
        std::string key = "meter_" + std::string(m);
        std::replace(key.begin(), key.end(), ' ', '_');
        if (rest == key)
            return P([m](Canvas& c) {
                std::string caption(m);
                std::transform(caption.begin(), caption.end(), caption.begin(), ::toupper);
                paintSlotMeter(c, caption);
            });
    }
    if (take(rest, "slot_lv")) {
        // For "slot_lv3_5_blur" the suffix goes first, leaving "3_5": level 3, symbol 5, blurred.
        const bool blurred = rest.ends_with("_blur");
        if (blurred) rest.remove_suffix(5);
        const auto sep = rest.find('_');
        if (sep == std::string_view::npos) return std::nullopt;
        const int level = numberIn(rest.substr(0, sep), 1, int(kThemes.size()));
        const int symbol = numberIn(rest.substr(sep + 1), 1, 6);
        if (!level || !symbol) return std::nullopt;
        return P([=](Canvas& c) { paintSlotSymbol(c, level, symbol, blurred); });
    }
    if (take(rest, "cell_frame_")) {
        if (const int line = numberIn(rest, 1, 5))
            return P([line](Canvas& c) { paintSlotCellFrame(c, line); });
        return std::nullopt;
    }
    // Has to be tried before "line_", which is also a prefix of these keys and would take them and
    // return nullopt.
    if (take(rest, "line_path_")) {
        // line_path_N_ABCDE: line N through rows A..E (1 top .. 3 bottom) on reels 1..5.
        if (rest.size() != 7 || rest[1] != '_') return std::nullopt;
        const int line = numberIn(rest.substr(0, 1), 1, 5);
        std::array<int, 5> rows{};
        for (std::size_t r = 0; r < 5; ++r)
            if (!(rows[r] = numberIn(rest.substr(2 + r, 1), 1, 3))) return std::nullopt;
        if (!line) return std::nullopt;
        return P([=](Canvas& c) { paintSlotLinePath(c, line, rows); });
    }
    if (take(rest, "line_")) {
        // Suffixes come off from the end inwards, so "line_3_right_lit" is accepted and
        // "line_3_lit_right" is not.
        const bool lit = rest.ends_with("_lit");
        if (lit) rest.remove_suffix(4);
        const bool right = rest.ends_with("_right");
        if (right) rest.remove_suffix(6);
        if (const int line = numberIn(rest, 1, 5))
            return P([=](Canvas& c) { paintSlotLineBadge(c, line, lit, right); });
        return std::nullopt;
    }
    for (auto [prefix, painter] :
         {std::pair{"reel_", &paintSlotReel}, std::pair{"cabinet_", &paintSlotCabinet},
          std::pair{"bg_", &paintSlotBackground}, std::pair{"level_", &paintSlotLevelCard}}) {
        // Works on a copy, so `rest` stays whole for the next prefix.
        std::string_view r = rest;
        if (!take(r, prefix)) continue;
        if (const int level = numberIn(r, 1, int(kThemes.size())))
            return P([level, painter](Canvas& c) { painter(c, level); });
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace chipstack::art::detail
