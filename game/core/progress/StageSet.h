// StageSet: the finished tutorial stages (values of TutorialStageType). A set of int32 that
// remembers the order in which members were first added, because the saved JSON lists them
// in that order ("[1,3]" after FirstGame, then Traps).
//
// The live record and the tutorial handler hold the same StageSet through a shared_ptr;
// nothing copies it behind their back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Corvane::Core::Progress {

class StageSet {
public:
    StageSet() = default;
    // Members in the given order; repeats collapse onto their first place.
    StageSet(std::initializer_list<int32_t> values);

    // Adds `value` at the end unless it is already a member; returns whether it was added.
    bool add(int32_t value);
    bool contains(int32_t value) const;
    // Removes `value` if present; the others keep their order. Returns whether it was there.
    bool remove(int32_t value);
    void clear() { values_.clear(); }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // Members in insertion order.
    const std::vector<int32_t>& values() const { return values_; }
    std::vector<int32_t>::const_iterator begin() const { return values_.begin(); }
    std::vector<int32_t>::const_iterator end() const { return values_.end(); }

    // Set equality: the same members, in any order.
    friend bool operator==(const StageSet& a, const StageSet& b);

private:
    // A handful of stages at most, so a linear scan beats any hashing.
    std::vector<int32_t> values_;
};

}  // namespace Corvane::Core::Progress
