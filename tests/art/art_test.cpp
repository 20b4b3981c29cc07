/*
 * Paints pictures, text and sounds through an ArtLibrary and judges them by their pixels and
 * samples. Output that must repeat is compared exactly; looks, positions and loudness are held to
 * ranges. The fixture gives each test its own library, a log whose warnings can be counted, and a
 * folder for override images that is removed afterwards. The small helpers at the top read the
 * stored pixels, and the tests choose sample points from fractions or geometry so that each lands
 * on a known part of the picture.
 */
#include "art/art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "art/catalog.h"
#include "art/roulette_geometry.h"

namespace chipstack::art {
namespace {

// Keeps warnings and anything more severe, and drops the rest, so a test can demand an exact count
// without ordinary messages upsetting it.
class CollectLog : public Log {
public:
    std::vector<std::string> warnings;
    void write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) warnings.emplace_back(message);
    }
};

struct Rgba {
    int a, r, g, b;
};

// Splits a stored 0xAARRGGBB word: 0xffff0000 gives a 255, r 255, g 0, b 0. There is no bounds
// check, so x and y must lie inside the bitmap.
Rgba at(const Bitmap& b, int x, int y) {
    const std::uint32_t p = b.pixels[std::size_t(y) * std::size_t(b.width) + std::size_t(x)];
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

// Mean colour of a small square patch (premultiplied values, as stored).
Rgba patch(const Bitmap& b, double cx, double cy, int radius = 2) {
    // The square has 2 * radius + 1 pixels a side, 25 in all at the default radius, around the
    // centre cut down to whole pixels. All of it must lie inside the bitmap.
    long a = 0, r = 0, g = 0, bl = 0, n = 0;
    for (int y = int(cy) - radius; y <= int(cy) + radius; ++y)
        for (int x = int(cx) - radius; x <= int(cx) + radius; ++x) {
            const Rgba p = at(b, x, y);
            a += p.a, r += p.r, g += p.g, bl += p.b, ++n;
        }
    return {int(a / n), int(r / n), int(g / n), int(bl / n)};
}

// The placeholder is a magenta and black checker, nothing else.
bool isPlaceholder(const Bitmap& b) {
    // all_of holds for a bitmap with no pixels, and for a plain black one; requiring at least one
    // magenta pixel rules both out.
    return std::all_of(b.pixels.begin(), b.pixels.end(),
                       [](std::uint32_t p) { return p == 0xffff00ffu || p == 0xff000000u; }) &&
           std::find(b.pixels.begin(), b.pixels.end(), 0xffff00ffu) != b.pixels.end();
}

// The faintest alpha counts, and the placeholder has ink too, so proof of real artwork needs
// isPlaceholder to be false as well.
bool hasInk(const Bitmap& b) {
    return std::any_of(b.pixels.begin(), b.pixels.end(), [](std::uint32_t p) { return (p >> 24) > 0; });
}

class ArtTest : public ::testing::Test {
protected:
    // The test's name keeps tests that run at the same time out of each other's folder. The path
    // is only composed here; nothing creates the directory yet.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("chipstack-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CollectLog log;
    // Members are built in the order they are declared, so `assets` and `log` must stay above the
    // library that is constructed from them.
    ArtLibrary lib{assets, log};

    // remove_all treats a path that does not exist as nothing to do, so tests that never write an
    // override pass through here too.
    void TearDown() override { std::filesystem::remove_all(assets); }
};

TEST_F(ArtTest, EveryCatalogKeyIsKnownAndPaintsRealArtwork) {
    int count = 0;
    for (const auto& group : catalog()) {
        for (const auto& item : group.items) {
            SCOPED_TRACE(item.key);
            EXPECT_TRUE(lib.knows(item.key));
            // A quarter of the logical size keeps the test quick; odd sizes check the row copy.
            const int w = std::max(17, item.width / 4 | 1), h = std::max(17, item.height / 4 | 1);
            // Both sides are odd and at least 17: a width of 200 gives 50 | 1 = 51, while 40 gives
            // 11, raised to 17.
            const Bitmap b = lib.paint(item.key, w, h);
            ASSERT_EQ(b.width, w);
            ASSERT_EQ(b.height, h);
            ASSERT_EQ(b.pixels.size(), std::size_t(w) * std::size_t(h));
            EXPECT_TRUE(hasInk(b));
            EXPECT_FALSE(isPlaceholder(b));
            ++count;
        }
    }
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    // Without a floor on the count, an empty catalog would pass the loops above unchecked.
    EXPECT_GT(count, 53);
}

TEST_F(ArtTest, ParsedFamiliesAcceptOnlyCanonicalKeys) {
    for (const char* key : {"common/chip_1", "common/chip_7", "common/chip_999_table", "common/chip_1000",
                            "common/chip_10K_table", "common/chip_1M", "card/card_10_1", "card/card_Q_2",
                            "roulette/cell_36", "roulette/roulette_record_0", "store/pack_750", "card_back"})
        EXPECT_TRUE(lib.knows(key)) << key;
    // Near misses of the accepted forms: a leading zero (chip_010), one past the end of a range
    // (chip_1001, cell_37), a number where a letter belongs (card_1_4 for card_A_4), and families
    // with their last part missing.
    for (const char* key :
         {"", "common/chip_0", "common/chip_1001", "common/chip_010", "common/chip_-5", "common/chip_5_tabl",
          "common/chip_20K", "card/card_1_4", "card/card_A_5", "card/card_A_0", "card/card_K",
          "card/card_11_2", "roulette/cell_37", "roulette/cell_", "menu/game_poker", "common/icon_",
          "common/ribbon_", "store/pack_0", "common/chip"})
        EXPECT_FALSE(lib.knows(key)) << key;
}

TEST_F(ArtTest, UnknownKeyPaintsPlaceholderAndWarnsOncePerKey) {
    const Bitmap first = lib.paint("nope/missing", 32, 32);
    // The size differs from the first request, so the single warning shows that reports are
    // remembered by key and not by key and size.
    const Bitmap second = lib.paint("nope/missing", 16, 8);
    EXPECT_TRUE(isPlaceholder(first));
    EXPECT_TRUE(isPlaceholder(second));
    EXPECT_TRUE(hasInk(first));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("nope/missing"), std::string::npos);
    lib.paint("nope/other", 8, 8);
    EXPECT_EQ(log.warnings.size(), 2u);
    // Another library has its own memory of what it has reported.
    ArtLibrary other(assets, log);
    // This library writes to the same log, so its first report of a key already seen by `lib`
    // takes the count from 2 to 3.
    other.paint("nope/missing", 8, 8);
    EXPECT_EQ(log.warnings.size(), 3u);
}

