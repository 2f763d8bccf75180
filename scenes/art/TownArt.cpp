/*
 * Paints three kinds of picture: town backdrops of 1280 by 720, house fronts, and 64 by 64 icons.
 * A backdrop is built in layers from far to near: sky, sun or stars, skyline, ground, streets,
 * props. One Dice seeded from the town number runs through these layers, so a town looks the same
 * on every run, while an extra draw early on changes all the random details after it. Houses and
 * icons use fixed coordinates instead. registerImages offers everything to ImageLibrary as
 * generators that draw later.
 */
#include "scenes/art/TownArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kW = 1280, kH = 720;

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}
Ink ink(Color c, float rim = 2) {
    return Ink{c, rgb(0x1A, 0x16, 0x14), rim};
}

// The look of one town: sky, far skyline, ground and the horizon line.
struct TownLook {
    // The horizon is a canvas y counted from the top. Skyline, ground, sun and most props are
    // placed from it, so one number shifts the scene, while the streets and the river port's water
    // keep fixed rows.
    Color skyTop, skyBottom, far, ground, groundDark, road;
    float horizon;
};

const std::array<TownLook, 6> kLooks = {{
    // river port: cold dusk over grey water
    {rgb(0x2B, 0x3A, 0x5A), rgb(0x9A, 0x8E, 0x8A), rgb(0x3A, 0x44, 0x58), rgb(0x5E, 0x66, 0x5A), rgb(0x3E, 0x46, 0x3E),
     rgb(0x8C, 0x84, 0x74), 175},
    // mill town: late gold over the fields
    {rgb(0x5A, 0x4A, 0x6E), rgb(0xF0, 0xB8, 0x6A), rgb(0x6E, 0x56, 0x5A), rgb(0x9A, 0x8A, 0x48), rgb(0x6A, 0x5E, 0x30),
     rgb(0xB8, 0x9E, 0x70), 165},
    // hill village: misty green morning
    {rgb(0x6A, 0x86, 0x96), rgb(0xC8, 0xD4, 0xC4), rgb(0x5A, 0x74, 0x64), rgb(0x5A, 0x7E, 0x46), rgb(0x3A, 0x5A, 0x30),
     rgb(0x9A, 0x8A, 0x6A), 150},
    // rail junction: rust-orange evening
    {rgb(0x4A, 0x2E, 0x3A), rgb(0xE0, 0x86, 0x4A), rgb(0x4A, 0x32, 0x34), rgb(0x7A, 0x62, 0x4A), rgb(0x50, 0x3E, 0x30),
     rgb(0x6A, 0x5A, 0x50), 170},
    // factory district: smog and violet
    {rgb(0x3A, 0x36, 0x4A), rgb(0x8E, 0x82, 0x8A), rgb(0x32, 0x30, 0x3A), rgb(0x5A, 0x58, 0x58), rgb(0x3C, 0x3A, 0x3E),
     rgb(0x70, 0x6E, 0x6E), 170},
    // the last fortress: red night
    {rgb(0x14, 0x12, 0x24), rgb(0x7A, 0x2E, 0x2E), rgb(0x22, 0x1A, 0x24), rgb(0x54, 0x4A, 0x44), rgb(0x34, 0x2C, 0x2A),
     rgb(0x7A, 0x70, 0x64), 160},
}};

void skyline(PixelCanvas& c, const TownLook& look, int town, Dice& d) {
    // The silhouette starts 20 below the horizon, and the ground, painted later, hides that strip.
    // A block of height 20 therefore just reaches the horizon and one of 80 rises 60 above it.
    const float base = look.horizon + 20;
    std::vector<Vec2> pts{{0, base}};
    float x = 0;
    while (x < kW) {
        const float w = d.range(30, 90);
        float h = d.range(20, 80);
        // A squared sine is never negative, so the hills are 40 to 100 high, with a peak about
        // every 565 pixels. The random h has already been drawn by then, so this town uses two
        // draws per block like the others.
        if (town == 2) h = 40 + 60 * std::sin(x / 180.f) * std::sin(x / 180.f);  // hills
        pts.push_back({x, base - h});
        pts.push_back({x + w, base - h});
        x += w;
    }
    pts.push_back({kW, base});
    c.fillPolygon(pts, Paint(look.far));
}

