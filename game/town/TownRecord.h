// TownRecord: small helpers the town's screens share to work on the live saved record: the
// loaded progress service (or null, logged), and int32 arithmetic that refuses to wrap, for
// prices and sums computed from hand-edited saves.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/core/progress/ProcessingProgress.h"

namespace town {

// The progress service once the record is loaded; null (and an error line naming `who`)
// before that, so that a screen built without a record does nothing instead of crashing.
Corvane::Core::Progress::ProcessingProgress* liveProgress(const char* who);

// a + b, or nothing when the sum leaves the int32 range.
inline std::optional<int32_t> checkedAdd(int64_t a, int64_t b) {
    const int64_t sum = a + b;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(sum);
}

// a + b held inside the int32 range (for giving back what a screen took).
inline int32_t saturatingAdd(int64_t a, int64_t b) {
    const int64_t sum = a + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace town
