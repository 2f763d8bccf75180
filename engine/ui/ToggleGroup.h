// ToggleGroup: at most one of its toggles is on. Turning one on turns every other one off
// (each notifies); without `allowSwitchOff` the last one on cannot be turned off. A toggle
// belongs to the group its `group` field names, whether it is active or not; the group
// finds its toggles in the world's hierarchy, so scene data can fill the field in any order.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Puts `t` into this group (its `group` field), or takes it out.
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    // The group's toggles, in hierarchy order (inactive ones included, destroyed ones not).
    std::vector<Toggle*> toggles() const;
    bool anyOn() const;
    // The toggles that are on.
    std::vector<Toggle*> activeToggles() const;
    // Turns every toggle off (notifying each that changes), even without allowSwitchOff.
    void setAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    // Turns every toggle but `keep` off; each that changes notifies when `notify`.
    void turnOthersOff(const Toggle& keep, bool notify);
};

}  // namespace engine
