/*
 * Draws the world map's pictures with shapes on PixelCanvas bitmaps and hands the drawing
 * functions to the ImageLibrary under fixed names. The land is built up in layers, from ground to
 * dusk light, and the road is a separate picture with a clear background. The road takes its town
 * positions from the same table the scene uses for its toggles, which keeps it under the badges.
 * Badges and icons are small bitmaps, mostly made by painting a dark shape and then a smaller
 * coloured one inside it.
 */
#include "scenes/world/WorldMapArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/Pen.h"

namespace scenes::world {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kW = WorldMapArt::kWidth;
constexpr float kH = WorldMapArt::kHeight;

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

// A town's place on the half-size pictures.
Vec2 townAt(int t) {
    // Town 0 at (160, 470) becomes (80, 235) here. The array lookup has no bounds check, so t must
    // be 0 to 5.
    const Vec2 p = WorldMapArt::kTownAt[static_cast<size_t>(t)];
    return {p.x / 2, p.y / 2};
}

// The road, stretch by stretch: from the map's left edge to town 0, then town to town. Bends
// between the towns keep it from reading as a ruler line.
std::vector<std::vector<Vec2>> roadStretches() {
    // One stretch leads in, five join the towns and one leads out: seven in travel order. drawRoad
    // takes the first so many of them, so the order matters, and kRoadPictures must stay one above
    // their number.
    std::vector<std::vector<Vec2>> s;
    const Vec2 first = townAt(0);
    s.push_back({{-10, first.y + 40}, {30, first.y + 30}, {first.x - 30, first.y + 12}, first});
    // A bend off the straight line between two towns, alternating sides.
    for (int t = 0; t < 5; ++t) {
        const Vec2 a = townAt(t), b = townAt(t + 1);
        const float side = t % 2 == 0 ? 1.f : -1.f;
        const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The bend is the line between the towns turned a quarter and cut to 18 percent. From town
        // 0 (80, 235) to town 1 (180, 180) it is (9.9, 18), which moves the midpoint (130, 207.5)
        // to (139.9, 225.5).
        const Vec2 normal{-(b.y - a.y) * 0.18f * side, (b.x - a.x) * 0.18f * side};
        s.push_back({a, {mid.x + normal.x, mid.y + normal.y}, b});
    }
    // Past the last town the road runs on to the coast.
    const Vec2 last = townAt(5);
    // x = 650 is past the 640-wide picture, so the road's end falls outside it.
    s.push_back({last, {last.x + 24, last.y - 20}, {650, last.y - 34}});
    return s;
}

void river(PixelCanvas& c) {
    const std::vector<Vec2> course = {{230, -10}, {240, 40},  {214, 96},  {250, 150},
                                      {300, 196}, {292, 250}, {246, 300}, {262, 372}};
    // The same course is painted three times, each time narrower: the 10-wide water leaves 2.5 of
    // the dark line showing on either side. The first and last points lie above and below the
    // picture, so neither end of the river shows.
    c.polyline(course, 15, rgb(0x1E, 0x2E, 0x3A));
    c.polyline(course, 10, rgb(0x2E, 0x4C, 0x5E));
    c.polyline(course, 3, rgb(0x5A, 0x7C, 0x8A, 0x80));
}

void coast(PixelCanvas& c) {
    // The sea in the top right corner, with a pale line of surf.
    const std::vector<Vec2> shore = {{470, -10}, {500, 30}, {560, 44}, {590, 80}, {650, 92}, {650, -10}};
    c.fillPolygon(shore, Paint::linear({560, 0}, rgb(0x1C, 0x34, 0x48), {560, 90}, rgb(0x28, 0x48, 0x5C)));
    // The surf leaves out the shore's last point, the corner at (650, -10) outside the picture.
    c.strokePolygon({{470, -10}, {500, 30}, {560, 44}, {590, 80}, {650, 92}}, 2, rgb(0xB8, 0xC8, 0xC0, 0x90), false);
    for (int i = 0; i < 6; ++i) {
        const float x = 540.f + static_cast<float>(i) * 17.f, y = 14.f + static_cast<float>(i % 3) * 12.f;
        c.line({x, y}, {x + 8, y}, 1, rgb(0x7A, 0x9C, 0xAC, 0x80));
    }
}

void fields(PixelCanvas& c) {
    // All patches come from one run of dice, so adding, removing or reordering a draw changes the
    // ones after it. Draws inside braces are evaluated left to right, which fixes their order.
    art::Dice d(7);
    const Color tones[] = {rgb(0x4A, 0x4E, 0x2C), rgb(0x56, 0x4C, 0x2A), rgb(0x3E, 0x48, 0x2A), rgb(0x5C, 0x54, 0x34)};
    for (int i = 0; i < 46; ++i) {
        const Vec2 at{d.range(0, kW), d.range(50, kH)};
        const float w = d.range(22, 46), h = d.range(14, 28), turn = d.range(-0.5f, 0.5f);
        // ax and ay are half the patch's width and height, turned by the same angle. The corners
        // are the centre plus or minus each, listed round the edge so that the polygon does not
        // cross itself.
        const Vec2 ax{std::cos(turn) * w / 2, std::sin(turn) * w / 2};
        const Vec2 ay{-std::sin(turn) * h / 2, std::cos(turn) * h / 2};
        const std::vector<Vec2> patch = {{at.x - ax.x - ay.x, at.y - ax.y - ay.y},
                                         {at.x + ax.x - ay.x, at.y + ax.y - ay.y},
                                         {at.x + ax.x + ay.x, at.y + ax.y + ay.y},
                                         {at.x - ax.x + ay.x, at.y - ax.y + ay.y}};
        // Red, green and blue are picked separately, so one patch can mix channels of different
        // tones. The 0.55 alpha lets the ground show through.
        c.fillPolygon(patch, Color{tones[d.pick(4)].r, tones[d.pick(4)].g, tones[d.pick(4)].b, 0.55f});
    }
}

void hills(PixelCanvas& c) {
    const struct {
        Vec2 at;
        Vec2 r;
    } kHills[] = {{{90, 90}, {70, 34}},   {{180, 60}, {60, 26}},  {{400, 120}, {54, 24}},
                  {{300, 320}, {80, 30}}, {{470, 300}, {70, 28}}, {{600, 330}, {60, 30}}};
    for (const auto& h : kHills) {
        // The gradient's centre is moved up and left from the hill's centre, so the light seems to
        // come from there: the first hill, at (90, 90), is brightest at (69, 76.4).
        c.fillEllipse(h.at, h.r,
                      Paint::radial({h.at.x - h.r.x * 0.3f, h.at.y - h.r.y * 0.4f}, h.r.x, rgb(0x6A, 0x62, 0x44, 0xD0),
                                    rgb(0x2E, 0x30, 0x22, 0x60)));
        c.strokeEllipse(h.at, {h.r.x * 0.7f, h.r.y * 0.6f}, 1, rgb(0x22, 0x24, 0x18, 0x50));
    }
}

void woods(PixelCanvas& c) {
    art::Dice d(23);
    const Vec2 groves[] = {{60, 200}, {140, 150}, {330, 90}, {430, 330}, {520, 250}, {110, 330}, {380, 180}};
    for (const Vec2 g : groves) {
        for (int i = 0; i < 14; ++i) {
            // Trees scatter up to 22 sideways and 12 up or down from the grove's centre. Each is
            // finished, shadow to highlight, before the next, so later crowns overlap earlier
            // ones.
            const Vec2 p{g.x + d.range(-22, 22), g.y + d.range(-12, 12)};
            const float r = d.range(3.5f, 6.5f);
            c.fillCircle({p.x + 1.5f, p.y + 2}, r, rgb(0x10, 0x14, 0x0E, 0x90));
            c.fillCircle(p, r, rgb(0x26, 0x3A, 0x22));
            c.fillCircle({p.x - r * 0.3f, p.y - r * 0.35f}, r * 0.45f, rgb(0x3A, 0x52, 0x30));
        }
    }
}

engine::Bitmap drawLand() {
    PixelCanvas c(WorldMapArt::kWidth, WorldMapArt::kHeight, Color::black());
    c.fillRect(
        {0, 0, kW, kH},
        Paint::linear({0, 0}, {0, kH},
                      {{0.f, rgb(0x3A, 0x3C, 0x2C)}, {0.5f, rgb(0x42, 0x42, 0x2C)}, {1.f, rgb(0x2C, 0x2E, 0x22)}}));
    fields(c);
    // The grain goes on after the fields and before the hills, so it roughens the ground but not
    // the hills, water or trees painted later.
    c.noise({0, 0, kW, kH}, 0.08f, 6, 3);
    hills(c);
    river(c);
    coast(c);
    woods(c);
    // Dusk: a warm glow low on the left, the far side darker.
    c.fillRect({0, 0, kW, kH},
               Paint::radial({120, 330}, 420, {{0.f, rgb(0xE8, 0x8A, 0x40, 0x40)}, {1.f, rgb(0x40, 0x20, 0x20, 0)}})
                   .withBlend(engine::BlendMode::Add));
    // The radius is 448 and a corner is about 367 from the centre, or 0.82 of the way. Corners
    // therefore fall between the last two stops, short of the full 0xB0.
    c.fillRect({0, 0, kW, kH},
               Paint::radial({kW / 2, kH / 2}, kW * 0.7f,
                             {{0.f, rgb(0, 0, 0, 0)}, {0.7f, rgb(0, 0, 0, 0x30)}, {1.f, rgb(0, 0, 0, 0xB0)}}));
    return c.take();
}

engine::Bitmap drawRoad(int stretches) {
    PixelCanvas c(WorldMapArt::kWidth, WorldMapArt::kHeight, Color::clear());
    const auto all = roadStretches();
    // Picture 0 draws nothing, and a count above seven is cut to seven. Edges, surface and dashes
    // are separate passes over all stretches, so where two meet, one's dark edge does not cut
    // across the other's surface.
    const int n = std::min<int>(stretches, static_cast<int>(all.size()));
    for (int i = 0; i < n; ++i) c.polyline(all[i], 9, rgb(0x14, 0x12, 0x10, 0xC0));
    for (int i = 0; i < n; ++i) c.polyline(all[i], 6, rgb(0x5E, 0x58, 0x50));
    // The centre line, in dashes along each stretch.
    for (int i = 0; i < n; ++i) {
        const auto& pts = all[i];
        for (size_t k = 0; k + 1 < pts.size(); ++k) {
            const Vec2 a = pts[k], b = pts[k + 1];
            const float len = std::hypot(b.x - a.x, b.y - a.y);
            // Dashes are 4 long and start every 10, beginning 4 in. A 30-long piece gets 4 to 8,
            // 14 to 18 and 24 to 28. The test also skips pieces of 8 or less, so len is never zero
            // in the divisions below.
            for (float s = 4; s + 4 < len; s += 10) {
                const float t0 = s / len, t1 = (s + 4) / len;
                c.line({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                       {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, 1, rgb(0xE8, 0xD0, 0x7A, 0xC0));
            }
        }
    }
    return c.take();
}

// ---- the town badges: a round plate of 96 px with a silhouette of what the town is.

const Color kInk = rgb(0x16, 0x14, 0x14);
const Color kWall = rgb(0xD6, 0xC8, 0xA8);
const Color kRoof = rgb(0xB0, 0x4A, 0x30);

// x is the left wall and base the ground line, with the house rising from it. For x 24, base 54, w
// 14 and h 12, the walls span y 42 to 54 and the roof peaks at 34.3.
void house(PixelCanvas& c, float x, float base, float w, float h, Color roof = kRoof) {
    c.fillRect({x, base - h, w, h}, kWall);
    c.fillPolygon({{x - 2, base - h}, {x + w / 2, base - h - w * 0.55f}, {x + w + 2, base - h}}, roof);
    c.fillRect({x + w * 0.35f, base - h * 0.5f, w * 0.3f, h * 0.5f}, kInk);
}

void port(PixelCanvas& c) {
    c.fillRect({8, 62, 80, 26}, rgb(0x3A, 0x6A, 0x86));
    for (int i = 0; i < 4; ++i) c.line({14.f + i * 18.f, 72}, {24.f + i * 18.f, 72}, 2, rgb(0xA8, 0xD0, 0xE0));
    c.fillRect({20, 54, 40, 8}, rgb(0x6A, 0x4A, 0x30));
    c.line({62, 60}, {62, 18}, 4, kInk);
    c.line({62, 20}, {84, 32}, 3, kInk);
    c.line({80, 32}, {80, 48}, 1.5f, kInk);
    // Both houses use base 54, the top of the brown quay, so they stand on it.
    house(c, 24, 54, 14, 12);
    house(c, 40, 54, 12, 16);
}

void mills(PixelCanvas& c) {
    for (const float x : {30.f, 64.f}) {
        c.fillPolygon({{x - 9, 78}, {x - 5, 40}, {x + 5, 40}, {x + 9, 78}}, kWall);
        c.fillPolygon({{x - 7, 40}, {x, 30}, {x + 7, 40}}, kRoof);
        const Vec2 hub{x, 42};
        for (int k = 0; k < 4; ++k) {
            // Four sails a quarter turn apart; the 0.6 radian start sets them aslant instead of
            // upright.
            const float a = 0.6f + static_cast<float>(k) * 1.5708f;
            c.line(hub, {hub.x + std::cos(a) * 24, hub.y + std::sin(a) * 24}, 3, kInk);
        }
        c.fillCircle(hub, 3, kInk);
    }
    c.fillRect({8, 78, 80, 8}, rgb(0x6A, 0x7A, 0x3A));
}

void village(PixelCanvas& c) {
    c.fillEllipse({48, 84}, {44, 26}, rgb(0x5A, 0x6E, 0x38));
    house(c, 22, 68, 16, 12);
    house(c, 44, 62, 14, 14, rgb(0x8A, 0x5A, 0x32));
    house(c, 62, 70, 14, 10);
    c.fillRect({70, 40, 12, 22}, rgb(0x9A, 0x96, 0x8C));
    // A flat ellipse in the tower's own colour rounds off its top edge.
    c.fillEllipse({76, 40}, {7, 3}, rgb(0x9A, 0x96, 0x8C));
}

void rails(PixelCanvas& c) {
    c.fillRect({16, 40, 64, 28}, kWall);
    c.fillPolygon({{12, 40}, {48, 22}, {84, 40}}, rgb(0x5A, 0x5C, 0x68));
    c.fillCircle({48, 34}, 5, rgb(0xF2, 0xE8, 0xC8));
    c.line({48, 34}, {48, 31}, 1, kInk);
    for (const float x : {24.f, 40.f, 56.f}) c.fillRect({x, 50, 8, 18}, kInk);
    c.line({6, 76}, {90, 76}, 2, kInk);
    c.line({6, 84}, {90, 84}, 2, kInk);
    for (float x = 10; x < 90; x += 9) c.line({x, 74}, {x, 86}, 2, rgb(0x6A, 0x4A, 0x30));
}

void factory(PixelCanvas& c) {
    c.fillPolygon({{10, 84}, {10, 56}, {28, 46}, {28, 56}, {46, 46}, {46, 56}, {64, 46}, {64, 84}},
                  rgb(0x8A, 0x80, 0x76));
    c.fillRect({70, 24, 10, 60}, rgb(0x7A, 0x4A, 0x3A));
    c.fillRect({52, 34, 8, 14}, rgb(0x7A, 0x4A, 0x3A));
    // The puffs grow as they drift up and left: radius 5 at (78, 18), 7 at (72, 12), 9 at (66, 6).
    for (int i = 0; i < 3; ++i)
        c.fillCircle({78.f - i * 6.f, 18.f - i * 6.f}, 5.f + i * 2.f, rgb(0x9A, 0x9A, 0x9A, 0xB0));
    for (const float x : {16.f, 30.f, 44.f}) c.fillRect({x, 66, 8, 8}, rgb(0xF2, 0xB0, 0x5A));
}

void fortress(PixelCanvas& c) {
    const Color stone = rgb(0xA8, 0xA0, 0x90);
    c.fillRect({18, 48, 60, 36}, stone);
    for (const float x : {10.f, 70.f}) {
        c.fillRect({x, 34, 16, 50}, stone);
        // Three 4-wide teeth at steps of 6 fill the tower's 16 exactly, the last ending at its
        // edge.
        for (int k = 0; k < 3; ++k) c.fillRect({x + k * 6.f, 28, 4, 6}, stone);
    }
    for (int k = 0; k < 6; ++k) c.fillRect({26.f + k * 9.f, 42, 5, 6}, stone);
    c.fillRoundedRect({40, 62, 16, 22}, 7, kInk);
    c.line({48, 28}, {48, 10}, 2, kInk);
    c.fillPolygon({{48, 10}, {64, 15}, {48, 20}}, rgb(0xD8, 0x3A, 0x32));
}

engine::Bitmap drawTown(int town) {
    PixelCanvas c(96, 96, Color::clear());
    c.fillCircle({48, 48}, 46, rgb(0x10, 0x12, 0x16));
    c.fillCircle({48, 48}, 43, Paint::radial({40, 36}, 50, rgb(0x5E, 0x6A, 0x7A), rgb(0x2A, 0x30, 0x3A)));
    // The order here decides which town gets which badge, so it must follow kTownAt. The index is
    // not checked: town must be 0 to 5.
    const std::function<void(PixelCanvas&)> silhouettes[] = {port, mills, village, rails, factory, fortress};
    silhouettes[town](c);
    // The rim goes on last, covering the seam between the two discs and the ends of any shape that
    // reaches it.
    c.strokeCircle({48, 48}, 44, 3, rgb(0xF0, 0xE4, 0xC8));
    return c.take();
}

engine::Bitmap drawLock() {
    PixelCanvas c(64, 64, Color::clear());
    c.strokeRoundedRect({18, 6, 28, 34}, 14, 7, kInk);
    c.strokeRoundedRect({18, 6, 28, 34}, 14, 4, rgb(0xB8, 0xBE, 0xC8));
    // The body is painted after the shackle and hides its lower part, so a closed outline reads as
    // a hoop going into the lock.
    c.fillRoundedRect({10, 26, 44, 34}, 6, kInk);
    c.fillRoundedRect({12, 28, 40, 30}, 5,
                      Paint::linear({0, 28}, rgb(0xE8, 0xB8, 0x48), {0, 58}, rgb(0xA8, 0x70, 0x24)));
    c.fillCircle({32, 40}, 5, kInk);
    c.fillRect({30, 42, 4, 10}, kInk);
    return c.take();
}

engine::Bitmap drawGas() {
    PixelCanvas c(64, 64, Color::clear());
    c.fillRoundedRect({10, 14, 42, 46}, 6, kInk);
    c.fillRoundedRect({13, 17, 36, 40}, 4,
                      Paint::linear({0, 17}, rgb(0xE0, 0x3A, 0x2E), {0, 57}, rgb(0x98, 0x1C, 0x18)));
    c.line({18, 24}, {44, 50}, 3, rgb(0x70, 0x14, 0x10));
    c.line({44, 24}, {18, 50}, 3, rgb(0x70, 0x14, 0x10));
    c.fillRect({36, 4, 10, 12}, kInk);
    c.fillRect({38, 6, 6, 10}, rgb(0xC8, 0xC8, 0xC8));
    c.strokeRoundedRect({16, 6, 16, 10}, 4, 3, kInk);
    return c.take();
}

engine::Bitmap drawPeople() {
    PixelCanvas c(64, 64, Color::clear());
    const Color tones[] = {rgb(0xC8, 0xB0, 0x90), rgb(0xE8, 0xD0, 0xB0), rgb(0xC8, 0xB0, 0x90)};
    const float xs[] = {16, 32, 48};
    // The middle figure comes last to stand in front of the other two. It is 1.15 times as large,
    // and its head centre rises from y 26 to 23.
    for (int i : {0, 2, 1}) {
        const float big = i == 1 ? 1.15f : 1;
        c.fillEllipse({xs[i], 52}, {11 * big, 14 * big}, kInk);
        c.fillEllipse({xs[i], 52}, {9 * big, 12 * big}, rgb(0x5A, 0x6A, 0x8A));
        c.fillCircle({xs[i], 26 - (big - 1) * 20}, 9 * big, kInk);
        c.fillCircle({xs[i], 26 - (big - 1) * 20}, 7.5f * big, tones[i]);
    }
    return c.take();
}

engine::Bitmap drawWeapon() {
    PixelCanvas c(96, 48, Color::clear());
    const Color metal = rgb(0x9A, 0xA4, 0xB0);
    c.fillRect({6, 14, 70, 10}, kInk);
    c.fillRect({8, 16, 66, 6}, metal);
    c.fillRect({74, 16, 16, 4}, kInk);
    c.fillPolygon({{12, 22}, {30, 22}, {22, 42}, {8, 42}}, kInk);
    c.fillPolygon({{14, 24}, {28, 24}, {21, 40}, {10, 40}}, rgb(0x7A, 0x4A, 0x2A));
    c.fillRect({36, 22, 8, 14}, kInk);
    c.fillCircle({84, 34}, 10, rgb(0xF6, 0xC9, 0x4C));
    c.line({84, 28}, {84, 40}, 3, kInk);
    c.line({78, 34}, {90, 34}, 3, kInk);
    return c.take();
}

void addOnce(const std::string& name, engine::ImageLibrary::Generator g) {
    // A name already in the library is left alone, so building the scene again does not add its
    // generators twice.
    if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
}

}  // namespace

void WorldMapArt::registerImages() {
    addOnce("world_land", drawLand);
    // The numbers are captured by value because the generators run later, when the loop variable
    // is gone.
    for (int k = 0; k < kRoadPictures; ++k) addOnce(roadName(k), [k] { return drawRoad(k); });
    for (int t = 0; t < 6; ++t) addOnce(townName(t), [t] { return drawTown(t); });
    addOnce("world_lock", drawLock);
    addOnce("world_gas", drawGas);
    addOnce("world_people", drawPeople);
    addOnce("world_weapon", drawWeapon);
}

}  // namespace scenes::world
