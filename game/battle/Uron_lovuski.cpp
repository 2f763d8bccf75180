/*
 * Passes a fixed damage to the zommbi of a touching enemy while switched on.
 */
#include "game/battle/Uron_lovuski.h"

#include "game/battle/zommbi.h"

void Uron_lovuski::OnTriggerStay2D(engine::GameObject& other) {
    if (!onetime || !other.compareTag("zoombi")) return;
    if (zommbi* enemy = other.getComponent<zommbi>()) enemy->Takedamage(static_cast<float>(damage));
}
