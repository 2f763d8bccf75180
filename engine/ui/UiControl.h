// UiElement: a component placed on a canvas: a rectangle in reference pixels relative to its
// parent element (the canvas is the whole 1280 x 720 screen). UiControl: an element that takes
// pointer events and may call game handlers; its binding text ("Component.Method",
// "Component.Method(arg)", "A+B" for two) names what it calls, for automation and logs.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Painter;
struct PointerEvent;

class UiElement : public Component {
public:
    // Top-left corner relative to the parent element's top-left corner, and size.
    Rect rect{0, 0, 100, 40};
    // Takes pointer events (and so covers what is behind it).
    bool raycastTarget = false;

    // The rectangle on the reference screen.
    Rect screenRect() const;
    // Draws this element (children are drawn by the system after it).
    virtual void draw(Painter&, const Rect& /*screen*/) const {}
    // Centre the element on a reference point (keeps the size).
    void centerAt(Vec2 p) { rect.x = p.x - rect.w / 2; rect.y = p.y - rect.h / 2; }
};

class UiControl : public UiElement {
public:
    UiControl() { raycastTarget = true; }

    bool interactable = true;
    std::string binding;

    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerDrag(const PointerEvent&) {}
    // `inside`: the pointer came up over this control (a click).
    virtual void pointerUp(const PointerEvent&, bool /*inside*/) {}
    // "interactable=1 on=0 value=..." style text for the automation's state query.
    virtual std::string stateText() const;
    // Reacts only while active and interactable.
    bool reacts() const;
};

}  // namespace engine
