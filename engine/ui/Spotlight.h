// Spotlight: a tutorial step's focus. It dims the whole screen except a window around one
// control, draws a ring round that window and a pointer to it from its text, and lets
// presses reach only that control: a tap anywhere else, on any canvas, is swallowed, and
// Esc / back do nothing while it shows. Put it on a canvas in front of everything (the
// scenes' kit does: kit::spotlight). The text is the child Label named "Text", placed
// under the window (over it when the control sits low on the screen) each frame.
//
//     auto& s = canvasObject.addComponent<Spotlight>();  (or on a child object)
//     s.target = &button;   // a weak reference; with no target the whole screen is dimmed
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Spotlight : public UiElement {
public:
    Spotlight() {
        raycastTarget = true;
        rect = {0, 0, 1280, 720};
    }

    Ref<UiControl> target;
    float padding = 10;  // room between the control and the window's edge
    Color dim = Color::rgb(0x02, 0x04, 0x08, 0xC0);
    Color ring = Color::rgb(0xF6, 0xC9, 0x4C);

    // The lit window on the reference screen (zero when there is no visible target).
    Rect window() const;
    // Whether a press at `p` on `control` may go through.
    bool lets(const UiControl* control, Vec2 p) const;
    // Where the text box goes and where the pointer points.
    Rect textBox() const;

    bool blocksAt(Vec2 p) const override { return !window().contains(p); }
    void draw(Painter& painter, const Rect& screen) const override;
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace engine
