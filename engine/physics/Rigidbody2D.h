// Rigidbody2D: moves its object at a constant velocity, once per physics step, before the
// shapes are placed for that step (position += velocity * fixed step). It needs no collider;
// nothing pushes it (all shapes are triggers). Only while enabled, active and not destroyed.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody2D final : public Component {
public:
    // World units per second of game time.
    Vec2 velocity{};

    ~Rigidbody2D() override;

    void OnEnable() override;
    void OnDisable() override;

    bool inPhysics() const { return physics_ != nullptr; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set while registered with that world
    uint32_t serial_ = 0;
};

}  // namespace engine
