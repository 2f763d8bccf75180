/*
 * Paints the battlefield pictures in code: one for each town and level group, one for the first
 * fight, and a separate piece of yard cover. BackgroundArt::draw picks a Sky and a Town palette,
 * then works from back to front: sky, skyline, ground, lanes, debris, yard. After that, finish
 * tints and shades the pixels, and weather goes on top untinted. Horizon and lane rows come from
 * BattleLayout, so the picture follows the layout of the fight. Random placement comes from Dice
 * with fixed seeds, so adding or removing a roll shifts whatever the same Dice places afterwards.
 */
#include "scenes/art/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/Pen.h"
#include "scenes/battle/BattleLayout.h"

namespace scenes::art {

using battle::BattleLayout;
using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kW = BackgroundArt::kWidth, kH = BackgroundArt::kHeight;
// Taken from the battle layout, so skyline, field and fog move together when kHorizonY changes. It
// is used directly as a picture row, which relies on one toScreen pixel being one pixel of this
// picture.
const float kHorizon = BattleLayout::toScreen({0, BattleLayout::kHorizonY}).y;
constexpr float kBand = 25;       // half height of a lane's road
constexpr float kYardEdge = 372;  // the yard behind the barricade ends here (pixels)

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

// The centre row of a lane's road. The index is not checked, so lane must be a valid entry of
// kLaneY; the callers here pass 0 to 3.
float laneY(int lane) {
    return BattleLayout::toScreen({0, BattleLayout::kLaneY[static_cast<size_t>(lane)]}).y;
}

// ---- whole-picture passes, written straight into the pixels: the picture is large and
// these run over every pixel of it, which the general shape filler would make slow.

void gradientRows(engine::Bitmap& b, int y0, int y1, Color top, Color bottom) {
    // Limiting the rows first means a range that runs off the picture is cut, and the whole
    // gradient is then spread over the rows that remain.
    y0 = std::clamp(y0, 0, b.height());
    y1 = std::clamp(y1, 0, b.height());
    for (int y = y0; y < y1; ++y) {
        // Dividing by the row count less one makes the last row exactly the bottom colour: four
        // rows get t = 0, 1/3, 2/3 and 1. A single row takes t = 0, which avoids dividing by zero.
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0;
        const engine::Pixel p = engine::Pixel::from(Tone::mix(top, bottom, t));
        for (int x = 0; x < b.width(); ++x) b.at(x, y) = p;
    }
}

// An opaque axis-aligned block written straight into the pixels (the lanes are made of many;
// the shape filler's anti-aliasing buys nothing on them). See-through colours blend as usual.
void block(PixelCanvas& c, const Rect& r, Color col) {
    // A direct write replaces the pixel, so anything see-through has to go to the shape filler to
    // be mixed with what is underneath.
    if (col.a < 0.999f) {
        c.fillRect(r, col);
        return;
    }
    engine::Bitmap& b = c.image();
    // Both edges are rounded on their own, not the width, so neighbouring blocks that share an
    // edge leave no seam. A height of 1.5 starting at row 100 ends at round(101.5) = 102 and fills
    // two rows. Blocks outside the picture end up with empty loops.
    const int x0 = std::max(0, static_cast<int>(std::lround(r.x))),
              x1 = std::min(b.width(), static_cast<int>(std::lround(r.x + r.w)));
    const int y0 = std::max(0, static_cast<int>(std::lround(r.y))),
              y1 = std::min(b.height(), static_cast<int>(std::lround(r.y + r.h)));
    const engine::Pixel p = engine::Pixel::from(col);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) b.at(x, y) = p;
}

// Brightens and darkens what is there: blobs of about `cell` pixels plus a fine grain.
void grain(engine::Bitmap& b, const Rect& r, float blobs, float fine, int cell, uint32_t seed) {
    const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(b.width(), static_cast<int>(r.x + r.w));
    const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(b.height(), static_cast<int>(r.y + r.h));
    // The two extra grid points cover the last partial cell and its far corner. With 100 pixels
    // and cells of 24 there are 4 + 2 = 6 columns; pixel 99 lies in cell 4 and reads columns 4 and
    // 5. The division comes before the empty check, so cell must not be zero.
    const int gw = (x1 - x0) / cell + 2, gh = (y1 - y0) / cell + 2;
    // An empty or fully clipped area leaves here, before its possibly negative grid size is
    // converted to an unsigned one for the allocation.
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<float> grid(static_cast<size_t>(gw * gh));
    Dice d(seed);
    for (float& v : grid) v = d.range(-1, 1);
    // State of the xor-shift generator used for the fine grain. The + 1 keeps seed 0 from giving a
    // zero state, which the shifts below could never leave.
    uint32_t h = seed * 2654435761u + 1;
    for (int y = y0; y < y1; ++y) {
        const float fy = static_cast<float>(y - y0) / static_cast<float>(cell);
        const int iy = static_cast<int>(fy);
        const float ty = fy - static_cast<float>(iy);
        for (int x = x0; x < x1; ++x) {
            const float fx = static_cast<float>(x - x0) / static_cast<float>(cell);
            const int ix = static_cast<int>(fx);
            const float tx = fx - static_cast<float>(ix);
            const float* row0 = &grid[static_cast<size_t>(iy * gw + ix)];
            const float* row1 = row0 + gw;
            // Blends the four surrounding grid values, first along x and then along y, so the
            // blobs run smoothly from cell to cell instead of showing as squares.
            const float n = (row0[0] + (row0[1] - row0[0]) * tx) * (1 - ty) + (row1[0] + (row1[1] - row1[0]) * tx) * ty;
            h ^= h << 13;
            h ^= h >> 17;
            h ^= h << 5;
            // The low 16 bits become a value from -1 to just under 1. With blobs 0.08 and fine
            // 0.04, as on the open ground, the factor stays between 0.88 and 1.12.
            const float f = 1 + blobs * n + fine * (static_cast<float>(h & 0xFFFF) / 32768.f - 1);
            // Fixed point with 256 as 1.0, to keep the per-pixel work in integers. A factor of 1.1
            // gives 281, and a channel of 100 becomes 28100 >> 8 = 109.
            const int k = static_cast<int>(f * 256);
            engine::Pixel& p = b.at(x, y);
            // The three channels share one factor, so brightness changes while the hue roughly
            // holds. Clamping must come before the cast: 250 * 281 >> 8 is 274, which would wrap
            // to a dark 18 in eight bits.
            p.r = static_cast<uint8_t>(std::clamp((p.r * k) >> 8, 0, 255));
            p.g = static_cast<uint8_t>(std::clamp((p.g * k) >> 8, 0, 255));
            p.b = static_cast<uint8_t>(std::clamp((p.b * k) >> 8, 0, 255));
        }
    }
}

