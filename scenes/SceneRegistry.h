// SceneRegistry: the builder of every scene of the game, by the build indices of SceneIds.
#pragma once

#include "game/core/boot/SceneIds.h"

namespace engine {
class World;
}

namespace scenes {

// The build indices are the game's own (SceneIds); these names only save the prefix here.
inline constexpr int kBoot = SceneIds::kBoot;
inline constexpr int kTutorial = SceneIds::kTutorial;
inline constexpr int kFirstBattle = SceneIds::kFirstBattle;
inline constexpr int kWorldMap = SceneIds::kWorldMap;
inline constexpr int kTown = SceneIds::kTown;
inline constexpr int kBattle = SceneIds::kBattle;

// Registers the builder of every scene with the world.
void registerAllScenes(engine::World& world);

}  // namespace scenes
