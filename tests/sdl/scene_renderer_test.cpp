#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/headless_app.h"
#include "app/screenshot_scenarios.h"
#include "games/chance/roulette_script.h"
#include "platform/file_log.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/quick_turn.h"
#include "platform/temp_dir.h"

namespace chipstack {
namespace {

struct Rgb {
    int r, g, b;
};

// Reads one pixel as channels from 0 to 255, dropping the alpha. Coordinates are cut to whole
// pixels and clamped to the picture, so a point on or past the edge reads the nearest edge pixel.
// Pixels are packed as 0xAARRGGBB: 0xffff0000 gives 255, 0, 0.
Rgb at(const art::Bitmap& b, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, b.width - 1);
    const int py = std::clamp(static_cast<int>(y), 0, b.height - 1);
    const std::uint32_t p = b.pixels[std::size_t(py) * std::size_t(b.width) + std::size_t(px)];
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

// Evaluates the pixel expression once, since it may read back a whole picture, and names the
// channel that is off. The do-while makes it one statement. A tolerance of 0 asks for an exact
// match.
#define EXPECT_RGB_NEAR(actual, er, eg, eb, tol)     \
    do {                                             \
        const Rgb got_ = (actual);                   \
        EXPECT_NEAR(got_.r, (er), (tol)) << "red";   \
        EXPECT_NEAR(got_.g, (eg), (tol)) << "green"; \
        EXPECT_NEAR(got_.b, (eb), (tol)) << "blue";  \
    } while (0)

// The screenshot scenario of that name, or none.
std::optional<ScreenshotScenario> scenarioNamed(std::string_view name) {
    for (ScreenshotScenario& s : screenshotScenarios())
        if (s.name == name) return std::move(s);
    return std::nullopt;
}

// Empty when the pictures are equal; otherwise how many pixels differ, where, and by how much at most.

std::string difference(const art::Bitmap& got, const art::Bitmap& want) {
    if (got.width != want.width || got.height != want.height) return "different sizes";
    // The box starts inside out, so the first differing pixel sets all four edges.
    int worst = 0, x0 = got.width, y0 = got.height, x1 = -1, y1 = -1;
    std::size_t count = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(got.width) + std::size_t(x);
            int d = 0;
            // The largest gap among the three colour channels counts; alpha, in the top byte, is
            // left out.
            for (int shift : {0, 8, 16})
                d = std::max(d, std::abs(int((got.pixels[i] >> shift) & 0xff) -
                                         int((want.pixels[i] >> shift) & 0xff)));
            if (d == 0) continue;
            ++count;
            worst = std::max(worst, d);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, within (" + std::to_string(x0) + "," +
           std::to_string(y0) + ")-(" + std::to_string(x1) + "," + std::to_string(y1) + "), by up to " +
           std::to_string(worst);
}

// The lobby with both rewards waiting, so their highlights do not pulse.
void startWithRewardsWaiting(HeadlessApp& app) {
    const std::string later = app.clock().now().addHours(1).format();
    app.prefs().setString("timeReward", later);
    app.prefs().setString("dailyReward", later);
    app.start();
    app.frames(2);
}

// A scene of hand-made sprites drawn into memory. Override PNGs in the assets directory give sprites
// whose pixels are known exactly.
class RenderFixture : public ::testing::Test {
protected:
    // Writes the PNGs before the art library is made on the same directory. The checks are EXPECT,
    // as ASSERT cannot be used in a constructor.
    RenderFixture() {
        std::filesystem::create_directories(assets.path() / "test");
        // Left half opaque red, right half opaque blue.
        art::Bitmap halves{8, 8, std::vector<std::uint32_t>(64)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                halves.pixels[std::size_t(y * 8 + x)] = x < 4 ? 0xffff0000u : 0xff0000ffu;
        EXPECT_TRUE(art::writePng(halves, assets.path() / "test/halves.png"));
        // Red at half coverage, premultiplied as cairo holds it.
        EXPECT_TRUE(art::writePng({4, 4, std::vector<std::uint32_t>(16, 0x80800000u)},
                                  assets.path() / "test/half_red.png"));
        EXPECT_TRUE(art::writePng({4, 4, std::vector<std::uint32_t>(16, 0xff808080u)},
                                  assets.path() / "test/grey.png"));
        art = std::make_unique<art::ArtLibrary>(assets.path(), log);
        scene.addScreen(makeNode("root", {}, {kCanvasWidth, kCanvasHeight}));
    }

    Node& root() { return *scene.screensInDrawingOrder().front(); }

    // Adds a child centred on pos in canvas units, with y upwards from the middle of the canvas.
    // The key serves as both node name and sprite name, so two sprites with one key share a name.
    Node& sprite(const std::string& key, Vec3 pos, Size size, Color color = {1, 1, 1, 1}) {
        Node& n = root().addChild(makeNode(key, pos, size));
        n.image = Image{.sprite = key, .color = color};
        return n;
    }

    // Makes a new target and renderer each time, so neither cached textures nor an earlier picture
    // can affect the result. Tests of those keep a renderer of their own.
    art::Bitmap draw(int w, int h, SceneRendererOptions options = {}) {
        OffscreenTarget target(w, h);
        SceneRenderer renderer(target.renderer(), *art, log, options);
        renderer.draw(scene);
        return target.readPixels();
    }

    test::TempDir assets;
    MemoryLog log;
    RecordingAudio audio;
    Scene scene{audio, log};
    std::unique_ptr<art::ArtLibrary> art;
};

TEST(Unpremultiply, RestoresStraightColour) {
    // Each colour channel is scaled by 255 / alpha: 0x40 at alpha 0x80 is 64 * 255 / 128 = 127.5,
    // which rounds to 0x80. Alpha 0 has no colour to restore and would mean dividing by zero, so
    // that pixel stays empty. At alpha 1, a channel of 1 becomes 255.
    art::Bitmap b{5, 1, {0xff102030u, 0x00000000u, 0x80400000u, 0x80808080u, 0x01010101u}};
    unpremultiply(b);
    EXPECT_EQ(b.pixels[0], 0xff102030u);  // opaque: untouched
    EXPECT_EQ(b.pixels[1], 0x00000000u);
    EXPECT_EQ(b.pixels[2], 0x80800000u);  // half red
    EXPECT_EQ(b.pixels[3], 0x80ffffffu);  // half white
    EXPECT_EQ(b.pixels[4], 0x01ffffffu);
}

// Where a texture with soft edges is opaque: a part drawn from further in than its inset needs no blend.
TEST(OpaqueInset, IsHowFarInTheLastPixelThatIsNotOpaqueLies) {
    const auto bitmap = [](std::initializer_list<std::pair<int, int>> soft) {
        art::Bitmap b{12, 12, std::vector<std::uint32_t>(144, 0xff204060u)};
        for (auto [x, y] : soft) b.pixels[std::size_t(y * 12 + x)] = 0x80204060u;
        return b;
    };
    EXPECT_EQ(opaqueInset(bitmap({})), 0);
    EXPECT_EQ(opaqueInset(bitmap({{11, 0}, {0, 11}, {5, 11}})), 1) << "soft edge pixels";
    EXPECT_EQ(opaqueInset(bitmap({{1, 1}, {10, 2}})), 2) << "a rounded corner";
    EXPECT_EQ(opaqueInset(bitmap({{6, 6}})), -1) << "a hole in the middle";
}

TEST_F(RenderFixture, TintedSpriteLandsWhereTheMappingPutsItInANonWideWindow) {
    sprite("common/white", {300, 200}, {100, 100}, {1, 0, 0, 1});
    sprite("common/white", {0, 540}, {200, 200});  // half of it above the canvas
    const art::Bitmap out = draw(1000, 1000);
    // The 1920 by 1080 canvas fits a 1000 pixel square at a scale of about 0.52, which leaves a
    // picture 562.5 pixels high with bars of about 219 above and below.
    const CanvasMapping m = CanvasMapping::fit(1000, 1000);

    const auto centre = m.toOutput(300, 200);
    EXPECT_RGB_NEAR(at(out, centre.x, centre.y), 255, 0, 0, 2);
    const auto beside = m.toOutput(360, 200);
    EXPECT_RGB_NEAR(at(out, beside.x, beside.y), 0, 0, 0, 0);
    // The part on the canvas shows; the part over the letterbox bar does not.
    const auto inside = m.toOutput(0, 520);
    EXPECT_RGB_NEAR(at(out, inside.x, inside.y), 255, 255, 255, 2);
    const auto bar = m.toOutput(0, 560);
    // The canvas ends at y = 540, so 560 falls about 10 pixels into the bar; the assert makes sure
    // that the black sample is really taken there.
    ASSERT_LT(bar.y, m.offsetY);
    EXPECT_RGB_NEAR(at(out, bar.x, bar.y), 0, 0, 0, 0);
}

TEST_F(RenderFixture, ImageColourAndButtonStateTintTheSprite) {
    // Expected values are sprite colour times image tint times button tint, then times alpha over
    // black. Disabled white is 255 * 0.55 * 0.6 = 84. Highlighted grey is 128 * 1.08 = 138, a
    // brightening that white could not show, since it is already at 255.
    struct Case {
        const char* name;
        const char* key;
        Color color;
        ButtonVisual state;  // Normal: no button
        Rgb expected;        // over black
    };
    // The default colour block: highlighted (1.08, 1.08, 1), pressed 0.72, selected (1, 0.93, 0.7),
    // disabled 0.55 at alpha 0.6.
    const Case cases[] = {
        {"plain", "common/white", {1, 1, 1, 1}, ButtonVisual::Normal, {255, 255, 255}},
        {"half alpha", "common/white", {1, 1, 1, 0.5f}, ButtonVisual::Normal, {128, 128, 128}},
        {"colour", "common/white", {0.5f, 1, 0, 1}, ButtonVisual::Normal, {128, 255, 0}},
        {"disabled", "common/white", {1, 1, 1, 1}, ButtonVisual::Disabled, {84, 84, 84}},
        {"pressed", "common/white", {1, 1, 1, 1}, ButtonVisual::Pressed, {184, 184, 184}},
        {"selected", "test/grey", {1, 1, 1, 1}, ButtonVisual::Selected, {128, 119, 90}},
        {"highlighted brightens above 1",
         "test/grey",
         {1, 1, 1, 1},
         ButtonVisual::Highlighted,
         {138, 138, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene own(audio, log);
        Node& r = *own.addScreen(makeNode("root", {}, {kCanvasWidth, kCanvasHeight}));
        Node& n = r.addChild(makeNode("b", {0, 0}, {200, 200}));
        n.image = Image{.sprite = c.key, .color = c.color};
        // The states come about through the scene's own pointer and selection calls or the
        // interactable flag, and the assert confirms the state before its colour is compared.
        if (c.state != ButtonVisual::Normal) {
            n.button = Button{.onClick = [](Node&) {}};
            if (c.state == ButtonVisual::Disabled) n.button->interactable = false;
            if (c.state == ButtonVisual::Highlighted) own.pointerMove(0, 0);
            if (c.state == ButtonVisual::Pressed) own.pointerDown(0, 0);
            if (c.state == ButtonVisual::Selected) own.select(&n);
            ASSERT_EQ(own.buttonVisual(n), c.state);
        }
        OffscreenTarget target(480, 270);
        SceneRenderer renderer(target.renderer(), *art, log);
        renderer.draw(own);
        EXPECT_RGB_NEAR(at(target.readPixels(), 240, 135), c.expected.r, c.expected.g, c.expected.b, 3);
    }
}

TEST_F(RenderFixture, PremultipliedArtIsDrawnAtItsTrueStrength) {
    // Drawn as given, half-covered red would come out at a quarter strength over black.
    sprite("test/half_red", {0, 0}, {400, 400});
    // The file holds red 0x80 at alpha 0x80. Restored to full red, it blends to about 128 over
    // black; multiplied by alpha a second time, it would be about 64.
    const art::Bitmap out = draw(960, 540);
    EXPECT_RGB_NEAR(at(out, 480, 270), 128, 0, 0, 6);
}

TEST_F(RenderFixture, RotationAndNegativeScaleTurnAndMirrorTheSprite) {
    // Turned by 90 degrees, the 400 by 40 bar is 40 wide and 400 high, so it covers (0, 150) and
    // leaves (150, 0) black.
    Node& bar = sprite("common/white", {0, 0}, {400, 40});
    Node& mirrored = sprite("test/halves", {-600, 0}, {200, 200});
    mirrored.scale = {-1, 1, 1};
    Node& turned = sprite("test/halves", {600, 0}, {200, 200});
    Node& faint = sprite("common/white", {0, -300}, {100, 100}, {0, 1, 0, 0.5f});
    const auto turnTo = [&](float degrees) {
        bar.rotation = degrees;     // a horizontal bar turned upright
        turned.rotation = degrees;  // counter-clockwise: the red left half ends up at the bottom
        // Ends at 45 degrees, where a 100 unit square reaches 50 * 1.414 = 70.7 units from its
        // centre, short of the sample taken 80 units to the right.
        faint.rotation = degrees / 2;
    };
    const CanvasMapping m = CanvasMapping::fit(1920, 1080);
    for (const bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "while turning, the quick way" : "at rest, the smooth way");
        art::Bitmap out;
        if (!turning) {
            turnTo(90);
            out = draw(1920, 1080);
        } else {
            // One renderer must see two different angles in a row to treat the sprites as turning,
            // so 80 degrees is drawn first and then 90. The picture is read at the same angle as
            // in the pass at rest, so both passes share their expected values.
            OffscreenTarget target(1920, 1080);
            SceneRenderer renderer(target.renderer(), *art, log);
            turnTo(80);
            renderer.renderIfChanged(scene);
            turnTo(90);
            renderer.renderIfChanged(scene);
            out = target.readPixels();
        }
        auto px = [&](float x, float y) { return at(out, m.toOutput(x, y).x, m.toOutput(x, y).y); };
        EXPECT_RGB_NEAR(px(0, 150), 255, 255, 255, 2);
        EXPECT_RGB_NEAR(px(150, 0), 0, 0, 0, 0);
        EXPECT_RGB_NEAR(px(-650, 0), 0, 0, 255, 2);  // blue now on the left
        EXPECT_RGB_NEAR(px(-550, 0), 255, 0, 0, 2);
        EXPECT_RGB_NEAR(px(600, -50), 255, 0, 0, 2);
        EXPECT_RGB_NEAR(px(600, 50), 0, 0, 255, 2);
        EXPECT_RGB_NEAR(px(0, -300), 0, 128, 0, 3);  // its tint and alpha turned with it
        EXPECT_RGB_NEAR(px(80, -300), 0, 0, 0, 0);   // beyond its turned corner
    }
}

TEST_F(RenderFixture, InactiveNodesAndTheirChildrenAreNotDrawnAndLaterScreensGoOnTop) {
    Node& hidden = sprite("common/white", {-400, 0}, {100, 100});
    hidden.addChild(makeNode("child", {0, 0}, {50, 50})).image = Image{.sprite = "common/white"};
    hidden.setActive(false);
    sprite("common/white", {400, 0}, {100, 100}, {0, 1, 0, 1});
    // A higher sorting order draws over the first screen even though it was added... first.
    auto top = makeNode("top", {}, {kCanvasWidth, kCanvasHeight});
    top->sortingOrder = 3;
    // The cover spans x from 375 to 425 over a green square from 350 to 450, so a sample at 400 is
    // blue and one at 440 is still green.
    Node& cover = top->addChild(makeNode("cover", {400, 0}, {50, 50}));
    cover.image = Image{.sprite = "common/white", .color = {0, 0, 1, 1}};
    scene.addScreen(std::move(top));
    const art::Bitmap out = draw(1920, 1080);
    EXPECT_RGB_NEAR(at(out, 960 - 400, 540), 0, 0, 0, 0);
    EXPECT_RGB_NEAR(at(out, 960 + 400, 540), 0, 0, 255, 2);
    EXPECT_RGB_NEAR(at(out, 960 + 440, 540), 0, 255, 0, 2);

    const DrawList list = buildDrawList(scene, CanvasMapping::fit(1920, 1080));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].r, 0);  // the green one first, the blue cover last
    EXPECT_EQ(list[1].b, 255);
    EXPECT_EQ(list[1].g, 0);
}

TEST_F(RenderFixture, TexturesArePaintedOncePerSizeAndTheCacheStaysWithinItsCap) {
    sprite("common/white", {-300, 0}, {100, 100});
    sprite("common/white", {300, 0}, {100, 100}, {1, 0, 0, 1});  // same texture, other tint
    sprite("common/white", {0, 300}, {50, 50});
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.renderer(), *art, log);
    renderer.draw(scene);
    EXPECT_EQ(renderer.stats().texturesPainted, 2);
    renderer.draw(scene);
    EXPECT_EQ(renderer.stats().texturesPainted, 2);
    renderer.dropTextures();
    renderer.draw(scene);
    EXPECT_EQ(renderer.stats().texturesPainted, 4);

    // Room for the big texture only: the frame is still whole and keeps both, since it shows both; once
    // the small one is no longer shown, it goes.
    OffscreenTarget small(1920, 1080);
    SceneRenderer capped(small.renderer(), *art, log, {.cacheBytes = 100 * 100 * 4});
    capped.draw(scene);
    EXPECT_EQ(capped.stats().cachedTextures, 2u);
    const art::Bitmap out = small.readPixels();
    EXPECT_RGB_NEAR(at(out, 960 - 300, 540), 255, 255, 255, 2);
    EXPECT_RGB_NEAR(at(out, 960, 540 - 300), 255, 255, 255, 2);
    root().children().back()->setActive(false);
    capped.draw(scene);
    EXPECT_EQ(capped.stats().cachedTextures, 1u);
    EXPECT_LE(capped.stats().cachedBytes, std::size_t(100 * 100 * 4));

    // A full-size picture goes a while after its screen stops showing it, even within the cap.
    Node& backdrop = sprite("common/white", {0, 0}, {kCanvasWidth, kCanvasHeight});
    SceneRenderer roomy(small.renderer(), *art, log);
    roomy.draw(scene);
    EXPECT_EQ(roomy.stats().cachedTextures, 2u);
    backdrop.setActive(false);
    for (std::int64_t i = 0; i <= TextureCache::kLargeKeptFrames; ++i) roomy.draw(scene);
    EXPECT_EQ(roomy.stats().cachedTextures, 1u);
}

TEST(SceneRendererLobby, ScreenshotIsLetterboxedAndPaintedAndEqualWithOrWithoutPaintThreads) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    // 4:3: bars of 120 pixels above and below the 1280 x 720 canvas.
    OffscreenTarget serialTarget(1280, 960), parallelTarget(1280, 960);
    // The same scene is painted without paint threads and with four. The pictures are compared bit
    // for bit, so the result must not depend on the order in which textures are finished.
    SceneRenderer serial(serialTarget.renderer(), art, log, {.paintThreads = 0});
    SceneRenderer parallel(parallelTarget.renderer(), art, log, {.paintThreads = 4});
    serial.draw(app.scene());
    parallel.draw(app.scene());
    const art::Bitmap a = serialTarget.readPixels(), b = parallelTarget.readPixels();
    EXPECT_EQ(a.pixels, b.pixels);