// The light of the hour over everything, the fog of the place and a dark vignette.
void finish(engine::Bitmap& b, Color light, Color fog, float fogTop, float fogAmount, float horizon) {
    // The vignette is centred slightly below the middle. Both axes are divided by the same reach,
    // so its rings are circles and not ellipses stretched to the picture's shape.
    const float cx = static_cast<float>(b.width()) / 2, cy = static_cast<float>(b.height()) * 0.55f;
    const float reach = static_cast<float>(b.width()) * 0.75f;
    for (int y = 0; y < b.height(); ++y) {
        // Fog grows from nothing at fogTop to fogAmount 160 rows lower, then stays level. With an
        // amount of 0.3, a row 80 below fogTop is mixed 15 percent towards the fog colour.
        const float fy = fogAmount > 0 ? std::clamp((static_cast<float>(y) - fogTop) / 160.f, 0.f, 1.f) * fogAmount : 0;
        const float dy = (static_cast<float>(y) - cy) / reach;
        for (int x = 0; x < b.width(); ++x) {
            const float dx = (static_cast<float>(x) - cx) / reach;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full brightness holds out to a distance of 0.62, then falls to 0.55 at 1.07. Halfway
            // out to a side, level with the centre, nothing changes; at the side itself dx is 0.5
            // / 0.75 = 0.667 and v is about 0.95.
            float v = 1 - 0.45f * std::clamp((d - 0.62f) / 0.45f, 0.f, 1.f);
            // The yard behind the barricade lies in the shadow of the line.
            if (static_cast<float>(y) > horizon && static_cast<float>(x) < kYardEdge)
                v *= 0.78f + 0.22f * static_cast<float>(x) / kYardEdge;
            engine::Pixel& p = b.at(x, y);
            auto channel = [&](uint8_t c, float l, float f) {
                // Light and shadow are applied before the fog, so the fog itself is not darkened
                // by them. A channel of 100 under light 0.8 and v 0.5 becomes 40; fog of 196 at
                // 0.3 then lifts it to 86.8, stored as 86.
                const float lit = static_cast<float>(c) * l * v;
                return static_cast<uint8_t>(std::clamp(lit + (f * 255.f - lit) * fy, 0.f, 255.f));
            };
            p.r = channel(p.r, light.r, fog.r);
            p.g = channel(p.g, light.g, fog.g);
            p.b = channel(p.b, light.b, fog.b);
        }
    }
}

// The hour and the weather of a level group.
struct Sky {
    // The horizon colour also serves as haze: distant silhouettes are mixed towards it. The glow
    // colours lit windows and glints on water, while sun and moon use colours of their own.
    Color top, horizon, glow;
    Color light;  // multiplies the whole scene
    // Besides choosing the disc, 2 darkens the clouds and makes draw add lit windows along the
    // horizon.
    int body;     // 0 high sun, 1 low sun, 2 moon, 3 none
    int weather;  // 0 clear, 1 rain, 2 fog, 3 embers
};

// Groups 0 to 2 are day, dusk and night; any other value gets the overcast rain sky. The values
// are filled in by position, so a change to the field order of Sky must be repeated in each of
// these lists.
Sky skyOf(int group) {
    switch (group) {
        case 0:
            return {
                rgb(0x6C, 0x9A, 0xC4), rgb(0xD4, 0xDC, 0xD6), rgb(0xFF, 0xF4, 0xD0, 0x60), rgb(0xFF, 0xFC, 0xF4), 0, 0};
        case 1:
            return {
                rgb(0x3A, 0x3C, 0x6E), rgb(0xF2, 0x9A, 0x58), rgb(0xFF, 0xB0, 0x60, 0x90), rgb(0xFF, 0xD8, 0xB8), 1, 0};
        case 2:
            return {
                rgb(0x08, 0x0E, 0x20), rgb(0x28, 0x34, 0x50), rgb(0x90, 0xA8, 0xD0, 0x40), rgb(0x8C, 0x9C, 0xC8), 2, 0};
        default:
            return {
                rgb(0x44, 0x4A, 0x52), rgb(0x92, 0x96, 0x94), rgb(0xFF, 0xFF, 0xFF, 0x20), rgb(0xC8, 0xCE, 0xD2), 3, 1};
    }
}

// The place: colours of its ground and roads, and how its lanes are made.
struct Town {
    // These two give depth: far is usually mixed with the sky's horizon colour for the back row,
    // while near is used for the closest silhouettes.
    Color far, near;          // silhouettes on the horizon
    Color groundFar, ground;  // the field, far edge and front
    Color road, roadEdge;     // the lanes
    int style;                // 0 asphalt, 1 cobbles, 2 dirt tracks, 3 rails, 4 concrete, 5 flagstones
};

