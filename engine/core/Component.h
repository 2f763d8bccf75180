// Component: a behaviour attached to a game object. The world calls the lifecycle
// methods below in the order the engine contract gives:
//   Awake (when the object is first active), OnEnable / OnDisable (every change of
//   active-and-enabled), Start (once, before the first Update, only while active),
//   FixedUpdate (every fixed step), Update and LateUpdate (every frame), the trigger calls
//   of each physics step, and OnDestroy when the object is removed.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
    virtual void OnTriggerStay2D(GameObject& /*other*/) {}
    virtual void OnTriggerExit2D(GameObject& /*other*/) {}
    // The application went to the background (the window lost its focus or was minimised;
    // a phone's app was left) or came back; called on every active component (World::
    // setApplicationPaused).
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    // A component's own switch; its lifecycle runs only while enabled and its object is
    // active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabledState_; }
    bool hasStarted() const { return started_; }

    // Starts a routine hosted by this component: it runs at once up to its first wait, then
    // resumes in the routine phase of later frames. It stops when the host's object is
    // deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has been called and OnDisable not since
};

}  // namespace engine
