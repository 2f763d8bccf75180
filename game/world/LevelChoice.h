// LevelChoice: which level a fight from the town opens: the open level of the town the player
// is in (the newest not yet won), or its last level once every one is won. The level map
// will let the player pick another; until then the town's fight button takes this one.
#pragma once

#include <cstdint>

namespace Corvane::Core::Progress {
class ProcessingProgress;
}

struct LevelChoice {
    static constexpr int32_t kLevelsPerTown = 40;  // four level groups of ten

    // The open level of the town in the live record; 0 when the record lists no such town.
    static int32_t openLevel(Corvane::Core::Progress::ProcessingProgress& progress);
    // Makes the open level the current one and saves the record. False (nothing changed)
    // while no record is loaded.
    static bool chooseOpenLevel(Corvane::Core::Progress::ProcessingProgress& progress);
};
