#include "scenes/SceneExit.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"

namespace scenes {

namespace {
constexpr int kLevelsPerTown = 40;  // four level groups of ten
}

void SceneExit::Load(int buildIndex) {
    world().loadScene(buildIndex);
}

void SceneExit::Fight() {
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    if (progress && progress->isLoaded()) {
        const int32_t town = progress->Location();
        int32_t level = 0;
        for (const auto& l : progress->Locations())
            if (l.Id == town) level = std::clamp(l.UnlockLevelId, 0, kLevelsPerTown - 1);
        progress->SetCurrentLevel(town, level);
        progress->SaveProgressData();
    }
    world().loadScene(SceneIds::kBattle);
}

}  // namespace scenes
