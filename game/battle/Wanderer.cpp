/*
 * Moves an object in straight stretches: Start draws the first duration and direction, then Update
 * spends the duration frame by frame and draws both afresh.
 */
#include "game/battle/Wanderer.h"

#include "engine/core/World.h"

void Wanderer::Start() {
    thisTransform = &transform();
    decisionTimeCount = DrawDecisionTime();
    ChooseMoveDirection();
}

float Wanderer::DrawDecisionTime() {
    return world().random().range(decisionTime.x, decisionTime.y);
}

void Wanderer::ChooseMoveDirection() {
    // The integer range leaves out its upper bound, so a size of 6 gives indices 0 to 5.
    currentMoveDirection = world().random().range(0, static_cast<int>(moveDirections.size()));
}

void Wanderer::Update() {
    const float dt = world().time().deltaTime;
    const engine::Vec3 dir = moveDirections[static_cast<std::size_t>(currentMoveDirection)];
    thisTransform->setPosition(thisTransform->position() + dir * (dt * moveSpeed));
    if (decisionTimeCount > 0) {
        decisionTimeCount -= dt;
    } else {
        decisionTimeCount = DrawDecisionTime();
        ChooseMoveDirection();
    }
}
