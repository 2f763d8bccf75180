/*
 * Removes its object after a per-frame countdown.
 */
#include "game/battle/Deletscript.h"

#include "engine/core/World.h"

void Deletscript::Update() {
    if (time > 0) {
        time -= world().time().deltaTime;
        // Even at or below zero, removal waits for the next tick.
        return;
    }
    if (!gameObject().isDestroyPending()) world().destroy(gameObject());
}
