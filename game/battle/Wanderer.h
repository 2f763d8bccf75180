// Wanderer: a decoration that drifts at random (a crow on the rubble, a rat, a scrap of
// paper). For a random 1 to 4 seconds at a time it moves along one of six directions:
// right, left, forward or back in depth (which shows no movement in the 2D view), or
// stands still (two zero directions); so with the defaults it moves sideways one time in
// three.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

class Wanderer : public engine::Component {
public:
    // The object's own transform, taken at start (it lives as long as this component).
    engine::Transform* thisTransform = nullptr;
    // Units per second.
    float moveSpeed = 0.2f;
    // Shortest (x) and longest (y) seconds between two changes of direction.
    engine::Vec2 decisionTime{1, 4};
    // Seconds left until the next change.
    float decisionTimeCount = 0;
    std::array<engine::Vec3, 6> moveDirections{engine::Vec3{1, 0, 0},  engine::Vec3{-1, 0, 0}, engine::Vec3{0, 0, 1},
                                               engine::Vec3{0, 0, -1}, engine::Vec3{0, 0, 0},  engine::Vec3{0, 0, 0}};
    // Index into moveDirections.
    int currentMoveDirection = 0;

    void Start() override;
    void Update() override;

    // Picks a new direction, uniformly among all six (it may pick the old one again).
    void ChooseMoveDirection();

private:
    float DrawDecisionTime();
};