// Filled by position like skyOf, with the style number last; that number selects the branch in
// lanes. Values outside 0 to 4 get the flagstone palette.
Town townOf(int town) {
    switch (town) {
        case 0:
            return {rgb(0x5A, 0x66, 0x74),
                    rgb(0x2A, 0x30, 0x38),
                    rgb(0x6A, 0x6A, 0x66),
                    rgb(0x52, 0x52, 0x50),
                    rgb(0x3A, 0x3C, 0x40),
                    rgb(0xD8, 0xD4, 0xC4),
                    0};
        case 1:
            return {rgb(0x7A, 0x62, 0x58),
                    rgb(0x3A, 0x2A, 0x26),
                    rgb(0x7A, 0x6E, 0x5E),
                    rgb(0x5E, 0x54, 0x48),
                    rgb(0x6C, 0x62, 0x58),
                    rgb(0x4A, 0x42, 0x3A),
                    1};
        case 2:
            return {rgb(0x6A, 0x80, 0x62),
                    rgb(0x34, 0x44, 0x30),
                    rgb(0x6A, 0x7E, 0x48),
                    rgb(0x4A, 0x62, 0x34),
                    rgb(0x7E, 0x66, 0x48),
                    rgb(0x5E, 0x4A, 0x32),
                    2};
        case 3:
            return {rgb(0x6E, 0x68, 0x70),
                    rgb(0x32, 0x2E, 0x34),
                    rgb(0x6E, 0x66, 0x5E),
                    rgb(0x54, 0x4E, 0x48),
                    rgb(0x5C, 0x58, 0x54),
                    rgb(0x8A, 0x8E, 0x94),
                    3};
        case 4:
            return {rgb(0x6E, 0x5A, 0x50),
                    rgb(0x30, 0x28, 0x26),
                    rgb(0x7C, 0x78, 0x70),
                    rgb(0x5E, 0x5A, 0x54),
                    rgb(0x8C, 0x88, 0x80),
                    rgb(0xE0, 0xB0, 0x30),
                    4};
        default:
            return {rgb(0x76, 0x74, 0x6C),
                    rgb(0x3A, 0x38, 0x34),
                    rgb(0xB0, 0xA0, 0x7C),
                    rgb(0x94, 0x84, 0x64),
                    rgb(0x8C, 0x88, 0x7E),
                    rgb(0x5C, 0x58, 0x50),
                    5};
    }
}

void skyAndLight(PixelCanvas& c, const Sky& s, bool firstFight) {
    // The sky runs 12 rows past the horizon so no unpainted strip can show there; ground later
    // paints over the surplus.
    gradientRows(c.image(), 0, static_cast<int>(kHorizon) + 12, s.top, s.horizon);
    Dice d(5);
    if (s.body == 2) {
        // The stars use up rolls of the same Dice that places the clouds, so a moonlit sky has its
        // clouds in different places from the other skies.
        for (int i = 0; i < 90; ++i)
            c.fillCircle({d.range(0, kW), d.range(0, kHorizon * 0.8f)}, d.range(0.5f, 1.4f),
                         rgb(0xFF, 0xFF, 0xF0, static_cast<int>(d.range(80, 220))));
        // Halo first, then the disc, then two darker spots on it; each covers part of the one
        // before, so the order matters.
        c.fillCircle({980, 70}, 46, rgb(0xC8, 0xD8, 0xFF, 0x30));
        c.fillCircle({980, 70}, 26, rgb(0xEE, 0xF0, 0xE4));
        c.fillCircle({990, 64}, 6, rgb(0xD0, 0xD4, 0xCC));
        c.fillCircle({972, 80}, 4, rgb(0xD0, 0xD4, 0xCC));
    } else if (s.body == 0) {
        c.fillCircle({1050, 50}, 90,
                     Paint::radial({1050, 50}, 90, rgb(0xFF, 0xF8, 0xE0, 0x90), rgb(0xFF, 0xF8, 0xE0, 0)));
        c.fillCircle({1050, 50}, 24, rgb(0xFF, 0xFA, 0xE8));
    } else if (s.body == 1) {
        // The centre is 18 rows above the horizon and the disc's radius is 34, so its lowest 16
        // rows hang below the line. The ground painted later cuts them off, which makes the sun
        // look half set.
        c.fillCircle({880, kHorizon - 18}, 160,
                     Paint::radial({880, kHorizon - 18}, 160, rgb(0xFF, 0xC0, 0x70, 0xB0), rgb(0xFF, 0x90, 0x50, 0)));
        c.fillCircle({880, kHorizon - 18}, 34, rgb(0xFF, 0xD8, 0x90));
    }
    // Long clouds, lit from below at dusk.
    const Color cloud = s.body == 2 ? rgb(0x20, 0x28, 0x3E, 0xB0)
                                    : Tone::alpha(Tone::mix(s.top, Color::white(), s.body == 1 ? 0.2f : 0.55f), 0.6f);
    // Each cloud is four flat ellipses 46 pixels apart. The jitter can widen a gap to 66, still
    // less than two half widths of at least 40, so neighbours overlap sideways and read as one
    // cloud.
    for (int i = 0; i < 7; ++i) {
        const float y = d.range(22, kHorizon * 0.62f), x = d.range(-80, kW);
        for (int k = 0; k < 4; ++k)
            c.fillEllipse({x + static_cast<float>(k) * 46 + d.range(-10, 10), y + d.range(-4, 4)},
                          {d.range(40, 80), d.range(7, 13)}, cloud);
    }
    // The red glow goes over the clouds too, so they are lit with the sky. It starts clear at 0.3
    // of the horizon height and is strongest near the horizon.
    if (firstFight) {
        c.fillRect({0, 0, kW, kHorizon + 12}, Paint::linear({0, kHorizon * 0.3f}, rgb(0xFF, 0x50, 0x10, 0),
                                                            {0, kHorizon + 10}, rgb(0xFF, 0x60, 0x18, 0xA8)));
    }
}

// ---- the towns on the horizon