TEST_F(ArtTest, OverridePngWinsAndADamagedOneFallsBackToThePainter) {
    // One opaque colour throughout: enlarging it from 4 x 4 to 30 x 42 must bring in no other
    // value, so every pixel can be compared exactly.
    Bitmap red{4, 4, std::vector<std::uint32_t>(16, 0xffff0000u)};
    ASSERT_TRUE(writePng(red, assets / "card" / "card_A_4.png"));
    const Bitmap b = lib.paint("card/card_A_4", 30, 42);
    EXPECT_TRUE(
        std::all_of(b.pixels.begin(), b.pixels.end(), [](std::uint32_t p) { return p == 0xffff0000u; }));
    EXPECT_TRUE(log.warnings.empty());

    std::filesystem::create_directories(assets / "common");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the library reads it.
    std::ofstream(assets / "common" / "coin.png") << "not a png";
    const Bitmap coin = lib.paint("common/coin", 32, 32);
    EXPECT_TRUE(hasInk(coin));
    EXPECT_FALSE(isPlaceholder(coin));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("coin.png"), std::string::npos);
}

TEST_F(ArtTest, PaintingIsDeterministicAcrossLibraries) {
    ArtLibrary other(assets, log);
    for (const char* key : {"common/felt", "menu/menu_bg", "common/chip_25_table"}) {
        EXPECT_EQ(lib.paint(key, 96, 54).pixels, other.paint(key, 96, 54).pixels) << key;
    }
    // A side of zero yields an empty bitmap.
    EXPECT_TRUE(lib.paint("common/felt", 0, 10).empty());
}

