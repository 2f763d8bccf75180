/*
 * Asks the current world's main camera afresh on every call; a corner at (8, 4.5) gives 16 by
 * 15.75.
 */
#include "game/battle/ScreenSize.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

engine::Vec2 topRight() {
    return engine::Camera::main(engine::World::current()).viewportToWorld({1, 1});
}

}  // namespace

float ScreenSize::GetScreenToWorldWidth() {
    return 2.f * topRight().x;
}

float ScreenSize::GetScreenToWorldHeight() {
    return 3.5f * topRight().y;
}
