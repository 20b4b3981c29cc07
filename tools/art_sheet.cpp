// art_sheet OUTDIR [--scale S] [--key KEY W H]...
// Paints every sprite family into contact sheets OUTDIR/<group>.png (lobby, common, chips, cards, ribbons,
// store, roulette, baccarat) on a felt background, each sprite labelled with its key, plus OUTDIR/text.png
// with label samples, so the artwork can be reviewed by eye. With --key, paints just those keys at W x H
// pixels onto one sheet, OUTDIR/keys.png.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/catalog.h"

using namespace chipstack;
using namespace chipstack::art;

namespace {

// Keeps the library's messages on stderr, so stdout carries just the paths of the sheets written.
class StderrLog : public Log {
public:
    void write(LogLevel level, std::string_view message) override {
        std::cerr << logLevelName(level) << ": " << message << "\n";
    }
};

// Premultiplied "over" of src onto dst at (x, y).
void blit(Bitmap& dst, const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int dy = y + sy;
        // Pixels that fall outside dst are skipped, so x and y may be negative and src may hang
        // over an edge.
        if (dy < 0 || dy >= dst.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width) continue;
            const std::uint32_t s = src.pixels[std::size_t(sy) * std::size_t(src.width) + std::size_t(sx)];
            std::uint32_t& d = dst.pixels[std::size_t(dy) * std::size_t(dst.width) + std::size_t(dx)];
            // Alpha is the top byte. The source colours are already multiplied by it, so they are
            // added whole and only dst is weakened, by 255 - alpha.
            const std::uint32_t inv = 255 - (s >> 24);
            std::uint32_t out = 0;
            for (int k = 0; k < 32; k += 8) {
                const std::uint32_t sc = (s >> k) & 0xff, dc = (d >> k) & 0xff;
                // Adding 127 rounds the division to the nearest value. With sc = 100, inv = 127
                // and dc = 200 it is 100 + 25527 / 255 = 200. The cap keeps a sum above 255 from
                // spilling into the next channel; alpha is blended the same way.
                out |= std::min<std::uint32_t>(255, sc + (dc * inv + 127) / 255) << k;
            }
            d = out;
        }
    }
}

