/*
 * Paints the trap pictures, their hit effects and their sounds in code. registerArt hands the
 * image and sound libraries a generator under each name that is still free, and the drawing or
 * synthesis happens when a library calls it. A picture is built on its own PixelCanvas from the
 * back to the front, so the order of the calls is the stacking order, and take hands over the
 * finished bitmap. The animated effects turn a frame number into a time from 0 to 1 and derive
 * size and opacity from it. The drawing methods share no changing state and pass fixed seeds to
 * the noise, so a picture depends only on its arguments.
 */
#include "scenes/art/TrapArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"

namespace scenes {

using engine::BlendMode;
using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
// Near-black for the outlines of the solid things: cylinder, mine and bear trap. The effects and
// the star sign are drawn without an outline.
const Color kInk = Color::rgb(0x14, 0x10, 0x10);

// The gradient is round and takes its radius from radii.x alone, so a flat ellipse fades out
// towards its left and right ends. Call it before the object is painted, or the shadow lies on top
// of it.
void shadow(PixelCanvas& c, Vec2 center, Vec2 radii, float alpha = 0.45f) {
    c.fillEllipse(center, radii, Paint::radial(center, radii.x, Color{0, 0, 0, alpha}, Color{0, 0, 0, 0}));
}

// A soft glow added on top of what is there.
void glow(PixelCanvas& c, Vec2 center, float radius, Color inner) {
    // The outer colour keeps the red, green and blue of the inner one and drops only the alpha, so
    // the glow fades out without shifting its hue towards black.
    Color outer = inner;
    outer.a = 0;
    c.fillCircle(center, radius, Paint::radial(center, radius, inner, outer).withBlend(BlendMode::Add));
}

// The five points of a star on an ellipse (the ground seen at a slant), top point first.
std::vector<Vec2> starPoints(Vec2 center, Vec2 radii, float turnDeg = -90) {
    // The angles go clockwise on screen because y grows downwards. With the default turn of -90
    // the first point is straight up: for center (44, 24) and radii (36, 17) it is (44, 7), and
    // the next, at -18 degrees, is about (78.2, 18.7).
    std::vector<Vec2> p;
    for (int k = 0; k < 5; ++k) {
        const float a = (turnDeg + 72.f * static_cast<float>(k)) * kPi / 180.f;
        p.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
    }
    return p;
}

void addImage(const std::string& name, engine::ImageLibrary::Generator g) {
    // A name that is already there keeps its picture, so whoever registers first wins.
    if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
}

void addSound(const std::string& name, std::function<engine::Samples()> make) {
    if (engine::SoundLibrary::has(name)) return;
    // The lambda holds its own copies of name and make, because the references passed in may be
    // gone by the time the library runs it. Normalizing comes after all mixing and distortion, so
    // the tone volumes inside a recipe mainly set the balance between its layers.
    engine::SoundLibrary::addGenerator(name, [name, make] {
        engine::Samples s = make();
        engine::Synth::normalize(s, 0.85f);
        return engine::Synth::toClip(name, s);
    });
}

// Two layers make the bang: noise whose cutoff sinks to 180, and a sine thump that falls from 90
// to 28 over the first 70 percent of the length. The last envelope value grows with the length
// too, 0.54 for a blast of 0.9, so longer blasts also die away more slowly.
engine::Samples blastSound(float length, float cutoff, uint32_t seed) {
    using engine::Synth;
    using engine::Tone;
    using engine::Waveform;
    engine::Samples s = Synth::tone(Tone{.wave = Waveform::Noise,
                                         .duration = length,
                                         .volume = 0.9f,
                                         .cutoff = cutoff,
                                         .cutoffEnd = 180,
                                         .envelope = {0.002f, 0.12f, 0.35f, length * 0.6f},
                                         .seed = seed});
    Synth::mix(s, Synth::tone(Tone{.wave = Waveform::Sine,
                                   .duration = length * 0.7f,
                                   .frequency = 90,
                                   .frequencyEnd = 28,
                                   .volume = 0.9f,
                                   .envelope = {0.002f, 0.1f, 0.5f, 0.3f}}));
    // Distorting after the mix shapes the noise and the thump together as one sound; distorting
    // each layer alone would give a different result.
    Synth::distort(s, 3);
    return s;
}

}  // namespace

