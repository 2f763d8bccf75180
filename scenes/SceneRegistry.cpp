#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/boot/BootMenuScene.h"

namespace scenes {

void registerAllScenes(engine::World& world) {
    world.registerScene(kBoot, buildBootMenuScene);
    struct Stand {
        SceneIndex index;
        const char* name;
    };
    // Stand-ins until each scene is built; they show which scene the game went to.
    static const Stand kStandIns[] = {{kTutorial, "Tutorial"},
                                      {kFirstBattle, "First battle"},
                                      {kWorldMap, "World map"},
                                      {kTown, "Town"},
                                      {kBattle, "Battle"}};
    for (const Stand& s : kStandIns)
        world.registerScene(s.index, [s](engine::World& w) { buildPlaceholderScene(w, s.index, s.name); });
    world.registerScene(kFirstBattle, battle::buildFirstBattleScene);
    world.registerScene(kBattle, battle::buildBattleScene);
}

}  // namespace scenes
