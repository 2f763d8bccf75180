#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unordered_set>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
World* gCurrent = nullptr;

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Does `obj` end the path `parts` (each ancestor named in turn)? With `anchored` the first
// part must be a root.
bool matchesPath(const GameObject& obj, const std::vector<std::string>& parts, bool anchored) {
    const GameObject* cur = &obj;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name() != parts[i]) return false;
        cur = cur->parent();
    }
    return !anchored || cur == nullptr;
}

template <class Fn>
GameObject* depthFirst(const std::vector<std::shared_ptr<GameObject>>& list, bool includeInactive, const Fn& pred) {
    for (const auto& o : list) {
        if (!o->isAlive()) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (pred(*o)) return o.get();
        if (GameObject* found = depthFirst(o->children(), includeInactive, pred)) return found;
    }
    return nullptr;
}

GameObject* findByPath(const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& nameOrPath,
                       bool includeInactive) {
    if (nameOrPath.empty()) return nullptr;
    const bool anchored = nameOrPath[0] == '/';
    const std::vector<std::string> parts = splitPath(anchored ? nameOrPath.substr(1) : nameOrPath);
    return depthFirst(roots, includeInactive, [&](const GameObject& o) { return matchesPath(o, parts, anchored); });
}
}  // namespace

World::World()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      audio_(std::make_unique<Audio>()),
      routines_(*this) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    random_.seed(static_cast<uint64_t>(now));
    gCurrent = this;
}

World::~World() {
    gCurrent = this;
    routines_.stopAll();
    // Remove every object with its callbacks while the subsystems still exist.
    std::vector<std::shared_ptr<GameObject>> roots = roots_;
    for (auto& r : roots) {
        if (!r->destroyPending_) destroy(*r);
    }
    removeDestroyed();
    roots_.clear();
    all_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    assert(gCurrent && "no world is running");
    return *gCurrent;
}
World* World::currentOrNull() {
    return gCurrent;
}
void World::makeCurrent() {
    gCurrent = this;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(obj);
        obj->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(obj);
        obj->activeInHierarchy_ = true;
    }
    return ref;
}

GameObject& World::instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent) {
    ++buildDepth_;
    GameObject& root = createObject(t.name + "(Clone)", parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    if (t.build) t.build(root);
    endBuild();
    return root;
}

void World::build(const std::function<void()>& fn) {
    ++buildDepth_;
    fn();
    endBuild();
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    // Components wake in the order they were added; a wake may add more (they wake too).
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        std::shared_ptr<Object> o = pendingAwake_[i].lock();
        auto* c = static_cast<Component*>(o.get());
        if (!c || !c->isAlive() || c->awoken_) continue;
        c->owner_->updateComponentState(*c);
    }
    pendingAwake_.clear();
}

void World::registerComponent(Component& c) {
    all_.push_back(&c);
}

void World::destroy(GameObject& object) {
    if (object.destroyPending_ || object.removed_) return;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) routines_.stopHostedBy(c.get());
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(object);
    destroyQueue_.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
}

void World::dontDestroyOnLoad(GameObject& object) {
    if (object.parent_) {
        Log::error("only root objects can survive scene loads: " + object.name());
        return;
    }
    object.surviveLoad_ = true;
}

GameObject* World::find(const std::string& nameOrPath) const {
    return findByPath(roots_, nameOrPath, false);
}

GameObject* World::findIncludingInactive(const std::string& nameOrPath) const {
    return findByPath(roots_, nameOrPath, true);
}

GameObject* World::findWithTag(const std::string& tag) const {
    return depthFirst(roots_, false, [&](const GameObject& o) { return o.tag() == tag && !o.isDestroyPending(); });
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    depthFirst(roots_, false, [&](const GameObject& o) {
        if (o.tag() == tag && !o.isDestroyPending()) out.push_back(const_cast<GameObject*>(&o));
        return false;
    });
    return out;
}

void World::registerScene(int buildIndex, SceneBuilder builder) {
    scenes_[buildIndex] = std::move(builder);
}

void World::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

void World::loadSceneNow(int buildIndex) {
    if (!hasScene(buildIndex)) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = -1;
    runSceneLoad(buildIndex);
}