void ground(PixelCanvas& c, const TownLook& look) {
    c.fillRect({0, look.horizon, kW, kH - look.horizon},
               Paint::linear({0, look.horizon}, look.ground, {0, kH}, look.groundDark));
    c.noise({0, look.horizon, kW, kH - look.horizon}, 0.05f, 6, 3);
}

// Streets the houses stand along: two bands across the town.
void streets(PixelCanvas& c, const TownLook& look) {
    const Color edge = Tone::shade(look.road, 0.7f);
    for (float y : TownArt::kStreets) {
        // The street's y is its top. The edges cover 0 to 3 and 27 to 30 below it and must come
        // after the fill, which would hide them.
        c.fillRect({0, y, kW, 30}, Paint(look.road));
        c.fillRect({0, y, kW, 3}, Paint(edge));
        c.fillRect({0, y + 27, kW, 3}, Paint(edge));
    }
}

void tree(Pen& pen, Vec2 at, float s, Color leaf) {
    // The placement point is not the tree's foot: the trunk reaches 20 units below it. The crown
    // spans -44 to -4, overlaps the trunk's top at -10 and is painted after it, so the two join
    // without a gap.
    pen.place(at, s);
    pen.rect({-4, -10, 8, 30}, ink(rgb(0x5A, 0x3E, 0x2A)));
    pen.ball({0, -24}, 20, ink(leaf));
    pen.fillBall({-6, -30}, 8, Paint(Tone::shade(leaf, 1.25f)));
}

void pine(Pen& pen, Vec2 at, float s, Color leaf) {
    pen.place(at, s);
    pen.rect({-3, -6, 6, 14}, ink(rgb(0x4A, 0x32, 0x22)));
    pen.poly({{0, -60}, {18, -4}, {-18, -4}}, ink(leaf));
}