    int barLit = 0, canvasLit = 0;
    // Row 60 is the middle of the upper bar and row 480 the middle of the canvas. A bar pixel
    // counts as lit at any value above 0, a canvas pixel when its channels add up to more than 30.
    for (int x = 0; x < 1280; ++x) {
        const Rgb top = at(a, float(x), 60), mid = at(a, float(x), 480);
        barLit += top.r + top.g + top.b > 0;
        canvasLit += mid.r + mid.g + mid.b > 30;
    }
    EXPECT_EQ(barLit, 0);
    EXPECT_GT(canvasLit, 1200);
    EXPECT_GT(serial.stats().texturesPainted, 10);
}

TEST(SceneRendererLobby, AnUnchangedSceneIsNotDrawnAgain) {
    HeadlessApp app;
    startWithRewardsWaiting(app);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    OffscreenTarget target(640, 360);
    SceneRenderer renderer(target.renderer(), art, log);

    EXPECT_TRUE(renderer.renderIfChanged(app.scene()));
    app.frames(5);
    EXPECT_FALSE(renderer.renderIfChanged(app.scene()));
    EXPECT_TRUE(renderer.renderIfChanged(app.scene(), /*force=*/true));

    const DrawList before = buildDrawList(app.scene(), renderer.mapping());
    EXPECT_EQ(before, buildDrawList(app.scene(), renderer.mapping()));
    app.find("txtBalance")->label->text = "12345";
    EXPECT_NE(before, buildDrawList(app.scene(), renderer.mapping()));
    EXPECT_TRUE(renderer.renderIfChanged(app.scene()));
    EXPECT_FALSE(renderer.renderIfChanged(app.scene()));

    app.pointAt(app.find("btnShop"));  // hover tints the button
    EXPECT_TRUE(renderer.renderIfChanged(app.scene()));
    EXPECT_FALSE(renderer.renderIfChanged(app.scene()));

    renderer.dropTextures();  // as after SDL_RENDER_TARGETS_RESET
    EXPECT_TRUE(renderer.renderIfChanged(app.scene()));
}

TEST(SceneRendererLobby, DrawingOnlyTheChangedAreasGivesTheSamePictureAsAWholeFrame) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    OffscreenTarget target(1000, 640);  // letterboxed, and a scale that is not a round number
    SceneRenderer renderer(target.renderer(), art, log);
    // The baseline frame. The steps below redraw parts of this same target, so anything they leave
    // stale shows up in the comparison.
    ASSERT_TRUE(renderer.renderIfChanged(app.scene()));

