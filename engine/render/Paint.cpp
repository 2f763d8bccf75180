/*
 * Turns a point into a colour for solid, linear and radial paints. The factories normalise their
 * input once, clamping and sorting the stops. at() then reduces a point to a position in 0..1,
 * which colorAt() looks up among those stops. Opacity is applied last, to alpha alone.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace engine {

namespace {
// Leaves at least one stop, which colorAt() needs for front() and back(). The stable sort keeps
// stops with equal t in the order given, so two at 0.5 make a hard edge there.
std::vector<GradientStop> sortedStops(std::vector<GradientStop> stops) {
    for (auto& s : stops) s.t = clampf(s.t, 0, 1);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.t < b.t; });
    if (stops.empty()) stops.push_back({0, Color::white()});
    return stops;
}

// Interpolates premultiplied, so a fade to transparent keeps its hue instead of greying.
Color mixPremultiplied(Color a, Color b, float t) {
    // Opaque red to clear blue at t = 0.5 gives aa = 0.5 and ba = 0, so the result is red at alpha
    // 0.5.
    const float aa = a.a * (1 - t);
    const float ba = b.a * t;
    const float alpha = aa + ba;
    if (alpha <= 1e-6f) return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0};
    return {(a.r * aa + b.r * ba) / alpha, (a.g * aa + b.g * ba) / alpha, (a.b * aa + b.b * ba) / alpha, alpha};
}
}  // namespace

Paint::Paint(Color c) : color_(c) {}

Paint Paint::linear(Vec2 from, Color a, Vec2 to, Color b) {
    return linear(from, to, {{0, a}, {1, b}});
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = from;
    p.p1_ = to;
    p.stops_ = sortedStops(std::move(stops));
    return p;
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
    return radial(center, radius, {{0, inner}, {1, outer}});
}

Paint Paint::radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = center;
    // at() divides by the radius, so zero or a negative value is raised to a tiny one.
    p.radius_ = std::max(radius, 1e-3f);
    p.stops_ = sortedStops(std::move(stops));
    return p;
}

Paint Paint::withBlend(BlendMode mode) const {
    Paint p = *this;
    p.blend_ = mode;
    return p;
}

Paint Paint::withOpacity(float opacity) const {
    Paint p = *this;
    // Repeated calls multiply: 0.5 twice leaves 0.25.
    p.opacity_ = clampf(opacity_ * opacity, 0, 1);
    return p;
}

Color Paint::colorAt(float t) const {
    if (t <= stops_.front().t) return stops_.front().color;
    if (t >= stops_.back().t) return stops_.back().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const GradientStop& b = stops_[i];
        if (t > b.t) continue;
        const GradientStop& a = stops_[i - 1];
        const float span = b.t - a.t;
        return span <= 1e-6f ? b.color : mixPremultiplied(a.color, b.color, (t - a.t) / span);
    }
    return stops_.back().color;
}

Color Paint::at(Vec2 p) const {
    Color c = color_;
    if (kind_ == Kind::Linear) {
        const Vec2 d = p1_ - p0_;
        const float len2 = d.lengthSquared();
        // Coincident ends give no direction to project on, so the first stop's colour is used.
        const float t = len2 <= 1e-9f ? 0.f : Vec2::dot(p - p0_, d) / len2;
        c = colorAt(clampf(t, 0, 1));
    } else if (kind_ == Kind::Radial) {
        c = colorAt(clampf(Vec2::distance(p, p0_) / radius_, 0, 1));
    }
    c.a *= opacity_;
    return c;
}

}  // namespace engine
