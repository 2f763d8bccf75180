#include "engine/ui/UiControl.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// The rect that the children of `object` are placed in, on the reference screen.
Rect childBase(const GameObject& object) {
    if (object.getComponent<Canvas>()) return Canvas::kScreen;
    if (const UiElement* e = object.getComponent<UiElement>()) {
        const Rect r = e->screenRect();
        const Vec2 shift = e->contentOffset();
        return {r.x + shift.x, r.y + shift.y, r.w, r.h};
    }
    return object.parent() ? childBase(*object.parent()) : Canvas::kScreen;
}

}  // namespace

Rect UiElement::screenRect() const {
    const GameObject& self = gameObject();
    if (dynamic_cast<const Canvas*>(this)) return Canvas::kScreen;
    // Other elements on a canvas object are placed on the whole screen, like its children.
    const Rect base = self.getComponent<Canvas>() || !self.parent() ? Canvas::kScreen : childBase(*self.parent());
    return {base.x + rect.x, base.y + rect.y, rect.w, rect.h};
}

bool UiElement::insideDisabledControl() const {
    // A control's own look shows its state; a plain element next to a control on the same
    // object (a button's picture) follows that control.
    const GameObject* start = dynamic_cast<const UiControl*>(this) ? gameObject().parent() : &gameObject();
    for (const GameObject* o = start; o; o = o->parent()) {
        if (o->getComponent<Canvas>()) return false;
        if (const UiControl* c = o->getComponent<UiControl>()) return !c->reacts();
    }
    return false;
}

void UiControl::pointerUp(const PointerEvent&, bool inside) {
    if (inside && reacts()) press();
}

std::string UiControl::stateText() const {
    const bool on = interactable && CanvasGroup::allowsInteraction(gameObject());
    return std::string("interactable=") + (on ? "1" : "0");
}

bool UiControl::reacts() const {
    if (!isAlive() || !interactable || !enabled()) return false;
    const GameObject& go = gameObject();
    if (!go.activeInHierarchy() || go.isDestroyPending()) return false;
    return CanvasGroup::allowsInteraction(go);
}

bool UiControl::hasBinding(const std::string& name) const {
    if (name.empty()) return false;
    size_t start = 0;
    for (;;) {
        const size_t plus = binding.find('+', start);
        if (binding.compare(start, plus == std::string::npos ? std::string::npos : plus - start, name) == 0)
            return true;
        if (plus == std::string::npos) return false;
        start = plus + 1;
    }
}

std::string UiControl::formatValue(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

void UiControl::appendBinding(const std::string& name) {
    if (name.empty()) return;
    binding = binding.empty() ? name : binding + "+" + name;
}

}  // namespace engine
