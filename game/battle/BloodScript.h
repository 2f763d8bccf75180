// BloodScript: a short-lived effect (a blood splash) that removes its object kLifetime
// seconds of game time after it starts, whatever the frame rate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BloodScript : public engine::Component {
public:
    static constexpr float kLifetime = 0.4f;

    void Start() override;

private:
    engine::Routine Remove();
};
