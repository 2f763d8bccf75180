/*
 * Compares x with the previous frame's and flips the sprite on a leftward move.
 */
#include "scenes/battle/traps/DecorFacing.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

void DecorFacing::Start() {
    // Without this, the first frame would take the starting position for a move from 0.
    lastX_ = transform().position().x;
}

void DecorFacing::LateUpdate() {
    const float x = transform().position().x;
    const float moved = x - lastX_;
    lastX_ = x;
    if (moved == 0) return;
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->flipX = moved < 0;
}

}  // namespace scenes
