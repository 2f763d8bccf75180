/*
 * Records the pointers pressed on the area and passes their moves and lifts to the game's
 * handlers. held_ links the three events: a drag or lift whose id is not in it is ignored, and a
 * lift is reported even if the control has stopped reacting.
 */
#include "engine/ui/PointerArea.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

std::vector<int> PointerArea::heldPointers() const {
    std::vector<int> ids;
    for (const PointerEvent& e : held_) ids.push_back(e.id);
    return ids;
}

void PointerArea::pointerDown(const PointerEvent& e) {
    if (!reacts()) return;
    // An id pressed again replaces its old entry, so one lift is enough to clear it.
    std::erase_if(held_, [&](const PointerEvent& h) { return h.id == e.id; });
    held_.push_back(e);
    last_ = e.position;
    if (Handler fn = onDown) fn(e);
}

void PointerArea::pointerDrag(const PointerEvent& e) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const PointerEvent& h) { return h.id == e.id; });
    if (it == held_.end()) return;
    // Tracked even while disabled; only the handler call is held back.
    it->position = e.position;
    last_ = e.position;
    if (!reacts()) return;
    if (Handler fn = onDrag) fn(e);
}

void PointerArea::pointerUp(const PointerEvent& e, bool) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const PointerEvent& h) { return h.id == e.id; });
    if (it == held_.end()) return;
    held_.erase(it);
    last_ = e.position;
    if (Handler fn = onUp) fn(e);
}

void PointerArea::draw(Painter& painter, const Rect& screen) const {
    if (color.a > 0) painter.fillRect(screen, color);
}

}  // namespace engine