// Works in three passes: paint the cells, place them, then copy them, because the sheet's size is
// known only once all are placed. Returns false if the file cannot be written.
bool writeSheet(ArtLibrary& lib, const CatalogGroup& group, const std::filesystem::path& out, double scale,
                bool exactSize) {
    // Full-screen sprites are shown at half size so a sheet stays viewable.
    struct Cell {
        Bitmap art, label;
    };
    std::vector<Cell> cells;
    const int labelH = int(26 * scale);
    const int pad = int(18 * scale);
    const int maxRowW = int(2400 * scale);
    for (const auto& item : group.items) {
        // A sprite 1920 wide is painted 960 wide at scale 1 and 1920 wide at scale 2. With
        // exactSize neither the halving nor the scale applies to the art; labels and gaps still
        // follow the scale.
        const double s = exactSize ? 1.0 : (item.width >= 1000 ? 0.5 : 1.0) * scale;
        // A small sprite at a small scale would be cut down to 0 pixels, hence the minimum of 1.
        const int w = std::max(1, int(item.width * s)), h = std::max(1, int(item.height * s));
        TextStyle st;
        st.fontSize = 13;
        st.color = Color::rgb(0xf6ecd2);
        st.shadow = true;
        // The label box is as wide as the art but at least 150 * scale, so a narrow sprite still
        // has room for its key.
        cells.push_back({lib.paint(item.key, w, h),
                         lib.paintText(item.key, st, std::max(w, int(150 * scale)), labelH, float(scale))});
    }
    // Simple shelf packing: rows as wide as maxRowW.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = pad, y = pad, rowH = 0, sheetW = 0;
    for (const auto& c : cells) {
        const int cw = std::max(c.art.width, c.label.width);
        // The second condition lets a cell wider than a whole row stand alone at its start.
        // Without it, such a cell would leave an empty row behind.
        if (x + cw + pad > maxRowW && x > pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        places.push_back({x, y});
        x += cw + pad;
        rowH = std::max(rowH, c.art.height + labelH);
        // x already includes the gap after the cell, so the widest row brings its right margin
        // with it.
        sheetW = std::max(sheetW, x);
    }
    // The last row is not closed inside the loop, so its height is added here.
    const int sheetH = y + rowH + pad;
    Bitmap sheet = lib.paint("common/felt", sheetW, sheetH);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The same width as in the placing pass, so art and label are centred on each other
        // without reaching into the next cell.
        const int cw = std::max(cells[i].art.width, cells[i].label.width);
        blit(sheet, cells[i].art, places[i].x + (cw - cells[i].art.width) / 2, places[i].y);
        blit(sheet, cells[i].label, places[i].x + (cw - cells[i].label.width) / 2,
             places[i].y + cells[i].art.height);
    }
    const auto file = out / (group.name + ".png");
    if (!writePng(sheet, file)) {
        std::cerr << "could not write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

// Labels as the screens paint them: sizes, alignments, serif headings, shadows, wrapping and emoji.
bool writeTextSheet(ArtLibrary& lib, const std::filesystem::path& out, double scale) {
    struct Sample {
        const char* text;
        float size;
        TextAlign align;
        bool bold, serif, shadow;
        std::uint32_t color;
    };
    const Sample samples[] = {
        {"BALANCE 1,250,000", 40, TextAlign::Center, true, true, true, 0xf5d77a},
        {"Place your bets", 32, TextAlign::Left, false, false, false, 0xf6ecd2},
        {"DEAL", 36, TextAlign::Center, true, false, true, 0xf6ecd2},
        {"Bet 25 \u2660 \u2665 \u2663 \u2666", 30, TextAlign::Right, true, false, false, 0xffffff},
        {"Blackjack pays 3 to 2. Dealer stands on all 17s. Insurance pays 2 to 1.", 24, TextAlign::Left,
         false, false, false, 0xf6ecd2},
        {"Lucky! \U0001F340\U0001F3B0\U0001F4B0", 34, TextAlign::Center, true, false, true, 0xffffff},
        {"Line one\nLine two", 26, TextAlign::Center, false, true, false, 0xf6ecd2},
        {"12", 18, TextAlign::Center, true, false, false, 0x222222},
    };
    const int w = int(520 * scale), h = int(110 * scale), pad = int(16 * scale);
    const int n = int(sizeof samples / sizeof samples[0]);
    // Two columns with three gaps. (n + 1) / 2 rounds the rows up, so 8 samples take 4 rows and 9
    // would take 5.
    Bitmap sheet = lib.paint("common/panel", 2 * w + 3 * pad, (n + 1) / 2 * (h + pad) + pad);
    for (int i = 0; i < n; ++i) {
        const Sample& s = samples[i];
        TextStyle st;
        st.fontSize = s.size;
        st.align = s.align;
        st.bold = s.bold;
        st.serif = s.serif;
        st.shadow = s.shadow;
        st.color = Color::rgb(s.color);
        // The remainder gives the column and the quotient the row: sample 5 stands in column 1,
        // row 2.
        const int x = pad + (i % 2) * (w + pad), y = pad + (i / 2) * (h + pad);
        // One-pixel lines along the top and bottom of the box show how the text sits in it. They
        // go down first, so the text lies over them.
        blit(sheet, lib.paint("common/white", w, 1), x, y);
        blit(sheet, lib.paint("common/white", w, 1), x, y + h - 1);
        // w and h are in scaled pixels but the font size is not, so the scale is passed along.
        blit(sheet, lib.paintText(s.text, st, w, h, float(scale)), x, y);
    }
    const auto file = out / "text.png";
    if (!writePng(sheet, file)) {
        std::cerr << "could not write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

// Returns the exit code for bad arguments, 2; a sheet that could not be written ends with 1.
int usage() {
    std::cerr << "usage: art_sheet OUTDIR [--scale S] [--key KEY W H]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::filesystem::path out = argv[1];
    double scale = 1;
    struct Single {
        std::string key;
        int w, h;
    };
    std::vector<Single> singles;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        try {
            // An option without all its values falls through to usage, as does an unknown word.
            // stod and stoi throw on text that is not a number, which ends there too.
            if (a == "--scale" && i + 1 < argc)
                scale = std::stod(argv[++i]);
            else if (a == "--key" && i + 3 < argc) {
                singles.push_back({argv[i + 1], std::stoi(argv[i + 2]), std::stoi(argv[i + 3])});
                // Moves to the last of the three values; the loop's own step then goes to the next
                // option.
                i += 3;
            } else
                return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (scale <= 0 || scale > 8) return usage();

    // Declared before the library that is given it, so it is destroyed after it.
    StderrLog log;
    ArtLibrary lib(out / "no-overrides", log);
    std::vector<CatalogGroup> groups = catalog();
    if (!singles.empty()) {
        // The chosen keys replace the whole catalog as one group, whose name becomes the file
        // name.
        CatalogGroup keys{"keys", {}};
        for (const auto& s : singles) keys.items.push_back({s.key, s.w, s.h});
        groups = {keys};
    }
    for (const auto& group : groups) {
        // Stops at the first sheet that fails; those written before it stay.
        if (!writeSheet(lib, group, out, scale, !singles.empty())) return 1;
    }
    if (singles.empty() && !writeTextSheet(lib, out, scale)) return 1;
    return 0;
}
