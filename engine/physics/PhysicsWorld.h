// PhysicsWorld: the trigger physics of one world, on Box2D 2.4.1.
//
// Every enabled collider is a sensor shape; the colliders of one object share one Box2D body
// (dynamic, gravity scale 0, fixed rotation, never asleep: in 2.4.1 two kinematic bodies never
// make a contact and a sleeping body misses contacts even when it is moved). Box2D never moves
// a body itself: the objects' transforms are the truth.
//
// One step (World calls it once per fixed step, after every FixedUpdate):
//   1. every Rigidbody2D moves its object by velocity * dt;
//   2. shapes of objects destroyed since the last step leave the world (their contacts end);
//   3. every body is placed from its object's world position and rotation, and every shape
//      takes its collider's current size, offset and the object's lossy scale;
//   4. Box2D steps;
//   5. the trigger calls of the step go out, to every active and enabled component of both
//      objects, passing the other object:
//        - OnTriggerExit2D for contacts ended since the last step by a shape switched off,
//          deactivated or destroyed (in the order they ended), then for pairs that moved apart;
//        - OnTriggerEnter2D for pairs that began touching in this step (no Stay yet);
//        - OnTriggerStay2D for pairs that were touching already and still are.
//      Within each group pairs go in collider creation order (the lower serial first, then
//      the other), and within a pair the lower serial's object is called first.
//
// Trigger calls never run inside Box2D: the calls of a step are decided after it, and a
// change that a call makes (destroying, deactivating, switching colliders, creating new ones)
// alters contacts from the next step on. Each call goes only to components that are active and enabled at
// that moment, and never to an object that has been destroyed, even by an earlier call of
// the same step (a projectile that removes itself on its first contact hears no second one).
// The other side still hears the pair's calls, and a destroyed object's contacts end with an
// exit to the surviving side at the next step, passing the destroyed object even when the
// world has removed it already (its Ref handles then read null; the reference itself stays
// valid for the call). Enter and stay calls stop once the other object has been removed from
// the world (a scene loaded at once from a call).
//
// Only shapes whose collision layers and masks agree make pairs (Collider2D::layer, mask);
// the calls come from Box2D's begin and end contact events, and the stay calls from the
// table of touching pairs, kept in pair order, so no step sorts every contact.
//
// A pair is two shapes, so an object with two colliders touching one other shape hears two
// enters. Shapes of one object never touch each other; a parent's and a child's do.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;
class GameObject;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step of `dt` seconds, then the trigger calls of that step. A step asked for
    // from inside a trigger call is refused (logged).
    void step(float dt);

    // Objects with an active collider that touches the circle (radius in world units; a
    // negative radius finds nothing), or the point. They see the transforms as they are now,
    // not as of the last step. Each object once, in collider creation order; destroyed
    // objects are left out. The pointers are valid until the end of the frame.
    std::vector<GameObject*> overlapCircle(Vec2 center, float radius);
    std::vector<GameObject*> overlapPoint(Vec2 point);

    // Diagnostics (tests, debug overlay).
    int shapeCount() const;
    int bodyCount() const;
    int touchingPairCount() const;
    long stepCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void addShape(Collider2D& collider);
    void removeShape(Collider2D& collider);
    void addRigidbody(Rigidbody2D& body);
    void removeRigidbody(Rigidbody2D& body);

    struct Impl;
    World& world_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
