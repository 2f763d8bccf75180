#include "game/battle/Tickstic.h"

#include <algorithm>

void Tickstic::OnPointerDown(const engine::PointerEvent& e) {
    a = true;
    touched = true;
    origin = e.position;
}

void Tickstic::OnDrag(const engine::PointerEvent& e) {
    a1 = true;
    touched = true;
    origin = e.position;
}

void Tickstic::OnPointerUp(const engine::PointerEvent&) {
    // A second finger still on the stick keeps it held; its next move takes over the aim.
    if (isHeld()) return;
    a = false;
    a1 = false;
}

namespace {

bool holds(const engine::PointerArea& area, int id) {
    const std::vector<int> ids = area.heldPointers();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Tickstic::pointerDown(const engine::PointerEvent& e) {
    engine::PointerArea::pointerDown(e);
    // The area ignores pointers while it does not react (switched off, covered by a group).
    if (holds(*this, e.id)) OnPointerDown(e);
}

void Tickstic::pointerDrag(const engine::PointerEvent& e) {
    if (!holds(*this, e.id)) return;
    engine::PointerArea::pointerDrag(e);
    if (reacts()) OnDrag(e);
}

void Tickstic::pointerUp(const engine::PointerEvent& e, bool inside) {
    if (!holds(*this, e.id)) return;
    engine::PointerArea::pointerUp(e, inside);
    OnPointerUp(e);
}
