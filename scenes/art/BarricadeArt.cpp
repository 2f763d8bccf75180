/*
 * Paints a barricade picture by repeating one segment seven times down the canvas, then registers
 * these pictures by name as generators. The piece painters (planks, sandbags, concrete, steel)
 * work in local units, with the origin at the foot of the segment and negative y going up. The pen
 * must therefore be placed before a segment is painted, as it carries the position and scale.
 * Later shapes cover earlier ones, so the order of calls is also the depth order. Random variation
 * comes from one Dice with a fixed seed, passed down through the painters; an added or removed
 * draw shifts the values that follow it.
 */
#include "scenes/art/BarricadeArt.h"

#include <cmath>
#include <vector>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/ArtScale.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Color;
using engine::PixelCanvas;
using engine::Vec2;

namespace {

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}
// Pairs a fill with a near-black rim for the outlined shapes. Details inside an outline use the
// fill calls with a bare colour, so they get no rim of their own; small parts pass a thinner rim.
Ink ink(Color c, float rim = 2) {
    return Ink{c, rgb(0x18, 0x14, 0x12), rim};
}

// A board between two points, `h` thick, with grain and the odd nail.
void plank(Pen& pen, Vec2 a, Vec2 b, float h, Color wood, Dice& d, bool nails) {
    const Vec2 u = (b - a).normalized();
    // The normal is the direction turned a quarter, so for a board given left to right it points
    // down the screen and minus n is the upper edge. The light strip below relies on this:
    // swapping a and b would light the underside.
    const Vec2 n{-u.y, u.x};
    pen.poly({a - n * (h / 2), b - n * (h / 2), b + n * (h / 2), a + n * (h / 2)}, ink(wood));
    pen.fillPoly({a - n * (h / 2), b - n * (h / 2), b - n * (h / 2 - 2.5f), a - n * (h / 2 - 2.5f)},
                 Tone::shade(wood, 1.18f));
    for (int g = 0; g < 2; ++g) {
        const float off = d.range(-h * 0.25f, h * 0.25f);
        // The grain starts in the first 40% and ends in the last 40% of the board, so a line spans
        // at least the middle fifth and never reaches the ends.
        const float t0 = d.range(0.05f, 0.4f), t1 = d.range(0.6f, 0.95f);
        pen.line(a + (b - a) * t0 + n * off, a + (b - a) * t1 + n * off, 0.9f, Tone::shade(wood, 0.7f));
    }
    if (nails)
        for (float t : {0.12f, 0.88f}) pen.fillBall(a + (b - a) * t, 1.6f, rgb(0x9A, 0x9C, 0xA0));
}

void sandbag(Pen& pen, Vec2 c, float w, float h, Color cloth) {
    pen.oval(c, {w / 2, h / 2}, 0, ink(cloth));
    pen.fillOval(c + Vec2{-w * 0.08f, -h * 0.18f}, {w * 0.36f, h * 0.22f}, 0, Tone::shade(cloth, 1.12f));
    pen.line(c + Vec2{-w * 0.42f, h * 0.05f}, c + Vec2{w * 0.42f, h * 0.05f}, 0.8f, Tone::shade(cloth, 0.72f));
    pen.fillOval(c + Vec2{w * 0.5f, 0}, {2.5f, 3.5f}, 0, Tone::shade(cloth, 0.8f));
}

// The shaft tapers to a point over its last 7 units, so len must be greater than 7 or the
// shoulders fall behind the root.
void stake(Pen& pen, Vec2 root, float len, float angleDeg, Color wood) {
    const Vec2 u = engine::rotate({1, 0}, angleDeg);
    const Vec2 n{-u.y, u.x};
    pen.poly({root - n * 3.2f, root + u * (len - 7) - n * 3.f, root + u * len, root + u * (len - 7) + n * 3.f,
              root + n * 3.2f},
             ink(wood, 1.6f));
}

void planks(Pen& pen, Dice& d, bool reinforced) {
    const Color post = rgb(0x5E, 0x44, 0x2E), wood = reinforced ? rgb(0x9A, 0x78, 0x50) : rgb(0xA8, 0x8A, 0x62);
    pen.rect({-36, -92, 9, 92}, ink(post));
    pen.rect({18, -88, 9, 88}, ink(post));
    const int boards = reinforced ? 5 : 3;
    for (int i = 0; i < boards; ++i) {
        // Five boards 15 apart and 12 thick nearly close the wall (y -16 to -76); three boards 26
        // apart and 14 thick leave gaps of about 12 before the random tilt.
        const float y = -16 - static_cast<float>(i) * (reinforced ? 15.f : 26.f);
        plank(pen, {-46, y + d.range(-3, 3)}, {42, y + d.range(-4, 4)}, reinforced ? 12 : 14,
              Tone::shade(wood, d.range(0.88f, 1.08f)), d, reinforced);
    }
    // The brace comes after the boards so that it lies across them.
    plank(pen, {-42, -6}, {34, -84}, 10, Tone::shade(wood, 0.85f), d, reinforced);
    if (!reinforced) return;
    // A sheet of rusty metal nailed over a gap and stakes pointing at the road.
    pen.poly({{-20, -60}, {14, -64}, {16, -34}, {-18, -30}}, ink(rgb(0x8A, 0x5A, 0x3A)));
    pen.fillPoly({{-20, -60}, {14, -64}, {14, -58}, {-20, -55}}, rgb(0xB0, 0x7A, 0x50));
    for (Vec2 r : {Vec2{-17, -57}, Vec2{11, -60}, Vec2{12, -37}, Vec2{-15, -33}})
        pen.fillBall(r, 1.5f, rgb(0xC8, 0xC8, 0xCC));
    stake(pen, {30, -20}, 34, -28, rgb(0x8C, 0x6A, 0x44));
    stake(pen, {30, -54}, 32, -20, rgb(0x8C, 0x6A, 0x44));
}

