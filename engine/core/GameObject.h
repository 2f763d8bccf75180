// GameObject: a named, tagged node of a scene with an active flag, a transform, children and
// components. Parents own their children; the world owns the roots. Everything else refers
// to objects through Ref<GameObject> (or, within one frame, a plain reference).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable/OnDisable of this subtree as its active-in-hierarchy changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (null: to the roots). With keepWorldPosition the
    // world position stays; otherwise the local values stay.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // Direct child by name, active or not; a "/" walks down a path of such children.
    GameObject* findChild(const std::string& nameOrPath) const;
    // Hierarchy path from the root, names joined by "/".
    std::string path() const;
    // Sibling position among the parent's children (or the roots).
    int siblingIndex() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(c);
        return ref;
    }
    // The first component that is a T (or derived from T). A component of exactly T is told by
    // the identity of its type_info, which needs no walk of the class tree; a class marked
    // final has no other kind. Answers are remembered per object (components leave only with
    // their object and new ones go last, so a found one stays the first; a miss is forgotten
    // when a component is added).
    template <class T>
    T* getComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_) {
            const Component& component = *c;  // typeid of a plain reference: no call inside it
            if (&typeid(component) == type) {
                found = static_cast<T*>(c.get());
                break;
            }
            if constexpr (std::is_final_v<T>) {
                if (typeid(component) == typeid(T)) {
                    found = static_cast<T*>(c.get());
                    break;
                }
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        Lookup& slot = lookups_[nextLookup_++ % lookups_.size()];
        slot.type = type;
        slot.found = found;
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // True from Destroy until the object is removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

private:
    friend class World;
    friend class Component;
    void attach(std::shared_ptr<Component> c);
    void refreshActive(bool parentActive);
    void updateComponentState(Component& c);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool surviveLoad_ = false;
    uint64_t order_ = 0;  // grows with each placement under a parent or at the roots: sibling order
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // getComponent's remembered answers; `found` is a T* stored as Component* of that T.
    struct Lookup {
        const std::type_info* type = nullptr;
        Component* found = nullptr;
    };
    mutable std::array<Lookup, 4> lookups_{};
    mutable uint8_t nextLookup_ = 0;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
