#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/boot/BootMenuScene.h"
#include "scenes/town/TownScene.h"

namespace scenes {

void registerAllScenes(engine::World& world) {
    world.registerScene(kBoot, buildBootMenuScene);
    // Stand-ins until each scene is built; they show which scene the game went to and lead on.
    world.registerScene(kTutorial, [](engine::World& w) {
        buildPlaceholderScene(w, kTutorial, "scene_name_1", {{"placeholder_first_fight", kFirstBattle}});
    });
    world.registerScene(kWorldMap, [](engine::World& w) {
        buildPlaceholderScene(w, kWorldMap, "scene_name_3", {{"placeholder_back_to_town", kTown}});
    });
    world.registerScene(kTown, town::buildTownScene);
    world.registerScene(kFirstBattle, battle::buildFirstBattleScene);
    world.registerScene(kBattle, battle::buildBattleScene);
}

}  // namespace scenes
