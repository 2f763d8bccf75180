/*
 * Sums the frame times and destroys the object once the total reaches `seconds`.
 */
#include "scenes/battle/TimedRemoval.h"

#include "engine/core/World.h"

namespace scenes::battle {

void TimedRemoval::Update() {
    age_ += world().time().deltaTime;
    if (age_ >= seconds && !gameObject().isDestroyPending()) world().destroy(gameObject());
}

}  // namespace scenes::battle
