// CoverDepth: sorts a piece of cover (the yard's crates) against the figure that walks around
// it. The cover stands on its object's position; while the figure's feet are farther back
// (higher on screen) the cover is drawn in front of the figure and what it holds, otherwise
// behind it, so the avatar can take cover behind the crates and still walk in front of them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace scenes::battle {

class CoverDepth : public engine::Component {
public:
    engine::Ref<engine::GameObject> figure;
    int frontOrder = 0;   // the cover's sorting order while the figure stands behind it
    int behindOrder = 0;  // ... and while it stands in front

    void LateUpdate() override;
};

}  // namespace scenes::battle
