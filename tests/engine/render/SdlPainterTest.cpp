// SdlPainter on the software renderer of the headless back end: shapes, images, text and
// clipping checked on the pixels, and the PNG screenshot read back from disk.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SdlTextRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The tests draw through the painter of a headless platform and then read chosen pixels back from
// its surface, so they check what reaches the picture and not which calls were made. SetUp starts
// the platform, opens a frame and clears it to black; counts of lit pixels and expected zero
// channels rest on that black. Images are registered in the library under a name and drawn by that
// name. The library and the log are reached through static functions and outlive a test, so they
// are emptied around each one.
struct Rgb {
    int r, g, b;
};

// Rows lie pitch bytes apart, which can be more than width times pixel size, so the row is found
// by pitch. Copying the bytes avoids a misaligned read, and the zeroed value leaves unused bytes
// at zero when a pixel is narrower than four bytes. SDL_GetRGB then turns the raw value into
// channels of 0 to 255. The coordinates are not checked and must lie on the surface.
Rgb readPixel(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

class SdlPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // Drains the records left by earlier tests, so a test that counts log lines sees none of
        // theirs.
        Log::takeNew();
        ImageLibrary::reset();
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws with a
        // platform that did not start.
        ASSERT_TRUE(platform.init({}, error)) << error;
        painter().beginFrame();
        painter().clear(Color::black());
    }
    void TearDown() override {
        ImageLibrary::reset();
        Log::setEcho(true);
    }
    SdlPainter& painter() { return platform.painter(); }
    Rgb at(int x, int y) { return readPixel(platform.surface(), x, y); }
    // Pixels inside `r` brighter than the background.
    int lit(const Rect& r) {
        SDL_Surface* s = platform.surface();
        int n = 0;
        // The bounds are cut to whole pixels and the far edges are left out: a box at 100 with
        // height 40 covers rows 100 to 139.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                const Rgb p = readPixel(s, x, y);
                // The three channels are added up, so a grey of 20, 20, 20 (sum 60) still counts
                // as background and 21, 20, 20 does not.
                if (p.r + p.g + p.b > 60) ++n;
            }
        return n;
    }
    // Leftmost and rightmost lit columns inside `r` (-1 when none).
    std::pair<int, int> litColumns(const Rect& r) {
        SDL_Surface* s = platform.surface();
        int lo = -1, hi = -1;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
                const Rgb p = readPixel(s, x, y);
                if (p.r + p.g + p.b <= 60) continue;
                // The scan runs column by column from the left, so the first lit column fixes lo
                // and each later one moves hi. The break leaves a column at its first lit pixel.
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
        return {lo, hi};
    }
    HeadlessPlatform platform;
};