TEST_F(ArtTest, LibrariesOnSeparateThreadsPaintTheSameArtwork) {
    auto paintSome = [this](ArtLibrary& art) {
        std::vector<Bitmap> out;
        TextStyle style;
        style.shadow = true;
        // Three rounds of a card, a chip and a text make nine bitmaps, so later paints by the same
        // library are compared as well as its first.
        for (int i = 0; i < 3; ++i) {
            out.push_back(art.paint("card/card_Q_3", 75, 105));
            out.push_back(art.paint("common/chip_250_table", 60, 60));
            out.push_back(art.paintText("Win 1,250 \u2665", style, 200, 40, 1.0f));
        }
        return out;
    };
    const std::vector<Bitmap> expected = paintSome(lib);
    // Sized before any thread starts and never resized, so each thread can hold a reference to its
    // own element and write it without a lock.
    std::vector<std::vector<Bitmap>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&] {
            // CollectLog has no lock, so each thread needs a log of its own.
            CollectLog threadLog;
            ArtLibrary own(assets, threadLog);
            r = paintSome(own);
        });
    // The results may be read only after every join; the threads also borrow `results` and
    // `paintSome` from this scope.
    for (auto& t : threads) t.join();
    for (const auto& r : results) {
        ASSERT_EQ(r.size(), expected.size());
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].pixels, expected[i].pixels) << i;
    }
}

TEST_F(ArtTest, TextIsAlignedAndWrapsInItsBox) {
    struct Case {
        TextAlign align;
        double minX, maxX;  // where the ink's horizontal centre must fall, as fractions of the width
    };
    for (const Case& c :
         {Case{TextAlign::Left, 0, 0.3}, Case{TextAlign::Center, 0.4, 0.6}, Case{TextAlign::Right, 0.7, 1}}) {
        TextStyle style;
        style.fontSize = 20;
        style.align = c.align;
        style.shadow = true;
        const Bitmap b = lib.paintText("Bet 25", style, 400, 60, 1.0f);
        long sum = 0, n = 0;
        // Only pixels more than half opaque count, which keeps faint edges from pulling the
        // average. In a box 400 wide, a mean column of 200 gives a centre of 0.5.
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (at(b, x, y).a > 128) sum += x, ++n;
        ASSERT_GT(n, 0);
        const double centre = double(sum) / double(n) / b.width;
        EXPECT_GE(centre, c.minX);
        EXPECT_LE(centre, c.maxX);
    }
    // A sentence wider than the box wraps onto several lines, all kept inside the box.
    TextStyle style;
    style.fontSize = 16;
    const Bitmap wrapped = lib.paintText("Place your bets on the table please", style, 120, 120, 1.0f);
    // The bounds start inside out, so a picture without ink leaves bottom - top at -121 and fails
    // the height check instead of passing it.
    int top = wrapped.height, bottom = -1;
    for (int y = 0; y < wrapped.height; ++y)
        for (int x = 0; x < wrapped.width; ++x)
            if (at(wrapped, x, y).a > 128) top = std::min(top, y), bottom = std::max(bottom, y);
    // Three font sizes, 48 pixels, is more than one line of this text could cover.
    EXPECT_GT(bottom - top, 3 * 16);
    // The same sentence held to one line is drawn smaller instead, its ink one line high and inside.
    style.oneLine = true;
    const Bitmap one = lib.paintText("Place your bets on the table please", style, 120, 120, 1.0f);
    int left = one.width, right = -1;
    top = one.height, bottom = -1;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x)
            if (at(one, x, y).a > 128)
                top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                right = std::max(right, x);
    // Needed before the height check: with no ink, bottom - top would be -121 and pass as less
    // than 16.
    ASSERT_GE(bottom, 0);
    EXPECT_LT(bottom - top, 16);
    EXPECT_GT(right - left, 100) << "shrunk only as far as the width needs";
}