engine::Bitmap TrapArt::drawGas() {
    PixelCanvas c(64, 96);
    shadow(c, {32, 89}, {22, 6});
    const Rect body{15, 24, 34, 66};
    // Dark edges and a bright middle make the flat rectangle look like a round cylinder. The
    // brightest stop, 0.5, falls at x = 15 + 0.5 * 34 = 32, the middle of the body.
    c.fillRoundedRect(body, 12,
                      Paint::linear({15, 0}, {49, 0},
                                    {{0.f, Color::rgb(0x5E, 0x0C, 0x0C)},
                                     {0.32f, Color::rgb(0xD8, 0x36, 0x28)},
                                     {0.5f, Color::rgb(0xF2, 0x6C, 0x52)},
                                     {1.f, Color::rgb(0x4C, 0x08, 0x0A)}}));
    // The white band with the black flame diamond: the sign of a flammable gas.
    c.fillRect({15, 48, 34, 11}, Paint(Color::rgb(0xEC, 0xE4, 0xD4)).withBlend(BlendMode::Atop));
    c.fillPolygon({{32, 49.5f}, {37, 53.5f}, {32, 57.5f}, {27, 53.5f}}, kInk);
    c.fillPolygon({{32, 51}, {34, 54.5f}, {30, 54.5f}}, Color::rgb(0xF2, 0x8C, 0x28));
    // Grime and dents, then the shine along the left of the body.
    c.noise(body, 0.14f, 5, 17);
    // Atop paints only where the canvas already has colour, so specks that land in the cut-off
    // corners of the body rectangle do not show in the empty background.
    c.speckle(body, 16, 0.5f, 1.4f, Paint(Color::rgb(0x30, 0x10, 0x08, 0xA0)).withBlend(BlendMode::Atop), 5);
    c.line({22, 30}, {22, 82}, 3, Color{1, 1, 1, 0.33f});
    // Neck, valve and hand wheel.
    c.fillRect({26, 13, 12, 13},
               Paint::linear({26, 0}, Color::rgb(0x5A, 0x5E, 0x66), {38, 0}, Color::rgb(0xA8, 0xAE, 0xB8)));
    c.fillRect({21, 9, 22, 5}, Color::rgb(0x3A, 0x3E, 0x46));
    c.strokeCircle({32, 7}, 5, 2, Color::rgb(0x8A, 0x90, 0x9A));
    c.line({27, 7}, {37, 7}, 1.5f, Color::rgb(0x8A, 0x90, 0x9A));
    // The outline comes last so that it follows the finished silhouette, valve and hand wheel
    // included.
    c.outline(1.5f, kInk);
    return c.take();
}

