/*
 * Counts the blast's age in Update and, through the trigger callbacks, damages tagged enemies
 * until the window closes.
 */
#include "scenes/battle/BlastHurt.h"

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/zommbi.h"

namespace scenes::battle {

void BlastHurt::Update() {
    age_ += world().time().deltaTime;
    if (age_ < window) return;
    if (auto* shape = getComponent<engine::CircleCollider2D>(); shape && shape->enabled()) shape->setEnabled(false);
}

void BlastHurt::OnTriggerEnter2D(engine::GameObject& other) {
    if (age_ >= window || !other.compareTag("zoombi")) return;
    // Stay events repeat this call, so a failed insert means the enemy has already been hit.
    if (!hit_.insert(&other).second) return;
    if (auto* enemy = other.getComponent<zommbi>()) enemy->Takedamage(damage);
}

}  // namespace scenes::battle