void props(PixelCanvas& c, const TownLook& look, int town, Dice& d) {
    // One pen serves all the props. A placement holds until the next place call, so each object
    // sets its own first; shapes drawn through c take canvas coordinates and ignore the pen.
    Pen pen(c);
    switch (town) {
        case 0: {  // water along the bottom, piers and a crane
            c.fillRect({0, 640, kW, 80},
                       Paint::linear({0, 640}, rgb(0x4A, 0x62, 0x7A), {0, 720}, rgb(0x22, 0x32, 0x48)));
            for (int i = 0; i < 30; ++i)
                c.fillRect({d.range(0, kW), d.range(650, 715), d.range(20, 60), 2}, Paint(rgb(0xB0, 0xC4, 0xD4, 90)));
            for (float x : {300.f, 760.f, 1140.f}) c.fillRect({x, 626, 90, 16}, Paint(rgb(0x6A, 0x4E, 0x36)));
            pen.place({1180, look.horizon + 10});
            pen.rect({-6, -100, 12, 100}, ink(rgb(0xC0, 0x8A, 0x2A)));
            pen.poly({{-90, -100}, {60, -100}, {60, -90}, {-90, -90}}, ink(rgb(0xC0, 0x8A, 0x2A)));
            pen.line({-80, -90}, {-80, -60}, 2, Paint(rgb(0x2A, 0x2A, 0x2A)));
            pen.rect({-88, -60, 16, 12}, ink(rgb(0x6A, 0x4E, 0x36)));
            break;
        }
        case 1:  // windmills on the fields
            for (float x : {120.f, 980.f}) {
                pen.place({x, look.horizon + 10});
                pen.poly({{-22, 0}, {22, 0}, {12, -110}, {-12, -110}}, ink(rgb(0xD8, 0xC8, 0xA8)));
                for (int k = 0; k < 4; ++k) {
                    // Four sails a quarter turn apart (1.5708 rad), tilted by 0.4 rad. The first
                    // ends at about (74, -79), from 80 * cos 0.4 = 73.7 and -110 + 80 * sin 0.4 =
                    // -78.8. The hub is painted after them to cover the point where they meet.
                    const float a = static_cast<float>(k) * 1.5708f + 0.4f;
                    pen.line({0, -110}, {std::cos(a) * 80, -110 + std::sin(a) * 80}, 8, Paint(rgb(0x5A, 0x42, 0x2E)));
                }
                pen.ball({0, -110}, 7, ink(rgb(0x5A, 0x42, 0x2E)));
            }
            break;
        case 2:  // pines on the hills
            for (int i = 0; i < 14; ++i)
                pine(pen, {d.range(0, kW), look.horizon + d.range(0, 30)}, d.range(0.7f, 1.2f), rgb(0x2E, 0x52, 0x36));
            break;
        case 3:  // rails and a water tower
            for (float y : {520.f}) {
                c.fillRect({0, y, kW, 6}, Paint(rgb(0x9A, 0x9A, 0xA2)));
                c.fillRect({0, y + 22, kW, 6}, Paint(rgb(0x9A, 0x9A, 0xA2)));
                for (float x = 0; x < kW; x += 26) c.fillRect({x, y - 4, 10, 36}, Paint(rgb(0x4A, 0x34, 0x26)));
            }
            pen.place({1160, look.horizon + 30});
            for (float x : {-30.f, 30.f}) pen.line({x, 0}, {x * 0.6f, -70}, 6, Paint(rgb(0x3A, 0x2A, 0x22)));
            pen.oval({0, -90}, {46, 28}, 0, ink(rgb(0x8A, 0x5A, 0x3A)));
            break;
        case 4:  // chimneys with smoke
            for (float x : {180.f, 520.f, 1060.f}) {
                pen.place({x, look.horizon + 20});
                pen.rect({-14, -200, 28, 200}, ink(rgb(0x6A, 0x3E, 0x36)));
                // This band goes straight to the canvas, so it repeats the placement by hand:
                // look.horizon - 160 is local y -180, 20 below the chimney's top at -200. Moving
                // the chimney means changing both.
                c.fillRect({x - 14, look.horizon - 160, 28, 8}, Paint(rgb(0xD8, 0xD8, 0xD8)));
                for (int k = 0; k < 5; ++k)
                    c.fillCircle({x + 20.f * static_cast<float>(k), look.horizon - 200 - 26.f * static_cast<float>(k)},
                                 16 + 6.f * static_cast<float>(k), Paint(rgb(0x8A, 0x86, 0x8E, 110)));
            }
            break;
        case 5:  // stone wall and towers along the back
            pen.place({0, look.horizon + 40});
            pen.rect({-10, -70, kW + 20, 70}, ink(rgb(0x6A, 0x62, 0x5A)));
            // Battlements 22 wide with gaps of 18. They end at look.horizon - 28 and the wall's
            // top is at look.horizon - 30, so they overlap it by 2 and cover its dark rim where
            // they stand.
            for (float x = 0; x < kW; x += 40) c.fillRect({x, look.horizon - 42, 22, 14}, Paint(rgb(0x6A, 0x62, 0x5A)));
            for (float x : {80.f, 640.f, 1200.f}) {
                pen.place({x, look.horizon + 40});
                pen.rect({-40, -150, 80, 150}, ink(rgb(0x7A, 0x70, 0x66)));
                pen.poly({{-48, -150}, {48, -150}, {0, -200}}, ink(rgb(0x8A, 0x2E, 0x2A)));
                c.fillRect({x - 8, look.horizon - 70, 16, 24}, Paint(rgb(0xFF, 0xC8, 0x5A)));
            }
            break;
        default:
            break;
    }
    // Each town gets six trees after its own props, in an olive tone for town 1. They use the dice
    // last, so changing their number leaves the rest of the picture as it was.
    const Color leaf = town == 1 ? rgb(0x7A, 0x7A, 0x2E) : rgb(0x3A, 0x62, 0x32);
    for (int i = 0; i < 6; ++i)
        tree(pen, {d.range(250, kW - 40), look.horizon + d.range(20, 60)}, d.range(0.7f, 1.0f), leaf);
}