    Node* roulette = app.find("btnRoulette");
    Node* shop = app.find("btnShop");
    ASSERT_TRUE(roulette && shop);
    // The changes add up: each starts from the scene the last one left, so mirror acts on a button
    // already turned by 33 degrees, and hide on one already moved to the canvas edge.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"label", [&] { app.find("txtBalance")->label->text = "987654"; }},
        {"hover", [&] { app.pointAt(shop); }},
        {"turn", [&] { roulette->rotation = 17; }},
        {"turn more", [&] { roulette->rotation = 33; }},
        {"shrink",
         [&] {
             roulette->scale = {0.83f, 0.91f, 1};
         }},
        {"mirror",
         [&] {
             roulette->scale = {-1, 1, 1};
         }},
        {"move off the canvas edge", [&] { shop->position.y = 520; }},
        {"hide", [&] { shop->setActive(false); }},
    };
    std::int64_t partial = 0;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        ASSERT_TRUE(renderer.renderIfChanged(app.scene()));
        // A turn is drawn the quick way for a few frames, then the smooth way: the resting picture counts.
        for (int i = 0; i < TurnTracker::kRestFrames; ++i) renderer.renderIfChanged(app.scene());
        OffscreenTarget whole(1000, 640);
        SceneRenderer reference(whole.renderer(), art, log);
        reference.draw(app.scene());
        EXPECT_EQ(difference(target.readPixels(), whole.readPixels()), "");
        partial = renderer.stats().partialFrames;
    }
    EXPECT_GE(partial, 6) << "most of these changes are small enough to draw in part";
}

