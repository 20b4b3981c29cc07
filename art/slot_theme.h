#pragma once

// The slot machine's five themes (their colours and names) and the symbol painting the cabinet, the reels
// and the chooser's cards share.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "art/painters.h"

namespace chipstack::art::detail {

struct Theme {
    std::string_view name;  // on the chooser card and the cabinet's plate
    Rgb cabinetTop, cabinetBottom;
    Rgb reelTop, reelBottom;  // the reel's face, lit in the middle
    Rgb bgInner, bgOuter;
    Rgb accent;
};

inline constexpr std::array<Theme, 5> kThemes = {{
    {"CLASSIC SEVENS", hex(0x9e1020), hex(0x4a0610), hex(0xfffaf0), hex(0xe8dcc0), hex(0x6a1420),
     hex(0x1c0408), hex(0xffd25a)},
    {"JEWEL VAULT", hex(0x4b1f7a), hex(0x1e0b36), hex(0x3a2a55), hex(0x1a1030), hex(0x3c1a66), hex(0x0c0418),
     hex(0xd9b8ff)},
    {"PEARL LAGOON", hex(0x0d6f8a), hex(0x06303e), hex(0xe6fbff), hex(0xa8dbe6), hex(0x0b5a73), hex(0x02161e),
     hex(0x7ff0ff)},
    {"ROYAL COURT", hex(0x1d3f8f), hex(0x0a1838), hex(0xfff6e0), hex(0xe2d2a8), hex(0x1a3370), hex(0x050b1c),
     hex(0xffe08a)},
    {"COSMIC STARS", hex(0x1b2a4a), hex(0x070b18), hex(0x17203c), hex(0x060914), hex(0x14204a), hex(0x020308),
     hex(0x8fd6ff)},
}};

inline const Theme& themeOf(int level) {
    return kThemes[std::size_t(std::clamp(level, 1, int(kThemes.size())) - 1)];
}

inline constexpr std::array<Rgb, 5> kLineColors = {hex(0xff3b3b), hex(0xffc21a), hex(0x39d353), hex(0x3aa0ff),
                                                   hex(0xe052ff)};

// One symbol of a level's set, `s` high, centred at (cx, cy).
void symbolAt(Canvas& c, int level, int symbol, double cx, double cy, double s);
// The cosmic reels carry faint stars behind their symbols.
void starField(Canvas& c, unsigned seed, double density);

}  // namespace chipstack::art::detail
