// Tickstic: the aim stick, a screen area that remembers where it was last touched and
// whether it is held. The weapon in hand turns towards that point and fires while it is
// held. Several fingers may hold the area at once (the movement stick is held by another);
// it counts as held until the last of them comes up.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerArea.h"

class Tickstic : public engine::PointerArea {
private:
    // The last pointer position seen on the stick, in reference pixels (1280 x 720, y down);
    // kept after release so the weapon keeps pointing there.
    engine::Vec2 origin;
    // The stick is pressed.
    bool a = false;
    // The pointer has been dragged since it was pressed.
    bool a1 = false;
    // Some pointer has touched the stick in this fight (before that `origin` means nothing).
    bool touched = false;

public:
    // The platform's pointer events on the stick's area.
    void OnPointerDown(const engine::PointerEvent& e);
    void OnDrag(const engine::PointerEvent& e);
    void OnPointerUp(const engine::PointerEvent& e);

    // The last touched point, in reference pixels.
    engine::Vec2 GetDirection() const { return origin; }
    // True while the stick is held.
    bool OnClikScreen() const { return a || a1; }
    // True once the stick has been touched in this fight.
    bool WasTouched() const { return touched; }

    void pointerDown(const engine::PointerEvent& e) override;
    void pointerDrag(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e, bool inside) override;
};