void roofs(PixelCanvas& c, Color col, float base, float minH, float maxH, uint32_t seed, bool gables) {
    Dice d(seed);
    // The outline starts and ends 20 rows below base, which gives the row of houses a solid foot.
    // Whatever is painted next in front is expected to hide that foot.
    std::vector<Vec2> pts{{0, base + 20}};
    float x = -10;
    while (x < kW + 20) {
        const float w = d.range(40, 110), h = d.range(minH, maxH);
        pts.push_back({x, base - h});
        // Without gables the test stops before rolling, so the same seed gives a different row of
        // houses with the flag on than with it off.
        if (gables && d.pick(3) > 0) pts.push_back({x + w / 2, base - h - d.range(14, 30)});
        pts.push_back({x + w, base - h});
        if (d.pick(4) == 0) {  // a gap where a house burned down
            // The outline drops to 6 rows above base for 20 pixels, and x moves on by the same 20
            // so the next house starts after the gap.
            pts.push_back({x + w, base - 6});
            pts.push_back({x + w + 20, base - 6});
            x += 20;
        }
        x += w;
    }
    // The loop has already passed the right edge by at least 20 pixels, so this closing corner
    // lies outside the picture and its slanted side is not seen.
    pts.push_back({kW + 20, base + 20});
    c.fillPolygon(pts, col);
}

// Scatters panes without looking at what is behind them, so base and height have to be chosen to
// match the silhouettes already drawn. A pane's top lies between 8 and height rows above base.
void windows(PixelCanvas& c, float base, float height, uint32_t seed, Color lit, int count) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) c.fillRect({d.range(0, kW), base - d.range(8, height), 4, 5}, lit);
}

void port(PixelCanvas& c, const Town& t, const Sky& s) {
    // The river along the horizon and the cranes of the docks beyond it.
    c.fillRect({0, kHorizon - 40, kW, 42}, Tone::mix(s.horizon, rgb(0x30, 0x50, 0x70), 0.5f));
    for (int i = 0; i < 14; ++i)
        c.fillRect({static_cast<float>(i) * 97 + 20, kHorizon - 30 + static_cast<float>(i % 3) * 9, 44, 2},
                   Tone::alpha(s.glow, 0.8f));
    // Painted after the river so that the far bank covers the river's upper edge. Mixing 45
    // percent of the horizon colour into it makes it look further off than the cranes.
    roofs(c, Tone::mix(t.far, s.horizon, 0.45f), kHorizon - 40, 10, 34, 3, false);
    for (float x : {220.f, 560.f, 930.f}) {
        c.line({x, kHorizon - 40}, {x + 6, kHorizon - 150}, 6, t.far);
        c.line({x + 40, kHorizon - 40}, {x + 36, kHorizon - 150}, 6, t.far);
        c.line({x - 50, kHorizon - 150}, {x + 120, kHorizon - 150}, 8, t.far);
        c.line({x + 100, kHorizon - 150}, {x + 100, kHorizon - 100}, 1.5f, t.far);
        c.fillRect({x + 92, kHorizon - 100, 16, 10}, t.far);
    }
    // A wrecked ship lying on its side.
    c.fillPolygon({{660, kHorizon - 40}, {700, kHorizon - 74}, {860, kHorizon - 70}, {890, kHorizon - 40}}, t.near);
    c.fillRect({730, kHorizon - 100, 36, 30}, t.near);
    // The nearest roofs come last, in front of everything on the water. Their base is 2 rows below
    // the horizon, so the ground, painted later, trims their foot to a clean line; the other
    // skylines end the same way.
    roofs(c, t.near, kHorizon + 2, 6, 22, 9, false);
}

void millTown(PixelCanvas& c, const Town& t, const Sky& s) {
    roofs(c, Tone::mix(t.far, s.horizon, 0.5f), kHorizon - 22, 30, 70, 11, true);
    // A windmill on the rise and a church spire.
    const Vec2 hub{300, kHorizon - 118};
    c.fillPolygon({{284, kHorizon - 20}, {292, hub.y + 4}, {308, hub.y + 4}, {316, kHorizon - 20}}, t.near);
    for (int b = 0; b < 4; ++b) {
        // The sails point at 20, 110, 200 and 290 degrees; the 20 degree start keeps them from
        // standing as an upright cross.
        const Vec2 u = engine::rotate({1, 0}, 20 + static_cast<float>(b) * 90);
        c.line(hub, hub + u * 62, 3, t.near);
        // The direction turned by a right angle. Adding 10 of it to two corners makes the cloth a
        // strip on one side of the arm, running from 18 to 62 pixels out from the hub.
        const Vec2 n{-u.y, u.x};
        c.fillPolygon({hub + u * 18, hub + u * 62, hub + u * 62 + n * 10, hub + u * 18 + n * 10},
                      Tone::alpha(t.near, 0.85f));
    }
    c.fillCircle(hub, 5, t.near);
    c.fillPolygon({{820, kHorizon - 20},
                   {820, kHorizon - 110},
                   {836, kHorizon - 160},
                   {852, kHorizon - 110},
                   {852, kHorizon - 20}},
                  t.near);
    roofs(c, t.near, kHorizon + 2, 14, 44, 17, true);
}