engine::Bitmap drawBackdrop(int town) {
    // The town must be 0 to 5, the rows of kLooks; the index is not checked.
    const TownLook& look = kLooks[static_cast<size_t>(town)];
    PixelCanvas c(static_cast<int>(kW), static_cast<int>(kH));
    c.fillRect({0, 0, kW, look.horizon + 30}, Paint::linear({0, 0}, look.skyTop, {0, look.horizon}, look.skyBottom));
    Dice d(static_cast<uint32_t>(town) * 31 + 7);
    if (town == 5) {
        for (int i = 0; i < 60; ++i)
            c.fillCircle({d.range(0, kW), d.range(0, 200)}, d.range(0.6f, 1.6f), Paint(rgb(255, 240, 220, 200)));
        c.fillCircle({1040, 90}, 34, Paint(rgb(0xF0, 0xD8, 0xC0)));
    } else {
        // The disc stops at radius 46 while its colour fades out towards 90, so its edge is still
        // about half opaque and reads as a sun. Each town moves it 150 to the right: town 0 has it
        // at x 200, town 4 at 800.
        c.fillCircle({200.f + 150.f * static_cast<float>(town), look.horizon - 110}, 46,
                     Paint::radial({200.f + 150.f * static_cast<float>(town), look.horizon - 110}, 90,
                                   rgb(0xFF, 0xF0, 0xC8, 230), rgb(0xFF, 0xF0, 0xC8, 0)));
    }
    skyline(c, look, town, d);
    ground(c, look);
    streets(c, look);
    props(c, look, town, d);
    return c.take();
}

// ---- houses: drawn in a 150 x 130 box, the door on the bottom edge.

struct HouseColours {
    Color wall, roof, trim;
};

void windows(Pen& pen, const std::vector<Rect>& rects, bool boarded) {
    // The plank starts 2 outside the pane on either side and falls from 30 to 70 per cent of its
    // height. For the pane {36, 76, 20, 18} it runs from (34, 81.4) to (58, 88.6), and the centre
    // bar covers x 45 to 47.
    for (const Rect& r : rects) {
        pen.rect(r, ink(rgb(0xFF, 0xD8, 0x7A)));
        if (boarded)
            pen.line({r.x - 2, r.y + r.h * 0.3f}, {r.x + r.w + 2, r.y + r.h * 0.7f}, 4, Paint(rgb(0x6A, 0x4A, 0x2E)));
        pen.fillRect({r.x + r.w / 2 - 1, r.y, 2, r.h}, Paint(rgb(0x3A, 0x2A, 0x22)));
    }
}