engine::Bitmap TrapArt::drawMine() {
    PixelCanvas c(80, 44);
    shadow(c, {40, 32}, {36, 10});
    // Two stacked ellipses give the mine its thickness: the lower one is wider and its center sits
    // 5 pixels further down. Both gradients are centered up and to the left, so the light seems to
    // come from there.
    c.fillEllipse({40, 27}, {34, 12},
                  Paint::radial({34, 22}, 36, Color::rgb(0x72, 0x7A, 0x3C), Color::rgb(0x2C, 0x32, 0x16)));
    c.fillEllipse({40, 22}, {29, 9},
                  Paint::radial({36, 19}, 30, Color::rgb(0x86, 0x8E, 0x48), Color::rgb(0x3E, 0x46, 0x20)));
    c.strokeEllipse({40, 22}, {29, 9}, 1.2f, Color::rgb(0x24, 0x28, 0x12));
    // Bolts around the rim.
    for (int k = 0; k < 8; ++k) {
        // Eight bolts, 45 degrees apart, on an ellipse flattened about as much as the rim, so they
        // lie in the same slanted plane. For k = 0 the bolt is at (64, 22), for k = 2 at (40,
        // 29.2).
        const float a = static_cast<float>(k) * kPi / 4.f;
        c.fillCircle({40 + 24 * std::cos(a), 22 + 7.2f * std::sin(a)}, 1.3f, Color::rgb(0x1E, 0x22, 0x10));
    }
    // The pressure plate with its three prongs, and the armed light.
    c.fillEllipse({40, 20}, {11, 4.5f},
                  Paint::linear({29, 0}, Color::rgb(0x9A, 0x9C, 0xA0), {51, 0}, Color::rgb(0x50, 0x52, 0x58)));
    for (float dx : {-5.f, 0.f, 5.f}) c.line({40 + dx, 19}, {40 + dx * 1.2f, 13}, 1.6f, Color::rgb(0x6A, 0x6C, 0x72));
    c.noise({6, 10, 68, 30}, 0.12f, 4, 9);
    c.outline(1.2f, kInk);
    // The light and its glow follow the noise and the outline on purpose: earlier, they would be
    // grained over and the glow would take part in the outlined shape.
    c.fillCircle({60, 24}, 2.2f, Color::rgb(0xFF, 0x30, 0x20));
    glow(c, {60, 24}, 7, Color::rgb(0xFF, 0x40, 0x20, 0x90));
    return c.take();
}

engine::Bitmap TrapArt::drawStar() {
    PixelCanvas c(88, 48);
    const Vec2 center{44, 24};
    // Scorched ground under the sign.
    c.fillEllipse(center, {42, 21},
                  Paint::radial(center, 42, Color::rgb(0x20, 0x06, 0x2A, 0xB0), Color::rgb(0x10, 0x02, 0x18, 0x00)));
    const std::vector<Vec2> p = starPoints(center, {36, 17});
    // Taking every second point makes the closed line cross itself as a five-pointed star. In the
    // order of p the same points would give a plain pentagon.
    const std::vector<Vec2> star{p[0], p[2], p[4], p[1], p[3]};
    const Color line = Color::rgb(0xD0, 0x60, 0xFF);
    // A wide faint stroke under a thin bright one reads as light burnt into the ground.
    c.strokeEllipse(center, {40, 19}, 6, Paint(Color::rgb(0x90, 0x30, 0xD0, 0x50)).withBlend(BlendMode::Add));
    c.strokePolygon(star, 6, Paint(Color::rgb(0x90, 0x30, 0xD0, 0x50)).withBlend(BlendMode::Add));
    c.strokeEllipse(center, {40, 19}, 1.8f, line);
    c.strokeEllipse(center, {33, 15.5f}, 1.0f, Color::rgb(0xA8, 0x48, 0xE8, 0xC0));
    c.strokePolygon(star, 2, line);
    for (Vec2 q : p) {
        c.fillCircle(q, 2.2f, Color::rgb(0xF4, 0xD8, 0xFF));
        glow(c, q, 6, Color::rgb(0xC0, 0x60, 0xFF, 0x80));
    }
    glow(c, center, 12, Color::rgb(0x80, 0x30, 0xC0, 0x60));
    return c.take();
}

