// FightSpeed: the fight's 1x / 2x control. At 2x every frame of the game runs twice, each of
// the same length, so a fight at 2x is the fight at 1x played faster: the same seed and the
// same inputs give the same outcome and the same saved record. The speed is the world's
// (World::setSpeed), which goes back to 1 at the next scene load, so leaving the fight in
// any way leaves the rest of the game at its own pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Label;
}

class FightSpeed : public engine::Component {
public:
    static constexpr const char* kToggleBinding = "FightSpeed.Toggle";
    static constexpr int kFast = 2;

    // Scene data: the control's caption ("1×" or "2×"; may be null).
    engine::Ref<engine::Label> label;

    void Start() override;
    void LateUpdate() override;

    // 1x -> 2x -> 1x.
    void Toggle();
    void SetSpeed(int speed);
    int speed() const;
};
