// SceneRegistry: the build index of every scene of the game, 0 to 5, and their builders.
#pragma once

namespace engine {
class World;
}

namespace scenes {

enum SceneIndex { kBoot = 0, kTutorial = 1, kFirstBattle = 2, kWorldMap = 3, kTown = 4, kBattle = 5 };

// Registers the builder of every scene with the world.
void registerAllScenes(engine::World& world);

}  // namespace scenes
