// Joystick: the fixed on-screen movement stick. A finger that goes down on it holds it; the
// axes are the finger's offset from the centre divided by the radius (half the smaller side
// of the rect), clamped to the unit circle, y up positive, back to 0 when the finger lifts.
// Other fingers pressing it meanwhile are ignored. With no finger on it the keys drive it
// (W/A/S/D and the arrows); an override (the automation's "stick H V") beats both.
#pragma once

#include "engine/core/Input.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Joystick : public UiControl {
public:
    float deadZone = 0.08f;     // axes below this length read 0 (fingers only)
    float handleRatio = 0.45f;  // handle radius as a part of the base radius
    Color baseColor = Color::rgb(0x10, 0x14, 0x1C, 0x80);
    Color handleColor = Color::rgb(0xF4, 0xF6, 0xFA, 0xD8);

    // In [-1, 1]; right and up positive.
    float horizontal() const { return axes().x; }
    float vertical() const { return axes().y; }
    Vec2 axes() const;

    // Holds the stick at (h, v), each clamped to [-1, 1], until cleared.
    void setOverride(float h, float v);
    void clearOverride() { overridden_ = false; }
    bool hasOverride() const { return overridden_; }
    // A finger holds the stick now.
    bool isHeld() const { return finger_ >= 0; }
    float radius() const;

    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool inside) override;
    void draw(Painter& painter, const Rect& screen) const override;
    void OnDisable() override { release(); }

private:
    void follow(Vec2 p);
    void release();

    int finger_ = -1;  // pointer id holding the stick, -1 none
    Vec2 fingerAxes_;
    bool overridden_ = false;
    Vec2 override_;
};

}  // namespace engine