// An output beyond the canvas is drawn at the canvas's resolution and scaled up by the final copy: the
// 4K picture is the 1080p one with every pixel doubled, whole or redrawn in part.
TEST(SceneRendererLobby, AnOutputLargerThanTheCanvasIsTheCanvasPictureScaledUp) {
    HeadlessApp app;
    app.start();
    app.frames(2);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    OffscreenTarget big(3840, 2160);
    SceneRenderer renderer(big.renderer(), art, log);
    // Draws the scene at canvas size with a fresh renderer and repeats each pixel in a 2 by 2
    // block: output pixel (5, 3) comes from (2, 1).
    const auto doubled = [&] {
        OffscreenTarget canvas(1920, 1080);
        SceneRenderer reference(canvas.renderer(), art, log);
        reference.draw(app.scene());
        const art::Bitmap small = canvas.readPixels();
        art::Bitmap out{3840, 2160, std::vector<std::uint32_t>(std::size_t(3840) * 2160)};
        for (int y = 0; y < 2160; ++y)
            for (int x = 0; x < 3840; ++x)
                out.pixels[std::size_t(y) * 3840 + std::size_t(x)] =
                    small.pixels[std::size_t(y / 2) * 1920 + std::size_t(x / 2)];
        return out;
    };
    ASSERT_TRUE(renderer.renderIfChanged(app.scene()));
    EXPECT_EQ(difference(big.readPixels(), doubled()), "");
    OffscreenTarget canvas(1920, 1080);
    SceneRenderer atCanvas(canvas.renderer(), art, log);
    atCanvas.renderIfChanged(app.scene());
    // Textures painted for the 4K size would take about four times the bytes.
    EXPECT_EQ(renderer.stats().cachedBytes, atCanvas.stats().cachedBytes)
        << "textures painted for the canvas";
    app.find("txtBalance")->label->text = "24680";
    ASSERT_TRUE(renderer.renderIfChanged(app.scene()));
    EXPECT_EQ(renderer.stats().partialFrames, 1);
    EXPECT_EQ(difference(big.readPixels(), doubled()), "");
}

