/*
 * Reads the open level of the player's current town from the live progress record and writes it
 * back as the level to fight.
 */
#include "game/world/LevelChoice.h"

#include <algorithm>

#include "game/core/progress/ProcessingProgress.h"

using Corvane::Core::Progress::ProcessingProgress;

int32_t LevelChoice::openLevel(ProcessingProgress& progress) {
    if (!progress.isLoaded()) return 0;
    const int32_t town = progress.Location();
    // The clamp keeps the result a real level: an unlock id of 40 becomes 39.
    for (const auto& l : progress.Locations())
        if (l.Id == town) return std::clamp(l.UnlockLevelId, 0, kLevelsPerTown - 1);
    return 0;
}

bool LevelChoice::chooseOpenLevel(ProcessingProgress& progress) {
    if (!progress.isLoaded()) return false;
    progress.SetCurrentLevel(progress.Location(), openLevel(progress));
    progress.SaveProgressData();
    return true;
}
