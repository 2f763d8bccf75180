// PixelCanvas: coverage, fill rules, blending and images, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PixelCanvas.h"

using namespace engine;

namespace {

// Draws small shapes on a PixelCanvas and compares single pixels, or the summed alpha of the whole
// canvas, with values worked out from geometry. Pixel (x, y) covers the square from x to x + 1 and
// y to y + 1, so its centre lies at a half, which many of the chosen coordinates depend on. Two
// views of the result are used: pixel gives float colours for blending checks, and image gives
// 8-bit values for coverage and exact matches.
constexpr float kPi = 3.14159265358979f;

// Each fully covered pixel adds 1 and an edge pixel its covered share, so for one opaque shape on
// an empty canvas the sum approximates its area in pixels.
float alphaSum(const PixelCanvas& c) {
    float sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.pixel(x, y).a;
    return sum;
}

uint8_t alphaAt(const PixelCanvas& c, int x, int y) {
    return c.image().at(x, y).a;
}

// The default tolerance of 0.02 is about five steps of an 8-bit channel, enough to absorb
// rounding.
void expectColor(Color actual, Color expected, float eps = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

TEST(PixelCanvasTest, CircleCoversItsAreaWithSoftEdges) {
    for (float r : {3.f, 7.5f, 20.f}) {
        SCOPED_TRACE(r);
        PixelCanvas c(64, 64);
        c.fillCircle({32, 32}, r, Color::red());
        // The margin is 2% of the area plus one pixel. For radius 3 that is 28.3 give or take 1.6,
        // and for radius 20 it is 1256.6 give or take 26.1.
        EXPECT_NEAR(alphaSum(c), kPi * r * r, kPi * r * r * 0.02f + 1);
        EXPECT_EQ(alphaAt(c, 32, 32), 255);
        EXPECT_EQ(alphaAt(c, 32, static_cast<int>(32 + r + 2)), 0);
        EXPECT_EQ(c.image().at(32, 32), (Pixel{255, 0, 0, 255}));
    }
    // A pixel the edge runs through is partly covered, not all or nothing.
    PixelCanvas c(16, 16);
    // In row 8 the edge crosses near x = 2.5 and x = 13.5, so pixels 2 and 13 are the partly
    // covered ones.
    c.fillCircle({8, 8}, 5.5f, Color::white());
    int partial = 0;
    for (int x = 0; x < 16; ++x) {
        const uint8_t a = alphaAt(c, x, 8);
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_EQ(partial, 2) << "one soft pixel at each side of the row";
}

TEST(PixelCanvasTest, RectangleEdgesFollowSubpixelPositions) {
    PixelCanvas c(10, 4);
    c.fillRect({2, 0, 4, 4}, Color::white());
    EXPECT_EQ(alphaAt(c, 1, 1), 0);
    EXPECT_EQ(alphaAt(c, 2, 1), 255);
    EXPECT_EQ(alphaAt(c, 5, 1), 255);
    EXPECT_EQ(alphaAt(c, 6, 1), 0);

    PixelCanvas half(10, 4);
    // The span from 2.5 to 3.5 covers half of pixel 2 and half of pixel 3, giving about 128 in
    // each.
    half.fillRect({2.5f, 0, 1, 4}, Color::white());
    EXPECT_NEAR(alphaAt(half, 2, 1), 128, 1);
    EXPECT_NEAR(alphaAt(half, 3, 1), 128, 1);
}

TEST(PixelCanvasTest, FillRulesDecideTheCentreOfAStar) {
    // A five-pointed star drawn in one stroke crosses itself: its centre has winding 2.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Each step turns by 144 degrees, two fifths of a circle, so the stroke skips every other
        // point. It starts at minus 90 degrees, which is the top because y points down.
        const float a = -kPi / 2 + static_cast<float>(i) * 4 * kPi / 5;
        star.push_back({20 + 18 * std::cos(a), 20 + 18 * std::sin(a)});
    }
    struct Case {
        FillRule rule;
        uint8_t centre;
    };
    // Winding 2 is not zero, so NonZero fills the centre; it is even, so EvenOdd leaves it empty.
    // The points have winding 1 and are filled under both rules.
    for (const Case& k : {Case{FillRule::NonZero, 255}, Case{FillRule::EvenOdd, 0}}) {
        PixelCanvas c(40, 40);
        c.fillPolygon(star, Color::white(), k.rule);
        EXPECT_EQ(alphaAt(c, 20, 20), k.centre);
        EXPECT_EQ(alphaAt(c, 20, 8), 255) << "the top point is filled either way";
        EXPECT_EQ(alphaAt(c, 2, 38), 0);
    }
}

TEST(PixelCanvasTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the top-right quarter stays empty.
    PixelCanvas c(20, 20);
    c.fillPolygon({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 20}}, Color::white());
    EXPECT_EQ(alphaAt(c, 5, 5), 255);
    EXPECT_EQ(alphaAt(c, 15, 5), 0);
    EXPECT_EQ(alphaAt(c, 15, 15), 255);
    // The full square of 400 less the empty quarter of 100.
    EXPECT_NEAR(alphaSum(c), 300, 1);
}

TEST(PixelCanvasTest, StrokesAndHoles) {
    PixelCanvas ring(40, 40);
    // A width of 4 centred on radius 12 covers radii 10 to 14, an area of 2 * pi * 12 * 4, or
    // about 302.
    ring.strokeCircle({20, 20}, 12, 4, Color::white());
    EXPECT_EQ(alphaAt(ring, 20, 20), 0);
    EXPECT_EQ(alphaAt(ring, 20 + 12, 20), 255);
    EXPECT_NEAR(alphaSum(ring), 2 * kPi * 12 * 4, 2 * kPi * 12 * 4 * 0.02f);

    // A reversed inner shape cuts a hole under the non-zero rule.
    PixelCanvas frame(40, 40);
    // The circle's true argument reverses its direction, so inside it the windings of 1 and -1 add
    // up to 0.
    frame.fill(Path().addRect({0, 0, 40, 40}).addCircle({20, 20}, 10, true), Color::white());
    EXPECT_EQ(alphaAt(frame, 20, 20), 0);
    EXPECT_EQ(alphaAt(frame, 2, 2), 255);

    // Lines end in round caps: past the end along the line is covered, the square corner not.
    PixelCanvas line(40, 20);
    // The cap has radius 4 around (30, 10). Pixel 32 is well inside it, while the nearest corner
    // of pixel (33, 13) is about 4.24 away.
    line.line({10, 10}, {30, 10}, 8, Color::white());
    EXPECT_EQ(alphaAt(line, 32, 10), 255);
    EXPECT_EQ(alphaAt(line, 33, 13), 0);
    // A polyline's joints are not blended twice.
    PixelCanvas bend(40, 40);
    // Half-transparent paint makes a double blend visible: drawing the joint once gives 128, twice
    // would give about 191.
    bend.polyline({{5, 5}, {20, 20}, {35, 5}}, 6, Color{1, 1, 1, 0.5f});
    EXPECT_NEAR(alphaAt(bend, 20, 20), 128, 1);
}

TEST(PixelCanvasTest, AlphaBlendingIsSourceOver) {
    PixelCanvas c(4, 4, Color::rgb(0, 0, 255));
    c.fillRect({0, 0, 4, 4}, Color{1, 0, 0, 0.5f});
    expectColor(c.pixel(1, 1), {0.5f, 0, 0.5f, 1});

    // Onto nothing, a half-transparent paint keeps its colour (no darkening).
    PixelCanvas empty(4, 4);
    empty.fillRect({0, 0, 4, 4}, Color{1, 0, 0, 0.5f});
    expectColor(empty.pixel(1, 1), {1, 0, 0, 0.5f});
    empty.fillRect({0, 0, 4, 4}, Color{0, 0, 1, 0.5f});
    // The alpha is 0.5 + 0.5 * 0.5 = 0.75. Red contributes 0.25 and blue 0.5, and dividing by 0.75
    // gives 1/3 and 2/3, as colours are read back without alpha multiplied in.
    expectColor(empty.pixel(1, 1), {1.f / 3, 0, 2.f / 3, 0.75f});
}

TEST(PixelCanvasTest, BlendModes) {
    struct Case {
        const char* name;
        BlendMode mode;
        Color paint;
        Color onBody;   // result over the opaque grey body
        Color offBody;  // result where nothing was drawn
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Atop, erase and multiply act just where something is already drawn, so they leave the empty
    // side empty. Add and replace also paint there, and replace takes over the paint's alpha as
    // well, even where that lowers it.
    const Case cases[] = {
        {"atop", BlendMode::Atop, Color::red(), {1, 0, 0, 1}, {0, 0, 0, 0}},
        {"erase", BlendMode::Erase, Color::white(), {0.5f, 0.5f, 0.5f, 0}, {0, 0, 0, 0}},
        {"multiply", BlendMode::Multiply, {0.5f, 1, 1, 1}, {0.25f, 0.5f, 0.5f, 1}, {0, 0, 0, 0}},
        {"add", BlendMode::Add, {0.25f, 0.25f, 0.25f, 1}, {0.75f, 0.75f, 0.75f, 1}, {0.25f, 0.25f, 0.25f, 1}},
        {"replace", BlendMode::Replace, {0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PixelCanvas c(20, 10);
        c.fillRect({0, 0, 10, 10}, grey);
        // The second rectangle spans both halves, so one canvas shows the mode over the grey body
        // on the left and over nothing on the right.
        c.fillRect({0, 0, 20, 10}, Paint(k.paint).withBlend(k.mode));
        expectColor(c.pixel(5, 5), k.onBody);
        // With an alpha of zero the colour channels have no visible meaning, so just the alpha is
        // compared.
        if (k.offBody.a > 0)
            expectColor(c.pixel(15, 5), k.offBody);
        else
            EXPECT_EQ(c.image().at(15, 5).a, 0);
    }
}

TEST(PixelCanvasTest, GradientsRunBetweenTheirEnds) {
    PixelCanvas c(101, 3);
    // The ends sit on the centres of pixels 0 and 100, so those show the pure end colours and
    // pixel 50 falls exactly halfway.
    c.fillRect({0, 0, 101, 3}, Paint::linear({0.5f, 0}, Color::red(), {100.5f, 0}, Color::rgb(0, 0, 255)));
    expectColor(c.pixel(0, 1), Color::red());
    expectColor(c.pixel(100, 1), {0, 0, 1, 1});
    expectColor(c.pixel(50, 1), {0.5f, 0, 0.5f, 1});

    // Towards transparent the hue stays: no grey fringe.
    PixelCanvas r(41, 41);
    r.fillRect({0, 0, 41, 41}, Paint::radial({20.5f, 20.5f}, 20, Color::red(), Color::clear()));
    // This pixel's centre is 10 away from the middle of a radius of 20, so the alpha should be
    // near one half while red stays full.
    const Color mid = r.pixel(30, 20);
    EXPECT_GT(mid.a, 0.3f);
    EXPECT_LT(mid.a, 0.7f);
    EXPECT_NEAR(mid.r, 1, 0.02f);
}

TEST(PixelCanvasTest, SpeckleAndNoiseAreRepeatable) {
    // The canvas and settings are the same in each call, which leaves the seed as the one thing
    // that can change the picture.
    auto draw = [](uint32_t seed) {
        PixelCanvas c(32, 32, Color::rgb(128, 128, 128));
        c.speckle({0, 0, 32, 32}, 20, 0.5f, 2, Color::black(), seed);
        c.noise({0, 0, 32, 32}, 0.3f, 4, seed);
        return c.take();
    };
    EXPECT_EQ(draw(3).pixels(), draw(3).pixels());
    EXPECT_NE(draw(3).pixels(), draw(4).pixels());

    // Atop specks land only on what is drawn.
    PixelCanvas c(32, 32);
    c.fillRect({0, 0, 16, 32}, Color::white());
    c.speckle({0, 0, 32, 32}, 200, 1, 2, Paint(Color::black()).withBlend(BlendMode::Atop), 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 17; x < 32; ++x) ASSERT_EQ(alphaAt(c, x, y), 0);
}

TEST(PixelCanvasTest, OutlineGoesBehindTheShape) {
    PixelCanvas c(20, 20);
    c.fillCircle({10, 10}, 4, Color::white());
    // A width of 2 around radius 4 reaches to radius 6. The centre must stay white, and the pixel
    // at distance 8.5 must stay clear.
    c.outline(2, Color::black());
    expectColor(c.pixel(10, 10), Color::white());
    const Color ring = c.pixel(10 + 5, 10);  // 1.5 px outside the circle
    EXPECT_GT(ring.a, 0.85f);
    EXPECT_LT(ring.r, 0.05f);
    EXPECT_EQ(alphaAt(c, 10 + 8, 10), 0);
}

TEST(PixelCanvasTest, ImagesBlitAndScale) {
    Bitmap checker(2, 2);
    checker.at(0, 0) = checker.at(1, 1) = Pixel{255, 255, 255, 255};
    checker.at(1, 0) = checker.at(0, 1) = Pixel{0, 0, 0, 255};
    const Bitmap one = checker.scaled(1, 1);
    // Two white and two black pixels average to 127.5.
    EXPECT_NEAR(one.at(0, 0).r, 128, 1) << "shrinking averages";

    PixelCanvas c(8, 8);
    // Each source pixel grows to a 4 by 4 block, and the checks use the far corners, away from the
    // borders between blocks.
    c.drawImage(checker, {0, 0, 8, 8});
    expectColor(c.pixel(0, 0), Color::white());
    expectColor(c.pixel(7, 0), Color::black());
    EXPECT_EQ(alphaAt(c, 7, 7), 255);

    PixelCanvas b(4, 4, Color::rgb(0, 0, 255));
    // At this offset just the checker's white top-left pixel lands on the canvas; the other three
    // fall beyond its edge and are dropped.
    b.blit(checker, 3, 3);
    expectColor(b.pixel(3, 3), Color::white());
    expectColor(b.pixel(2, 2), {0, 0, 1, 1});

    // Transparent neighbours do not darken a shrunk edge.
    Bitmap edge(4, 1);
    edge.at(0, 0) = edge.at(1, 0) = Pixel{255, 0, 0, 255};
    const Bitmap half = edge.scaled(2, 1);
    EXPECT_EQ(half.at(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(half.at(1, 0).a, 0);
}

TEST(PixelCanvasTest, OutOfRangeShapesAreClippedSafely) {
    PixelCanvas c(8, 8);
    c.fillCircle({-100, -100}, 5, Color::white());
    // Coordinates this large would overflow an int if they were converted before being clipped.
    // The canvas must still end up filled, as the check at (4, 4) shows.
    c.fillRect({-1e30f, -1e30f, 2e30f, 2e30f}, Color::white());
    // A NaN corner and empty point lists have no expected picture; the calls just have to return
    // and leave the filled pixel alone.
    c.fillPolygon({{0, 0}, {NAN, 3}, {5, 5}}, Color::white());
    c.fillPolygon({}, Color::white());
    c.strokePolygon({}, 2, Color::white(), false);
    EXPECT_EQ(alphaAt(c, 4, 4), 255);
    PixelCanvas empty(0, 0);
    empty.fillCircle({0, 0}, 4, Color::white());
    EXPECT_TRUE(empty.image().empty());
}

}  // namespace