// The lobby's pictures painted on one start are read back on the next instead of painted, and show the same.
TEST(SceneRendererLobby, TheFirstFramesPicturesAreKeptForTheNextStart) {
    HeadlessApp app;
    startWithRewardsWaiting(app);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    test::TempDir kept;
    const auto firstFrame = [&](SceneRenderer::Stats& stats) {
        OffscreenTarget target(960, 540);
        SceneRenderer renderer(target.renderer(), art, log, {.pictureDir = kept.path() / "pictures"});
        renderer.renderIfChanged(app.scene());
        stats = renderer.stats();
        return target.readPixels();
    };
    SceneRenderer::Stats cold, warm;
    const art::Bitmap painted = firstFrame(cold);
    const art::Bitmap read = firstFrame(warm);
    EXPECT_EQ(difference(read, painted), "");
    EXPECT_GT(cold.texturesPainted, 10);
    EXPECT_LT(warm.paintMilliseconds, cold.paintMilliseconds / 2);
    EXPECT_TRUE(std::filesystem::exists(kept.path() / "pictures"));

    // A damaged picture is painted again, not shown.
    for (const auto& file : std::filesystem::directory_iterator(kept.path() / "pictures"))
        std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) / 2);
    SceneRenderer::Stats damaged;
    EXPECT_EQ(difference(firstFrame(damaged), painted), "");
}

