/*
 * Draws projectiles, hit effects and small interface icons in code, each by a function that fills
 * a fresh canvas and hands its bitmap over with take(). Animated pictures take a frame number,
 * turn it into a progress t from 0 to 1 and derive size, position and opacity from t, so frames
 * share no state and can be drawn in any order. Scattered parts come from a seeded Dice.
 * registerImages ties each function to its image names by handing the library a closure, so
 * drawing happens later, when the library calls it.
 */
#include "scenes/art/EffectArt.h"

#include <cmath>
#include <string>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Bitmap;
using engine::BlendMode;
using engine::Color;
using engine::GradientStop;
using engine::Paint;
using engine::PixelCanvas;
using engine::Vec2;

namespace {

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

// A streak that fades from its bright head at the right to nothing at its tail.
Bitmap tracer(int w, int h, Color core, Color glow) {
    PixelCanvas c(w, h);
    const float mid = static_cast<float>(h) / 2;
    // The ellipse spans 0.1 to 1.0 of the width, while the gradient runs over the whole canvas, so
    // the tail starts nearly transparent. With w = 72 the glow reaches from x = 7.2 to 72. The
    // core below is shorter and much thinner, and has to come second to lie on the glow.
    c.fillEllipse({static_cast<float>(w) * 0.55f, mid}, {static_cast<float>(w) * 0.45f, mid * 0.9f},
                  Paint::linear({0, mid}, {static_cast<float>(w), mid}, {{0, Tone::alpha(glow, 0)}, {1, glow}}));
    c.fillEllipse({static_cast<float>(w) * 0.62f, mid}, {static_cast<float>(w) * 0.36f, mid * 0.38f},
                  Paint::linear({0, mid}, {static_cast<float>(w), mid},
                                {{0, Tone::alpha(core, 0)}, {0.7f, core}, {1, Color::white()}}));
    return c.take();
}

Bitmap pellet() {
    PixelCanvas c(14, 14);
    // The translucent halo goes down first and the opaque core on top of it. Radius 6.5 leaves
    // half a pixel free on each side of the 14 pixel canvas.
    c.fillCircle({7, 7}, 6.5f, rgb(0xFF, 0xB0, 0x40, 0x70));
    c.fillCircle({7, 7}, 3.6f, rgb(0xFF, 0xF0, 0xC0));
    return c.take();
}

Bitmap grenade() {
    PixelCanvas c(22, 18);
    Pen pen(c);
    pen.oval({11, 9}, {8, 6}, 0, Ink{rgb(0x56, 0x62, 0x38)});
    // The band is 12 pixels tall, from y = 3 to 15, which is exactly the height of the body oval.
    pen.fillRect({9, 3, 3, 12}, rgb(0x3A, 0x42, 0x26));
    pen.fillOval({8, 6.5f}, {3, 1.6f}, 0, rgb(0xA8, 0xB4, 0x78));
    return c.take();
}

Bitmap rocket(int f) {
    PixelCanvas c(64, 20);
    Pen pen(c);
    const float flame = f == 0 ? 1.f : 1.3f;
    // The centre moves left as the radius grows, so the flame lengthens at its tail: its right end
    // stays near x = 22 to 24 in both frames, where the fins and body drawn afterwards cover it.
    c.fillEllipse({14 - 4 * flame, 10}, {12 * flame, 5}, rgb(0xFF, 0x90, 0x28, 0xC8));
    c.fillEllipse({16, 10}, {7, 3}, rgb(0xFF, 0xF0, 0xB0));
    pen.poly({{18, 5}, {26, 3}, {26, 17}, {18, 15}}, Ink{rgb(0x4A, 0x52, 0x30), rgb(0x12, 0x12, 0x10), 1.5f});
    pen.poly({{24, 6}, {48, 6}, {60, 10}, {48, 14}, {24, 14}}, Ink{rgb(0x6A, 0x72, 0x44), rgb(0x12, 0x12, 0x10), 1.5f});
    pen.fillPoly({{48, 6}, {60, 10}, {48, 14}}, rgb(0xB8, 0x34, 0x28));
    pen.fillRect({26, 7, 20, 2}, rgb(0x9A, 0xA2, 0x70));
    return c.take();
}

Bitmap flamePuff(int f) {
    PixelCanvas c(64, 64);
    // Dividing by the frame count less one makes the last frame reach exactly 1: four frames give
    // 0, 1/3, 2/3 and 1. The count must therefore stay above one. The hit and explosion frames use
    // the same rule.
    const float t = static_cast<float>(f) / (EffectArt::kFlameFrames - 1);
    const float r = 12 + 16 * t;
    const float a = 1 - 0.55f * t;
    // The seed changes with the frame, so each puff has its own arrangement of blobs instead of
    // one shape that merely grows.
    Dice d(static_cast<uint32_t>(f) + 40);
    for (int i = 0; i < 6; ++i) {
        // The blobs spread with r, which goes from 12 to 28, and the whole cloud rises by up to 6
        // pixels, since y grows downwards.
        const Vec2 at{32 + d.range(-r * 0.5f, r * 0.5f), 32 + d.range(-r * 0.4f, r * 0.3f) - 6 * t};
        c.fillCircle(at, r * d.range(0.45f, 0.7f),
                     Tone::alpha(Tone::mix(rgb(0xE8, 0x40, 0x10), rgb(0x50, 0x3A, 0x34), t), 0.75f * a));
    }
    c.fillCircle({32, 32}, r * 0.6f,
                 Paint::radial({32, 32}, r * 0.6f, Tone::alpha(rgb(0xFF, 0xF0, 0xA0), a),
                               Tone::alpha(rgb(0xFF, 0x90, 0x20), 0.2f * a)));
    return c.take();
}

Bitmap gaussBeam() {
    PixelCanvas c(256, 32);
    c.fillRect({0, 0, 256, 32}, Paint::linear({0, 0}, {0, 32},
                                              {{0, rgb(0x30, 0xA0, 0xFF, 0)},
                                               {0.5f, rgb(0x50, 0xD8, 0xFF, 0xB0)},
                                               {1, rgb(0x30, 0xA0, 0xFF, 0)}}));
    // Both gradients peak at y = 16, the middle of the canvas, so the white core sits centred in
    // the blue glow. Moving one band means moving its gradient points too.
    c.fillRect({0, 12, 256, 8},
               Paint::linear({0, 12}, {0, 20},
                             {{0, rgb(0xA0, 0xF0, 0xFF, 0)}, {0.5f, Color::white()}, {1, rgb(0xA0, 0xF0, 0xFF, 0)}}));
    for (int i = 0; i < 8; ++i) {
        // The rings stand 30 pixels apart, from x = 16 to 226, which keeps them clear of both ends
        // of the beam.
        const float x = 16 + 30.f * static_cast<float>(i);
        c.strokeEllipse({x, 16}, {4, 11}, 1.5f, rgb(0xC8, 0xF8, 0xFF, 0xA0));
    }
    return c.take();
}

// Effect A: a splash of blood thrown back along the shot, spreading and sinking.
Bitmap bloodHit(int f) {
    PixelCanvas c(56, 56);
    const float t = static_cast<float>(f) / (EffectArt::kHitFrames - 1);
    // The seed is the same in every frame and each drop takes its numbers in the same order
    // (angle, distance, size), so a drop keeps its direction through the animation. An extra draw
    // in the loop that depends on f would make the drops jump.
    Dice d(77);
    const Color blood = rgb(0xA0, 0x10, 0x14, static_cast<int>(255 * (1 - 0.6f * t)));
    c.fillCircle({24, 28}, 5 + 3 * t, blood);
    for (int i = 0; i < 7; ++i) {
        const float ang = d.range(-70, 70) * engine::kDegToRad;
        const float dist = (6 + d.range(4, 16)) * (0.5f + t);
        // Distance grows from half to one and a half times the drawn value, while the t * t term
        // adds a fall that speeds up, reaching 8 pixels in the last frame.
        const Vec2 at{24 + std::cos(ang) * dist, 28 + std::sin(ang) * dist + 8 * t * t};
        c.fillCircle(at, d.range(1.5f, 3.6f) * (1 - 0.3f * t), blood);
    }
    return c.take();
}

// Effect B: sparks off bone and gear.
Bitmap sparkHit(int f) {
    PixelCanvas c(48, 48);
    const float t = static_cast<float>(f) / (EffectArt::kHitFrames - 1);
    Dice d(91);
    c.fillCircle({20, 24}, 9 * (1 - t) + 1, rgb(0xFF, 0xE8, 0xA0, static_cast<int>(200 * (1 - t))));
    for (int i = 0; i < 8; ++i) {
        const float ang = d.range(-90, 90) * engine::kDegToRad;
        // Each spark moves outwards and shortens: it covers radius 4 to 12 in the first frame and
        // 18 to 20 in the last.
        const float r0 = 4 + 14 * t, r1 = r0 + 6 * (1 - t) + 2;
        const Vec2 u{std::cos(ang), std::sin(ang)};
        c.line(Vec2{20, 24} + u * r0, Vec2{20, 24} + u * r1, 1.6f,
               rgb(0xFF, 0xD0, 0x60, static_cast<int>(255 * (1 - t * 0.8f))));
    }
    return c.take();
}

Bitmap explosion(int f) {
    PixelCanvas c(160, 160);
    const float t = static_cast<float>(f) / (EffectArt::kExplosionFrames - 1);
    const Vec2 o{80, 92};
    Dice d(123);
    // Smoke grows and darkens; the fireball flares first and dies.
    const float smoke = 20 + 52 * t;
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = o + Vec2{d.range(-smoke, smoke) * 0.7f, d.range(-smoke, smoke * 0.3f) * 0.7f - 18 * t};
        // Opacity rises fast, then thins out: 0 in the first frame, 130 in frame 3 and 60 in the
        // last, so the smoke takes over as the fire fades.
        c.fillCircle(at, smoke * d.range(0.35f, 0.55f),
                     rgb(0x3A, 0x34, 0x32, static_cast<int>(200 * std::min(1.f, t * 2.2f) * (1 - t * 0.7f))));
    }
    // The size over the seven frames is 23.4, 43.2, 39.6, 30.6, 21.6, 12.6 and 3.6. The last value
    // fails the test below, so the final frame is smoke alone.
    const float fire = (f < 2 ? 26 + 22 * static_cast<float>(f) : 64 - 10 * static_cast<float>(f)) * 0.9f;
    if (fire > 4) {
        for (int i = 0; i < 7; ++i) {
            const Vec2 at = o + Vec2{d.range(-fire, fire) * 0.6f, d.range(-fire, fire * 0.4f) * 0.6f - 10 * t};
            c.fillCircle(at, fire * d.range(0.35f, 0.6f), rgb(0xF0, 0x6A, 0x18, static_cast<int>(230 * (1 - t))));
        }
        c.fillCircle(o, fire * 0.55f,
                     Paint::radial(o, fire * 0.55f, rgb(0xFF, 0xFA, 0xD0, static_cast<int>(255 * (1 - t))),
                                   rgb(0xFF, 0xB0, 0x30, static_cast<int>(160 * (1 - t)))));
    }
    // Debris flung out on the first frames.
    if (f >= 1 && f <= 4) {
        for (int i = 0; i < 10; ++i) {
            // Angles from -170 to -10 point upwards because y grows downwards. Frames 1 to 4 all
            // draw the fire first and so use up equally many random numbers before this loop,
            // which keeps each piece on its own heading.
            const float ang = d.range(-170, -10) * engine::kDegToRad;
            const float dist = 30 + 40 * t + d.range(0, 10);
            c.fillCircle(o + Vec2{std::cos(ang) * dist, std::sin(ang) * dist}, 2.2f, rgb(0x2A, 0x22, 0x1E));
        }
    }
    return c.take();
}

