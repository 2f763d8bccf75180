// ProgressLocationData: how far the player has come in one location (town) of the level map.
#pragma once

#include <cstdint>

namespace Corvane::Core::Progress {

struct ProgressLocationData {
    // Location number 0-5, the same numbering as the town number.
    int32_t Id = 0;
    // Index within the location of the first level not yet won: smaller indices are won,
    // this one is open, larger ones are locked.
    int32_t UnlockLevelId = 0;

    friend bool operator==(const ProgressLocationData&, const ProgressLocationData&) = default;
};

}  // namespace Corvane::Core::Progress
