// Collider2D: the base of the trigger shapes. An enabled collider on an active object is a
// sensor shape in its world's physics; every pair of shapes on different objects whose
// layers and masks agree can touch (by default all of them),
// and touching pairs call OnTriggerEnter2D / Stay2D / Exit2D on both objects (see
// PhysicsWorld). Switching the collider off, deactivating or destroying its object ends its
// contacts: the other side hears OnTriggerExit2D at the next physics step.
//
// The public fields are scene data; changes to them, and to the object's transform and scale,
// take effect at the next physics step (or query).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// A shape in its object's frame: world units, the object's lossy scale applied, before the
// object's rotation and position.
struct ShapeGeometry {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;       // the offset times the lossy scale
    Vec2 halfSize;     // Box only: half width and half height, never negative
    float radius = 0;  // Circle only, never negative

    bool operator==(const ShapeGeometry&) const = default;
};

class Collider2D : public Component {
public:
    // Centre of the shape relative to the object's position, in the object's local units.
    Vec2 offset{};
    // Collision layers: the shape is on the layers of `layer` (bits) and two shapes touch only
    // when each one's `mask` holds a layer of the other. By default every shape is on the first
    // layer and touches every layer, so every pair can touch; a scene narrows them to the
    // pairs some component reacts to, so that no other pair costs anything.
    uint16_t layer = 0x0001;
    uint16_t mask = 0xFFFF;

    ~Collider2D() override;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    virtual ShapeGeometry shapeGeometry() const = 0;

    // True while the shape is in the physics world (enabled, object active and not destroyed).
    bool inPhysics() const { return physics_ != nullptr; }
    // Grows with the order in which colliders first joined the physics world (0 before
    // that) and stays for the collider's life; trigger calls of one step go out in this order.
    uint32_t serial() const { return serial_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set while the shape is in that world
    uint32_t serial_ = 0;
};

}  // namespace engine
