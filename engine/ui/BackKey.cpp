/*
 * Stamps each enabling with a higher number, so a re-enabled key counts as the newest again.
 */
#include "engine/ui/BackKey.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
unsigned long gNextOrder = 0;
}

void BackKey::OnEnable() {
    order_ = ++gNextOrder;
    world().ui().registerBackKey(*this);
}

}  // namespace engine
