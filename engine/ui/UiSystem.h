// UiSystem: routes pointer events to the topmost visible control (filled in by the UI module).
#pragma once

#include <vector>

#include "engine/core/Input.h"

namespace engine {

class World;

class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    // Called at the start of each frame with that frame's pointer events, in order.
    void routePointers(const std::vector<PointerEvent>& events);

private:
    World& world_;
};

}  // namespace engine
