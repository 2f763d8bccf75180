/*
 * Keeps distinct integers in the order they were added, using linear searches over a vector. The
 * constructor goes through add(), so repeated values in its list collapse to the first.
 */
#include "game/core/progress/StageSet.h"

#include <algorithm>

namespace Corvane::Core::Progress {

StageSet::StageSet(std::initializer_list<int32_t> values) {
    for (int32_t value : values) add(value);
}

bool StageSet::add(int32_t value) {
    if (contains(value)) return false;
    values_.push_back(value);
    return true;
}

bool StageSet::contains(int32_t value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end();
}

bool StageSet::remove(int32_t value) {
    const auto it = std::find(values_.begin(), values_.end(), value);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

// Ignores order, so {1,3} equals {3,1}. Checking one direction is enough because sizes match and
// add() admits no duplicates.
bool operator==(const StageSet& a, const StageSet& b) {
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](int32_t value) { return b.contains(value); });
}

}  // namespace Corvane::Core::Progress