void hillVillage(PixelCanvas& c, const Town& t, const Sky& s) {
    const Color hill = Tone::mix(t.far, s.horizon, 0.4f);
    // The centres lie below the horizon, so just the caps of the ellipses remain visible: this one
    // rises 150 - 40 = 110 rows above the line, the next 90.
    c.fillEllipse({260, kHorizon + 40}, {420, 150}, hill);
    c.fillEllipse({900, kHorizon + 60}, {520, 150}, Tone::mix(hill, s.horizon, 0.25f));
    // The fuel depot: round tanks on the far hill.
    for (float x : {760.f, 830.f, 900.f}) {
        c.fillRect({x, kHorizon - 94, 54, 44}, t.near);
        c.fillEllipse({x + 27, kHorizon - 94}, {27, 7}, Tone::shade(t.near, 1.3f));
    }
    // One Dice places the houses and then the trees, so changing the number of houses also moves
    // the trees.
    Dice d(23);
    for (int i = 0; i < 9; ++i) {
        const float x = d.range(40, 640), y = kHorizon - d.range(50, 110);
        c.fillPolygon({{x, y}, {x + 18, y - 16}, {x + 36, y}, {x + 36, y + 18}, {x, y + 18}}, t.near);
    }
    for (int i = 0; i < 22; ++i) {
        const float x = d.range(0, kW), y = kHorizon - d.range(0, 30);
        c.fillCircle({x, y - 14}, d.range(10, 18), Tone::shade(t.near, 0.9f));
        c.fillRect({x - 2, y - 6, 4, 14}, t.near);
    }
    roofs(c, t.near, kHorizon + 2, 4, 16, 29, true);
}

void railJunction(PixelCanvas& c, const Town& t, const Sky& s) {
    roofs(c, Tone::mix(t.far, s.horizon, 0.45f), kHorizon - 20, 24, 60, 31, false);
    // The station with its clock tower, a water tower and the wires over the tracks.
    c.fillRect({440, kHorizon - 90, 300, 72}, t.near);
    c.fillPolygon({{430, kHorizon - 90}, {590, kHorizon - 130}, {750, kHorizon - 90}}, t.near);
    c.fillRect({570, kHorizon - 170, 40, 50}, t.near);
    c.fillCircle({590, kHorizon - 150}, 12, Tone::mix(s.horizon, Color::white(), 0.3f));
    c.line({590, kHorizon - 150}, {590, kHorizon - 158}, 2, t.near);
    c.line({590, kHorizon - 150}, {596, kHorizon - 148}, 2, t.near);
    // The steps of 34 from 470 stop before 720, giving eight windows along the station front.
    for (float x = 470; x < 720; x += 34) c.fillRect({x, kHorizon - 70, 14, 20}, Tone::alpha(s.glow, 0.9f));
    c.fillEllipse({1010, kHorizon - 132}, {40, 26}, t.near);
    for (float x : {980.f, 1040.f}) c.line({x, kHorizon - 110}, {x, kHorizon - 16}, 4, t.near);
    // The masts repeat every 260 pixels, and the single wire drawn after the loop crosses them all
    // just below their arms.
    for (float x = 60; x < kW; x += 260) {
        c.line({x, kHorizon - 16}, {x, kHorizon - 100}, 3, t.near);
        c.line({x - 20, kHorizon - 96}, {x + 20, kHorizon - 96}, 3, t.near);
    }
    c.line({0, kHorizon - 90}, {kW, kHorizon - 88}, 1.2f, t.near);
    roofs(c, t.near, kHorizon + 2, 4, 14, 37, false);
}

void factory(PixelCanvas& c, const Town& t, const Sky& s) {
    const Color far = Tone::mix(t.far, s.horizon, 0.35f);
    // Saw-tooth roofs of the sheds and the chimneys smoking over them.
    std::vector<Vec2> pts{{0, kHorizon + 10}};
    // One shed takes 60 pixels: the roof climbs 32 rows over 50 pixels, drops straight down, then
    // runs flat for 10 to the next.
    for (float x = 0; x <= kW; x += 60) {
        pts.push_back({x, kHorizon - 40});
        pts.push_back({x + 50, kHorizon - 72});
        pts.push_back({x + 50, kHorizon - 40});
    }
    pts.push_back({kW, kHorizon + 10});
    c.fillPolygon(pts, far);
    Dice d(41);
    for (float x : {140.f, 420.f, 470.f, 880.f, 1120.f}) {
        const float h = d.range(120, 175);
        c.fillPolygon({{x - 13, kHorizon - 40}, {x - 9, kHorizon - h}, {x + 9, kHorizon - h}, {x + 13, kHorizon - 40}},
                      t.near);
        c.fillRect({x - 10, kHorizon - h + 14, 20, 5}, rgb(0xB0, 0x34, 0x28));
        // Each puff is 22 pixels further right, 9 higher and 5 larger than the last, and fainter:
        // alpha runs from 150 down to 42. The max matters if puffs are added, since a tenth would
        // come to -12.
        for (int k = 0; k < 7; ++k)
            c.fillCircle({x + 12 + static_cast<float>(k) * 22, kHorizon - h - 12 - static_cast<float>(k) * 9},
                         12 + static_cast<float>(k) * 5, rgb(0x40, 0x3A, 0x3A, std::max(0, 150 - k * 18)));
    }
    c.fillRect({600, kHorizon - 96, 120, 60}, t.near);
    c.fillEllipse({660, kHorizon - 96}, {60, 14}, t.near);
    c.line({560, kHorizon - 60}, {780, kHorizon - 60}, 5, t.near);
    windows(c, kHorizon - 40, 30, 43, Tone::alpha(s.glow, 0.9f), 30);
    roofs(c, t.near, kHorizon + 2, 6, 20, 47, false);
}

