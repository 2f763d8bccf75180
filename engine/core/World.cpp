/*
 * Drives one game world: callers create or instantiate objects, and step() takes them through
 * input, starts, fixed steps, updates, routines, removal and scene loads. Components register in
 * flat lists and objects in name and tag indexes, so frames and finds need not walk the tree. The
 * lists hold raw pointers while the tree owns the objects, so removal has two stages: destroy()
 * marks and queues, and removeDestroyed() runs the callbacks, purges the lists and then frees the
 * memory. Builds likewise hold back waking until the outermost one ends.
 */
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
// Set by the constructor, step(), makeCurrent() and the destructor, so with several worlds the
// last one to do any of these is current.
World* gCurrent = nullptr;

// Keeps empty pieces: "a/b" gives "a" and "b", while "a//b" has an empty part between them. For
// the last piece slash is npos, and substr cuts the oversized count at the end of the text.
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
    // Compares from the last part upwards. When all parts match, cur is the parent of the object
    // that matched the first part, so null there means that object is a root.
    const GameObject* cur = &obj;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name() != parts[i]) return false;
        cur = cur->parent();
    }
    return !anchored || cur == nullptr;
}

// Parents are tested before their children and siblings in list order. A skipped object takes its
// whole subtree with it, since the walk never descends into it.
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

// The chain from the root down to `o`, root first.
void chainOf(const GameObject& o, std::vector<const GameObject*>& out) {
    out.clear();
    for (const GameObject* p = &o; p; p = p->parent()) out.push_back(p);
    std::reverse(out.begin(), out.end());
}

// Fills the gap with the last entry instead of shifting the rest. This loses the order of the
// list, so the finds compare candidates with precedes() rather than trust their positions.
void eraseOne(std::vector<GameObject*>& list, const GameObject* obj) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

constexpr const char* kDefaultTag = "Untagged";
}  // namespace

// Compares the two root chains at the first place where they differ. With a child of order 5 under
// root 1 against root 2, the chains part at the roots, and 1 < 2 puts the child first despite its
// larger number. The buffers are kept between calls because sorting calls this for many pairs.
bool World::precedes(const GameObject& a, const GameObject& b) const {
    if (&a == &b) return false;
    thread_local std::vector<const GameObject*> ca, cb;
    chainOf(a, ca);
    chainOf(b, cb);
    const size_t n = std::min(ca.size(), cb.size());
    for (size_t i = 0; i < n; ++i)
        if (ca[i] != cb[i]) return ca[i]->order_ < cb[i]->order_;
    return ca.size() < cb.size();  // an ancestor comes before its descendants
}

// A single pass that keeps the earliest candidate so far, which avoids sorting the list when only
// the first one is wanted.
Component* World::firstInHierarchy(const std::vector<Component*>& list, bool includeInactive) const {
    Component* best = nullptr;
    for (Component* c : list) {
        if (!c->isAlive()) continue;
        const GameObject& o = c->gameObject();
        if (!o.isAlive() || (!includeInactive && !o.activeInHierarchy())) continue;
        if (!best) {
            best = c;
            continue;
        }
        const GameObject& bo = best->gameObject();
        if (&o == &bo) continue;  // the same object: its components keep their order
        if (precedes(o, bo)) best = c;
    }
    return best;
}

std::vector<Component*> World::inHierarchyOrder(const std::vector<Component*>& list, bool includeInactive) const {
    std::vector<Component*> out;
    for (Component* c : list) {
        if (!c->isAlive()) continue;
        const GameObject& o = c->gameObject();
        if (o.isAlive() && (includeInactive || o.activeInHierarchy())) out.push_back(c);
    }
    // Components of one object were registered in their order on it, so a stable sort by
    // object keeps them so.
    std::stable_sort(out.begin(), out.end(), [&](Component* x, Component* y) {
        return &x->gameObject() != &y->gameObject() && precedes(x->gameObject(), y->gameObject());
    });
    return out;
}

