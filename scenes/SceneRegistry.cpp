#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"

namespace scenes {

void registerAllScenes(engine::World& world) {
    for (int i = kBoot; i <= kBattle; ++i) world.registerScene(i, [](engine::World&) {});
}

}  // namespace scenes