engine::Bitmap drawHouse(int kind) {
    PixelCanvas c(TownArt::kHouseWidth, TownArt::kHouseHeight);
    Pen pen(c);
    pen.place({0, 0});
    const std::array<HouseColours, 6> colours = {{
        {rgb(0x9A, 0x6E, 0x46), rgb(0x6A, 0x3A, 0x2A), rgb(0x4A, 0x32, 0x22)},
        {rgb(0xA8, 0x4E, 0x3A), rgb(0x4A, 0x4A, 0x56), rgb(0xD8, 0xC8, 0xB0)},
        {rgb(0xC8, 0xB8, 0x8A), rgb(0x2E, 0x6A, 0x5A), rgb(0x8A, 0x2E, 0x2A)},
        {rgb(0x9A, 0x3A, 0x2E), rgb(0x5A, 0x4A, 0x42), rgb(0xE8, 0xE0, 0xD0)},
        {rgb(0x8A, 0x8A, 0x82), rgb(0x5A, 0x3A, 0x4A), rgb(0x3A, 0x3A, 0x3A)},
        {rgb(0xE0, 0xD8, 0xC8), rgb(0x3A, 0x5A, 0x8A), rgb(0xC8, 0xA0, 0x3A)},
    }};
    // The remainder picks both the colours and the shape, so kind 6 would repeat kind 0. The kind
    // must not be negative: -1 % 6 stays -1, and the cast turns it into a huge index.
    const HouseColours& k = colours[static_cast<size_t>(kind % 6)];
    const Color door = rgb(0x4A, 0x32, 0x24);
    c.fillEllipse({75, 124}, {70, 6}, Paint(rgb(0, 0, 0, 70)));
    // The walls and doors of all six shapes end at y 122, so the houses stand on one line when
    // placed side by side. The shadow is centred at 124 and shows below that line.
    switch (kind % 6) {
        case 0:  // log cabin
            pen.rect({25, 60, 100, 62}, ink(k.wall));
            for (float y = 68; y < 120; y += 10) pen.fillRect({27, y, 96, 2}, Paint(Tone::shade(k.wall, 0.7f)));
            pen.poly({{15, 64}, {75, 20}, {135, 64}}, ink(k.roof));
            pen.rect({66, 88, 20, 34}, ink(door));
            windows(pen, {{36, 76, 20, 18}, {96, 76, 20, 18}}, true);
            break;
        case 1:  // two-storey brick house
            pen.rect({30, 38, 90, 84}, ink(k.wall));
            pen.poly({{22, 42}, {40, 12}, {110, 12}, {128, 42}}, ink(k.roof));
            pen.rect({96, 4, 12, 20}, ink(rgb(0x6A, 0x3A, 0x2E)));
            pen.rect({65, 92, 20, 30}, ink(door));
            windows(pen, {{40, 50, 20, 18}, {90, 50, 20, 18}, {40, 90, 18, 18}, {92, 90, 18, 18}}, false);
            break;
        case 2:  // corner shop with an awning
            pen.rect({20, 44, 110, 78}, ink(k.wall));
            pen.rect({16, 30, 118, 18}, ink(k.roof));
            for (float x = 20; x < 130; x += 22) pen.fillPoly({{x, 48}, {x + 11, 48}, {x + 5, 62}}, Paint(k.trim));
            pen.rect({30, 70, 56, 36}, ink(rgb(0x9A, 0xC8, 0xD8)));
            pen.rect({96, 78, 24, 44}, ink(door));
            break;
        case 3:  // barn
            pen.poly({{20, 122}, {20, 60}, {75, 24}, {130, 60}, {130, 122}}, ink(k.wall));
            pen.rect({52, 74, 46, 48}, ink(Tone::shade(k.wall, 0.8f)));
            pen.line({52, 74}, {98, 122}, 4, Paint(k.trim));
            pen.line({98, 74}, {52, 122}, 4, Paint(k.trim));
            pen.rect({66, 40, 18, 16}, ink(rgb(0xFF, 0xD8, 0x7A)));
            break;
        case 4:  // narrow tower house
            pen.rect({48, 24, 54, 98}, ink(k.wall));
            pen.poly({{40, 28}, {75, 0}, {110, 28}}, ink(k.roof));
            pen.rect({64, 96, 22, 26}, ink(door));
            windows(pen, {{60, 36, 30, 16}, {60, 64, 30, 16}}, false);
            pen.rect({102, 76, 30, 46}, ink(Tone::shade(k.wall, 0.85f)));
            break;
        default:  // chapel
            pen.rect({34, 56, 82, 66}, ink(k.wall));
            pen.poly({{28, 60}, {75, 26}, {122, 60}}, ink(k.roof));
            // The belfry follows the roof because its lower part, from the ridge at y 26 down to
            // 40, stands in front of it.
            pen.rect({66, 10, 18, 30}, ink(k.wall));
            pen.poly({{62, 12}, {75, 0}, {88, 12}}, ink(k.roof));
            pen.fillRect({74, 14, 2, 14}, Paint(k.trim));
            pen.fillRect({69, 18, 12, 2}, Paint(k.trim));
            pen.rect({64, 88, 22, 34}, ink(door));
            windows(pen, {{44, 72, 14, 22}, {92, 72, 14, 22}}, false);
            break;
    }
    return c.take();
}

// ---- icons, 64 x 64

