/*
 * Keeps a node's place in the tree and its active state, and turns changes of either into
 * component callbacks. setActive and setParent go through refreshActive, which walks the subtree
 * and calls updateComponentState; attach and Component::setEnabled call that directly. Callbacks
 * may change the same objects again, so flags are set before each call and checked after it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    if (name == name_) return;
    // The world is given just the object, so it must be called while name_ still holds the old
    // name.
    if (!removed_) world_.unindexName(*this);
    name_ = std::move(name);
    if (!removed_) world_.indexName(*this);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    if (!removed_) world_.unindexTag(*this);
    tag_ = std::move(tag);
    if (!removed_) world_.indexTag(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk: a child that is off itself stays off when its parent
    // turns on, and its subtree is left alone.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may add components or children while called: walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The copy keeps the component alive and the reference valid if a callback makes the
        // vector grow.
        std::shared_ptr<Component> c = components_[i];
        updateComponentState(*c);
        if (activeInHierarchy_ != now) return;  // a callback changed it again; that call finished the job
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> ch = children_[i];
        // Passes the current flag, not `now`, since a child's callback may have switched this
        // object meanwhile.
        ch->refreshActive(activeInHierarchy_);
    }
}

void GameObject::updateComponentState(Component& c) {
    // While the world is building, a component that hasn't awoken gets no callback here; it is
    // handed to the world instead.
    if (!c.awoken_ && world_.building()) {
        world_.deferAwake(c);
        return;
    }
    if (!activeInHierarchy_ || destroyPending_) {
        if (c.enabledState_) {
            c.enabledState_ = false;
            c.OnDisable();
        }
        // Routines stop even if the component was disabled. Switching off just the component,
        // further down, leaves them running.
        world_.routines().stopHostedBy(&c);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated or destroyed the object, and then OnEnable must not follow.
        if (!activeInHierarchy_ || destroyPending_) return;
    }
    // Read after Awake, so a component that disables itself there gets no OnEnable.
    const bool want = c.enabled_;
    if (want && !c.enabledState_) {
        c.enabledState_ = true;
        c.OnEnable();
    } else if (!want && c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
}

void GameObject::attach(std::shared_ptr<Component> c) {
    // Must come first: Awake and OnEnable may run before attach returns, and they reach the object
    // through owner_.
    c->owner_ = this;
    components_.push_back(c);
    lookups_ = {};  // a remembered miss may be a hit now
    world_.registerComponent(*c);
    updateComponentState(*c);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the move, while the old parent still determines them.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotation();
    // Holds a reference while the object is between two owners' lists.
    std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
    world_.detach(*this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
        surviveLoad_ = false;
    } else {
        world_.roots_.push_back(self);
    }
    world_.placed(*this);
    transform_.invalidate();
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    // Comes last so that callbacks see the new parent and the final position.
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::findChild(const std::string& nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string head = nameOrPath.substr(0, slash);
    for (const auto& ch : children_) {
        if (ch->name_ != head || ch->removed_) continue;
        if (slash == std::string::npos) return ch.get();
        // A dead end moves on to the next child of the same name: for "A/B" with two children "A",
        // the second is tried if the first has no "B".
        if (GameObject* found = ch->findChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