// Both states share the canvas size, shadow, springs, chain and base, so the trap stays in place
// when one picture replaces the other. Only the jaws differ; keep shared parts outside the branch.
engine::Bitmap TrapArt::drawBearTrap(bool closed) {
    PixelCanvas c(88, 56);
    const Color steel = Color::rgb(0x8E, 0x94, 0x9C);
    const Color darkSteel = Color::rgb(0x44, 0x48, 0x50);
    const Color rust = Color::rgb(0x8A, 0x4A, 0x22);
    shadow(c, {44, 44}, {40, 9});
    // Springs out to both sides and the chain to its stake.
    for (float side : {-1.f, 1.f}) {
        // side mirrors the spring about x = 44: it runs from 62 to 85 on the right and from 26 to
        // 3 on the left.
        const float x0 = 44 + side * 18;
        const float x1 = 44 + side * 41;
        c.line({x0, 42}, {x1, 40}, 5, darkSteel);
        c.line({x0, 41}, {x1, 39}, 1.5f, steel);
        c.fillCircle({x1, 40}, 3.5f, darkSteel);
    }
    for (int k = 0; k < 4; ++k)
        c.strokeEllipse({20.f - 4.f * static_cast<float>(k), 50.f + static_cast<float>(k)}, {3, 2}, 1.2f, darkSteel);
    c.fillEllipse({44, 42}, {14, 5}, darkSteel);
    if (!closed) {
        // Open jaws lie flat in a ring, teeth pointing in, the pan in the middle.
        c.strokeEllipse({44, 38}, {34, 14}, 4.5f, steel);
        c.strokeEllipse({44, 38}, {34, 14}, 1.2f, darkSteel);
        for (int k = 0; k < 16; ++k) {
            // Sixteen teeth, 22.5 degrees apart. The base lies just inside the ring, the tip
            // further in, and side runs along the ring to give the tooth its width. For k = 0 the
            // base is (75, 38), the tip (68, 38) and side (0, 1.2), a tooth 7 long and 2.4 wide.
            const float a = static_cast<float>(k) * 2.f * kPi / 16.f;
            const Vec2 base{44 + 31 * std::cos(a), 38 + 12.5f * std::sin(a)};
            const Vec2 tip{44 + 24 * std::cos(a), 38 + 9 * std::sin(a)};
            const Vec2 side{-std::sin(a) * 2.6f, std::cos(a) * 1.2f};
            c.fillPolygon({base + side, tip, base - side}, Color::rgb(0xC8, 0xCC, 0xD2));
        }
        c.fillEllipse({44, 38}, {10, 4.5f}, Paint::radial({42, 36}, 11, Color::rgb(0xB0, 0x6A, 0x34), rust));
    } else {
        // Closed jaws stand up in an arch and bite together down the middle.
        const Color jaw = steel;
        for (float side : {-1.f, 1.f}) {
            std::vector<Vec2> arch;
            for (int k = 0; k <= 12; ++k) {
                const float a = static_cast<float>(k) * kPi / 24.f;  // a quarter turn, base to top
                // Each half starts at the ground, x = 14 or 74 at y = 42, and ends at (44, 10).
                // Both halves therefore meet at the top, where the dark closing line below also
                // begins.
                arch.push_back({44 - side * 30 * std::cos(a), 42 - 32 * std::sin(a)});
            }
            c.polyline(arch, 5, jaw);
            c.polyline(arch, 1.2f, darkSteel);
        }
        for (int k = 0; k < 6; ++k) {
            const float y = 14 + static_cast<float>(k) * 4.6f;
            // The sign alternates so the teeth interlock: even ones have their base at x = 40 and
            // tip at 47, odd ones their base at 48 and tip at 41. Six steps of 4.6 fill the seam
            // from y = 14 to 41.6.
            const float s = k % 2 == 0 ? 1.f : -1.f;
            c.fillPolygon({{44 - s * 4, y}, {44 + s * 3, y + 2.3f}, {44 - s * 4, y + 4.6f}},
                          Color::rgb(0xD8, 0xDC, 0xE2));
        }
        c.line({44, 10}, {44, 42}, 1, Color::rgb(0x60, 0x14, 0x10, 0xC0));
    }
    c.noise({4, 4, 80, 50}, 0.1f, 4, closed ? 3u : 2u);
    c.speckle({6, 20, 76, 30}, 14, 0.6f, 1.5f, Paint(Color::rgb(0x7A, 0x3A, 0x18, 0xB0)).withBlend(BlendMode::Atop),
              13);
    c.outline(1.2f, kInk);
    return c.take();
}