// The coin, seen turned by `turn` (0 face on, 1 edge on).
Bitmap coin(float turn) {
    PixelCanvas c(48, 48);
    // The cosine narrows the disc as it turns, and the floor of 0.12 keeps an edge-on coin 2.4
    // pixels in half width instead of letting it vanish.
    const float w = 20 * std::max(0.12f, std::fabs(std::cos(turn * 3.14159f / 2)));
    c.fillEllipse({24, 24}, {w + 2, 22}, rgb(0x5A, 0x36, 0x08));
    c.fillEllipse({24, 24}, {w, 20},
                  Paint::linear({24 - w, 6}, rgb(0xFF, 0xE0, 0x5A), {24 + w, 42}, rgb(0xD0, 0x88, 0x18)));
    // The face markings scale with w and are left out when the coin is too narrow to show them.
    if (w > 8) {
        c.strokeEllipse({24, 24}, {w * 0.72f, 14.5f}, 2, rgb(0xB0, 0x70, 0x10));
        c.fillRect({24 - w * 0.12f, 14, w * 0.24f, 20}, rgb(0xB0, 0x70, 0x10));
        c.fillEllipse({24 - w * 0.4f, 15}, {w * 0.2f, 4}, rgb(0xFF, 0xF8, 0xD0, 0xC0));
    }
    return c.take();
}