TEST_F(ArtTest, SoundsAreShortCleanClips) {
    struct Case {
        const char* key;
        double minSeconds, maxSeconds;
    };
    for (const Case& c :
         {Case{"sound/place_chips", 0.08, 0.2}, Case{"sound/card_flip", 0.1, 0.25},
          Case{"sound/roulette", 3.2, 4.0}, Case{"sound/click", 0.02, 0.08}, Case{"sound/win", 0.4, 0.9}}) {
        SCOPED_TRACE(c.key);
        const auto s = lib.sound(c.key, 22050);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->sampleRate, 22050);
        // At 22050 samples a second, the shortest chip sound allowed, 0.08 seconds, is 1764
        // samples.
        const double seconds = double(s->samples.size()) / s->sampleRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        int peak = 0;
        // Widened to int before abs, since -32768 has no positive counterpart in 16 bits.
        for (auto v : s->samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 8000);   // audible
        EXPECT_LT(peak, 20000);  // about -6 dBFS, leaving headroom for mixing
        // A clip that starts or stops far from zero is heard as a click, so both ends must be near
        // silence.
        EXPECT_LT(std::abs(int(s->samples.front())), 300);
        EXPECT_LT(std::abs(int(s->samples.back())), 300);
    }
    EXPECT_FALSE(lib.sound("sound/unknown").has_value());
}

TEST_F(ArtTest, BannersAreMirroredEndToEndWithNotchedTails) {
    struct Case {
        const char* key;
        int w, h;
        int mirroredUpTo;  // columns left of this (and their mirror) hold only the banner's ends
    };
    for (const Case& c :
         {Case{"common/ribbon_win", 360, 90, 48}, Case{"common/ribbon_not_qualified", 360, 90, 48},
          Case{"store/header", 900, 120, 144}}) {
        SCOPED_TRACE(c.key);
        const Bitmap b = lib.paint(c.key, c.w, c.h);
        // Mirrored edges rasterise a fraction of a pixel apart, so 8 x 8 blocks are compared.
        int worst = 0;
        // Block centres stand 8 apart, starting at 4 so that a radius of 4 just reaches the edge.
        // With mirroredUpTo at 48 the columns are 4, 12 and so on to 44.
        for (int y = 4; y + 4 < c.h; y += 8)
            for (int x = 4; x + 4 <= c.mirroredUpTo; x += 8) {
                // Column x mirrors to w - 1 - x: at a width of 360, column 4 pairs with 355.
                const Rgba l = patch(b, x, y, 4), r = patch(b, c.w - 1 - x, y, 4);
                worst = std::max({worst, std::abs(l.a - r.a), std::abs(l.r - r.r), std::abs(l.g - r.g),
                                  std::abs(l.b - r.b)});
            }
        EXPECT_LE(worst, 6);
    }
    // Each tail of the ribbon is cut by a notch: only the soft shadow shows there.
    const Bitmap ribbon = lib.paint("common/ribbon_win", 360, 90);
    // Columns 10 and 349 mirror each other (359 - 10), one in each tail. Row 32 crosses solid
    // ribbon and row 57 the notch.
    for (int x : {10, 349}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(ribbon, x, 32).a, 255);
        EXPECT_LT(at(ribbon, x, 57).a, 160);
    }
}

