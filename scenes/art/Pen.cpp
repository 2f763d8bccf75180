/*
 * Maps shapes from a figure's local space onto the canvas and fills them there, with small colour
 * and random-number helpers at the end. place() sets the origin, scale, turn and mirror that the
 * later drawing calls share, so it has to come before them. Shapes given an Ink are painted twice,
 * first enlarged in the rim colour and then in the fill, which leaves an outline; those given a
 * Paint are painted once without a rim.
 */
#include "scenes/art/Pen.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

using engine::Color;
using engine::Paint;
using engine::Path;
using engine::Vec2;

namespace {

// The shoelace sum, which is twice the area; only its sign matters here. The square (0,0), (1,0),
// (1,1), (0,1) gives +2, clockwise on screen.
float signedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Built-in shapes of a Path run clockwise on screen (positive area with y down); a polygon
// that joins them must run the same way or the non-zero rule cuts it out of them.
std::vector<Vec2> clockwise(std::vector<Vec2> pts) {
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

}  // namespace

void Pen::place(Vec2 origin, float scale, float turnDeg, bool mirror) {
    origin_ = origin;
    scale_ = scale;
    turn_ = turnDeg;
    mirror_ = mirror;
}

Vec2 Pen::map(Vec2 local) const {
    // Mirroring comes before the turn, so a positive turn stays clockwise on screen for a mirrored
    // figure too.
    Vec2 p{(mirror_ ? -local.x : local.x) * scale_, local.y * scale_};
    if (turn_ != 0) p = engine::rotate(p, turn_);  // y down: a positive turn is clockwise on screen
    return origin_ + p;
}

std::vector<Vec2> Pen::mapAll(const std::vector<Vec2>& points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(map(p));
    return out;
}

Path Pen::taper(Vec2 a, Vec2 b, float ra, float rb) {
    Path p;
    p.addCircle(a, ra).addCircle(b, rb);
    const Vec2 d = b - a;
    const float len = d.length();
    // Nearly coincident centres give no usable direction and would divide by about zero; the two
    // circles alone cover the shape.
    if (len < 1e-3f) return p;
    const Vec2 u = d / len;
    const Vec2 n{-u.y, u.x};
    // The side lines touch both circles: their normal leans by asin((ra - rb) / len).
    const float s = std::clamp((ra - rb) / len, -0.95f, 0.95f);
    const float c = std::sqrt(1 - s * s);
    const Vec2 na = n * c + u * s;
    const Vec2 nb = n * -c + u * s;
    p.addPolygon(clockwise({a + na * ra, b + na * rb, b + nb * rb, a + nb * ra}));
    return p;
}

void Pen::limb(Vec2 a, Vec2 b, float ra, float rb, const Ink& ink) {
    const Vec2 pa = map(a), pb = map(b);
    const float sa = size(ra), sb = size(rb);
    // The rim width is added after size(), so it counts in canvas pixels whatever the figure's
    // scale.
    if (ink.rimWidth > 0) canvas_.fill(taper(pa, pb, sa + ink.rimWidth, sb + ink.rimWidth), ink.rim);
    canvas_.fill(taper(pa, pb, sa, sb), ink.fill);
}

void Pen::ball(Vec2 c, float r, const Ink& ink) {
    const Vec2 p = map(c);
    if (ink.rimWidth > 0) canvas_.fillCircle(p, size(r) + ink.rimWidth, ink.rim);
    canvas_.fillCircle(p, size(r), ink.fill);
}

void Pen::oval(Vec2 c, Vec2 radii, float rotDeg, const Ink& ink) {
    const Vec2 p = map(c);
    const Vec2 r{size(radii.x), size(radii.y)};
    if (ink.rimWidth > 0) canvas_.fillEllipse(p, {r.x + ink.rimWidth, r.y + ink.rimWidth}, ink.rim, angle(rotDeg));
    canvas_.fillEllipse(p, r, ink.fill, angle(rotDeg));
}

void Pen::poly(const std::vector<Vec2>& points, const Ink& ink) {
    const std::vector<Vec2> pts = mapAll(points);
    if (ink.rimWidth > 0) {
        canvas_.fillPolygon(pts, ink.rim);
        // A stroke straddles the edge, so it is twice the rim width: a rim of 1.5 needs 3, and the
        // fill below covers the inner half.
        canvas_.strokePolygon(pts, ink.rimWidth * 2, ink.rim, true);
    }
    canvas_.fillPolygon(pts, ink.fill);
}

void Pen::fillLimb(Vec2 a, Vec2 b, float ra, float rb, const Paint& paint) {
    canvas_.fill(taper(map(a), map(b), size(ra), size(rb)), paint);
}

void Pen::fillBall(Vec2 c, float r, const Paint& paint) {
    canvas_.fillCircle(map(c), size(r), paint);
}

void Pen::fillOval(Vec2 c, Vec2 radii, float rotDeg, const Paint& paint) {
    canvas_.fillEllipse(map(c), {size(radii.x), size(radii.y)}, paint, angle(rotDeg));
}

void Pen::fillPoly(const std::vector<Vec2>& points, const Paint& paint) {
    canvas_.fillPolygon(mapAll(points), paint);
}

void Pen::line(Vec2 a, Vec2 b, float w, const Paint& paint) {
    canvas_.line(map(a), map(b), size(w), paint);
}

void Pen::polyline(const std::vector<Vec2>& points, float w, const Paint& paint) {
    canvas_.polyline(mapAll(points), size(w), paint);
}

// A factor above 1 lightens: 0.8 * 1.5 is cut to 1. Alpha is left alone.
Color Tone::shade(Color c, float f) {
    return {std::clamp(c.r * f, 0.f, 1.f), std::clamp(c.g * f, 0.f, 1.f), std::clamp(c.b * f, 0.f, 1.f), c.a};
}

// t = 0 gives a and t = 1 gives b; alpha is blended as well.
Color Tone::mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The state must not be zero, since shifts and xors of zero yield zero for ever.
uint32_t Dice::next() {
    // xorshift32: tiny, fast and the same everywhere.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

float Dice::range(float lo, float hi) {
    // The low 24 bits over 2^24 fit a float exactly and stay below 1. Bits 0x800000 give 0.5, so
    // range(2, 6) returns 4.
    const float unit = static_cast<float>(next() & 0xFFFFFF) / 16777216.f;
    return lo + (hi - lo) * unit;
}

}  // namespace scenes::art
