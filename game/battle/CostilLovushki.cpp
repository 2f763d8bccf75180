/*
 * Unlocks the listed controls together after a single wait.
 */
#include "game/battle/CostilLovushki.h"

#include "engine/ui/UiControl.h"

void CostilLovushki::Start() {
    startRoutine(Unlock());
}

engine::Routine CostilLovushki::Unlock() {
    co_await engine::waitSeconds(kDelay);
    // Slots are read after the wait, so changes made meanwhile count.
    for (const auto& slot : but)
        if (engine::GameObject* o = slot.get())
            if (auto* control = o->getComponent<engine::UiControl>()) control->interactable = true;
}
