// CanvasGroup: switches for a whole subtree of a canvas. With `interactable` off no control
// below it reacts (they draw greyed); with `blocksRaycasts` off its elements let pointers
// through to what is behind (a decorative overlay).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on `object` or one of its ancestors turns interaction off.
    static bool allowsInteraction(const GameObject& object);
    // False when an enabled group on `object` or one of its ancestors lets pointers through.
    static bool allowsRaycasts(const GameObject& object);
};

}  // namespace engine
