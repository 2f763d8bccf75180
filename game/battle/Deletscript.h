// Deletscript: an effect that counts its own life down by the frame's delta time and removes
// its object at the first frame tick that finds nothing left, so it lives `time` seconds
// rounded up to the next frame tick (0: gone on its first frame tick).
#pragma once

#include "engine/core/Component.h"

class Deletscript : public engine::Component {
public:
    // Seconds left until the object removes itself.
    float time = 1;

    void Update() override;
};
