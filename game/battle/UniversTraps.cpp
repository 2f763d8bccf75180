/*
 * Turns trigger contacts into a single firing per trap: Awake arms it, OnTriggerEnter2D filters
 * each contact by tag and distance, and GoOff disarms it before the kind's own effect on the enemy
 * or the trap object follows.
 */
#include "game/battle/UniversTraps.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/battle/zommbi.h"

void UniversTraps::Awake() {
    onetime = true;
    sound = getComponent<engine::AudioSource>();
}

void UniversTraps::GoOff() {
    if (auto* s = sound.get()) s->play();
    onetime = false;
    if (engine::GameObject* effect = anim.get()) effect->setActive(true);
}

void UniversTraps::OnTriggerEnter2D(engine::GameObject& other) {
    if (vzriv) {
        if (onetime && other.compareTag("bullet")) {
            GoOff();
            startRoutine(RemoveRoutine());
        }
        return;
    }
    if (!other.compareTag("zoombi")) return;
    // A tall walker's body reaches over the lane above it; only feet on the trap's ground
    // step on it.
    if (std::fabs(other.transform().position2().y - transform().position2().y) > kStepReach) return;
    // May be null; the trap is then still spent, but no enemy is held or made to vanish.
    zommbi* enemy = other.getComponent<zommbi>();

    if (trap && onetime) {
        GoOff();
        world().destroy(part_trap.get());
        if (enemy) enemy->walk = false;
        // The new name matches none of the template names in Traps, so SaveData does not take the
        // sprung trap for an armed one.
        gameObject().setName(kSprungName);
    }
    if (zvezda && onetime) {
        GoOff();
        startRoutine(RemoveRoutine());
        if (enemy) {
            enemy->walk = false;
            enemy->StartIzcheznovenie();
        }
    }
    if (mine && onetime) {
        GoOff();
        startRoutine(RemoveRoutine());
    }
}

engine::Routine UniversTraps::RemoveRoutine() {
    co_await engine::waitSeconds(kRemoveDelay);
    world().destroy(gameObject());
}
