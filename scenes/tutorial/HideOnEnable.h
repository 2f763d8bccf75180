// HideOnEnable: hides another object whenever its own object shows (the lesson's last hint
// gives way to the message panel it opens, so that its spotlight stops holding the presses).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace scenes::tutorial {

class HideOnEnable : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    void OnEnable() override {
        if (engine::GameObject* t = target.get()) t->setActive(false);
    }
};

}  // namespace scenes::tutorial