engine::Bitmap icon(int which) {
    PixelCanvas c(64, 64);
    Pen pen(c);
    pen.place({0, 0});
    // The numbers are positions in the icons array of registerImages. The lock has number 6 and no
    // case of its own; it comes from default, as would a number outside the list.
    switch (which) {
        case 0:  // coin
            pen.ball({32, 32}, 24, ink(rgb(0xF2, 0xC2, 0x3A), 3));
            pen.fillBall({32, 32}, 16, Paint(rgb(0xFF, 0xDA, 0x6A)));
            pen.fillRect({29, 20, 6, 24}, Paint(rgb(0xC8, 0x8E, 0x1A)));
            break;
        case 1:  // ticket
            pen.poly({{6, 18}, {58, 18}, {58, 26}, {52, 32}, {58, 38}, {58, 46}, {6, 46}, {6, 38}, {12, 32}, {6, 26}},
                     ink(rgb(0xE8, 0x5A, 0x6A), 3));
            for (float y = 22; y < 44; y += 6) pen.fillRect({40, y, 2, 3}, Paint(rgb(0xFF, 0xE0, 0xE4)));
            pen.fillBall({24, 32}, 6, Paint(rgb(0xFF, 0xE0, 0xE4)));
            break;
        case 2:  // gas can
            pen.poly({{14, 20}, {44, 20}, {52, 28}, {52, 58}, {14, 58}}, ink(rgb(0xD8, 0x3A, 0x2E), 3));
            pen.rect({46, 8, 8, 14}, ink(rgb(0x3A, 0x3A, 0x3A)));
            pen.line({22, 28}, {44, 50}, 4, Paint(rgb(0xFF, 0x9A, 0x7A)));
            pen.line({44, 28}, {22, 50}, 4, Paint(rgb(0xFF, 0x9A, 0x7A)));
            break;
        case 3:  // person
            pen.ball({32, 20}, 11, ink(rgb(0xE8, 0xC0, 0x96), 3));
            pen.poly({{14, 58}, {18, 36}, {46, 36}, {50, 58}}, ink(rgb(0x4A, 0x7A, 0xB8), 3));
            break;
        case 4:  // shield (barricade hit points)
            pen.poly({{32, 6}, {54, 14}, {52, 38}, {32, 58}, {12, 38}, {10, 14}}, ink(rgb(0x5A, 0xA8, 0x5A), 3));
            pen.fillRect({29, 18, 6, 26}, Paint(rgb(0xE8, 0xF8, 0xE0)));
            pen.fillRect({19, 28, 26, 6}, Paint(rgb(0xE8, 0xF8, 0xE0)));
            break;
        case 5:  // clock
            pen.ball({32, 32}, 24, ink(rgb(0xF0, 0xF0, 0xE8), 3));
            pen.line({32, 32}, {32, 16}, 4, Paint(rgb(0x2A, 0x2A, 0x2A)));
            pen.line({32, 32}, {44, 38}, 4, Paint(rgb(0x2A, 0x2A, 0x2A)));
            break;
        case 7:  // the search mark: a yellow ring with a tick
            // Each stroke is laid twice, dark and wide, then yellow and narrow: 7 against 4 leaves
            // 1.5 pixels of dark on each side of the ring, and 10 against 6 leaves 2 along the
            // tick.
            c.strokeCircle({32, 32}, 25, 7, Paint(rgb(0x1A, 0x16, 0x14)));
            c.strokeCircle({32, 32}, 25, 4, Paint(rgb(0xFF, 0xD8, 0x3A)));
            pen.polyline({{19, 33}, {29, 43}, {46, 22}}, 10, Paint(rgb(0x1A, 0x16, 0x14)));
            pen.polyline({{19, 33}, {29, 43}, {46, 22}}, 6, Paint(rgb(0xFF, 0xD8, 0x3A)));
            break;
        default:  // lock
            // The straight parts at x 22 and 42 continue the sides of the ring, 32 - 10 and 32 +
            // 10. The body is painted after them and hides their lower ends.
            pen.line({22, 30}, {22, 20}, 6, Paint(rgb(0xB8, 0xB8, 0xC0)));
            pen.line({42, 30}, {42, 20}, 6, Paint(rgb(0xB8, 0xB8, 0xC0)));
            c.strokeCircle({32, 20}, 10, 6, Paint(rgb(0xB8, 0xB8, 0xC0)));
            pen.rect({14, 30, 36, 28}, ink(rgb(0xD8, 0xA8, 0x3A), 3));
            pen.fillBall({32, 42}, 4, Paint(rgb(0x3A, 0x2A, 0x1A)));
            break;
    }
    return c.take();
}

}  // namespace

void TownArt::registerImages() {
    using engine::ImageLibrary;
    // The first backdrop's name stands for the whole set: if it is already there, no other
    // backdrop, house or icon is added either.
    if (ImageLibrary::has(backdrop(0))) return;
    for (int t = 0; t < 6; ++t) ImageLibrary::addGenerator(backdrop(t), [t] { return drawBackdrop(t); });
    for (int k = 0; k < kHouseKinds; ++k) ImageLibrary::addGenerator(house(k), [k] { return drawHouse(k); });
    const char* icons[] = {kCoin, kTicket, kGas, kPeople, kShield, kClock, kLock, kMark};
    // The 8 must match the length of icons, as the 6 above must match kLooks. The position i is
    // also the number that icon switches on, so a new name needs its case at the same position. It
    // is captured by value because the generator runs after the loop.
    for (int i = 0; i < 8; ++i) ImageLibrary::addGenerator(icons[i], [i] { return icon(i); });
}

}  // namespace scenes::art