// frame must lie in 0 to frames - 1, as the loops in registerArt ensure, and both frame counts
// must be at least 2, since the time is divided by frames - 1.
engine::Bitmap TrapArt::drawBlast(int frame, bool gas) {
    constexpr int kSize = 112;
    PixelCanvas c(kSize, kSize);
    const int frames = gas ? kGasBlastFrames : kBlastFrames;
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);  // 0..1
    // The mine blast sits 8 pixels lower than the gas blast, which leaves room above for the clods
    // it throws up.
    const Vec2 center{56, gas ? 56.f : 64.f};
    // The exponent below 1 makes the blast burst out fast and then slow down: the radius is 16 at
    // t = 0, about 40.6 at t = 0.5 and 52 at t = 1.
    const float radius = 16 + 36 * std::pow(t, 0.55f);
    // Full strength up to t = 0.45, then a straight fall to 0.175 at t = 1. The last frame is
    // still faintly visible, so the effect ends when the frames do, not by fading to nothing.
    const float fade = t < 0.45f ? 1.f : 1.f - (t - 0.45f) * 1.5f;
    if (gas) {
        // Gas burns hot and clean: a white-blue heart, a yellow body and a blue rim.
        c.fillCircle(center, radius,
                     Paint::radial(center, radius,
                                   {{0.f, Color{1, 1, 1, fade}},
                                    {0.25f, Color{0.75f, 0.9f, 1, fade}},
                                    {0.5f, Color{1, 0.86f, 0.3f, fade * 0.95f}},
                                    {0.8f, Color{1, 0.45f, 0.1f, fade * 0.7f}},
                                    {1.f, Color{0.2f, 0.4f, 1, 0}}}));
        c.strokeCircle(center, radius * 0.92f, 3, Paint(Color{0.35f, 0.55f, 1, fade * 0.6f}).withBlend(BlendMode::Add));
        for (int k = 0; k < 8; ++k) {
            // Adding t turns the rays by up to one radian, about 57 degrees, over the whole
            // animation.
            const float a = static_cast<float>(k) * kPi / 4.f + t;
            const Vec2 tip = center + Vec2{std::cos(a), std::sin(a)} * (radius * 1.1f);
            c.line(center + Vec2{std::cos(a), std::sin(a)} * (radius * 0.5f), tip, 3,
                   Color{1, 0.9f, 0.5f, fade * 0.7f});
        }
    } else {
        // A mine throws up earth: a dark dust cloud around an orange core, clods flying.
        c.fillEllipse(center + Vec2{0, 4}, {radius * 1.1f, radius * 0.8f},
                      Paint::radial(center, radius * 1.1f, Color{0.3f, 0.22f, 0.16f, 0.85f * fade},
                                    Color{0.2f, 0.16f, 0.12f, 0}));
        // The fire shrinks against the dust: it equals the radius at t = 0 but is half of it at
        // the end, 26 of 52, so the cloud outlives the flame.
        const float core = radius * (1.f - 0.5f * t);
        c.fillCircle(center - Vec2{0, radius * 0.2f}, core,
                     Paint::radial(center, core,
                                   {{0.f, Color{1, 0.97f, 0.8f, fade}},
                                    {0.35f, Color{1, 0.7f, 0.2f, fade}},
                                    {0.75f, Color{0.85f, 0.25f, 0.08f, fade * 0.8f}},
                                    {1.f, Color{0.4f, 0.1f, 0.05f, 0}}}));
        // The seed changes with the frame, so the clods are scattered anew in each picture yet
        // come out the same whenever that frame is drawn again.
        c.speckle({center.x - radius, center.y - radius * 1.3f, radius * 2, radius * 1.6f}, 18, 1.2f, 3.f,
                  Color{0.22f, 0.16f, 0.1f, fade}, 31u + static_cast<uint32_t>(frame));
    }
    return c.take();
}