// Every screen drawn with its copies written straight into the target's pixels, as a window's are, is the
// picture SDL's own copies draw, pixel for pixel, whole and (after a tick or two) in part.
TEST(SceneRendererLobby, CopiesStraightIntoTheTargetDrawWhatSdlDraws) {
    MemoryLog log;
    art::ArtLibrary art({}, log);
    for (const ScreenshotScenario& scenario : screenshotScenarios()) {
        SCOPED_TRACE(scenario.name);
        HeadlessApp app({.seed = 7, .sandbox = scenario.sandbox});
        app.start();
        if (scenario.prepare) scenario.prepare(app);
        OffscreenTarget viaSdl(640, 360), straight(640, 360);
        SceneRenderer sdl(viaSdl.renderer(), art, log);
        SceneRenderer direct(straight.renderer(), art, log, {.drawSurface = straight.surface()});
        for (int frame = 0; frame < 3; ++frame) {
            sdl.renderIfChanged(app.scene());
            direct.renderIfChanged(app.scene());
            EXPECT_EQ(difference(straight.readPixels(), viaSdl.readPixels()), "") << "frame " << frame;
            app.frames(4);
        }
    }
}

// The light running round the roulette table is drawn over a kept picture of the cells under it; a cell
// that changes under the light shows at once.
TEST(SceneRendererLobby, AKeptPictureUnderALightGoesWhenWhatLiesUnderItChanges) {
    const auto roulette = scenarioNamed("roulette");
    ASSERT_TRUE(roulette);
    HeadlessApp app;
    app.start();
    roulette->prepare(app);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    OffscreenTarget target(1280, 720);
    SceneRenderer renderer(target.renderer(), art, log, {.drawSurface = target.surface()});
    renderer.renderIfChanged(app.scene());
    ASSERT_TRUE(app.click("btnDeal"));
    const Node* show = app.find("show");
    const Node* cells = app.find("cells");
    ASSERT_TRUE(show && cells);
    for (int step = 0; step < 12; ++step) {
        app.frames(3);
        renderer.renderIfChanged(app.scene());
        // The cell under the light now, dimmed from the next frame on while the light stays.
        for (std::size_t i = 0; i < show->children().size() && i < cells->children().size(); ++i)
            if (show->children()[i]->image && show->children()[i]->image->color.a > 0 && step % 3 == 1)
                cells->children()[i]->image->color = {0.6f, 0.6f, 0.6f, 1};
        app.frames(1);
        renderer.renderIfChanged(app.scene());
        OffscreenTarget whole(1280, 720);
        SceneRenderer reference(whole.renderer(), art, log);
        reference.draw(app.scene());
        // The wheel turns the quick way: compared outside its circle.
        art::Bitmap got = target.readPixels(), want = whole.readPixels();
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 600; ++x)
                got.pixels[std::size_t(y * 1280 + x)] = want.pixels[std::size_t(y * 1280 + x)];
        EXPECT_EQ(difference(got, want), "") << "step " << step;
    }
}

// The reels show their strips only through the cabinet's window: clipped to it, a turning machine draws
// the very picture it draws unclipped, at both output sizes the scales round differently at.
TEST(SceneRendererLobby, ReelsClippedToTheirWindowLookAsUnclipped) {
    const auto slots = scenarioNamed("slots");
    ASSERT_TRUE(slots);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        HeadlessApp app;
        app.start();
        slots->prepare(app);
        ASSERT_TRUE(app.click("btnDeal"));
        std::vector<Node*> reels;
        for (int reel = 0; reel < 5; ++reel) reels.push_back(app.find("reel" + std::to_string(reel)));
        ASSERT_TRUE(std::all_of(reels.begin(), reels.end(), [](Node* n) { return n && n->clipsChildren; }));
        for (int step = 0; step < 4; ++step) {
            app.frames(5);
            const auto drawn = [&](bool clipped) {
                for (Node* n : reels) n->clipsChildren = clipped;
                OffscreenTarget target(w, h);
                SceneRenderer renderer(target.renderer(), art, log, {.drawSurface = target.surface()});
                renderer.draw(app.scene());
                return target.readPixels();
            };
            EXPECT_EQ(difference(drawn(true), drawn(false)), "") << w << "x" << h << ", step " << step;
        }
    }
}

// The turning wheel and the orbiting ball of a roulette spin, drawn in part frame after frame.
TEST(SceneRendererLobby, ARouletteSpinDrawnInPartMatchesWholeFrames) {
    const auto roulette = scenarioNamed("roulette");
    if (!roulette) GTEST_SKIP() << "no roulette screenshot scenario";
    HeadlessApp app;
    app.start();
    roulette->prepare(app);
    MemoryLog log;
    art::ArtLibrary art({}, log);
    OffscreenTarget target(960, 540);
    SceneRenderer renderer(target.renderer(), art, log);
    renderer.renderIfChanged(app.scene());
    // The same frames with the wheel turned straight into the target's pixels, as a window's are.
    OffscreenTarget straight(960, 540);
    SceneRenderer straightRenderer(straight.renderer(), art, log, {.drawSurface = straight.surface()});
    straightRenderer.renderIfChanged(app.scene());
    ASSERT_TRUE(app.click("btnDeal"));
    const Node* wheel = app.find("wheel");
    ASSERT_NE(wheel, nullptr);
    const auto sameAsWhole = [&] {
        OffscreenTarget whole(960, 540);
        SceneRenderer reference(whole.renderer(), art, log);
        reference.draw(app.scene());
        return difference(target.readPixels(), whole.readPixels());
    };
    for (int step = 0; step < 6; ++step) {
        app.frames(7);
        renderer.renderIfChanged(app.scene());
        straightRenderer.renderIfChanged(app.scene());
        EXPECT_EQ(difference(straight.readPixels(), target.readPixels()), "") << "turned straight in";
        // While it turns, the wheel and the ball are drawn the quick way: the pictures may differ only
        // within the wheel's circle.
        OffscreenTarget whole(960, 540);
        SceneRenderer reference(whole.renderer(), art, log);
        reference.draw(app.scene());
        const art::Bitmap got = target.readPixels(), want = whole.readPixels();
        DrawItem wheelItem;
        for (const DrawItem& item : buildDrawList(app.scene(), renderer.mapping()))
            if (item.source == wheel) wheelItem = item;
        wheelItem.round = true;
        const PixelRect circle = itemBounds(wheelItem);
        art::Bitmap outside = got, wanted = want;
        for (int y = circle.y; y < circle.y + circle.h; ++y)
            for (int x = circle.x; x < circle.x + circle.w; ++x)
                if (x >= 0 && y >= 0 && x < got.width && y < got.height)
                    outside.pixels[std::size_t(y * got.width + x)] =
                        wanted.pixels[std::size_t(y * got.width + x)];
        EXPECT_EQ(difference(outside, wanted), "") << "after " << (step + 1) * 7 << " frames";
    }
    EXPECT_GE(renderer.stats().partialFrames, 3);
    // At rest the smooth picture comes back, pixel for pixel.
    app.ticks(RouletteScript::kSpinTicks);
    for (int i = 0; i <= TurnTracker::kRestFrames; ++i) {
        app.frames(1);
        renderer.renderIfChanged(app.scene());
    }
    EXPECT_EQ(sameAsWhole(), "");
}

