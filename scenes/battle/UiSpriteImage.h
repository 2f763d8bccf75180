// UiSpriteImage: shows on an interface Image the frame that an Animator puts on the (hidden)
// SpriteRenderer of the same object, so that interface pictures can use animation clips (the
// reward coin spins at every kill). While a one-shot clip plays, the picture pops a little.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::battle {

class UiSpriteImage : public engine::Component {
public:
    float pop = 0.25f;  // growth at the start of a one-shot clip, as a part of the size

    void Start() override;
    void LateUpdate() override;

private:
    engine::Rect rest_{};
};

}  // namespace scenes::battle
