/*
 * Registers the body with its world's physics on enable and takes it out on disable or
 * destruction.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->removeRigidbody(*this);
}

void Rigidbody2D::OnEnable() {
    world().physics().addRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->removeRigidbody(*this);
}

}  // namespace engine
