/*
 * Holds an on/off state, changes it under the rules of an optional group and draws it as a check
 * box or a tile. Taps and outside code both go through set(), which asks the group whether the
 * last lit toggle may go off and has it turn the others off. The group answers through apply(),
 * which skips those rules, so the two classes do not call each other in circles.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* g) {
    // Only membership changes here: no toggle is turned off, even if both this one and another in
    // the group are on.
    group = Ref<ToggleGroup>(g);
}

Toggle& Toggle::bind(const std::string& name, std::function<void(bool)> handler) {
    appendBinding(name);
    // Handlers bound earlier run first; the new one is added behind them.
    onValueChanged = chain<bool>(std::move(onValueChanged), std::move(handler));
    return *this;
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.get();
    if (!on) {
        if (g && !g->allowSwitchOff) {
            const std::vector<Toggle*> lit = g->activeToggles();
            // This toggle is still on and so is in the list itself; only a different lit one
            // permits switching off. With two on, one may go off, and the second then stays.
            const bool another = std::any_of(lit.begin(), lit.end(), [&](const Toggle* t) { return t != this; });
            if (!another) return;  // the last one on stays on
        }
        apply(false, notify);
        return;
    }
    // On first, so that the handlers of the toggles turned off see this one on.
    isOn_ = true;
    // The others' handlers run here with false, before this toggle's own handler gets true. One of
    // them may turn this toggle off again, hence the second look at isOn_ below.
    if (g) g->turnOthersOff(*this, notify);
    if (notify && isOn_)
        if (std::function<void(bool)> fn = onValueChanged) fn(true);
}

void Toggle::apply(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (!notify) return;
    // Copied: the handler may destroy this toggle or rebind it.
    if (std::function<void(bool)> fn = onValueChanged) fn(on);
}

void Toggle::press() {
    // In a group without switch-off, tapping the lit toggle asks for off, and set() refuses it
    // without notifying.
    setIsOn(!isOn_);
}

std::string Toggle::stateText() const {
    return UiControl::stateText() + (isOn_ ? " on=1" : " on=0");
}

void Toggle::draw(Painter& painter, const Rect& screen) const {
    const bool live = reacts();
    if (look == Look::Highlight)
        drawHighlight(painter, screen, live);
    else
        drawCheckbox(painter, screen, live);
}

void Toggle::drawCheckbox(Painter& painter, const Rect& screen, bool live) const {
    // The box is a square of at most 36 px, centred vertically: in a rect 60 high it starts 12 px
    // down.
    const float s = std::min(screen.h, 36.f);
    const Rect box{screen.x, screen.y + (screen.h - s) / 2, s, s};
    const float r = std::min(cornerRadius, s / 3);
    const Color rim = live ? UiTheme::darken(color, 0.35f) : UiTheme::disabled(UiTheme::darken(color, 0.35f));
    painter.fillRoundedRect(box, r, rim);
    const Rect inner = UiTheme::inset(box, 3);
    Color fill = isOn_ ? onColor : UiTheme::lighten(color, 0.08f);
    if (live && world().ui().isHovered(*this)) fill = UiTheme::lighten(fill, 0.14f);
    if (!live) fill = UiTheme::disabled(fill);
    painter.fillRoundedRect(inner, std::max(0.f, r - 2), fill);
    if (!isOn_) return;
    const Color mark = live ? Color::white() : UiTheme::withAlpha(Color::white(), 0.6f);
    const float t = std::max(3.f, s * 0.12f);
    // The check mark is two strokes, a to b to c, placed as fractions of the box side so that it
    // scales with it.
    const Vec2 a{box.x + s * 0.24f, box.y + s * 0.52f};
    const Vec2 b{box.x + s * 0.43f, box.y + s * 0.71f};
    const Vec2 c{box.x + s * 0.77f, box.y + s * 0.31f};
    painter.drawLine(a, b, mark, t);
    painter.drawLine(b, c, mark, t);
}

void Toggle::drawHighlight(Painter& painter, const Rect& screen, bool live) const {
    const float r = std::min(cornerRadius, std::min(screen.w, screen.h) / 2);
    Color rim = isOn_ ? onColor : UiTheme::darken(color, 0.3f);
    Color face = isOn_ ? UiTheme::lighten(color, 0.18f) : color;
    if (live && world().ui().isHovered(*this)) face = UiTheme::lighten(face, 0.14f);
    if (!live) {
        rim = UiTheme::disabled(rim);
        face = UiTheme::disabled(face);
    }
    painter.fillRoundedRect(screen, r, rim);
    // The rim was filled over the whole rect, so the face's inset sets how much of it shows: 4 px
    // when on, 2 when off.
    const Rect inner = UiTheme::inset(screen, isOn_ ? 4.f : 2.f);
    painter.fillRoundedRect(inner, std::max(0.f, r - 3), face);
    if (!image.empty()) {
        // The picture is dimmed to grey while off and made half transparent when the toggle does
        // not react.
        const Color tint =
            !live ? UiTheme::withAlpha(Color::white(), 0.5f) : (isOn_ ? Color::white() : Color::rgb(0xB0, 0xB0, 0xB0));
        painter.drawImage(image, UiTheme::inset(inner, 4), tint);
    }
}

}  // namespace engine
