/*
 * Tracks a press with two flags, held and over, which together give the pressed look, and leaves
 * the release itself to UiControl. The face colour is chosen at draw time from the current state,
 * with disabled taking precedence over pressed and pressed over hovered.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTheme.h"

namespace engine {

Button& Button::bind(const std::string& name, std::function<void()> handler) {
    appendBinding(name);
    onClick = chain<>(std::move(onClick), std::move(handler));
    return *this;
}

Label* Button::label() const {
    for (const auto& ch : gameObject().children())
        if (Label* l = ch->getComponent<Label>()) return l;
    return nullptr;
}

void Button::press() {
    // Copied: the handler may destroy this button or rebind it.
    if (std::function<void()> fn = onClick) fn();
}

void Button::pointerDown(const PointerEvent&) {
    held_ = over_ = true;
}

void Button::pointerDrag(const PointerEvent& e) {
    // Sliding off shows the button released while held_ stays set, so sliding back on sinks it
    // again.
    over_ = world().ui().controlAt(e.position) == this;
}

void Button::pointerUp(const PointerEvent& e, bool inside) {
    // Cleared before the base call, which may run a handler that destroys this button.
    held_ = over_ = false;
    UiControl::pointerUp(e, inside);
}

void Button::draw(Painter& painter, const Rect& screen) const {
    const bool live = reacts();
    const bool down = isPressed();
    Color face = color;
    if (!live)
        face = UiTheme::disabled(face);
    else if (down)
        face = UiTheme::multiply(face, pressedTint);
    else if (world().ui().isHovered(*this))
        face = UiTheme::lighten(face, kHoverLighten);
    if (face.a <= 0) return;
    if (!image.empty()) {
        // The bottom edge stays put while the picture sinks: a 100x40 face at (10, 10) becomes
        // 98x38 at (11, 12), still ending at y 50.
        const Rect r = down ? Rect{screen.x + 1, screen.y + 2, screen.w - 2, screen.h - 2} : screen;
        painter.drawImage(image, r, face);
        return;
    }
    UiTheme::drawRaised(painter, screen, cornerRadius, face, down);
}

}  // namespace engine
