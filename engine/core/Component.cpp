/*
 * Passes a component's calls on to its owner and the world, so they need the owner that
 * GameObject::attach sets and can't be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->updateComponentState(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // A refused start gives back a default handle. Only the object's state counts here, not the
    // component's own switch.
    if (!owner_->activeInHierarchy() || owner_->isDestroyPending()) {
        Log::error("a routine cannot start on the inactive object " + owner_->name());
        return {};
    }
    return world().routines().start(this, std::move(routine));
}

void Component::stopAllRoutines() {
    world().routines().stopHostedBy(this);
}

}  // namespace engine
