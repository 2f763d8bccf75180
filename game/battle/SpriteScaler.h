// SpriteScaler: stretches a background sprite of one unit square to the screen when it
// starts: the object's local scale becomes (ScreenSize::GetScreenToWorldWidth,
// ScreenSize::GetScreenToWorldHeight). With the camera on the origin the sprite spans the
// full view width and 1.75 view heights.
#pragma once

#include "engine/core/Component.h"

class SpriteScaler : public engine::Component {
public:
    void Start() override;
};