void fortress(PixelCanvas& c, const Town& t, const Sky& s) {
    // The sea on the right, the old walls and their broken towers on the left.
    c.fillRect({560, kHorizon - 34, kW, 36}, Tone::mix(s.horizon, rgb(0x28, 0x50, 0x78), 0.55f));
    for (int i = 0; i < 10; ++i)
        c.fillRect({600 + static_cast<float>(i) * 70, kHorizon - 26 + static_cast<float>(i % 2) * 10, 40, 2},
                   Tone::alpha(s.glow, 0.9f));
    std::vector<Vec2> wall{{0, kHorizon + 10}, {0, kHorizon - 80}};
    for (float x = 0; x < 620; x += 24) {
        // Subtracting -40 lowers the wall top by 40 rows, which makes the breach. With steps of 24
        // it applies at x = 312, 336 and 360, where the top is kHorizon - 40 instead of kHorizon -
        // 80.
        const float top = kHorizon - 80 - (x > 300 && x < 380 ? -40 : 0);
        wall.push_back({x, top - 12});
        wall.push_back({x + 12, top - 12});
        wall.push_back({x + 12, top});
        wall.push_back({x + 24, top});
    }
    wall.push_back({640, kHorizon - 30});
    wall.push_back({700, kHorizon + 10});
    c.fillPolygon(wall, Tone::mix(t.far, s.horizon, 0.25f));
    for (float x : {90.f, 470.f}) {
        c.fillRect({x, kHorizon - 150, 64, 150}, t.near);
        // Four battlements fit the 64 pixel tower: each is 10 wide with 6 of sky after it.
        for (float k = 0; k < 64; k += 16) c.fillRect({x + k, kHorizon - 164, 10, 14}, t.near);
        c.fillRect({x + 26, kHorizon - 120, 10, 18}, Tone::alpha(s.glow, 0.8f));
    }
    c.fillPolygon({{860, kHorizon - 34}, {880, kHorizon - 120}, {910, kHorizon - 96}, {930, kHorizon - 34}}, t.near);
    roofs(c, t.near, kHorizon + 2, 4, 14, 53, false);
}

void firstFightSkyline(PixelCanvas& c, const Town& t) {
    // The back row is drawn before the fires and the front row after them, so the flames seem to
    // burn between the two rows of houses.
    roofs(c, rgb(0x3A, 0x1E, 0x1E), kHorizon - 20, 30, 90, 61, true);
    Dice d(67);
    for (int i = 0; i < 6; ++i) {
        const float x = d.range(60, kW - 60), y = kHorizon - d.range(30, 70);
        c.fillEllipse({x, y}, {d.range(30, 60), d.range(16, 30)},
                      Paint::radial({x, y}, 60, rgb(0xFF, 0x90, 0x30, 0xD0), rgb(0xFF, 0x40, 0x10, 0)));
        // The smoke climbs 22 rows and drifts 16 pixels per puff while it widens and thins, with
        // alpha going from 170 to 50.
        for (int k = 0; k < 6; ++k)
            c.fillCircle({x + static_cast<float>(k) * 16, y - 30 - static_cast<float>(k) * 22},
                         16 + static_cast<float>(k) * 6, rgb(0x24, 0x1C, 0x1E, std::max(0, 170 - k * 24)));
    }
    roofs(c, t.near, kHorizon + 2, 10, 36, 71, true);
    windows(c, kHorizon - 10, 30, 73, rgb(0xFF, 0x90, 0x40, 0xC0), 24);
}

// ---- the ground and the lanes

void ground(PixelCanvas& c, const Town& t) {
    // Covers everything from the horizon down, including the skirts of the silhouettes and the
    // lower half of a setting sun, so it must follow the skyline and come before the lanes.
    gradientRows(c.image(), static_cast<int>(kHorizon), static_cast<int>(kH), t.groundFar, t.ground);
    grain(c.image(), {0, kHorizon, kW, kH - kHorizon}, 0.08f, 0.04f, 24, 7);
}

