/*
 * Picks the sprite's sorting order anew in each LateUpdate from two y positions.
 */
#include "scenes/battle/CoverDepth.h"

#include "engine/render/SpriteRenderer.h"

namespace scenes::battle {

void CoverDepth::LateUpdate() {
    auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    const engine::GameObject* f = figure.get();
    if (!sprite || !f) return;
    // Equal heights count as in front, giving behindOrder.
    const bool behind = f->transform().position2().y > transform().position2().y;
    sprite->sortingOrder = behind ? frontOrder : behindOrder;
}

}  // namespace scenes::battle