// A reward due pulses its glow on every screen; Keno's balls come one by one. Each frame redraws only
// around what changed (the board and the groups scaled to fit are not scaled again on every frame), and
// the picture drawn in part is the whole frame's.
TEST(SceneRendererLobby, APulsingGlowAndKenoBallsRedrawOnlyTheirOwnAreas) {
    const auto scenarios = screenshotScenarios();
    struct Row {
        const char* scenario;
        const char* click;  // null: the screen idles with the glow pulsing
    };
    for (const Row& row : {Row{"lobby", nullptr}, Row{"keno", nullptr}, Row{"keno", "btnDeal"},
                           Row{"roulette", nullptr}, Row{"videopoker", nullptr}}) {
        SCOPED_TRACE(std::string(row.scenario) + (row.click ? " then " + std::string(row.click) : ""));
        const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                        [&](const ScreenshotScenario& s) { return s.name == row.scenario; });
        ASSERT_NE(found, scenarios.end());
        HeadlessApp app;
        app.start();
        found->prepare(app);
        MemoryLog log;
        art::ArtLibrary art({}, log);
        OffscreenTarget target(1280, 720);
        // Drawing into the target's pixels, as into a window's: what lies under a light is kept.
        SceneRenderer renderer(target.renderer(), art, log, {.drawSurface = target.surface()});
        renderer.renderIfChanged(app.scene());
        if (row.click) {
            ASSERT_TRUE(app.click(row.click));
        }
        for (int i = 0; i <= TurnTracker::kRestFrames; ++i) {
            app.frames(1);
            renderer.renderIfChanged(app.scene());
        }
        const auto before = renderer.stats();
        for (int i = 0; i < 90; ++i) {
            app.frames(1);
            renderer.renderIfChanged(app.scene());
        }
        const auto after = renderer.stats();
        const std::int64_t drawn = after.framesDrawn - before.framesDrawn;
        ASSERT_GE(drawn, 10) << "the glow pulses, or the balls come";
        EXPECT_EQ(after.partialFrames - before.partialFrames, drawn);
        EXPECT_LT((after.pixelsDrawn - before.pixelsDrawn) / drawn, 1280 * 720 / 25)
            << "pixels drawn again a frame";
        OffscreenTarget whole(1280, 720);
        SceneRenderer reference(whole.renderer(), art, log);
        reference.draw(app.scene());
        EXPECT_EQ(difference(target.readPixels(), whole.readPixels()), "");
    }
}

