// AvatarBounds: keeps the avatar in the yard behind the barricade. The movement stick moves
// the avatar freely; without this a player could walk off the screen or through the
// barricade into the road.
#pragma once

#include "engine/core/Component.h"

namespace scenes::battle {

class AvatarBounds : public engine::Component {
public:
    float minX = -8, maxX = -5, minY = -4, maxY = 1;

    void FixedUpdate() override { clamp(); }
    void LateUpdate() override { clamp(); }

private:
    void clamp();
};

}  // namespace scenes::battle