void World::indexName(GameObject& obj) {
    byName_[obj.name_].push_back(&obj);
}
// Looks the object up under its present name_, so it has to run before the name is changed;
// afterwards the entry would be sought under the wrong key.
void World::unindexName(GameObject& obj) {
    auto it = byName_.find(obj.name_);
    if (it == byName_.end()) return;
    eraseOne(it->second, &obj);
    if (it->second.empty()) byName_.erase(it);
}
void World::indexTag(GameObject& obj) {
    if (obj.tag_ != kDefaultTag) byTag_[obj.tag_].push_back(&obj);
}
void World::unindexTag(GameObject& obj) {
    if (obj.tag_ == kDefaultTag) return;
    auto it = byTag_.find(obj.tag_);
    if (it == byTag_.end()) return;
    eraseOne(it->second, &obj);
    if (it->second.empty()) byTag_.erase(it);
}

// The last part of the path picks the candidates from the index and the rest filters them by their
// ancestors. For "/A/B" only objects named B are looked at, and those whose parent is a root named
// A remain.
GameObject* World::findIndexed(const std::string& nameOrPath, bool includeInactive) const {
    if (nameOrPath.empty()) return nullptr;
    const bool anchored = nameOrPath[0] == '/';
    const std::vector<std::string> parts = splitPath(anchored ? nameOrPath.substr(1) : nameOrPath);
    auto it = byName_.find(parts.back());
    if (it == byName_.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
        if (!o->isAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (parts.size() > 1 && !matchesPath(*o, parts, anchored)) continue;
        // A lone name such as "/A" skips the path check above, so its root condition is tested
        // here.
        if (parts.size() == 1 && anchored && o->parent()) continue;
        if (!best || precedes(*o, *best)) best = o;
    }
    return best;
}

// The subsystems receive a world still under construction: the object lists and indexes are
// declared after them, so their constructors must not use those.
World::World()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      audio_(std::make_unique<Audio>()),
      routines_(*this) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // Seeded from the clock, so a run that has to be repeatable must seed random() again.
    random_.seed(static_cast<uint64_t>(now));
    gCurrent = this;
}

World::~World() {
    // The callbacks run below may call current(), which has to give the world being torn down.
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
    unstarted_.clear();
    // A callback may have made another world current, and that one must stay so.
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

// The returned reference stays valid because the parent's list or roots_ owns the object. The
// active state is taken from the parent before any component can be added, and placed() gives the
// number that precedes() compares.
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
    placed(ref);
    indexName(ref);
    return ref;
}

// The position and rotation are world values, so they are set after the object is under its
// parent. They are also set before the template builds, so the builder and the waking components
// find the root in place.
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
    // A nested build only lowers the count; its components wait for the outermost one.
    if (--buildDepth_ > 0) return;
    // Components wake in the order they were added; a wake may add more (they wake too).
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        // The list holds weak pointers, since a component may be gone before its turn; the locked
        // pointer keeps it alive while it wakes. A wake that instantiates enters this function
        // again: the inner call walks the list from the start, skips what has awoken and clears
        // it, which also ends the outer loop.
        std::shared_ptr<Object> o = pendingAwake_[i].lock();
        auto* c = static_cast<Component*>(o.get());
        if (!c || !c->isAlive() || c->awoken_) continue;
        c->owner_->updateComponentState(*c);
    }
    pendingAwake_.clear();
}

// The first component of an exact class is tested against every type list and the matches are
// remembered, so later ones of that class need no casts. Call this only on a fully constructed
// component: inside a base constructor typeid would name the base.
void World::registerComponent(Component& c) {
    all_.push_back(&c);
    unstarted_.push_back(&c);
    if (types_.empty()) return;
    auto [it, added] = memberships_.try_emplace(&typeid(c));
    if (added)
        for (auto& [type, entry] : types_)
            if (entry.matches(&c)) it->second.push_back(&entry);
    for (TypeList* list : it->second) list->list.push_back(&c);
}

void World::fillTypeList(TypeList& entry) const {
    std::unordered_map<const std::type_info*, bool> kinds;
    for (Component* c : all_) {
        if (!c || !c->isAlive()) continue;
        auto [it, added] = kinds.try_emplace(&typeid(*c), false);
        if (added) it->second = entry.matches(c);
        if (it->second) entry.list.push_back(c);
    }
    // The remembered matches were made without this new list; if kept, components registered later
    // would never be added to it.
    memberships_.clear();
}

// The marks and the stopped routines take effect at once for the whole subtree, but only its top
// is queued, because removing it takes the descendants along. A second call on a marked object
// does nothing.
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
    // A scene load looks at the flag of roots only, so a marked child would still go with its
    // root.
    if (object.parent_) {
        Log::error("only root objects can survive scene loads: " + object.name());
        return;
    }
    object.surviveLoad_ = true;
}