Bitmap ticket() {
    PixelCanvas c(60, 44);
    Pen pen(c);
    // The origin moves to the canvas centre with a tilt of -12, so the shapes below use
    // coordinates around (0, 0). The points at x = 18 and -18 cut the notches into the short
    // sides.
    pen.place({30, 22}, 1, -12);
    const Ink paper{rgb(0xF2, 0x5A, 0x8A), rgb(0x4A, 0x10, 0x22), 2};
    pen.poly({{-22, -13}, {22, -13}, {22, -5}, {18, 0}, {22, 5}, {22, 13}, {-22, 13}, {-22, 5}, {-18, 0}, {-22, -5}},
             paper);
    for (float y = -10; y <= 10; y += 4) pen.fillRect({8, y, 2, 2}, rgb(0xFF, 0xD0, 0xE0));
    pen.fillPoly({{-8, -7}, {-6, -2}, {-1, -2}, {-5, 1}, {-3, 6}, {-8, 3}, {-13, 6}, {-11, 1}, {-15, -2}, {-10, -2}},
                 rgb(0xFF, 0xF0, 0x80));
    return c.take();
}

Bitmap reloadIcon() {
    PixelCanvas c(48, 48);
    // The dark ring is a pixel wider than the white arc over it, so it shows as an edge along the
    // arc and as a dark track in the gap.
    c.strokeEllipse({24, 24}, {14, 14}, 5, rgb(0x10, 0x12, 0x16));
    engine::Path arc;
    arc.arcTo({24, 24}, 14, -60, 230);
    c.stroke(arc, 4, Color::white());
    c.fillPolygon({{36, 4}, {38, 18}, {25, 13}}, Color::white());
    // Three cartridges in the middle.
    for (int i = 0; i < 3; ++i) {
        const float x = 18 + 6.f * static_cast<float>(i);
        c.fillRoundedRect({x - 2, 19, 4, 12}, 1.5f, rgb(0xE8, 0xB8, 0x3A));
        c.fillRect({x - 2, 29, 4, 2}, rgb(0x9A, 0x70, 0x20));
    }
    return c.take();
}

