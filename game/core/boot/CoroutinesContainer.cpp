/*
 * Publishes the most recently awakened host through the static reference and keeps its object
 * across scene loads.
 */
#include "game/core/boot/CoroutinesContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Project::Scripts::Core::Coroutines {

void CoroutinesContainer::Awake() {
    _single = this;
    world().dontDestroyOnLoad(gameObject());
}

}  // namespace Project::Scripts::Core::Coroutines
