// PointerArea: a screen area that reports raw pointer events to the game (the aim stick).
// Every pointer that goes down on it stays with it until it comes up, wherever it moves;
// several fingers can hold it at once. onUp is called for every pointer that onDown saw,
// even if the area was switched off meanwhile, so the game never keeps a stuck "held".
// Invisible unless `color` is given.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/UiControl.h"

namespace engine {

class PointerArea : public UiControl {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    Handler onDown;
    Handler onDrag;
    Handler onUp;
    Color color = Color::clear();

    // A pointer is holding the area now.
    bool isHeld() const { return !held_.empty(); }
    // Where the newest holding pointer is (the last position seen when none holds it).
    Vec2 position() const { return last_; }
    // Ids of the pointers holding the area, in the order they went down.
    std::vector<int> heldPointers() const;

    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool inside) override;
    void draw(Painter& painter, const Rect& screen) const override;

private:
    std::vector<PointerEvent> held_;
    Vec2 last_;
};

}  // namespace engine
