// Pen: the drawing hand of the battle art. It wraps a PixelCanvas with a placement (origin,
// turn, scale, mirror) so that a figure or a weapon is described once in its own units and
// drawn anywhere: a held weapon and its larger shop icon, a walking enemy and the same enemy
// falling over, the avatar facing right from a rig that faces left.
//
// Shapes with an Ink get a dark rim: the rim shape (grown by the ink's rim width) is filled
// first and the body over it, so every part reads against the part behind it and against any
// background, in the cel look of the game.
//
// Local units: x right, y down (as on the canvas); angles in degrees, clockwise on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace scenes::art {

struct Ink {
    engine::Color fill;
    engine::Color rim = engine::Color::rgb(0x14, 0x12, 0x14);
    float rimWidth = 2;  // canvas pixels, not scaled with the placement
};

class Pen {
public:
    explicit Pen(engine::PixelCanvas& canvas) : canvas_(canvas) {}

    // Local (0, 0) lands at `origin`; local units are multiplied by `scale`, turned by
    // `turnDeg` (clockwise on screen) and, with `mirror`, flipped left-right before the turn.
    void place(engine::Vec2 origin, float scale = 1, float turnDeg = 0, bool mirror = false);
    engine::Vec2 map(engine::Vec2 local) const;
    float size(float local) const { return local * scale_; }
    // A local angle (degrees, clockwise on screen) as the canvas sees it.
    float angle(float localDeg) const { return (mirror_ ? -localDeg : localDeg) + turn_; }
    engine::PixelCanvas& canvas() { return canvas_; }

    // ---- rimmed parts
    // A limb: a capsule that narrows from radius ra at a to rb at b.
    void limb(engine::Vec2 a, engine::Vec2 b, float ra, float rb, const Ink& ink);
    void ball(engine::Vec2 c, float r, const Ink& ink);
    void oval(engine::Vec2 c, engine::Vec2 radii, float rotDeg, const Ink& ink);
    void poly(const std::vector<engine::Vec2>& points, const Ink& ink);
    void rect(const engine::Rect& r, const Ink& ink) {
        poly({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, ink);
    }

    // ---- plain fills (details, shading; no rim)
    void fillLimb(engine::Vec2 a, engine::Vec2 b, float ra, float rb, const engine::Paint& paint);
    void fillBall(engine::Vec2 c, float r, const engine::Paint& paint);
    void fillOval(engine::Vec2 c, engine::Vec2 radii, float rotDeg, const engine::Paint& paint);
    void fillPoly(const std::vector<engine::Vec2>& points, const engine::Paint& paint);
    void fillRect(const engine::Rect& r, const engine::Paint& paint) {
        fillPoly({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, paint);
    }
    // A line of local width `w` with round ends.
    void line(engine::Vec2 a, engine::Vec2 b, float w, const engine::Paint& paint);
    void polyline(const std::vector<engine::Vec2>& points, float w, const engine::Paint& paint);

    // The outline of a narrowing capsule in canvas pixels (radii already scaled).
    static engine::Path taper(engine::Vec2 a, engine::Vec2 b, float ra, float rb);

private:
    std::vector<engine::Vec2> mapAll(const std::vector<engine::Vec2>& points) const;

    engine::PixelCanvas& canvas_;
    engine::Vec2 origin_{};
    float scale_ = 1;
    float turn_ = 0;
    bool mirror_ = false;
};

// Colour helpers of the art code.
struct Tone {
    // Multiplies the colour channels by f (f < 1 darker, f > 1 lighter), alpha kept.
    static engine::Color shade(engine::Color c, float f);
    // a at t = 0, b at t = 1.
    static engine::Color mix(engine::Color a, engine::Color b, float t);
    static engine::Color alpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
};

// A small deterministic random source for scattering details (the same seed draws the same
// picture on every run and every machine).
class Dice {
public:
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
        if (s_ == 0) s_ = 1;
    }
    uint32_t next();
    // Uniform in [lo, hi).
    float range(float lo, float hi);
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t s_;
};

}  // namespace scenes::art
