// UiElement: a component placed on a canvas: a rectangle in reference pixels relative to its
// parent element (the canvas is the whole 1280 x 720 screen). UiControl: an element that takes
// pointer events and may call game handlers; its binding text ("Component.Method",
// "Component.Method(arg)", "A+B" for two) names what it calls, for automation and logs.
//
// Layout: an element's rect is relative to the first UiElement of the nearest ancestor object
// that has one (or to the canvas). Objects without an element pass through: their children
// are placed relative to the next element above.
#pragma once

#include <functional>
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
    void centerAt(Vec2 p) {
        rect.x = p.x - rect.w / 2;
        rect.y = p.y - rect.h / 2;
    }

    // Whether the hit test sees this element; `raycastTarget` unless a control says otherwise
    // (a bar that only shows a value lets pointers through).
    virtual bool isRaycastTarget() const { return raycastTarget; }
    // Whether, as a raycast target, it takes a pointer at `p` inside its rect (a spotlight
    // lets pointers through its lit window).
    virtual bool blocksAt(Vec2 /*p*/) const { return true; }
    // Shift of the children's places (a scrolled list moves its content), reference pixels.
    virtual Vec2 contentOffset() const { return {}; }
    // Children are drawn and hit only inside this element's rect (a scrolling list).
    virtual bool clipsChildren() const { return false; }
    // True when the nearest control above this element (its button, toggle...) does not react
    // now: labels and icons inside it draw dimmed so the whole control reads as disabled.
    bool insideDisabledControl() const;
};

class UiControl : public UiElement {
public:
    UiControl() { raycastTarget = true; }

    bool interactable = true;
    std::string binding;

    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerDrag(const PointerEvent&) {}
    // `inside`: the pointer came up over this control (a click). The default runs press()
    // when it is a click and the control reacts.
    virtual void pointerUp(const PointerEvent&, bool inside);
    // What a tap on the control does (a button's click, a toggle's flip, opening a list).
    // Runs whether or not the control reacts: pointer routing checks that before calling it.
    virtual void press() {}
    // "interactable=1 on=0 value=..." style text for the automation's state query.
    virtual std::string stateText() const;
    // Reacts only while active and interactable (and no CanvasGroup above turns it off).
    bool reacts() const;

    // True when `name` is the binding or one of its "+" parts.
    bool hasBinding(const std::string& name) const;
    // A value as the state query prints it: up to 3 decimals, trailing zeros trimmed.
    static std::string formatValue(float v);

protected:
    // Adds a handler name to the binding: "A", then "A+B".
    void appendBinding(const std::string& name);
    // A handler that calls `first` and then `second` (either may be empty).
    template <class... Args>
    static std::function<void(Args...)> chain(std::function<void(Args...)> first, std::function<void(Args...)> second) {
        if (!first) return second;
        if (!second) return first;
        return [a = std::move(first), b = std::move(second)](Args... args) {
            a(args...);
            b(args...);
        };
    }
};

}  // namespace engine
