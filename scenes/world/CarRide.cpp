/*
 * Paints an animated car journey in layers from back to front: sky, glowing disc, hills, poles,
 * road, car and dust. Positions are worked out from the seconds since the element was last
 * enabled, and nothing is carried from frame to frame. Nearer layers scroll faster, from 30 pixels
 * a second for the far hills to 640 for the road's dashes, which gives the sense of depth.
 */
#include "scenes/world/CarRide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Painter.h"

namespace scenes::world {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

// A row of hills that scrolls at `speed` pixels a second, drawn as overlapping domes.
void hillRow(engine::Painter& p, const Rect& s, float t, float speed, float baseY, float radius, Color color) {
    // Less than the diameter of two radii, so neighbouring domes overlap without gaps.
    const float spacing = radius * 1.6f;
    const float shift = std::fmod(t * speed, spacing);
    for (float x = -spacing - shift; x < s.w + spacing; x += spacing) {
        // Adding the scrolled distance back to x gives a value that stays fixed for each dome, so
        // a hill keeps its height as it moves instead of bobbing.
        const float wobble = std::sin((x + t * speed) * 0.013f) * radius * 0.25f;
        p.fillCircle({s.x + x, s.y + baseY + wobble}, radius, color);
    }
    p.fillRect({s.x, s.y + baseY, s.w, s.h - baseY}, color);
}

void wheel(engine::Painter& p, Vec2 c, float r, float turn) {
    p.fillCircle(c, r, rgb(0x10, 0x10, 0x12));
    p.fillCircle(c, r * 0.55f, rgb(0x8A, 0x90, 0x98));
    for (int k = 0; k < 3; ++k) {
        // The step is a third of a turn, and each line runs through the hub to both sides, so
        // three lines show six spokes.
        const float a = turn + static_cast<float>(k) * 2.0944f;
        p.drawLine({c.x - std::cos(a) * r * 0.5f, c.y - std::sin(a) * r * 0.5f},
                   {c.x + std::cos(a) * r * 0.5f, c.y + std::sin(a) * r * 0.5f}, rgb(0x30, 0x32, 0x36), 3);
    }
}

}  // namespace

void CarRide::OnEnable() {
    _shownAt = world().time().time;
}

float CarRide::elapsed() const {
    return static_cast<float>(world().time().time - _shownAt);
}

void CarRide::draw(engine::Painter& p, const Rect& s) const {
    const float t = elapsed();
    // Sky in bands, from night above to the ember glow on the horizon.
    const Color sky[] = {rgb(0x0C, 0x10, 0x1E), rgb(0x16, 0x1C, 0x30), rgb(0x2A, 0x24, 0x36), rgb(0x5A, 0x30, 0x2C),
                         rgb(0x9A, 0x4A, 0x2C)};
    // Smooth steps between the five tones.
    constexpr int kBands = 40;
    const float band = s.h * 0.62f / kBands;
    for (int i = 0; i < kBands; ++i) {
        // f runs from 0 to 4 over the bands. At the last one k would be 4 and sky[k + 1] out of
        // range, so k is held at 3 and u becomes 1, which gives the fifth tone exactly.
        const float f = static_cast<float>(i) / (kBands - 1) * 4;
        const int k = std::min(3, static_cast<int>(f));
        const float u = f - static_cast<float>(k);
        const Color a = sky[k], b = sky[k + 1];
        const Color c{a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, 1};
        // The extra pixel of height overlaps the next band and hides seams from fractional
        // heights.
        p.fillRect({s.x, s.y + band * static_cast<float>(i), s.w, band + 1}, c);
    }
    p.fillCircle({s.x + s.w * 0.78f, s.y + s.h * 0.5f}, 46, rgb(0xF0, 0x90, 0x4A, 0xC0));

    hillRow(p, s, t, 30, s.h * 0.52f, 120, rgb(0x26, 0x22, 0x2C));
    hillRow(p, s, t, 90, s.h * 0.6f, 80, rgb(0x1E, 0x26, 0x1C));

    // Telegraph poles rush by closer in.
    const float poleGap = 360;
    for (float x = -std::fmod(t * 420, poleGap); x < s.w + poleGap; x += poleGap) {
        p.fillRect({s.x + x, s.y + s.h * 0.4f, 8, s.h * 0.3f}, rgb(0x14, 0x10, 0x10));
        p.fillRect({s.x + x - 18, s.y + s.h * 0.42f, 44, 5}, rgb(0x14, 0x10, 0x10));
    }

    // The road and its centre line.
    const float roadY = s.y + s.h * 0.7f;
    p.fillRect({s.x, roadY, s.w, s.h * 0.3f}, rgb(0x2A, 0x28, 0x28));
    p.fillRect({s.x, roadY, s.w, 6}, rgb(0x4A, 0x44, 0x3C));
    const float dash = 120;
    for (float x = -std::fmod(t * 640, dash); x < s.w; x += dash)
        p.fillRect({s.x + x, roadY + s.h * 0.13f, 60, 8}, rgb(0xE8, 0xD0, 0x7A));

    // The car: it drives in from the left during the first second, then rocks on its springs.
    const float arrive = std::min(1.f, t / 1.f);
    // Fast at first, then slowing: halfway through the second, ease is already 0.75. The start at
    // -300 hides the 260-pixel body fully.
    const float ease = 1 - (1 - arrive) * (1 - arrive);
    const float carX = s.x - 300 + ease * (s.w * 0.42f + 300);
    const float bob = std::sin(t * 19) * 2.5f;
    const float baseY = roadY + s.h * 0.09f;
    p.fillRoundedRect({carX, baseY - 70 + bob, 260, 54}, 14, rgb(0x7A, 0x2C, 0x22));
    p.fillRoundedRect({carX + 50, baseY - 112 + bob, 150, 50}, 16, rgb(0x6A, 0x24, 0x1C));
    p.fillRoundedRect({carX + 64, baseY - 104 + bob, 56, 36}, 8, rgb(0x9C, 0xB4, 0xC4));
    p.fillRoundedRect({carX + 128, baseY - 104 + bob, 58, 36}, 8, rgb(0x9C, 0xB4, 0xC4));
    p.fillRect({carX + 30, baseY - 124 + bob, 190, 10}, rgb(0x3A, 0x2A, 0x22));            // roof rack
    p.fillRoundedRect({carX + 70, baseY - 146 + bob, 50, 24}, 4, rgb(0x5E, 0x6A, 0x3A));   // crates
    p.fillRoundedRect({carX + 126, baseY - 140 + bob, 40, 18}, 4, rgb(0xC8, 0x3A, 0x2E));  // a jerrycan
    p.fillRect({carX + 244, baseY - 54 + bob, 18, 12}, rgb(0xF6, 0xE0, 0x8A));             // headlight
    const float turn = t * 14;
    // The wheels leave out bob, so they stay on the road while the body rocks above them.
    wheel(p, {carX + 58, baseY - 14}, 26, turn);
    wheel(p, {carX + 204, baseY - 14}, 26, turn);
    // Dust behind.
    for (int k = 0; k < 4; ++k) {
        // Four puffs a quarter of a cycle apart, each living half a second; as age goes from 0 to
        // 1 a puff drifts back, grows from 10 to 32 pixels and fades out.
        const float age = std::fmod(t * 2 + static_cast<float>(k) * 0.25f, 1.f);
        p.fillCircle({carX - 10 - age * 120, baseY - 12 - age * 30}, 10 + age * 22,
                     rgb(0x8A, 0x7A, 0x66, static_cast<int>(140 * (1 - age))));
    }
}

}  // namespace scenes::world
