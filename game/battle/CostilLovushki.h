// CostilLovushki: holds a list of controls unusable for the first seconds of a screen. The
// controls are authored unusable (not interactable); kDelay seconds of game time after this
// component starts, every one of them becomes usable. Empty slots are skipped.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class CostilLovushki : public engine::Component {
public:
    // Objects with a button (or another control); 20 empty slots, filled by scene data.
    std::vector<engine::Ref<engine::GameObject>> but = std::vector<engine::Ref<engine::GameObject>>(20);

    static constexpr float kDelay = 3.f;

    void Start() override;

private:
    engine::Routine Unlock();
};
