#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/boot/BootMenuScene.h"
#include "scenes/tutorial/LessonScene.h"
#include "scenes/world/WorldMapScene.h"

namespace scenes {

void registerAllScenes(engine::World& world) {
    world.registerScene(kBoot, buildBootMenuScene);
    // Stand-ins until each scene is built; they show which scene the game went to and lead on.
    world.registerScene(kTutorial, tutorial::buildLessonScene);
    world.registerScene(kWorldMap, world::buildWorldMapScene);
    world.registerScene(kTown, [](engine::World& w) {
        buildPlaceholderScene(w, kTown, "scene_name_4",
                              {{"placeholder_world_map", kWorldMap}, {"placeholder_fight", -1}});
    });
    world.registerScene(kFirstBattle, battle::buildFirstBattleScene);
    world.registerScene(kBattle, battle::buildBattleScene);
}

}  // namespace scenes
