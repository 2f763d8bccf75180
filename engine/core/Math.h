// Small 2D/3D value types shared by the engine and the game. World units: the main camera
// shows 10 units of height. Angles are degrees, counter-clockwise, about the z axis.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, with no tolerance, so values reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing distances when the limit is squared too.
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vec2 normalized() const {
        const float l = length();
        // A vector of length 1e-6 or less gives the zero vector, which avoids dividing by zero.
        // Callers must therefore not assume that the result has length 1.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Moves `from` towards `to` by at most `maxStep` without overshooting.
    static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
        const Vec2 d = to - from;
        const float l = d.length();
        // Returning `to` itself makes arrival exact, so callers can compare with ==. The second
        // test also keeps the division below away from zero. From (0, 0) to (10, 0) with maxStep 4
        // the results are (4, 0), (8, 0), then (10, 0).
        if (l <= maxStep || l < 1e-6f) return to;
        return from + d * (maxStep / l);
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA style helper: rgb(0x30, 0x80, 0xff).
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        // Maps 0..255 to 0..1 without clamping: 0x80 is 128 / 255, about 0.502, and 510 would give
        // 2.
        return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
                static_cast<float>(a) / 255.f};
    }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

// Turns v about the origin; with y up, positive angles are counter-clockwise, so (1, 0) by 90
// degrees gives about (0, 1).
inline Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline float clampf(float v, float lo, float hi) {
    // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine

namespace engine {

// An axis-aligned rectangle in reference pixels: x, y the top-left corner, y down.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    // Takes the centre and converts it to the stored top-left corner: centre (100, 50) with size
    // 40 x 20 gives x = 80, y = 40.
    static constexpr Rect centered(Vec2 c, float w, float h) { return {c.x - w / 2, c.y - h / 2, w, h}; }
};

}  // namespace engine