void World::runSceneLoad(int index) {
    std::vector<std::shared_ptr<GameObject>> roots = roots_;
    for (auto& r : roots)
        if (!r->surviveLoad_) destroy(*r);
    removeDestroyed();
    sceneIndex_ = index;
    // The speed belongs to the scene the player sped up.
    speed_ = 1;
    build([&] { scenes_[index](*this); });
    sceneLoaded.invoke(index);
}

void World::runPendingStarts() {
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (!c || c->started_ || !c->enabledState_ || c->owner_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::step(float realSeconds) {
    gCurrent = this;
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > Time::kMaxFrame) realSeconds = Time::kMaxFrame;
    // A faster game runs whole frames of the same length one after the other: the game's
    // own steps are those of speed 1, so the same seed and inputs give the same game.
    const int runs = speed_;
    for (int i = 0; i < runs; ++i) runFrame(realSeconds, i == 0);
}

void World::setSpeed(int speed) {
    speed_ = speed < 1 ? 1 : speed > kMaxSpeed ? kMaxSpeed : speed;
}

void World::setApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    const std::vector<Component*> components = all_;
    for (Component* c : components)
        if (c && c->enabledState_ && !c->owner_->destroyPending_ && !removedComponents_.count(c))
            c->OnApplicationPause(paused);
}

void World::runFrame(float realSeconds, bool first) {
    Time& t = time_;
    ++t.frameCount;
    // Real time passes once per step(); the frames that follow the first take none of it, so
    // what counts real time (an ad's countdown) is not sped up.
    t.unscaledDeltaTime = first ? realSeconds : 0;
    t.unscaledTime += t.unscaledDeltaTime;
    const float frameDelta = realSeconds * t.timeScale;
    t.deltaTime = frameDelta;
    t.time += frameDelta;

    // The player's input of the step reaches the first frame; the others find none.
    input_.beginFrame();
    ui_->routePointers(input_.takePointerEvents());
    for (const Input::Wheel& w : input_.takeWheel()) ui_->routeWheel(w.at, w.notches);
    ui_->routeKeys(input_);

    runPendingStarts();
    t.fixedAccumulator += frameDelta;
    while (t.timeScale > 0 && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        t.deltaTime = t.fixedDeltaTime;
        const size_t n = all_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = all_[i];
            if (c && c->enabledState_ && c->started_ && !c->owner_->destroyPending_) c->FixedUpdate();
        }
        physics_->step(t.fixedDeltaTime);
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }

    runPendingStarts();
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->enabledState_ && c->started_) c->Update();
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->enabledState_ && c->started_) c->LateUpdate();
    }

    routines_.resumeAll();
    removeDestroyed();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        pendingScene_ = -1;
        runSceneLoad(index);
    }
}

void World::removeDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<std::shared_ptr<GameObject>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& obj : queue)
            if (!obj->removed_) removeObject(*obj);
    }
    if (allDirty_) {
        std::erase_if(all_, [&](Component* c) { return c == nullptr || removedComponents_.count(c) > 0; });
        removedComponents_.clear();
        allDirty_ = false;
    }
}

void World::removeObject(GameObject& obj) {
    // Callbacks first, for the whole subtree, then the removal itself.
    std::function<void(GameObject&)> disable = [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.enabledState_) {
                c.enabledState_ = false;
                c.OnDisable();
            }
        }
        for (size_t i = 0; i < o.children_.size(); ++i) disable(*o.children_[i]);
    };
    disable(obj);
    std::function<void(GameObject&)> notify = [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) c.OnDestroy();
        }
        for (size_t i = 0; i < o.children_.size(); ++i) notify(*o.children_[i]);
    };
    notify(obj);
    removeNow(obj);
}

void World::removeNow(GameObject& obj) {
    std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(obj.shared_from_this());
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.removed_ = true;
        o.activeInHierarchy_ = false;
        for (auto& c : o.components_) {
            c->removed_ = true;
            removedComponents_.insert(c.get());
            allDirty_ = true;
        }
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(obj);
    detach(obj);
}

void World::detach(GameObject& obj) {
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    std::erase_if(list, [&](const std::shared_ptr<GameObject>& p) { return p.get() == &obj; });
}

KeyValueStore& World::store() const {
    assert(store_ && "the save store has not been set");
    return *store_;
}

std::string World::setting(const std::string& name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

}  // namespace engine
