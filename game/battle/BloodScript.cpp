/*
 * Removes its object from a routine that Start launches, without polling.
 */
#include "game/battle/BloodScript.h"

#include "engine/core/World.h"

void BloodScript::Start() {
    startRoutine(Remove());
}

engine::Routine BloodScript::Remove() {
    co_await engine::waitSeconds(kLifetime);
    world().destroy(gameObject());
}