engine::Bitmap TrapArt::drawStarFlash(int frame) {
    PixelCanvas c(72, 112);
    const float t = static_cast<float>(frame) / static_cast<float>(kStarFlashFrames - 1);
    const float alpha = 1.f - t * 0.85f;
    // The foot of the column stays at y = 100 while its top climbs from 61.6 at t = 0 to 4 at t =
    // 0.6. The min holds it there afterwards, and only the fading goes on.
    const float top = 100 - 96 * std::min(1.f, 0.4f + t);
    // A column of violet light rising from the sign, thinning at its top.
    c.fillRect({24, top, 24, 100 - top},
               Paint::linear({0, top}, Color{0.7f, 0.4f, 1, 0}, {0, 100}, Color{0.85f, 0.6f, 1, alpha}));
    c.fillRect({31, top, 10, 100 - top},
               Paint::linear({0, top}, Color{1, 1, 1, 0}, {0, 100}, Color{1, 0.95f, 1, alpha}));
    c.fillEllipse({36, 100}, {30, 9},
                  Paint::radial({36, 100}, 30, Color{0.9f, 0.6f, 1, alpha}, Color{0.6f, 0.2f, 0.9f, 0})
                      .withBlend(BlendMode::Add));
    c.speckle({10, top, 52, 100 - top}, 12, 0.8f, 1.8f, Color{1, 0.9f, 1, alpha}, 41u + static_cast<uint32_t>(frame));
    return c.take();
}

engine::Bitmap TrapArt::drawBlood(int frame) {
    PixelCanvas c(48, 40);
    const float t = static_cast<float>(frame) / static_cast<float>(kBloodFrames - 1);
    const float alpha = 1.f - 0.6f * t;
    const Color blood{0.62f, 0.04f, 0.04f, alpha};
    const float spread = 6 + 10 * t;
    c.fillCircle({24, 20}, 6 - 2 * t, blood);
    for (int k = 0; k < 7; ++k) {
        // Steps of 0.9 radians bring seven drops almost exactly once around, 6.3 against 6.28, so
        // they look evenly spread.
        const float a = static_cast<float>(k) * 0.9f + 0.3f;
        const Vec2 d{std::cos(a), std::sin(a) * 0.8f};
        // The streaks grow from 6 to 16 pixels while they thin from 2.5 to 1.5. The drops end at
        // most 18 pixels from the middle sideways and 14.4 up or down, which keeps them inside the
        // 48 x 40 canvas.
        c.line({24, 20}, Vec2{24, 20} + d * spread, 2.5f - t, blood);
        c.fillCircle(Vec2{24, 20} + d * (spread + 2), 2.2f - t * 0.6f, blood);
    }
    c.fillCircle({22, 18}, 1.5f, Color{1, 0.5f, 0.5f, 0.6f * alpha});
    return c.take();
}

engine::Bitmap TrapArt::drawSpark(int frame) {
    PixelCanvas c(32, 32);
    const float t = static_cast<float>(frame) / static_cast<float>(kSparkFrames - 1);
    // The longest ray is 14 pixels, just short of the 16 from the middle to the edge of the
    // canvas.
    const float len = 6 + 8 * t;
    const Color hot{1, 0.9f, 0.5f, 1 - 0.7f * t};
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3.f + 0.4f;
        c.line({16, 16}, Vec2{16, 16} + Vec2{std::cos(a), std::sin(a)} * len, 1.6f, hot);
    }
    glow(c, {16, 16}, 8 - 3 * t, Color{1, 0.8f, 0.3f, 0.9f});
    return c.take();
}

// The streak is clear at its left end and brightest at its right, where the pale core sits, so the
// picture shows a shot flying to the right.
engine::Bitmap TrapArt::drawTracer() {
    PixelCanvas c(28, 8);
    c.fillRoundedRect(
        {1, 1, 26, 6}, 3,
        Paint::linear({0, 0}, Color{1, 0.6f, 0.1f, 0}, {27, 0}, Color{1, 0.9f, 0.5f, 1}).withBlend(BlendMode::Add));
    c.fillRoundedRect({16, 2.5f, 10, 3}, 1.5f, Color{1, 1, 0.85f, 1});
    return c.take();
}