void sandbags(Pen& pen, bool wire) {
    const Color cloth = rgb(0xB4, 0xA2, 0x78);
    const int rows[] = {3, 3, 2, 2};
    for (int r = 0; r < 4; ++r) {
        const float y = -9 - static_cast<float>(r) * 17.f;
        // Odd rows shift by 15, about half a bag, so the joints don't line up: row 0 has centres
        // at -43, -11 and 21, row 1 at -28, 4 and 36. Bags are 34 wide at a step of 32 and 18 high
        // at a step of 17, so neighbours overlap slightly and no gap shows.
        const float w = 34, offset = (r % 2) * 15.f - 5;
        for (int i = 0; i < rows[r]; ++i) {
            const float x = -38 + offset + static_cast<float>(i) * (w - 2) + (r >= 2 ? 6.f : 0.f);
            sandbag(pen, {x, y}, w, 18, Tone::shade(cloth, 0.9f + 0.05f * static_cast<float>((i + r) % 3)));
        }
    }
    if (!wire) return;
    // Pickets and a coil of barbed wire along the top.
    const Color steel = rgb(0x5A, 0x60, 0x66), wireColor = rgb(0x9A, 0xA0, 0xA8);
    // The pickets reach down to about -60, behind which the top row of bags already rises to -69,
    // so they look rooted in the pile.
    pen.rect({-30, -100, 4, 40}, ink(steel, 1.5f));
    pen.rect({22, -98, 4, 40}, ink(steel, 1.5f));
    for (int i = 0; i < 6; ++i) {
        const float x = -40 + static_cast<float>(i) * 15.f;
        // Drawing straight on the canvas bypasses the pen's placement, so points go through map
        // and lengths through size; without them the coil would not follow its segment. The wide
        // dark stroke goes first and leaves an edge around the thin bright one.
        pen.canvas().strokeEllipse(pen.map({x, -84}), {pen.size(10), pen.size(9)}, pen.size(1.6f),
                                   rgb(0x20, 0x22, 0x24));
        pen.canvas().strokeEllipse(pen.map({x, -84}), {pen.size(10), pen.size(9)}, pen.size(0.9f), wireColor);
        pen.line({x - 3, -93}, {x + 3, -91}, 1, wireColor);
        pen.line({x + 8, -80}, {x + 11, -78}, 1, wireColor);
    }
}

void concrete(Pen& pen, Dice& d) {
    const Color stone = rgb(0x9C, 0x9A, 0x92), side = rgb(0x74, 0x72, 0x6C);
    // Two jersey blocks side by side: a wide foot and a narrow top.
    for (int b = 0; b < 2; ++b) {
        // Each foot is 48 wide, so the two blocks meet exactly at x = -6. The differing heights,
        // 86 and 78, keep the top edge uneven.
        const float x = b == 0 ? -30.f : 18.f;
        const float h = b == 0 ? 86 : 78;
        pen.poly({{x - 24, 0}, {x + 24, 0}, {x + 24, -14}, {x + 11, -h}, {x - 11, -h}, {x - 24, -14}},
                 ink(b == 0 ? side : stone));
        pen.fillPoly({{x + 4, -h + 2}, {x + 10, -h + 2}, {x + 22, -15}, {x + 22, -2}, {x + 14, -2}},
                     Tone::shade(b == 0 ? side : stone, 1.15f));
        // Hazard stripes across the foot.
        for (int s = 0; s < 4; ++s) {
            // The last stripe ends at x + 22, just inside the foot's edge at x + 24, and the
            // stripes stay below the slope that starts at -14.
            const float sx = x - 20 + static_cast<float>(s) * 11.f;
            pen.fillPoly({{sx, -4}, {sx + 5, -4}, {sx + 9, -12}, {sx + 4, -12}}, rgb(0xE8, 0xB8, 0x2A));
        }
        pen.polyline({{x - 4, -h + 8}, {x + 1, -h + 22}, {x - 3, -h + 30}}, 1, Tone::shade(stone, 0.55f));
        // Rust-coloured rods stick out of the top by a random length, here 10 to 16 units.
        pen.line({x - 6, -h}, {x - 9, -h - 10 - d.range(0, 6)}, 2, rgb(0x7A, 0x4A, 0x2E));
        pen.line({x + 6, -h}, {x + 10, -h - 8 - d.range(0, 5)}, 2, rgb(0x7A, 0x4A, 0x2E));
    }
}