TEST_F(ArtTest, GoldRingedDiscsShowTheirRimInnerColourAndShadowBelow) {
    enum class Tone { Red, Green, Dark };
    struct Case {
        const char* key;
        int size;
        double cy, r;         // the disc, as fractions of the size
        double spotX, spotY;  // a point on the inner disc clear of any lettering or glyph
        Tone tone;
    };
    for (const Case& c : {Case{"roulette/roulette_record_0", 128, 0.5, 0.45, 0.19, 0.5, Tone::Green},
                          Case{"roulette/roulette_record_1", 128, 0.5, 0.45, 0.19, 0.5, Tone::Red},
                          Case{"roulette/roulette_record_2", 128, 0.5, 0.45, 0.19, 0.5, Tone::Dark},
                          Case{"baccarat/total_panel", 110, 0.5, 0.44, 0.5, 0.72, Tone::Dark},
                          Case{"menu/menu_sound_on", 110, 53 / 110.0, 48 / 110.0, 0.5, 0.8, Tone::Red}}) {
        SCOPED_TRACE(c.key);
        const Bitmap b = lib.paint(c.key, c.size, c.size);
        const double cx = c.size / 2.0, cy = c.cy * c.size, r = c.r * c.size;
        // Taken straight above the centre, just inside the disc's edge: at size 128 the radius is
        // 57.6, so the patch sits near row 11. Gold shows as red and green well above blue.
        const Rgba rim = patch(b, cx, cy - r * 0.92, 1);
        EXPECT_EQ(rim.a, 255);
        EXPECT_GT(rim.r, rim.b + 60);
        EXPECT_GT(rim.g, rim.b + 30);
        const Rgba inner = patch(b, c.spotX * c.size, c.spotY * c.size, 1);
        EXPECT_EQ(inner.a, 255);
        switch (c.tone) {
            case Tone::Red:
                // The leading channel must exceed one and a half times the stronger of the others.
                // The floor of 12 demands more than 18 even when those are near zero, so almost
                // black does not pass as a colour.
                EXPECT_GT(inner.r, 3 * std::max({inner.g, inner.b, 12}) / 2);
                break;
            case Tone::Green:
                EXPECT_GT(inner.g, 3 * std::max({inner.r, inner.b, 12}) / 2);
                break;
            case Tone::Dark:
                EXPECT_LT(inner.r + inner.g + inner.b, 3 * 60);
                break;
        }
        // Both points lie 1.5 pixels outside the disc, rows 123 and 4 for the size 128 discs. A
        // shadow cast downwards makes the lower one clearly more opaque.
        EXPECT_GT(at(b, int(cx), int(cy + r + 1.5)).a, at(b, int(cx), int(cy - r - 1.5)).a + 20);
    }
}

TEST_F(ArtTest, WheelPocketsAndBallSitWhereTheGeometrySays) {
    const int S = 720;
    const Bitmap w = lib.paint("roulette/wheel", S, S);
    // `radius` is a fraction of the sprite's side. The sine is subtracted because rows grow
    // downwards while the angles run anticlockwise from the right.
    auto sample = [&](int pocket, double radius, double offsetDeg) {
        const double a = (wheel::pocketAngleDeg(pocket) + offsetDeg) * M_PI / 180;
        return patch(w, S / 2.0 + radius * S * std::cos(a), S / 2.0 - radius * S * std::sin(a));
    };
    // Beside the numeral on the number ring, and at the centre of the pocket.
    const double beside = 360.0 / wheel::kPockets * 0.36;
    // The offset is 0.36 of a pocket's width: far enough from the middle to miss the numeral, yet
    // short of the border at 0.5. The pocket ring is sampled at the middle itself.
    for (auto [radius, offset] : {std::pair{wheel::kPocketRing, 0.0}, {wheel::kNumberRing, beside}}) {
        SCOPED_TRACE(radius);
        const Rgba zero = sample(23, radius, offset), one = sample(0, radius, offset),
                   black = sample(1, radius, offset);
        // Ties the index sampled as green to the number 0; if the order of the pockets changed,
        // the colours would be read from the wrong places.
        EXPECT_EQ(wheel::kPocketNumbers[23], 0);
        EXPECT_GT(zero.g, zero.r + 30);
        EXPECT_GT(zero.g, zero.b + 30);
        EXPECT_GT(one.r, one.g + 60);
        EXPECT_GT(one.r, one.b + 60);
        EXPECT_LT(black.r + black.g + black.b, 3 * 60);
    }
    // Outside the rim stays transparent so the bowl shows.
    EXPECT_EQ(at(w, 2, 2).a, 0);

    // The ball: the only ink in its sprite, centred straight up on the pocket ring.
    const Bitmap ball = lib.paint("roulette/ball", S, S);
    // Averaging the positions of the nearly opaque pixels gives the ball's centre, with its soft
    // edge left out.
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (at(ball, x, y).a > 200) sx += x, sy += y, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(double(sx) / n, S / 2.0, 2.0);
    EXPECT_NEAR(double(sy) / n, S / 2.0 - wheel::kPocketRing * S, 2.0);
    // Takes the pixel count as the area of a circle: 314 pixels would give a diameter of about 20.
    // The tolerance is 30 % of the expected size.
    const double diameter = 2 * std::sqrt(double(n) / M_PI);
    EXPECT_NEAR(diameter, wheel::kBallDiameter * S, 0.3 * wheel::kBallDiameter * S);
}

}  // namespace
}  // namespace chipstack::art