// The quick turn samples, for every output pixel, the source pixel under its centre: checked against a
// plain per-pixel walk at turns and mirrorings that start, end and cross the source's edges in every way.
TEST(QuickTurn, SamplesTheSourcePixelUnderEachOutputPixel) {
    art::Bitmap source{23, 17, std::vector<std::uint32_t>(23 * 17)};
    for (std::size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = 0xff000000u | std::uint32_t(i + 1);
    for (float angle : {0.0f, 12.5f, 45.0f, 90.0f, 133.0f, 180.0f, 247.0f, 270.0f, 301.7f}) {
        for (bool flip : {false, true}) {
            SCOPED_TRACE(std::to_string(angle) + (flip ? " mirrored" : ""));
            DrawItem item;
            item.pixelWidth = 23;
            item.pixelHeight = 17;
            item.width = 31.5f;
            item.height = 22.25f;
            item.centerX = 20.3f;
            item.centerY = 18.7f;
            item.angle = angle;
            item.flipX = flip;
            const PixelRect area{0, 0, 41, 37};
            std::vector<std::uint32_t> got(41 * 37);
            turnNearest({source.pixels.data(), 23, 17}, item, area, got.data(), 41);
            const double rad = angle * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
            int covered = 0;
            for (int y = 0; y < area.h; ++y)
                for (int x = 0; x < area.w; ++x) {
                    // The output pixel's centre in the item's own frame, then in source pixels.
                    const double dx = x + 0.5 - item.centerX, dy = y + 0.5 - item.centerY;
                    const double u = ((c * dx + s * dy) * (flip ? -1 : 1) + item.width / 2) * 23 / item.width;
                    const double v = (-s * dx + c * dy + item.height / 2) * 17 / item.height;
                    const std::uint32_t p = got[std::size_t(y * 41 + x)];
                    // Away from the source's edges and its pixels' borders the sample is certain.
                    const double fu = u - std::floor(u), fv = v - std::floor(v);
                    if (fu < 0.01 || fu > 0.99 || fv < 0.01 || fv > 0.99) continue;
                    if (u < 0 || v < 0 || u >= 23 || v >= 17) {
                        EXPECT_EQ(p, 0u) << "at " << x << "," << y;
                        continue;
                    }
                    ++covered;
                    EXPECT_EQ(p, source.pixels[std::size_t(int(v) * 23 + int(u))]) << "at " << x << "," << y;
                }
            EXPECT_GT(covered, 400);
        }
    }
}

// A turning sprite blended onto what lies under it gives the straight-alpha blend, rounded, and an
// opaque result, whatever its coverage; where it does not reach, what lies under it shows.
TEST(QuickTurn, BlendsOntoTheBackingAsStraightAlpha) {
    const std::vector<std::uint32_t> sprite = {0x00ff0000u, 0xff00ff00u, 0x80ff8040u, 0x01ffffffu,
                                               0xfe102030u};
    const std::vector<std::uint32_t> under = {0xff123456u, 0xff000000u, 0xff0000ffu, 0xff000000u,
                                              0xffffffffu, 0xff445566u, 0xff778899u};
    DrawItem item;  // the five pixels side by side, half a turn round, over the middle of seven
    item.pixelWidth = item.width = 5;
    item.pixelHeight = item.height = 1;
    item.centerX = 3.5f;
    item.centerY = 0.5f;
    item.angle = 180;
    const PixelRect area{0, 0, 7, 1};
    std::vector<std::uint32_t> out(7);
    turnNearest({sprite.data(), 5, 1}, item, area, out.data(), 7, under.data());
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        const std::uint32_t s = i >= 1 && i <= 5 ? sprite[5 - i] : 0;  // turned: the last pixel comes first
        const double a = (s >> 24) / 255.0;
        EXPECT_EQ(out[i] >> 24, 0xffu);
        for (int shift : {0, 8, 16}) {
            const double want = ((s >> shift) & 0xff) * a + ((under[i] >> shift) & 0xff) * (1 - a);
            EXPECT_NEAR(double((out[i] >> shift) & 0xff), want, 0.5 + 1e-9) << "channel at bit " << shift;
        }
    }
}

// The same blend over whole rows, where pixels are taken several at a time: a sprite of every coverage
// (none, full, and between) at turns and mirrorings, each certain pixel checked against its own sample.
TEST(QuickTurn, BlendsEveryPixelOfLongRuns) {
    const int sw = 29, sh = 19, ow = 67, oh = 53;
    std::vector<std::uint32_t> sprite(std::size_t(sw * sh)), under(std::size_t(ow * oh));
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const std::uint32_t alphas[] = {0, 255, 255, 1, 128, 254, 37, 0, 200};
    for (std::size_t i = 0; i < sprite.size(); ++i) sprite[i] = (alphas[i % 9] << 24) | (next() >> 8);
    for (std::uint32_t& p : under) p = 0xff000000u | (next() >> 8);
    for (float angle : {0.0f, 30.0f, 90.0f, 161.0f, 225.0f}) {
        for (bool flip : {false, true}) {
            SCOPED_TRACE(std::to_string(angle) + (flip ? " mirrored" : ""));
            DrawItem item;
            item.pixelWidth = sw;
            item.pixelHeight = sh;
            item.width = 58.5f;
            item.height = 38.0f;
            item.centerX = 33.2f;
            item.centerY = 26.6f;
            item.angle = angle;
            item.flipY = flip;
            const PixelRect area{0, 0, ow, oh};
            std::vector<std::uint32_t> out(std::size_t(ow * oh));
            turnNearest({sprite.data(), sw, sh}, item, area, out.data(), ow, under.data());
            const double rad = angle * M_PI / 180.0, c = std::cos(rad), sn = std::sin(rad);
            int blended = 0;
            for (int y = 0; y < oh; ++y)
                for (int x = 0; x < ow; ++x) {
                    const double dx = x + 0.5 - item.centerX, dy = y + 0.5 - item.centerY;
                    const double u = (c * dx + sn * dy + item.width / 2) * sw / item.width;
                    const double v =
                        ((-sn * dx + c * dy) * (flip ? -1 : 1) + item.height / 2) * sh / item.height;
                    const double fu = u - std::floor(u), fv = v - std::floor(v);
                    if (fu < 0.01 || fu > 0.99 || fv < 0.01 || fv > 0.99) continue;
                    const std::size_t at = std::size_t(y * ow + x);
                    const bool inside = u >= 0 && v >= 0 && u < sw && v < sh;
                    const std::uint32_t s = inside ? sprite[std::size_t(int(v) * sw + int(u))] : 0;
                    const double a = (s >> 24) / 255.0;
                    ASSERT_EQ(out[at] >> 24, 0xffu) << "at " << x << "," << y;
                    for (int shift : {0, 8, 16}) {
                        const double want =
                            ((s >> shift) & 0xff) * a + ((under[at] >> shift) & 0xff) * (1 - a);
                        ASSERT_NEAR(double((out[at] >> shift) & 0xff), want, 0.5 + 1e-9)
                            << "at " << x << "," << y << ", channel at bit " << shift;
                    }
                    if (inside && a > 0 && a < 1) ++blended;
                }
            EXPECT_GT(blended, 300);
        }
    }
}

}  // namespace
}  // namespace chipstack
