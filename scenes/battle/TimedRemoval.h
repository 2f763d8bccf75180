// TimedRemoval: removes its object `seconds` of game time after it starts: short-lived
// effects (hit splashes, blasts, flame puffs that burn out) and the first fight's hint.
#pragma once

#include "engine/core/Component.h"

namespace scenes::battle {

class TimedRemoval : public engine::Component {
public:
    float seconds = 0.5f;

    void Update() override;

private:
    float age_ = 0;
};

}  // namespace scenes::battle
