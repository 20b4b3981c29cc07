#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "art/art.h"
#include "art/keno_geometry.h"

namespace chipstack::art {
namespace {

class SilentLog : public Log {
public:
    void write(LogLevel, std::string_view) override {}
};

struct Rgb8 {
    int r, g, b;
};

// Mean colour of a 5 x 5 patch (opaque areas, so premultiplication does not matter).
Rgb8 patch(const Bitmap& b, double fx, double fy) {
    const int cx = int(fx * b.width), cy = int(fy * b.height);
    long r = 0, g = 0, bl = 0, n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            const std::uint32_t p = b.pixels[std::size_t(y) * std::size_t(b.width) + std::size_t(x)];
            r += (p >> 16) & 0xff, g += (p >> 8) & 0xff, bl += p & 0xff, ++n;
        }
    return {int(r / n), int(g / n), int(bl / n)};
}

TEST(KenoArt, NumberFamiliesCoverOneToEighty) {
    SilentLog log;
    ArtLibrary lib("/nonexistent", log);
    for (const char* key :
         {"keno/keno_blue_1", "keno/keno_red_80", "keno/keno_result_41", "keno/board", "keno/win_tag",
          "keno/paytable", "keno/paytable_head", "keno/ball_tray", "keno/background"})
        EXPECT_TRUE(lib.knows(key)) << key;
    for (const char* key : {"keno/keno_blue_0", "keno/keno_blue_81", "keno/keno_red_07", "keno/keno_result_",
                            "keno/keno_result_4x", "keno/keno_green_5", "keno/board2", "keno/"})
        EXPECT_FALSE(lib.knows(key)) << key;
}

// The screen shows a plain number through the board, a mark as a blue tile (at 70 % grey), a drawn
// number as its ball, and a hit as that ball in yellow: the drawn ball must be light enough for the
// yellow to show, and each look must differ from the others.
TEST(KenoArt, PlainMarkedDrawnAndHitNumbersLookApart) {
    SilentLog log;
    ArtLibrary lib("/nonexistent", log);
    const int tileW = 135, tileH = 98;
    const Bitmap board = lib.paint("keno/board", 715, 424);
    const Bitmap mark = lib.paint("keno/keno_blue_23", tileW, tileH);
    const Bitmap drawn = lib.paint("keno/keno_red_23", tileW, tileH);
    const Bitmap ball = lib.paint("keno/keno_result_23", 56, 56);

    // Tile 23 is in row 2, column 2; sample its face left of the number.
    const double cellW = 1.0 / keno::kColumns, cellH = 1.0 / keno::kRows;
    const Rgb8 plain = patch(board, cellW * 2.12, cellH * 2.5);
    EXPECT_LT(std::max({plain.r, plain.g, plain.b}), 120) << "a plain tile is dark";
    EXPECT_GT(plain.b, plain.g) << "and plum";

    const Rgb8 face = patch(mark, 0.1, 0.5);
    EXPECT_GT(face.b * 7 / 10, face.r * 7 / 10 + 60) << "a mark is blue even at 70 %";
    EXPECT_GT(face.b * 7 / 10, 120) << "and bright against the plain tiles";

    // Ivory between the red band and the edge of the big ball, inside the band of the small one.
    for (const auto& [name, sprite, x, y] :
         {std::tuple{"tile", &drawn, 0.5, 0.12}, {"ball", &ball, 0.5, 0.27}}) {
        const Rgb8 ivory = patch(*sprite, x, y);
        EXPECT_GT(std::min({ivory.r, ivory.g, ivory.b}), 175) << name << ": a drawn ball is ivory";
        EXPECT_LT(std::abs(ivory.r - ivory.g), 30) << name << ": so yellow turns it gold, not orange";
    }
    EXPECT_NE(lib.paint("keno/keno_result_32", 56, 56).pixels, ball.pixels) << "the number is on the ball";
}

}  // namespace
}  // namespace chipstack::art
