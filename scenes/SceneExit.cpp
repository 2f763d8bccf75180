/*
 * Leaves the current scene: Load passes its index straight on, while Fight first has LevelChoice
 * pick a level, if progress exists, then loads the battle.
 */
#include "scenes/SceneExit.h"

#include "engine/core/World.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/world/LevelChoice.h"

namespace scenes {

void SceneExit::Load(int buildIndex) {
    world().loadScene(buildIndex);
}

void SceneExit::Fight() {
    if (auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get())
        LevelChoice::chooseOpenLevel(*progress);
    world().loadScene(SceneIds::kBattle);
}

}  // namespace scenes
