// World: one running game. It owns the objects of the loaded scene and of the services that
// survive scene loads, runs the frame (input, fixed steps with physics, Update, routines,
// removal of destroyed objects, scene loads) and holds the clocks, the random source, the
// input, the physics, the UI, the audio and the save store.
//
// Frame order (step(); at a game speed above 1, step() runs that many such frames):
//   1. input: pointer events are routed to the UI (handlers run here), keys update;
//   2. fixed steps, as many as the accumulated scaled time holds (0.02 s each, none at time
//      scale 0): FixedUpdate of every active component, the physics step, its trigger calls;
//   3. Start of components that have not started, Update, LateUpdate;
//   4. routines resume;
//   5. objects destroyed this frame are removed (OnDisable, OnDestroy; handles turn null);
//   6. a requested scene load runs: objects not marked to survive go, the builder runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

class KeyValueStore;
class PhysicsWorld;
class UiSystem;
class Audio;

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running (or the newest one made). Game code that has no
    // component at hand (static helpers, routines' waits) reaches the world through it.
    static World& current();
    static World* currentOrNull();
    void makeCurrent();

    // ---- objects
    // A new object; under `parent` when given (then active in the hierarchy only if the
    // parent is). Components added to it afterwards wake at once when it is active, unless
    // a build (scene builder, instantiate, build()) is running: then they wake at its end.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& t, Vec3 position, float rotation = 0, GameObject* parent = nullptr);
    GameObject& instantiate(const TemplatePtr& t, Vec3 position, float rotation = 0, GameObject* parent = nullptr) {
        return instantiate(*t, position, rotation, parent);
    }
    // Runs `fn` as a build: components added inside wake (Awake, OnEnable) when it returns.
    void build(const std::function<void()>& fn);
    bool building() const { return buildDepth_ > 0; }

    // Marks the object (and its children) at once; it is removed at the end of the frame.
    void destroy(GameObject& object);
    void destroy(GameObject* object) {
        if (object) destroy(*object);
    }
    // Only root objects can survive scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // By name, or by path when the text holds "/" (a leading "/" anchors at a root);
    // active objects only.
    GameObject* find(const std::string& nameOrPath) const;
    // The same, inactive objects included (automation and tests).
    GameObject* findIncludingInactive(const std::string& nameOrPath) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // The first component of type T (or derived) in hierarchy order, depth first; through the
    // world's registry of components by type, so the cost follows the number of such
    // components, not the size of the scene.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        const std::vector<Component*>& list = typeList<T>();
        if (list.size() > kMaxOrderedCandidates) {
            for (const auto& r : roots_)
                if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
            return nullptr;
        }
        Component* best = firstInHierarchy(list, includeInactive);
        return best ? dynamicCastFrom<T>(best) : nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        const std::vector<Component*>& list = typeList<T>();
        if (list.size() > kMaxOrderedCandidates) {
            for (const auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
            return out;
        }
        for (Component* c : inHierarchyOrder(list, includeInactive)) out.push_back(dynamicCastFrom<T>(c));
        return out;
    }
    // True when `a` comes before `b` in a depth-first walk of the hierarchy (a parent before
    // its children, siblings in order).
    bool precedes(const GameObject& a, const GameObject& b) const;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // Every live component in creation order (entries may be null until the frame ends).
    const std::vector<Component*>& allComponents() const { return all_; }

    // ---- scenes
    void registerScene(int buildIndex, SceneBuilder builder);
    bool hasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    // Carried out at the end of the frame (or at once with loadSceneNow, outside a frame).
    void loadScene(int buildIndex);
    void loadSceneNow(int buildIndex);
    int sceneIndex() const { return sceneIndex_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }
    Event<int> sceneLoaded;

    // ---- the frame
    // One frame of `realSeconds` real time (capped at Time::kMaxFrame).
    void step(float realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    // Game speed: each step() runs this many frames of the step's length (1 to kMaxSpeed),
    // so a faster game takes exactly the frames of speed 1. Back to 1 at every scene load.
    static constexpr int kMaxSpeed = 4;
    void setSpeed(int speed);
    int speed() const { return speed_; }
    // The platform tells that the application went to the background or came back; on each
    // change every active component's OnApplicationPause runs. Outside a frame.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    // The game asks to end (its own Quit control); the loop that drives the world stops
    // after the frame, as when the player closes the window.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Routines& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    UiSystem& ui() { return *ui_; }
    Audio& audio() { return *audio_; }

    // The save store; set by the application (or a test) before the game reads it.
    void setStore(KeyValueStore* store) { store_ = store; }
    KeyValueStore& store() const;
    bool hasStore() const { return store_ != nullptr; }
    // Folder of the save store, the log and the service stand-ins' files.
    void setSaveDir(std::string dir) { saveDir_ = std::move(dir); }
    const std::string& saveDir() const { return saveDir_; }
    // True when the game runs inside an authoring tool; never on a player's device.
    bool isEditor() const { return isEditor_; }
    void setEditor(bool e) { isEditor_ = e; }
    bool headless() const { return headless_; }
    void setHeadless(bool h) { headless_ = h; }
    // Named settings of the service stand-ins (ad fill rate, app key...), from the command
    // line or the settings file; empty text when unset.
    std::string setting(const std::string& name) const;
    void setSetting(const std::string& name, std::string value) { settings_[name] = std::move(value); }

    // Holds objects removed from now on in memory (their handles read null) until the
    // matching release: the physics world keeps the objects of the trigger calls it is
    // sending readable without owning each of them.
    void holdRemoved() { ++holdRemoved_; }
    void releaseRemoved();

private:
    friend class GameObject;
    // Above this many candidates an ordered query walks the tree instead of sorting them.
    static constexpr size_t kMaxOrderedCandidates = 64;
    struct TypeList {
        bool (*matches)(const Component*) = nullptr;
        std::vector<Component*> list;  // creation order; removed ones go at the end of the frame
    };
    template <class T>
    static T* dynamicCastFrom(Component* c) {
        return dynamic_cast<T*>(c);
    }
    template <class T>
    const std::vector<Component*>& typeList() const {
        auto [it, added] = types_.try_emplace(&typeid(T));
        if (added) {
            TypeList& entry = it->second;
            entry.matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
            fillTypeList(entry);
        }
        return it->second.list;
    }
    // Fills a new type list from every live component (one class-tree walk per kind of
    // component, not per component) and makes the kinds' memberships be worked out again.
    void fillTypeList(TypeList& entry) const;
    Component* firstInHierarchy(const std::vector<Component*>& list, bool includeInactive) const;
    std::vector<Component*> inHierarchyOrder(const std::vector<Component*>& list, bool includeInactive) const;
    // Objects by name and by tag (the default tag is not indexed), for the finds.
    void indexName(GameObject& obj);
    void unindexName(GameObject& obj);
    void indexTag(GameObject& obj);
    void unindexTag(GameObject& obj);
    void placed(GameObject& obj) { obj.order_ = ++nextOrder_; }
    GameObject* findIndexed(const std::string& nameOrPath, bool includeInactive) const;
    void registerComponent(Component& c);
    void deferAwake(Component& c) { pendingAwake_.push_back(c.weak_from_this()); }
    void endBuild();
    void runPendingStarts();
    void removeDestroyed();
    void removeObject(GameObject& obj);
    void removeNow(GameObject& obj);
    void runSceneLoad(int index);
    void runFrame(float realSeconds, bool first);
    void detach(GameObject& obj);

    Time time_;
    Random random_;
    Input input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Audio> audio_;
    Routines routines_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Component*> all_;
    bool allDirty_ = false;
    std::unordered_set<const Component*> removedComponents_;
    std::vector<std::weak_ptr<Object>> pendingAwake_;
    std::vector<std::shared_ptr<GameObject>> destroyQueue_;
    int buildDepth_ = 0;
    std::map<int, SceneBuilder> scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    int speed_ = 1;
    bool applicationPaused_ = false;
    bool quitRequested_ = false;
    KeyValueStore* store_ = nullptr;
    std::string saveDir_;
    bool isEditor_ = false;
    bool headless_ = true;
    std::map<std::string, std::string> settings_;
    // Keyed by the type's identity (hashing a type_index would hash and compare its name).
    mutable std::unordered_map<const std::type_info*, TypeList> types_;
    // For each exact kind of component met so far, the type lists its components go in.
    mutable std::unordered_map<const std::type_info*, std::vector<TypeList*>> memberships_;
    std::vector<Component*> unstarted_;  // registered and not started yet, in creation order
    int startPass_ = 0;                  // runPendingStarts is walking unstarted_
    uint64_t removals_ = 0;              // objects removed so far
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    uint64_t nextOrder_ = 0;
    int holdRemoved_ = 0;
    std::vector<std::shared_ptr<GameObject>> graveyard_;  // removed, kept readable until released
};

}  // namespace engine
