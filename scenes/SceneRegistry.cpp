/*
 * Connects each build index to the function that builds its scene. The builders are passed as
 * function pointers and not called here, so a new scene needs both an index and a line in this
 * list.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/boot/BootMenuScene.h"
#include "scenes/town/TownScene.h"
#include "scenes/tutorial/LessonScene.h"
#include "scenes/world/WorldMapScene.h"

namespace scenes {

void registerAllScenes(engine::World& world) {
    world.registerScene(kBoot, buildBootMenuScene);
    world.registerScene(kTutorial, tutorial::buildLessonScene);
    world.registerScene(kWorldMap, world::buildWorldMapScene);
    world.registerScene(kTown, town::buildTownScene);
    world.registerScene(kFirstBattle, battle::buildFirstBattleScene);
    world.registerScene(kBattle, battle::buildBattleScene);
}

}  // namespace scenes