TEST_F(SdlPainterTest, ScreenshotIsA1280x720PngOfTheWorld) {
    World world;
    GameObject& box = world.createObject("box");
    auto& sprite = box.addComponent<SpriteRenderer>();
    sprite.image = "white";
    sprite.color = Color::red();
    sprite.size = {2, 2};  // 144 x 144 pixels about the screen's centre

    // The process id keeps test processes that run side by side from writing the same file.
    const std::string path = ::testing::TempDir() + "/lastline_shot_" + std::to_string(getpid()) + ".png";
    std::string error;
    ASSERT_TRUE(platform.screenshot(world, path, error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    const Rgb centre = readPixel(png, 640, 360);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    // The box spans 568 to 712 across and 288 to 432 down, so (570, 430) is just inside its lower
    // left corner and (560, 360) just outside its left side.
    const Rgb inside = readPixel(png, 640 - 70, 360 + 70);
    EXPECT_EQ(inside.r, 255);
    const Rgb outside = readPixel(png, 640 - 80, 360);
    const Color bg = CameraView{}.background;
    // The background is held as fractions of one, hence the factor 255; the tolerance of 1 allows
    // for rounding.
    EXPECT_NEAR(outside.r, bg.r * 255, 1);
    EXPECT_NEAR(outside.b, bg.b * 255, 1);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    // The folder does not exist, so the call must return false, and the message must name the path
    // that could not be written.
    EXPECT_FALSE(platform.screenshot(world, "/nonexistent-dir/x/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x/shot.png"), std::string::npos) << error;
}

TEST_F(SdlPainterTest, TextDrawsLatinAndCyrillic) {
    // Without fonts the pixel counts below would fail for a reason that has nothing to do with
    // drawing, so the test stops here.
    ASSERT_TRUE(painter().text().fontsAvailable());
    TextStyle style;
    style.size = 32;
    const struct {
        const char* text;
        Rect box;
    } cases[] = {
        {"Hello, world", {0, 0, 400, 60}}, {"Привет, мир", {0, 100, 400, 60}}, {"Ёжик в тумане", {0, 200, 400, 60}}};
    // The boxes are 60 high and start 100 apart, so each count sees only its own string and no
    // clear is needed between them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        painter().drawText(c.text, c.box, style);
        EXPECT_GT(lit(c.box), 150);
        const Vec2 size = painter().measureText(c.text, style);
        EXPECT_GT(size.x, 100);
        EXPECT_LT(size.x, 400);
        EXPECT_GT(size.y, 20);
    }
    EXPECT_EQ(painter().measureText("", style), (Vec2{0, 0}));
}

TEST_F(SdlPainterTest, TextAlignsInsideItsBox) {
    TextStyle style;
    style.size = 24;
    const Rect box{100, 100, 600, 40};
    // Each row bounds the first and last lit columns, and 0 to 10000 leaves a side open apart from
    // requiring that something was drawn. The box runs from 100 to 700. Centred text lies around
    // 400, so its left end must fall in 300 to 450 and its right end in 450 to 600.
    const struct {
        TextAlign align;
        int minLeft, maxLeft, minRight, maxRight;
    } cases[] = {{TextAlign::Left, 100, 104, 0, 10000},
                 {TextAlign::Right, 0, 10000, 694, 700},
                 {TextAlign::Center, 300, 450, 450, 600}};
    for (const auto& c : cases) {
        // Text left from the previous alignment would widen the range of lit columns.
        painter().clear(Color::black());
        style.align = c.align;
        painter().drawText("Barricade", box, style);
        const auto [lo, hi] = litColumns(box);
        EXPECT_GE(lo, c.minLeft);
        EXPECT_LE(lo, c.maxLeft);
        EXPECT_GE(hi, c.minRight);
        EXPECT_LE(hi, c.maxRight);
    }
}

TEST_F(SdlPainterTest, WrappedTextBreaksIntoLinesThatFit) {
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    const std::string text = "The horde comes at dusk; hold the barricade until the last shot";
    const std::vector<std::string> lines = painter().text().wrap(text, style, 200);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(painter().measureText(l, style).x, 200) << l;

    // A word longer than the box breaks between letters (and never mid-character).
    const std::vector<std::string> broken = painter().text().wrap("Сверхдлинноеслово", style, 60);
    ASSERT_GT(broken.size(), 1u);
    for (const auto& l : broken) EXPECT_LE(painter().measureText(l, style).x, 60) << l;

    const Rect box{100, 100, 200, 300};
    painter().drawText(text, box, style);
    // The scan covers the full screen width and not just the box, so a line that ran past 100 or
    // 300 would be noticed.
    const auto [lo, hi] = litColumns({0, 100, 1280, 300});
    EXPECT_GE(lo, 100);
    EXPECT_LE(hi, 300);
}

TEST_F(SdlPainterTest, TextTexturesAreSharedAcrossColours) {
    TextStyle style;
    // Three colours, one of them half transparent, must leave a single cached texture, so colour
    // cannot be part of what identifies it.
    for (Color c : {Color::white(), Color::red(), Color{0, 1, 0, 0.5f}}) {
        style.color = c;
        painter().drawText("Wave 3", {0, 0, 300, 50}, style);
    }
    EXPECT_EQ(painter().text().cachedTextures(), 1u);
    // Outline and shadow are switched on together, yet the count rises only from 1 to 2: the plain
    // text is reused and the shadow adds no texture.
    style.outline = 2;
    style.shadow = true;
    painter().drawText("Wave 3", {0, 0, 300, 50}, style);
    EXPECT_EQ(painter().text().cachedTextures(), 2u) << "the outline is one more texture";

    // Each string is different, so the loop asks for 20 more textures than the limit and the cache
    // has to drop some.
    for (int i = 0; i < static_cast<int>(SdlTextRenderer::kMaxTextures) + 20; ++i)
        painter().drawText("score " + std::to_string(i), {0, 0, 300, 50}, style);
    EXPECT_LE(painter().text().cachedTextures(), SdlTextRenderer::kMaxTextures);
}

TEST_F(SdlPainterTest, OutlineAndShadowSurroundTheText) {
    TextStyle plain;
    plain.size = 40;
    plain.color = Color::black();
    const Rect box{0, 0, 400, 80};
    painter().drawText("Zombies", box, plain);
    EXPECT_EQ(lit(box), 0) << "black text on black shows nothing";
    TextStyle outlined = plain;
    outlined.outline = 2;
    outlined.outlineColor = Color::white();
    // The letters stay black, so whatever is lit now comes from the white outline.
    painter().drawText("Zombies", box, outlined);
    EXPECT_GT(lit(box), 200);
}

TEST_F(SdlPainterTest, ShapesAreFilledWithSoftEdges) {
    painter().fillCircle({640, 360}, 50, Color::white());
    EXPECT_EQ(at(640, 360).r, 255);
    EXPECT_EQ(at(640 + 48, 360).r, 255);
    EXPECT_EQ(at(640 + 52, 360).r, 0);
    int soft = 0;
    // This strip, x 680 to 699, holds the right rim of the circle at x 690. Values between 10 and
    // 245 are neither background nor full white.
    for (int x = 640 + 40; x < 640 + 60; ++x)
        for (int y = 300; y < 420; ++y) {
            const int v = at(x, y).r;
            if (v > 10 && v < 245) ++soft;
        }
    EXPECT_GT(soft, 10) << "the rim fades instead of stepping";

    painter().fillRoundedRect({100, 100, 200, 100}, 30, Color::red());
    EXPECT_EQ(at(200, 150).r, 255);
    // The corner arc is centred at (130, 130), and (101, 101) lies about 41 pixels from it, beyond
    // the radius of 30.
    EXPECT_EQ(at(101, 101).r, 0) << "the corner is rounded off";
    EXPECT_EQ(at(101, 150).r, 255);

    // A thickness of 6 reaches 3 pixels to either side of y 400, so row 405 stays black.
    painter().drawLine({100, 400}, {300, 400}, Color::rgb(0, 255, 0), 6);
    EXPECT_EQ(at(200, 400).g, 255);
    EXPECT_EQ(at(200, 405).g, 0);

    painter().drawRect({400, 100, 100, 100}, Color::rgb(0, 0, 255), 4);
    EXPECT_EQ(at(401, 150).b, 255);
    EXPECT_EQ(at(450, 150).b, 0);
}

TEST_F(SdlPainterTest, ClipLimitsDrawingUntilCleared) {
    // The same full-screen fill is issued with and without the clip, so only the clip can explain
    // the difference at (200, 200).
    painter().setClip({0, 0, 100, 100});
    painter().fillRect({0, 0, 1280, 720}, Color::red());
    EXPECT_EQ(at(50, 50).r, 255);
    EXPECT_EQ(at(200, 200).r, 0);
    painter().clearClip();
    painter().fillRect({0, 0, 1280, 720}, Color::red());
    EXPECT_EQ(at(200, 200).r, 255);
}

TEST_F(SdlPainterTest, ImagesRotateFlipAndShowParts) {
    Bitmap bar(100, 10, Pixel{255, 255, 255, 255});
    ImageLibrary::add("bar", bar);
    // Turned about its centre, the 100 by 10 bar covers x 635 to 645 and y 310 to 410, so (640,
    // 320) is lit and (680, 360) is not.
    painter().drawImage("bar", Rect::centered({640, 360}, 100, 10), Color::white(), 90);
    EXPECT_GT(at(640, 360 - 40).r, 200) << "turned upright";
    EXPECT_EQ(at(640 + 40, 360).r, 0);

    Bitmap halves(2, 1);
    halves.at(0, 0) = Pixel{255, 0, 0, 255};
    halves.at(1, 0) = Pixel{0, 0, 255, 255};
    ImageLibrary::add("halves", halves);
    // Red is the left pixel and blue the right. After the turn the bar runs from y 550 to 650,
    // with blue in the upper half.
    painter().drawImage("halves", Rect::centered({640, 600}, 100, 10), Color::white(), 90);
    EXPECT_GT(at(640, 600 - 30).b, 200) << "a quarter turn counter-clockwise lifts the right end up";
    EXPECT_GT(at(640, 600 + 30).r, 200);

    painter().drawImage("halves", {0, 0, 200, 20}, Color::white(), 0, true);
    EXPECT_GT(at(10, 10).b, 200) << "mirrored: blue on the left";
    EXPECT_GT(at(190, 10).r, 200);

    // The part is given in fractions of the image: half the width of a two-pixel image is its red
    // pixel.
    painter().drawImagePart("halves", {0, 0, 0.5f, 1}, {0, 100, 200, 20}, Color::white());
    EXPECT_GT(at(10, 110).r, 200);
    EXPECT_GT(at(190, 110).r, 200) << "only the red half is stretched over the box";

    // Half of 255 over the black background gives about 128.
    painter().drawImage("halves", {0, 200, 200, 20}, {1, 1, 1, 0.5f});
    EXPECT_NEAR(at(10, 210).r, 128, 3) << "the tint's alpha fades the image";
}

TEST_F(SdlPainterTest, ReplacedImagesAreUploadedAgain) {
    ImageLibrary::add("sign", Bitmap(4, 4, Pixel{255, 0, 0, 255}));
    painter().drawImage("sign", {0, 0, 40, 40});
    EXPECT_EQ(at(20, 20).r, 255);
    // The name stays the same and only the content changes, so a texture kept from the first draw
    // would still show red.
    ImageLibrary::add("sign", Bitmap(4, 4, Pixel{0, 255, 0, 255}));
    painter().drawImage("sign", {0, 0, 40, 40});
    EXPECT_EQ(at(20, 20).g, 255);
    EXPECT_EQ(at(20, 20).r, 0);
}

TEST_F(SdlPainterTest, MissingImageIsAMagentaBoxLoggedOnce) {
    painter().drawImage("no.such.image", {0, 0, 40, 40});
    painter().drawImage("no.such.image", {0, 0, 40, 40});
    const Rgb p = at(20, 20);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 255);
    int reports = 0;
    // SetUp drained the log, so these are the records made since then; two draws of the missing
    // name may leave only one.
    for (const auto& l : Log::takeNew())
        if (l.text.find("no.such.image") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

}  // namespace
