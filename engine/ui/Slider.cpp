/*
 * Keeps a number inside a range and shows it as a filled bar, with a knob when it is interactable.
 * Pointer presses and drags turn x into a fraction of the width and go through setValue, which
 * notifies only on a real change. Each read passes the stored number through clamped() again, so
 * the range may be altered after the value was set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Painter.h"

namespace engine {

float Slider::clamped(float v) const {
    // The bounds are sorted, so a range given backwards still clamps. NaN becomes the lower bound,
    // since it would pass through comparisons unchanged.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    // Rounding comes before the clamp, so the range has the last word: with 0..2.5, an input of
    // 2.5 rounds to 3 and returns as 2.5.
    if (wholeNumbers) v = std::round(v);
    return clampf(v, lo, hi);
}

float Slider::value() const {
    return clamped(value_);
}

void Slider::setValue(float v) {
    // Compared with the value as the present range reads it, not with the raw stored number.
    const float before = value();
    value_ = clamped(v);
    if (value_ == before) return;
    // Calls a copy, so a handler may replace onValueChanged while it runs.
    if (std::function<void(float)> fn = onValueChanged) fn(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamped(v);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    if (std::fabs(range) < 1e-9f) return 0;
    // The signed range keeps a reversed bar right: from 10 to 0, the value 2.5 gives -7.5 / -10 =
    // 0.75.
    return clampf((value() - minValue) / range, 0, 1);
}

Slider& Slider::bind(const std::string& name, std::function<void(float)> handler) {
    appendBinding(name);
    onValueChanged = chain<float>(std::move(onValueChanged), std::move(handler));
    return *this;
}

void Slider::setFromPointer(Vec2 p) {
    // Checked on every event, so a drag stops having effect once the control is disabled under the
    // finger.
    if (!reacts()) return;
    const Rect r = screenRect();
    const float t = r.w > 0 ? clampf((p.x - r.x) / r.w, 0, 1) : 0;
    // For a bar at x 100, 200 wide, with range 0..10, a pointer at 150 gives t 0.25 and the value
    // 2.5.
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(const PointerEvent& e) {
    setFromPointer(e.position);
}
void Slider::pointerDrag(const PointerEvent& e) {
    setFromPointer(e.position);
}

std::string Slider::stateText() const {
    return UiControl::stateText() + " value=" + formatValue(value());
}

void Slider::draw(Painter& painter, const Rect& screen) const {
    const float radius = std::min(cornerRadius, screen.h / 2);
    if (backgroundColor.a > 0) painter.fillRoundedRect(screen, radius, backgroundColor);
    const float inset = screen.h >= 10 ? 2.f : 0.f;
    const Rect track{screen.x + inset, screen.y + inset, screen.w - 2 * inset, screen.h - 2 * inset};
    const float w = track.w * normalizedValue();
    if (w > 0.5f && fillColor.a > 0) {
        const Rect fill{track.x, track.y, w, track.h};
        // A short fill gets a smaller radius, at most half its width.
        const float r = std::min(std::max(0.f, radius - inset), w / 2);
        painter.fillRoundedRect(fill, r, fillColor);
        // A lighter strip on the upper half gives the fill some depth.
        if (track.h >= 8)
            painter.fillRoundedRect({fill.x, fill.y, fill.w, fill.h * 0.4f}, std::min(r, fill.h * 0.2f),
                                    UiTheme::withAlpha(UiTheme::lighten(fillColor, 0.4f), fillColor.a * 0.35f));
    }
    if (interactable) {
        const Vec2 knob{track.x + w, screen.y + screen.h / 2};
        const float kr = std::max(screen.h * 0.75f, 10.f);
        const bool live = reacts();
        painter.fillCircle(knob, kr, UiTheme::darken(live ? Color::white() : UiTheme::disabled(Color::white()), 0.3f));
        painter.fillCircle(knob, kr - 2, live ? Color::white() : UiTheme::disabled(Color::white()));
    }
}

}  // namespace engine