GameObject* World::find(const std::string& nameOrPath) const {
    return findIndexed(nameOrPath, false);
}

GameObject* World::findIncludingInactive(const std::string& nameOrPath) const {
    return findIndexed(nameOrPath, true);
}

GameObject* World::findWithTag(const std::string& tag) const {
    if (tag == kDefaultTag)
        return depthFirst(roots_, false, [&](const GameObject& o) { return o.tag() == tag && !o.isDestroyPending(); });
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
        if (!o->isAlive() || !o->activeInHierarchy() || o->isDestroyPending()) continue;
        if (!best || precedes(*o, *best)) best = o;
    }
    return best;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (tag == kDefaultTag) {
        // The predicate collects and then returns false, so the walk never stops early and the
        // results are already in hierarchy order.
        depthFirst(roots_, false, [&](const GameObject& o) {
            if (o.tag() == tag && !o.isDestroyPending()) out.push_back(const_cast<GameObject*>(&o));
            return false;
        });
        return out;
    }
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->isAlive() && o->activeInHierarchy() && !o->isDestroyPending()) out.push_back(o);
    std::sort(out.begin(), out.end(), [&](const GameObject* a, const GameObject* b) { return precedes(*a, *b); });
    return out;
}

void World::releaseRemoved() {
    if (holdRemoved_ > 0) --holdRemoved_;
    // While allDirty_ is set, the component lists still point into the removed objects, so freeing
    // waits for removeDestroyed(). The graveyard is moved out first so that destructors never meet
    // it half emptied.
    if (holdRemoved_ == 0 && !allDirty_) {
        std::vector<std::shared_ptr<GameObject>> gone = std::move(graveyard_);
        graveyard_.clear();
    }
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
    // Drops an earlier loadScene() request, which would otherwise replace this scene at the end of
    // the next frame.
    pendingScene_ = -1;
    runSceneLoad(buildIndex);
}

void World::runSceneLoad(int index) {
    std::vector<std::shared_ptr<GameObject>> roots = roots_;
    for (auto& r : roots)
        if (!r->surviveLoad_) destroy(*r);
    // Old objects go before sceneIndex_ changes, so their OnDisable and OnDestroy still read the
    // old index. Listeners of sceneLoaded come last, after the build has ended.
    removeDestroyed();
    sceneIndex_ = index;
    // The speed belongs to the scene the player sped up.
    speed_ = 1;
    build([&] { scenes_[index](*this); });
    sceneLoaded.invoke(index);
}

void World::runPendingStarts() {
    if (unstarted_.empty()) return;
    // Those registered by a Start wait for the next pass, after the ones still waiting. The
    // list is compacted in place; a Start that removes objects (a scene loaded at once) leaves
    // them readable until the pass ends, and then they leave the list.
    holdRemoved();
    ++startPass_;
    const uint64_t removalsBefore = removals_;
    // Only the first n entries belong to this pass. With a disabled A and a ready B whose Start
    // adds C, n is 2 and kept ends at 1; erasing [1, 2) leaves A and C waiting.
    const size_t n = unstarted_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (!c->isAlive() || c->started_) continue;
        if (!c->enabledState_ || c->owner_->destroyPending_) {
            unstarted_[kept++] = c;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(kept),
                     unstarted_.begin() + static_cast<std::ptrdiff_t>(n));
    --startPass_;
    // Removal leaves unstarted_ alone during a pass, so its dead entries are dropped here, before
    // the release below may free them.
    if (removals_ != removalsBefore) std::erase_if(unstarted_, [](const Component* c) { return !c->isAlive(); });
    releaseRemoved();
}

