#include "engine/physics/Collider2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The world removes objects through OnDisable before it drops them, and the physics world
// forgets its colliders before it goes, so a registered collider never outlives either.
Collider2D::~Collider2D() {
    if (physics_) physics_->removeShape(*this);
}

void Collider2D::OnEnable() {
    world().physics().addShape(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->removeShape(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->removeShape(*this);
}

}  // namespace engine