Bitmap skull() {
    PixelCanvas c(40, 40);
    Pen pen(c);
    const Ink bone{rgb(0xE8, 0xE4, 0xD8), rgb(0x1A, 0x16, 0x14), 2};
    pen.poly({{12, 26}, {28, 26}, {27, 34}, {13, 34}}, bone);
    // The cranium comes after the jaw and hides its upper edge, and the sockets, nose and teeth
    // must follow both.
    pen.ball({20, 18}, 12, bone);
    pen.fillBall({15, 19}, 3.6f, rgb(0x1A, 0x16, 0x14));
    pen.fillBall({25, 19}, 3.6f, rgb(0x1A, 0x16, 0x14));
    pen.fillPoly({{20, 23}, {22, 27}, {18, 27}}, rgb(0x1A, 0x16, 0x14));
    for (float x : {16.f, 20.f, 24.f}) pen.line({x, 29}, {x, 33}, 1.2f, rgb(0x1A, 0x16, 0x14));
    return c.take();
}

void add(const std::string& name, engine::ImageLibrary::Generator g) {
    engine::ImageLibrary::addGenerator(name, std::move(g));
}

}  // namespace

void EffectArt::registerImages() {
    add("bullet_tracer", [] { return tracer(44, 10, rgb(0xFF, 0xE0, 0x80), rgb(0xFF, 0x90, 0x20, 0x90)); });
    add("bullet_rifle", [] { return tracer(72, 10, rgb(0xFF, 0xF4, 0xC0), rgb(0xFF, 0xB0, 0x40, 0xA0)); });
    add("bullet_pellet", [] { return pellet(); });
    add("grenade", [] { return grenade(); });
    add("rocket_0", [] { return rocket(0); });
    add("rocket_1", [] { return rocket(1); });
    add("gauss_beam", [] { return gaussBeam(); });
    // The closures run after this loop has ended, so they capture f by value.
    for (int f = 0; f < kFlameFrames; ++f) add("flame_puff_" + std::to_string(f), [f] { return flamePuff(f); });
    for (int f = 0; f < kHitFrames; ++f) {
        add("hit_blood_" + std::to_string(f), [f] { return bloodHit(f); });
        add("hit_spark_" + std::to_string(f), [f] { return sparkHit(f); });
    }
    for (int f = 0; f < kExplosionFrames; ++f) add("explosion_" + std::to_string(f), [f] { return explosion(f); });
    add("coin", [] { return coin(0); });
    // Turn runs from 0 in steps of 1/3, giving half widths of 20, 17.3, 10, 2.4, 10 and 17.3. Turn
    // 2 would equal turn 0, so stopping at 5/3 lets the spin loop without a doubled frame.
    for (int f = 0; f < kCoinFrames; ++f)
        add("coin_" + std::to_string(f), [f] { return coin(static_cast<float>(f) / kCoinFrames * 2); });
    add("ticket", [] { return ticket(); });
    add("reload_icon", [] { return reloadIcon(); });
    add("skull_icon", [] { return skull(); });
}

}  // namespace scenes::art