void steel(Pen& pen) {
    const Color plate = rgb(0x4E, 0x5A, 0x68), edge = rgb(0x6E, 0x7C, 0x8A), rivet = rgb(0xA8, 0xB4, 0xC0);
    pen.rect({-44, -104, 88, 104}, ink(plate));
    pen.fillRect({26, -104, 18, 104}, edge);
    pen.fillRect({-44, -104, 88, 6}, Tone::shade(plate, 1.3f));
    for (float y : {-70.f, -36.f}) pen.rect({-44, y, 88, 7}, ink(Tone::shade(plate, 0.8f), 1.5f));
    for (float y : {-96.f, -62.f, -28.f, -10.f})
        for (float x = -38; x <= 38; x += 12) pen.fillBall({x, y}, 1.6f, rivet);
    // Warning stripes at the foot and spikes towards the road.
    for (int s = 0; s < 8; ++s) {
        // Eight stripes at a step of 11 end at 35 + 9 = 44, exactly the right edge of the plate.
        const float sx = -42 + static_cast<float>(s) * 11.f;
        pen.fillPoly({{sx, -2}, {sx + 5, -2}, {sx + 9, -9}, {sx + 4, -9}}, rgb(0xE8, 0xB8, 0x2A));
    }
    for (float y : {-86.f, -52.f, -20.f})
        pen.poly({{44, y - 5}, {62, y}, {44, y + 5}}, ink(rgb(0x8A, 0x94, 0xA0), 1.5f));
}

// Maps an upgrade look to its painter. Any number outside 0 to 4 falls through to steel, so a new
// look needs its own case here as well as a higher kLooks.
void segment(Pen& pen, int look, Dice& d) {
    switch (look) {
        case 0:
            planks(pen, d, false);
            break;
        case 1:
            planks(pen, d, true);
            break;
        case 2:
            sandbags(pen, false);
            break;
        case 3:
            sandbags(pen, true);
            break;
        case 4:
            concrete(pen, d);
            break;
        default:
            steel(pen);
            break;
    }
}

}  // namespace

engine::Bitmap BarricadeArt::draw(int look) {
    const int w = static_cast<int>(kWidth * ArtScale::kPixelsPerUnit);
    const int h = static_cast<int>(kHeight * ArtScale::kPixelsPerUnit);
    PixelCanvas canvas(w, h);
    Pen pen(canvas);
    // The seed depends on the look alone, and the one Dice runs on through all segments, so they
    // differ from each other within a picture.
    Dice d(static_cast<uint32_t>(look) * 7 + 3);
    // A trodden strip of ground under the whole line, then the segments from far to near.
    canvas.fillPolygon({{static_cast<float>(w) * 0.38f, 70},
                        {static_cast<float>(w) * 0.72f, 70},
                        {static_cast<float>(w) * 0.95f, static_cast<float>(h) - 2},
                        {static_cast<float>(w) * 0.05f, static_cast<float>(h) - 2}},
                       rgb(0x10, 0x0C, 0x08, 0x50));
    constexpr int kSegments = 7;
    for (int i = 0; i < kSegments; ++i) {
        // Runs from exactly 0 at the far segment to 1 at the near one; the division needs at least
        // two segments.
        const float t = static_cast<float>(i) / (kSegments - 1);
        // The first foot stands at y = 96 and the last at h - 10. The 96 is headroom: the steel
        // wall is 104 units high, about 77 pixels at the far scale of 0.74, so a far segment
        // taller than about 129 units would be cut off at the top.
        const Vec2 base{static_cast<float>(w) / 2 - 4 + (1 - t) * 6, 96 + t * (static_cast<float>(h) - 106)};
        const float scale = 0.74f + 0.32f * t;
        // The shadow is in canvas pixels, so the scale is applied by hand, and it goes down before
        // the segment that stands on it.
        canvas.fillEllipse(base + Vec2{4, 0}, {54 * scale, 6 * scale}, rgb(0, 0, 0, 70));
        pen.place(base, scale);
        segment(pen, look, d);
    }
    return canvas.take();
}

engine::Bitmap BarricadeArt::drawIcon() {
    PixelCanvas canvas(96, 96);
    Pen pen(canvas);
    Dice d(5);
    pen.place({50, 90}, 0.85f);
    planks(pen, d, true);
    return canvas.take();
}

void BarricadeArt::registerImages() {
    // Only the generators are stored here. Each captures look by value, because the loop variable
    // is gone by the time the picture is drawn.
    for (int look = 0; look < kLooks; ++look)
        engine::ImageLibrary::addGenerator(imageName(look), [look] { return draw(look); });
    engine::ImageLibrary::addGenerator("barricade_icon", [] { return drawIcon(); });
}

}  // namespace scenes::art