void World::step(float realSeconds) {
    gCurrent = this;
    if (realSeconds < 0) realSeconds = 0;
    // A stall of 0.25 s counts as 0.1 s, which at time scale 1 adds five fixed steps at most
    // instead of twelve.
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
    // Walks a copy, because a handler may add components and make all_ reallocate.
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
    // Uses realSeconds rather than unscaledDeltaTime, which is zero in repeated frames. At speed 3
    // and time scale 1, a step of 0.05 s moves the game clock by 0.15 s and the real clock by 0.05
    // s.
    const float frameDelta = realSeconds * t.timeScale;
    t.deltaTime = frameDelta;
    t.time += frameDelta;

    // The player's input of the step reaches the first frame; the others find none.
    input_.beginFrame();
    ui_->routePointers(input_.takePointerEvents());
    for (const Input::Wheel& w : input_.takeWheel()) ui_->routeWheel(w.at, w.notches);
    ui_->routeKeys(input_);

    // Components made since the last frame, or by the input handlers just now, start here so that
    // they can take part in the fixed steps.
    runPendingStarts();
    t.fixedAccumulator += frameDelta;
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s. The small tolerance
    // lets a step run when rounding leaves the sum just short of it. The time scale is tested each
    // time, so setting it to 0 in a fixed step stops the rest.
    while (t.timeScale > 0 && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        t.deltaTime = t.fixedDeltaTime;
        // Loops by index up to a count taken beforehand, since a callback may add components and
        // move the vector's storage; the newcomers have not started yet anyway.
        const size_t n = all_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = all_[i];
            if (c && c->enabledState_ && c->started_ && !c->owner_->destroyPending_) c->FixedUpdate();
        }
        physics_->step(t.fixedDeltaTime);
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }

    // Gives components added during the fixed steps their Start before their first Update.
    runPendingStarts();
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->enabledState_ && c->started_) c->Update();
    }
    // A separate loop, so that LateUpdate sees the results of all the Updates of this frame.
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->enabledState_ && c->started_) c->LateUpdate();
    }

    routines_.resumeAll();
    removeDestroyed();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the load, so that a loadScene() made while the new scene wakes is kept
        // for the next frame.
        pendingScene_ = -1;
        runSceneLoad(index);
    }
}

void World::removeDestroyed() {
    // OnDisable and OnDestroy may destroy further objects. Those land in a fresh queue and are
    // handled by another round, within the same call.
    while (!destroyQueue_.empty()) {
        std::vector<std::shared_ptr<GameObject>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& obj : queue)
            if (!obj->removed_) removeObject(*obj);
    }
    if (allDirty_) {
        // Matches by address without touching the component, and cleans each list once per batch
        // rather than once per removed object.
        const auto gone = [&](Component* c) { return c == nullptr || removedComponents_.count(c) > 0; };
        std::erase_if(all_, gone);
        if (startPass_ == 0) std::erase_if(unstarted_, gone);
        for (auto& [type, entry] : types_) std::erase_if(entry.list, gone);
        removedComponents_.clear();
        allDirty_ = false;
    }
    // Every list is clean of the removed objects now: they may go (unless held).
    if (holdRemoved_ == 0) {
        std::vector<std::shared_ptr<GameObject>> gone = std::move(graveyard_);
        graveyard_.clear();
    }
}

void World::removeObject(GameObject& obj) {
    // Callbacks first, for the whole subtree, then the removal itself.
    std::function<void(GameObject&)> disable = [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.enabledState_) {
                // Cleared before the call, so that a removal entered again from the handler does
                // not send OnDisable twice.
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
            // A component that never woke gets no OnDestroy, so the handler can count on Awake
            // having been reached.
            if (c.awoken_) c.OnDestroy();
        }
        for (size_t i = 0; i < o.children_.size(); ++i) notify(*o.children_[i]);
    };
    notify(obj);
    removeNow(obj);
}

void World::removeNow(GameObject& obj) {
    // Takes a share of the ownership before detach() drops the parent's, which may be the last
    // one. The descendants stay attached below the object and live as long as it does.
    graveyard_.push_back(std::static_pointer_cast<GameObject>(obj.shared_from_this()));
    ++removals_;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.removed_ = true;
        o.activeInHierarchy_ = false;
        // The name and tag indexes are updated at once, so finds made by later callbacks no longer
        // meet the object; the component lists wait for the batch clean-up in removeDestroyed().
        unindexName(o);
        unindexTag(o);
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
    // erase_if keeps the order of the remaining siblings, which the tree walks rely on.
    std::erase_if(list, [&](const std::shared_ptr<GameObject>& p) { return p.get() == &obj; });
}

// The store is borrowed and never deleted here. Callbacks run by the destructor may still ask for
// it, so its owner has to keep it until the world is gone.
KeyValueStore& World::store() const {
    assert(store_ && "the save store has not been set");
    return *store_;
}

std::string World::setting(const std::string& name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

}  // namespace engine