void TrapArt::registerArt() {
    addImage(kGas, &TrapArt::drawGas);
    addImage(kMine, &TrapArt::drawMine);
    addImage(kStar, &TrapArt::drawStar);
    addImage(kBearOpen, [] { return drawBearTrap(false); });
    addImage(kBearClosed, [] { return drawBearTrap(true); });
    addImage(kTracer, &TrapArt::drawTracer);
    // The loop variable is captured by value, so each generator keeps its own frame number; a
    // reference would dangle once the loop has ended.
    for (int i = 0; i < kBlastFrames; ++i) addImage(blastFrame(i), [i] { return drawBlast(i, false); });
    for (int i = 0; i < kGasBlastFrames; ++i) addImage(gasBlastFrame(i), [i] { return drawBlast(i, true); });
    for (int i = 0; i < kStarFlashFrames; ++i) addImage(starFlashFrame(i), [i] { return drawStarFlash(i); });
    for (int i = 0; i < kBloodFrames; ++i) addImage(bloodFrame(i), [i] { return drawBlood(i); });
    for (int i = 0; i < kSparkFrames; ++i) addImage(sparkFrame(i), [i] { return drawSpark(i); });

    using engine::Synth;
    using engine::Tone;
    using engine::Waveform;
    addSound(kMineSound, [] { return blastSound(0.9f, 2600, 21); });
    addSound(kGasSound, [] {
        // A hiss before the bang: the cylinder bursts, then the gas goes up.
        engine::Samples s = Synth::tone(Tone{.wave = Waveform::Noise,
                                             .duration = 0.12f,
                                             .volume = 0.4f,
                                             .cutoff = 9000,
                                             .envelope = {0.01f, 0.02f, 0.8f, 0.04f},
                                             .seed = 4});
        // The blast starts at 0.08, before the hiss of 0.12 is over, so the two overlap and no gap
        // is heard between them.
        Synth::mix(s, blastSound(1.1f, 5200, 22), 1, 0.08f);
        return s;
    });
    addSound(kStarSound, [] {
        Tone bell{.wave = Waveform::Triangle,
                  .volume = 0.6f,
                  .vibratoHz = 6,
                  .vibratoDepth = 0.3f,
                  .envelope = {0.01f, 0.2f, 0.4f, 0.5f}};
        engine::Samples s = Synth::melody({{76, 0, 0.7f}, {83, 0.08f, 0.7f}, {88, 0.16f, 0.8f}}, bell);
        // The echo is added to the finished melody, so it repeats the whole phrase and not single
        // notes.
        Synth::echo(s, 0.12f, 0.4f, 0.4f);
        return s;
    });
    addSound(kBearSound, [] {
        engine::Samples s = Synth::tone(Tone{.wave = Waveform::Square,
                                             .duration = 0.07f,
                                             .frequency = 900,
                                             .frequencyEnd = 300,
                                             .volume = 0.7f,
                                             .envelope = {0.001f, 0.02f, 0.3f, 0.04f}});
        // Over the short falling click lies a burst of noise for the clash of the jaws; the quiet
        // high sine, started 0.02 later, is the steel ringing on after both.
        Synth::mix(s, Synth::tone(Tone{.wave = Waveform::Noise,
                                       .duration = 0.18f,
                                       .volume = 0.8f,
                                       .cutoff = 7000,
                                       .cutoffEnd = 1200,
                                       .envelope = {0.001f, 0.03f, 0.2f, 0.12f},
                                       .seed = 8}));
        Synth::mix(s,
                   Synth::tone(Tone{.wave = Waveform::Sine,
                                    .duration = 0.35f,
                                    .frequency = 1800,
                                    .volume = 0.25f,
                                    .envelope = {0.001f, 0.05f, 0.3f, 0.25f}}),
                   1, 0.02f);
        return s;
    });
}

}  // namespace scenes
