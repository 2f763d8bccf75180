// Button: a control that calls `onClick` when the player taps it: pointer down and up on
// it while it reacts (active in the hierarchy and interactable). Its face is a rounded
// panel of `color` with a darker bottom edge (or the picture `image` tinted by `color`);
// pressed it sinks and darkens, under the mouse it lightens, disabled it turns grey and its
// label and icon dim. The
// caption is an optional child Label.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Label;

class Button : public UiControl {
public:
    std::function<void()> onClick;

    std::string image;               // ImageLibrary name; empty: the rounded raised face
    Color color = UiTheme::kAccent;  // face colour, or the picture's tint
    Color pressedTint = Color::rgb(0xC8, 0xC8, 0xC8);
    // Under the mouse the face lightens by this much (desktop).
    static constexpr float kHoverLighten = 0.16f;
    float cornerRadius = 14;

    // Adds a handler and its name: the first bind sets the binding, a second one makes it
    // "A+B" and calls both in that order.
    Button& bind(const std::string& name, std::function<void()> handler);
    // The caption: the first Label on this object's children (null when there is none).
    Label* label() const;

    void press() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool inside) override;
    void draw(Painter& painter, const Rect& screen) const override;
    void OnDisable() override { held_ = over_ = false; }

    // Shown pressed: a pointer that went down on it is still over it.
    bool isPressed() const { return held_ && over_ && reacts(); }

private:
    bool held_ = false;
    bool over_ = false;
};

}  // namespace engine
