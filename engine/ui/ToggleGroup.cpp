/*
 * Enforces one lit toggle at a time without keeping a member list: each query scans the world for
 * toggles whose `group` field points here. Toggle::set calls in for the lit ones and to turn the
 * others off, and changes go back through Toggle::apply.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle& t) {
    // Replaces any group the toggle was in before.
    t.group = Ref<ToggleGroup>(this);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
    // A toggle that has since moved to another group is left there.
    if (t.group.get() == this) t.group.reset();
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    // A full world search on each call, so keep the result rather than asking repeatedly in a
    // loop.
    std::vector<Toggle*> out = world().findObjectsOfType<Toggle>(true);
    std::erase_if(out, [&](const Toggle* t) { return t->group.get() != this || t->gameObject().isDestroyPending(); });
    return out;
}

bool ToggleGroup::anyOn() const {
    const std::vector<Toggle*> all = toggles();
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out = toggles();
    std::erase_if(out, [](const Toggle* t) { return !t->isOn(); });
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    std::vector<Ref<Toggle>> all;
    for (Toggle* t : toggles()) all.emplace_back(t);
    // apply() skips the rule that keeps the last toggle on, which set() would enforce.
    for (const Ref<Toggle>& r : all)
        if (Toggle* t = r.get()) t->apply(false, notify);
}

void ToggleGroup::turnOthersOff(const Toggle& keep, bool notify) {
    // Held as handles: a handler may destroy a toggle of the group (it then reads as null
    // only after the frame, but a destroy-pending one is left alone).
    std::vector<Ref<Toggle>> all;
    for (Toggle* t : toggles()) all.emplace_back(t);
    for (const Ref<Toggle>& r : all) {
        Toggle* t = r.get();
        // Checked again for each toggle, because an earlier handler in this loop may have
        // destroyed it.
        if (t && t != &keep && !t->gameObject().isDestroyPending()) t->apply(false, notify);
    }
}

}  // namespace engine