// Paints the four roads in the town's style. The cobble, concrete and flagstone branches roll the
// shared Dice while the others do not, so a change here can also move the debris that draw places
// next.
void lanes(PixelCanvas& c, const Town& t, Dice& d) {
    for (int lane = 0; lane < 4; ++lane) {
        const float y = laneY(lane);
        const Rect band{0, y - kBand, kW, kBand * 2};
        switch (t.style) {
            case 0:  // asphalt with worn dashes along both edges
                block(c, band, t.road);
                // Adding the lane number to the seed gives each road its own grain, so the four do
                // not show the same pattern one above the other.
                grain(c.image(), band, 0.06f, 0.08f, 6, 11 + static_cast<uint32_t>(lane));
                // Dashes start at 372 + 30 = 402, clear of the yard. They are 32 long in steps of
                // 64, and the lower row is shifted by 20 so the two edges do not match.
                for (float x = kYardEdge + 30; x < kW; x += 64) {
                    block(c, {x, y - kBand + 2, 32, 3}, Tone::alpha(t.roadEdge, 0.75f));
                    block(c, {x + 20, y + kBand - 5, 32, 3}, Tone::alpha(t.roadEdge, 0.55f));
                }
                break;
            case 1:  // cobbles with kerbstones
                // This darker bed is what shows as joints: stones 13 by 10 on a pitch of 15 by 12
                // leave 2 pixels between them. Odd rows shift by 7, about half a stone, and the
                // fourth row ends 48 pixels into the 50 pixel road.
                block(c, band, Tone::shade(t.road, 0.7f));
                for (int row = 0; row < 4; ++row)
                    for (float x = static_cast<float>(row % 2) * 7; x < kW; x += 15)
                        c.fillRoundedRect({x, y - kBand + 2 + static_cast<float>(row) * 12, 13, 10}, 3,
                                          Tone::shade(t.road, d.range(0.85f, 1.12f)));
                block(c, {0, y - kBand - 3, kW, 4}, t.roadEdge);
                block(c, {0, y + kBand - 1, kW, 4}, t.roadEdge);
                break;
            case 2:  // a dirt track with ruts
                block(c, {0, y - kBand + 4, kW, kBand * 2 - 8}, t.road);
                // The ellipse is wider than the picture, so its tips are never seen. It reaches
                // the full 25 rows from the centre in the middle but about 19.5 at the sides,
                // inside the 21 of the block, so the track bulges gently.
                c.fillEllipse({kW / 2, y}, {kW * 0.8f, kBand}, Tone::alpha(t.road, 0.7f));
                block(c, {0, y - 10, kW, 3}, Tone::alpha(t.roadEdge, 0.8f));
                block(c, {0, y + 8, kW, 3}, Tone::alpha(t.roadEdge, 0.8f));
                grain(c.image(), band, 0.1f, 0.06f, 8, 13 + static_cast<uint32_t>(lane));
                break;
            case 3:  // a railway track on gravel
                block(c, band, t.road);
                c.speckle(band, 160, 0.8f, 1.8f, Tone::shade(t.road, 1.35f), 17 + static_cast<uint32_t>(lane));
                for (float x = 0; x < kW; x += 22)
                    block(c, {x, y - kBand + 5, 12, kBand * 2 - 8}, rgb(0x4A, 0x36, 0x26));
                // The rails follow the sleepers so that they lie on top, and the brighter strips
                // come last to catch light on the rails' upper edges.
                block(c, {0, y - 12, kW, 4}, t.roadEdge);
                block(c, {0, y + 9, kW, 4}, t.roadEdge);
                block(c, {0, y - 12, kW, 1.5f}, Tone::shade(t.roadEdge, 1.4f));
                block(c, {0, y + 9, kW, 1.5f}, Tone::shade(t.roadEdge, 1.4f));
                break;
            case 4:  // concrete slabs edged with yellow paint
                block(c, band, t.road);
                // The joints are painted before the yellow edges, so the paint runs unbroken
                // across them.
                for (float x = 0; x < kW; x += 96) block(c, {x, y - kBand, 2, kBand * 2}, Tone::shade(t.road, 0.75f));
                block(c, {0, y - kBand, kW, 4}, t.roadEdge);
                block(c, {0, y + kBand - 4, kW, 4}, t.roadEdge);
                for (int i = 0; i < 3; ++i)
                    c.fillEllipse({d.range(kYardEdge, kW), y + d.range(-10, 10)}, {d.range(14, 30), d.range(5, 9)},
                                  rgb(0x20, 0x1C, 0x1A, 0x60));
                break;
            default:  // old flagstones
                // No bed is painted under these stones, so the ground shows through the joints. A
                // width of 30 to 38 in steps of 40 leaves 2 to 10 pixels, and the lower row is
                // shifted by 18 to stagger the joints.
                for (float x = 0; x < kW; x += 40) {
                    const float w = d.range(30, 38);
                    block(c, {x, y - kBand, w, kBand - 1}, Tone::shade(t.road, d.range(0.88f, 1.1f)));
                    block(c, {x + 18, y, w, kBand - 1}, Tone::shade(t.road, d.range(0.88f, 1.1f)));
                }
                break;
        }
        // A soft shade along the lower edge gives each road a little depth.
        block(c, {0, y + kBand, kW, 5}, rgb(0, 0, 0, 40));
    }
}

// Debris between the lanes (never on them, so nothing is taken for an enemy).
void debris(PixelCanvas& c, const Town& t, Dice& d) {
    // The middle rows of the five free strips: above the first lane, between neighbouring lanes,
    // and near the lower edge of the picture. They follow laneY, so moving a lane moves its debris
    // too.
    const float gaps[] = {(laneY(0) + kHorizon) / 2 + 6, (laneY(0) + laneY(1)) / 2, (laneY(1) + laneY(2)) / 2,
                          (laneY(2) + laneY(3)) / 2, kH - 22};
    for (float gy : gaps) {
        for (int i = 0; i < 9; ++i) {
            // Starting 20 pixels past the yard edge keeps the litter out of the yard, and the 8
            // rows of play either way keep it near the middle of its strip.
            const float x = d.range(kYardEdge + 20, kW - 10), y = gy + d.range(-8, 8);
            switch (d.pick(5)) {
                case 0:  // a tuft of grass or weeds
                    // Five blades grow from one root; their tips spread from 6 pixels left to 6
                    // right and differ a little in height.
                    for (int k = -2; k <= 2; ++k)
                        c.line({x, y + 4}, {x + static_cast<float>(k) * 3, y - 6 - d.range(0, 4)}, 1.4f,
                               Tone::shade(rgb(0x5A, 0x70, 0x3A), d.range(0.8f, 1.2f)));
                    break;
                case 1:  // a stone
                    c.fillEllipse({x, y}, {d.range(4, 8), d.range(3, 5)}, Tone::shade(t.groundFar, 0.7f));
                    c.fillEllipse({x - 1, y - 1}, {3, 2}, Tone::shade(t.groundFar, 1.1f));
                    break;
                case 2:  // a lost tyre
                    c.fillEllipse({x, y}, {11, 5}, rgb(0x1C, 0x1C, 0x1E));
                    c.fillEllipse({x, y}, {5, 2}, Tone::shade(t.ground, 0.8f));
                    break;
                case 3:  // a bone
                    c.line({x - 6, y}, {x + 6, y - 1}, 2.2f, rgb(0xD8, 0xD0, 0xC0));
                    break;
                default:  // a dark stain
                    c.fillEllipse({x, y}, {d.range(10, 22), d.range(3, 6)}, rgb(0x30, 0x14, 0x12, 0x50));
                    break;
            }
        }
    }
}

// The yard behind the barricade: trodden earth and a camp light. Its crates and barrel are
// a picture of their own (yardCover), drawn in front of the avatar when it stands behind them.
void yard(PixelCanvas& c) {
    // A camp light hung on a pole throws a little warm light on the yard.
    c.line({170, kHorizon + 50}, {170, kHorizon - 40}, 3, rgb(0x2A, 0x24, 0x20));
    // The glow fades to clear at its rim, so no edge of the circle shows against the sky or the
    // yard. The small bright lamp is drawn over its centre.
    c.fillCircle({176, kHorizon - 34}, 70,
                 Paint::radial({176, kHorizon - 34}, 70, rgb(0xFF, 0xD8, 0x90, 0x50), rgb(0xFF, 0xD8, 0x90, 0)));
    c.fillCircle({176, kHorizon - 34}, 4, rgb(0xFF, 0xEE, 0xC0));
}

