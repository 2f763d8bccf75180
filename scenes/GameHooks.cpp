#include "scenes/GameHooks.h"

#include "engine/core/World.h"

namespace scenes {

GameHooks gameHooks() {
    GameHooks hooks;
    hooks.startScene = [](engine::World& world, int index) { world.loadSceneNow(index); };
    return hooks;
}

}  // namespace scenes
