// Uron_lovuski: damage on contact. On every physics step on which a live enemy (tag
// "zoombi") stays in touch with the object's trigger shape, that enemy takes `damage`; so
// the damage per second is `damage` times the physics rate (50 steps a second). The blast
// effects of the mine and the gas balloon carry it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Uron_lovuski : public engine::Component {
public:
    // Hit points taken from each touching enemy per physics step.
    int damage = 0;
    // The damage is on; nothing in the game clears it.
    bool onetime = true;

    void OnTriggerStay2D(engine::GameObject& other) override;
};
