/*
 * Turns a finger, the keys or an override into a pair of movement axes, and draws the handle from
 * that same pair, so the picture shows whichever source is in force. finger_ ties the stick to the
 * pointer that pressed it, and release clears it together with the axes it produced.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTheme.h"

namespace engine {

namespace {
// Two keys at once give (1, 1), which becomes about (0.71, 0.71), so diagonals are no stronger
// than straight directions.
Vec2 clampToCircle(Vec2 v) {
    return v.lengthSquared() > 1 ? v.normalized() : v;
}
}  // namespace

float Joystick::radius() const {
    const Rect r = screenRect();
    // The floor of 1 keeps follow from dividing by zero on an empty rect.
    return std::max(1.f, std::min(r.w, r.h) / 2);
}

Vec2 Joystick::axes() const {
    // Checked before reacts(), so an override works even on a disabled stick.
    if (overridden_) return override_;
    if (!reacts()) return {};
    if (finger_ >= 0) return fingerAxes_;
    const Input& in = world().input();
    return clampToCircle({in.horizontalAxis(), in.verticalAxis()});
}

void Joystick::setOverride(float h, float v) {
    overridden_ = true;
    // Clamped per axis, not to the circle: (1, 1) stays as given.
    override_ = {clampf(h, -1, 1), clampf(v, -1, 1)};
}

void Joystick::follow(Vec2 p) {
    const Vec2 c = screenRect().center();
    // Screen y grows downwards, hence c.y - p.y: with radius 50, a finger 25 pixels above the
    // centre reads (0, 0.5).
    const Vec2 a = clampToCircle(Vec2{p.x - c.x, c.y - p.y} / radius());
    fingerAxes_ = a.length() < deadZone ? Vec2{} : a;
}

void Joystick::release() {
    finger_ = -1;
    fingerAxes_ = {};
}

void Joystick::pointerDown(const PointerEvent& e) {
    if (!reacts() || finger_ >= 0) return;
    finger_ = e.id;
    follow(e.position);
}

void Joystick::pointerDrag(const PointerEvent& e) {
    if (e.id == finger_) follow(e.position);
}

void Joystick::pointerUp(const PointerEvent& e, bool) {
    if (e.id == finger_) release();
}

void Joystick::draw(Painter& painter, const Rect& screen) const {
    const bool live = reacts();
    const Vec2 c = screen.center();
    const float r = std::max(1.f, std::min(screen.w, screen.h) / 2);
    const Color base = live ? baseColor : UiTheme::withAlpha(baseColor, baseColor.a * 0.5f);
    painter.fillCircle(c, r, base);
    painter.fillCircle(c, r * 0.93f, UiTheme::withAlpha(UiTheme::lighten(base, 0.12f), base.a * 0.8f));
    const float hr = r * handleRatio;
    const Vec2 a = axes();
    // With r 100 and hr 45, full tilt moves the handle's centre 73 pixels, so its edge passes the
    // base's rim by 18.
    const Vec2 h = c + Vec2{a.x, -a.y} * (r - hr * 0.6f);
    const Color handle = live ? handleColor : UiTheme::disabled(handleColor);
    painter.fillCircle(h + Vec2{0, 3}, hr, UiTheme::withAlpha(Color::black(), 0.25f * handle.a));
    painter.fillCircle(h, hr, handle);
    painter.fillCircle(h + Vec2{0, -hr * 0.15f}, hr * 0.72f, UiTheme::lighten(handle, 0.3f));
}

}  // namespace engine
