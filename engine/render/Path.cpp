/*
 * Flattens curves and built-in shapes into lists of points joined by straight chords. The
 * point-by-point methods append to the last contour, and current() opens a new one when that is
 * closed or absent, while the whole shapes push a finished closed contour. Chord counts follow the
 * size at the time of adding, so enlarging a path with transform() afterwards also enlarges the
 * flattening error.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTolerance = 0.1f;  // pixels between a curve and its flattened chords
constexpr float kPi = 3.14159265358979323846f;

// Chords for a full turn of radius r that stay within the tolerance.
int segmentsForRadius(float r) {
    if (r <= kTolerance) return 8;
    // A chord spanning the angle 2 * step strays from the circle by r * (1 - cos(step)), so a full
    // turn takes pi / step chords. At r = 10 the step is about 0.1415, which gives 23. Radii
    // within the tolerance return early because acos() has no answer once its argument drops below
    // -1.
    const float step = std::acos(1.f - kTolerance / r);
    return std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, 1024);
}

int segmentsForArc(float r, float spanDeg) {
    const float turns = std::fabs(spanDeg) / 360.f;
    // Takes the arc's share of a full turn: 90 degrees at r = 10 is 23 / 4, rounded up to 6.
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(segmentsForRadius(r)) * turns)));
}

Vec2 onCircle(Vec2 c, float r, float deg) {
    const float a = deg * kDegToRad;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Wang's formula: how many equal steps keep a Bezier curve within the tolerance.
int bezierSteps(float secondDifference, float degreeFactor) {
    // A second difference of 40 px on a quadratic (factor 0.25) gives sqrt(100), so 10 steps.
    const float n = std::sqrt(degreeFactor * secondDifference / kTolerance);
    return std::clamp(static_cast<int>(std::ceil(n)), 1, 512);
}
}  // namespace

Path::Contour& Path::current() {
    // After close() the next point starts a fresh contour rather than extending the closed one.
    if (contours_.empty() || contours_.back().closed) contours_.emplace_back();
    return contours_.back();
}

Path& Path::moveTo(Vec2 p) {
    if (contours_.empty() || contours_.back().closed || !contours_.back().points.empty()) contours_.emplace_back();
    contours_.back().points.push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    current().points.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 end) {
    Contour& c = current();
    // With no current point the curve starts at its control point. The start is copied because
    // push_back may move the points, and the loop runs from 1 because the start is normally in the
    // contour already.
    const Vec2 start = c.points.empty() ? control : c.points.back();
    const int n = bezierSteps((start - control * 2 + end).length(), 2.f / 8.f);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1 - t;
        c.points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
    Contour& c = current();
    const Vec2 start = c.points.empty() ? control1 : c.points.back();
    // The larger of the two second differences bounds the bend of the whole cubic.
    const float m = std::max((start - control1 * 2 + control2).length(), (control1 - control2 * 2 + end).length());
    const int n = bezierSteps(m, 6.f / 8.f);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1 - t;
        c.points.push_back(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                           end * (t * t * t));
    }
    return *this;
}

Path& Path::arcTo(Vec2 center, float radius, float startDeg, float endDeg) {
    Contour& c = current();
    const int n = segmentsForArc(radius, endDeg - startDeg);
    // Starts at 0 so that the arc's first point is added, which makes the joining line.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        c.points.push_back(onCircle(center, radius, startDeg + (endDeg - startDeg) * t));
    }
    return *this;
}

Path& Path::close() {
    if (!contours_.empty()) contours_.back().closed = true;
    return *this;
}

Path& Path::addCircle(Vec2 center, float radius, bool reverse) {
    return addEllipse(center, {radius, radius}, 0, reverse);
}

Path& Path::addEllipse(Vec2 center, Vec2 radii, float rotationDeg, bool reverse) {
    const float rx = std::fabs(radii.x);
    const float ry = std::fabs(radii.y);
    const int n = segmentsForRadius(std::max(rx, ry));
    Contour c;
    c.closed = true;
    c.points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Stops one step short of a full turn, as closing the contour supplies the last chord.
        const float a = 2 * kPi * static_cast<float>(reverse ? n - i : i) / static_cast<float>(n);
        c.points.push_back(center + rotate({rx * std::cos(a), ry * std::sin(a)}, rotationDeg));
    }
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::addRect(const Rect& r, bool reverse) {
    return addRoundedRect(r, 0, reverse);
}

Path& Path::addRoundedRect(const Rect& r, float radius, bool reverse) {
    const float rad = clampf(radius, 0, std::min(std::fabs(r.w), std::fabs(r.h)) / 2);
    const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
    const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
    Contour c;
    c.closed = true;
    if (rad <= 0.01f) {
        c.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    } else {
        const Vec2 centers[4] = {
            {x0 + rad, y0 + rad}, {x1 - rad, y0 + rad}, {x1 - rad, y1 - rad}, {x0 + rad, y1 - rad}};
        const int n = segmentsForArc(rad, 90);
        for (int corner = 0; corner < 4; ++corner) {
            // Corners go top left, top right, bottom right, bottom left; the first arc turns from
            // 180 to 270 degrees, from the left side to the top. The straight sides are the chords
            // between one arc's end and the next arc's start.
            const float start = 180.f + 90.f * static_cast<float>(corner);
            for (int i = 0; i <= n; ++i)
                c.points.push_back(
                    onCircle(centers[corner], rad, start + 90.f * static_cast<float>(i) / static_cast<float>(n)));
        }
    }
    if (reverse) std::reverse(c.points.begin(), c.points.end());
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::addRotatedRect(Vec2 center, Vec2 size, float rotationDeg, bool reverse) {
    const Vec2 h = size / 2;
    Contour c;
    c.closed = true;
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        c.points.push_back(center + rotate(corner, rotationDeg));
    if (reverse) std::reverse(c.points.begin(), c.points.end());
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::addPolygon(const std::vector<Vec2>& points) {
    contours_.push_back({points, true});
    return *this;
}

Path& Path::addCapsule(Vec2 a, Vec2 b, float radius) {
    const float r = std::fabs(radius);
    const Vec2 d = b - a;
    // Points this close give no usable direction for the end caps.
    if (d.length() < 1e-4f) return addCircle(a, r);
    const float base = std::atan2(d.y, d.x) * kRadToDeg;
    const int n = segmentsForArc(r, 180);
    Contour c;
    c.closed = true;
    // Round the back end about `a`, then the front end about `b`, always turning the same way.
    for (int i = 0; i <= n; ++i)
        c.points.push_back(onCircle(a, r, base + 90.f + 180.f * static_cast<float>(i) / static_cast<float>(n)));
    for (int i = 0; i <= n; ++i)
        c.points.push_back(onCircle(b, r, base + 270.f + 180.f * static_cast<float>(i) / static_cast<float>(n)));
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::add(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path& Path::transform(Vec2 offset, float rotationDeg, Vec2 scale) {
    // Scaling comes first, so it acts along the shape's own axes. A mirror such as (-1, 1) turns
    // every contour round alike, so holes in this path stay holes.
    for (Contour& c : contours_)
        for (Vec2& p : c.points) p = rotate({p.x * scale.x, p.y * scale.y}, rotationDeg) + offset;
    return *this;
}

bool Path::empty() const {
    return std::all_of(contours_.begin(), contours_.end(), [](const Contour& c) { return c.points.empty(); });
}

Rect Path::bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Contour& c : contours_) {
        for (Vec2 p : c.points) {
            if (!any) {
                // The first point seeds the box; starting from zero would stretch it to the
                // origin.
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
                continue;
            }
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