void weather(PixelCanvas& c, const Sky& s, bool firstFight) {
    Dice d(99);
    if (s.weather == 1) {
        for (int i = 0; i < 420; ++i) {
            // Each streak leans 7 pixels to the left as it falls, so starting points continue 60
            // pixels past the right edge to keep that side from thinning out.
            const Vec2 a{d.range(0, kW + 60), d.range(0, kH)};
            c.line(a, a + Vec2{-7, 20}, 1, rgb(0xD0, 0xD8, 0xE8, 0x50));
        }
    }
    if (firstFight) {
        for (int i = 0; i < 70; ++i)
            c.fillCircle({d.range(0, kW), d.range(0, kH)}, d.range(0.8f, 2.0f),
                         rgb(0xFF, 0xA0, 0x40, static_cast<int>(d.range(90, 200))));
    }
}

}  // namespace

// A negative town means the first fight, which has its own skyline and sky colours; group then
// affects just the Dice seed. Otherwise group picks the hour and town the place. The order of the
// calls is the order of the layers, so moving one changes what covers what.
engine::Bitmap BackgroundArt::draw(int town, int group) {
    const bool first = town < 0;
    // The first fight starts from the dusk sky and then replaces its colours. Setting body to 3
    // removes the sun, leaving the fires as the source of light.
    Sky sky = skyOf(first ? 1 : std::clamp(group, 0, kGroups - 1));
    if (first) {
        sky.top = rgb(0x24, 0x14, 0x1C);
        sky.horizon = rgb(0xB0, 0x42, 0x1E);
        sky.light = rgb(0xFF, 0xC8, 0xB0);
        sky.body = 3;
    }
    // A hill village in its storm group is wrapped in fog rather than rain.
    if (town == 2 && group == 3) sky.weather = 2;
    // The first fight borrows the palette and concrete lanes of town 4, though its skyline is
    // drawn separately.
    const Town place = townOf(first ? 4 : std::clamp(town, 0, kTowns - 1));
    PixelCanvas c(kWidth, kHeight);
    skyAndLight(c, sky, first);
    switch (first ? -1 : town) {
        case -1:
            firstFightSkyline(c, place);
            break;
        case 0:
            port(c, place, sky);
            break;
        case 1:
            millTown(c, place, sky);
            break;
        case 2:
            hillVillage(c, place, sky);
            break;
        case 3:
            railJunction(c, place, sky);
            break;
        case 4:
            factory(c, place, sky);
            break;
        default:
            fortress(c, place, sky);
            break;
    }
    // Done before the ground, while the skyline is still the top layer. For the first fight town
    // is -1, so the + 1 brings the seed offset to 0 rather than converting a negative number.
    if (sky.body == 2 || first)
        windows(c, kHorizon, 40, 81 + static_cast<uint32_t>(town + 1), rgb(0xF2, 0xB0, 0x5A, 0xC0), 14);
    ground(c, place);
    // With 13 seeds set aside per town, groups below 13 cannot share one with another town: town
    // 2, group 3 gives 26 + 3 + 101 = 130. The first fight, registered as -1 and 1, gives 89.
    Dice d(static_cast<uint32_t>(town * 13 + group + 101));
    lanes(c, place, d);
    debris(c, place, d);
    yard(c);
    // The tint needs the finished scene, so it follows the yard. Fog starts 140 rows above the
    // horizon and is full 20 rows below it; other weathers pass an amount of 0, which leaves the
    // fog colour without effect.
    finish(c.image(), sky.light, rgb(0xC4, 0xC8, 0xC4), kHorizon - 140, sky.weather == 2 ? 0.3f : 0.f, kHorizon);
    // Rain and embers come after the tint so that they keep their brightness instead of being
    // dimmed by night light or the vignette.
    weather(c, sky, first);
    return c.take();
}

engine::Bitmap BackgroundArt::yardCover() {
    // The shapes below use fixed coordinates that reach x = 122 and y = 50 before their outlines,
    // so the cover's width and height must leave room for that.
    PixelCanvas c(kYardCoverWidth, kYardCoverHeight);
    Pen pen(c);
    const Ink wood{rgb(0x7A, 0x5A, 0x38), rgb(0x1A, 0x14, 0x10), 2};
    pen.rect({4, 8, 46, 40}, wood);
    pen.line({6, 10}, {48, 46}, 3, rgb(0x5A, 0x40, 0x28));
    // Overlaps the first crate from x = 44 to 50 and is painted later, so it stands in front.
    pen.rect({44, 20, 34, 30}, wood);
    pen.rect({96, 14, 26, 36}, Ink{rgb(0x8A, 0x2E, 0x24), rgb(0x1A, 0x10, 0x10), 2});
    pen.fillRect({96, 22, 26, 3}, rgb(0x5A, 0x1C, 0x18));
    pen.fillRect({96, 38, 26, 3}, rgb(0x5A, 0x1C, 0x18));
    return c.take();
}

// Hands over generators without drawing anything here. Unlike the menu backdrop there is no check
// for an existing entry, so call it once: adding a name again replaces its entry and loses the
// drawn picture.
void BackgroundArt::registerImages() {
    engine::ImageLibrary::addGenerator(kYardCover, [] { return yardCover(); });
    for (int t = 0; t < kTowns; ++t)
        for (int g = 0; g < kGroups; ++g)
            engine::ImageLibrary::addGenerator(imageName(t, g), [t, g] { return draw(t, g); });
    // The group of 1 matters here only as part of the Dice seed, since a negative town fixes the
    // sky itself.
    engine::ImageLibrary::addGenerator(kFirstFight, [] { return draw(-1, 1); });
}

}  // namespace scenes::art
