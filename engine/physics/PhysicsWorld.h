// PhysicsWorld: 2D trigger physics on Box2D (filled in by the physics module).
#pragma once

namespace engine {

class World;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    // One physics step of `dt` seconds, then the trigger calls of that step.
    void step(float dt);

private:
    World& world_;
};

}  // namespace engine
