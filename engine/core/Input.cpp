/*
 * Input gathers in pending lists as it is pushed, and beginFrame turns it into the state of one
 * frame. Keys become held, pressed and released sets, which the axis methods and key queries read.
 * Pointer events update down_ and then wait in framePointers_ for takePointerEvents.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::pushKeyDown(const std::string& key) {
    pendingKeys_.push_back({key, true});
}
void Input::pushKeyUp(const std::string& key) {
    pendingKeys_.push_back({key, false});
}

void Input::beginFrame() {
    pressed_.clear();
    released_.clear();
    for (const auto& [key, down] : pendingKeys_) {
        if (down) {
            // A repeated down for a held key is not a new press. A down and up within one frame
            // leave the key in both pressed_ and released_, but not in held_.
            if (held_.insert(key).second) pressed_.insert(key);
        } else if (held_.erase(key) > 0) {
            released_.insert(key);
        }
    }
    pendingKeys_.clear();
    frameWheel_ = std::move(pendingWheel_);
    pendingWheel_.clear();
    framePointers_ = std::move(pendingPointers_);
    pendingPointers_.clear();
    for (const PointerEvent& e : framePointers_) {
        auto it = std::find_if(down_.begin(), down_.end(), [&](const PointerEvent& d) { return d.id == e.id; });
        if (e.phase == PointerPhase::Up) {
            if (it != down_.end()) down_.erase(it);
        } else if (it != down_.end()) {
            // A Move for a pointer that is not down, such as a hovering mouse, leaves down_
            // unchanged.
            it->position = e.position;
        } else if (e.phase == PointerPhase::Down) {
            down_.push_back(e);
        }
    }
}

std::vector<PointerEvent> Input::takePointerEvents() {
    return std::move(framePointers_);
}

float Input::verticalAxis() const {
    float v = 0;
    if (getKey("w") || getKey("up")) v += 1;
    if (getKey("s") || getKey("down")) v -= 1;
    return v;
}

float Input::horizontalAxis() const {
    float v = 0;
    if (getKey("d") || getKey("right")) v += 1;
    if (getKey("a") || getKey("left")) v -= 1;
    return v;
}

void Input::clear() {
    pendingPointers_.clear();
    framePointers_.clear();
    down_.clear();
    pendingKeys_.clear();
    held_.clear();
    pressed_.clear();
    released_.clear();
}

}  // namespace engine
