// Find rules, fixed steps, time, scene loads with survivors, random ranges and events.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Checks World's observable behaviour from outside: build a small hierarchy, change it or run
// frames with step(), then compare what lookups, clocks, scene loads and transforms report. The
// components declared here record engine callbacks so that a test can count or order them
// afterwards. Changes that World defers, such as removing a destroyed object or loading a scene,
// are tested both before and after the step() that completes them. Random and Event are exercised
// without a World. Marker records through a static pointer, so a test using it must set and clear
// that pointer itself.
struct Counter : Component {
    int fixed = 0;
    int updates = 0;
    // Holds what the clock gives as deltaTime inside each fixed step, which must be the fixed 0.02
    // there and not the length of the frame.
    std::vector<float> fixedDeltas;
    void FixedUpdate() override {
        ++fixed;
        fixedDeltas.push_back(world().time().deltaTime);
    }
    void Update() override { ++updates; }
};

TEST(WorldFind, FindSeesActiveObjectsOnlyAndWalksPaths) {
    World w;
    GameObject& ui = w.createObject("Canvas");
    GameObject& panel = w.createObject("Panel", &ui);
    GameObject& label = w.createObject("Label", &panel);
    GameObject& hidden = w.createObject("Hidden", &panel);
    hidden.setActive(false);
    w.createObject("Label");  // a second, root-level Label found after the first

    EXPECT_EQ(w.find("Label"), &label) << "depth first, in hierarchy order";
    EXPECT_EQ(w.find("Panel/Label"), &label);
    EXPECT_EQ(w.find("Canvas/Panel/Label"), &label);
    // Panel sits under Canvas, so the anchored path fails at its first name. Without the slash a
    // path may begin at any depth, which is why "Panel/Label" succeeded above.
    EXPECT_EQ(w.find("/Panel/Label"), nullptr) << "a leading / anchors at a root";
    EXPECT_EQ(w.find("/Canvas/Panel/Label"), &label);
    EXPECT_EQ(w.find("Hidden"), nullptr);
    EXPECT_EQ(w.findIncludingInactive("Hidden"), &hidden);
    EXPECT_EQ(panel.findChild("Hidden"), &hidden) << "a direct child is found active or not";
    EXPECT_EQ(ui.findChild("Panel/Hidden"), &hidden);
    EXPECT_EQ(ui.findChild("Label"), nullptr) << "only direct children";
    EXPECT_EQ(panel.childCount(), 2);
}

TEST(WorldFind, TagsSeeActiveObjectsOnly) {
    World w;
    GameObject& a = w.createObject("a");
    GameObject& b = w.createObject("b");
    GameObject& c = w.createObject("c");
    for (GameObject* o : {&a, &b, &c}) o->setTag("zoombi");
    b.setActive(false);
    EXPECT_EQ(w.findWithTag("zoombi"), &a);
    EXPECT_EQ(w.findAllWithTag("zoombi"), (std::vector<GameObject*>{&a, &c}));
    // No step() follows, so the object is still waiting for removal and the tag lookup itself has
    // to skip it.
    w.destroy(a);
    EXPECT_EQ(w.findWithTag("zoombi"), &c) << "an object destroyed this frame is no longer found by tag";
    EXPECT_EQ(w.findWithTag("nothing"), nullptr);
}

// The finds go through the world's indexes; what they return must still be what a depth-first
// walk of the hierarchy would find first, whatever the order the objects were made, renamed,
// retagged or moved in.
TEST(WorldFind, IndexedFindsKeepHierarchyOrderThroughChanges) {
    World w;
    GameObject& late = w.createObject("late");
    GameObject& early = w.createObject("early");
    GameObject& inner = w.createObject("x", &early);
    GameObject& x = w.createObject("x");
    late.setParent(&early);  // now under early, after inner
    GameObject& deep = w.createObject("x", &late);

    // The tree is now early { x (inner), late { x (deep) } } followed by the root x. Creation
    // order was late, early, inner, x, deep, so an index that kept creation order would put x
    // before deep.
    EXPECT_EQ(w.find("x"), &inner) << "the first in depth-first order, not the first made";
    EXPECT_EQ(w.find("late/x"), &deep);
    EXPECT_EQ(w.find("/x"), &x) << "anchored: a root only";
    inner.setName("renamed");
    EXPECT_EQ(w.find("x"), &deep) << "a parent's later child comes before a later root";
    EXPECT_EQ(w.find("renamed"), &inner);
    // Turning late off hides deep as well, although deep's own flag is untouched, so the next
    // active x is the root.
    late.setActive(false);
    EXPECT_EQ(w.find("x"), &x) << "inactive subtrees are skipped";
    EXPECT_EQ(w.findIncludingInactive("x"), &deep);
    late.setActive(true);

    // Tagged in the reverse of hierarchy order, so a list kept in tagging order would fail the
    // next check.
    for (GameObject* o : {&x, &deep, &inner}) o->setTag("zoombi");
    EXPECT_EQ(w.findAllWithTag("zoombi"), (std::vector<GameObject*>{&inner, &deep, &x}));
    deep.setTag("dead");
    EXPECT_EQ(w.findAllWithTag("zoombi"), (std::vector<GameObject*>{&inner, &x}));
    EXPECT_EQ(w.findWithTag("dead"), &deep);
    // late carries the default tag too, but it is a child of early and so comes after it.
    EXPECT_EQ(w.findWithTag("Untagged"), &early) << "the default tag is found by a walk";

    w.destroy(x);
    EXPECT_EQ(w.find("/x"), &x) << "found by name until it is removed at the end of the frame";
    // Finishing the frame removes x for good, and from here name and tag lookups agree again.
    w.step(0.01f);
    EXPECT_EQ(w.find("/x"), nullptr);
    EXPECT_EQ(w.findAllWithTag("zoombi"), (std::vector<GameObject*>{&inner}));
}

// Three empty types for lookups by type: a Derived must also answer to Base, while Other must
// never be returned for it.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST(WorldFind, ComponentsOfATypeInHierarchyOrder) {
    World w;
    // This empty answer must not stick: the same lookup has to see components added later.
    EXPECT_EQ(w.findObjectOfType<Base>(), nullptr) << "asked before any exists";
    GameObject& b = w.createObject("b");
    GameObject& a = w.createObject("a");
    Derived& onB = b.addComponent<Derived>();
    Base& onA = a.addComponent<Base>();
    Base& alsoA = a.addComponent<Base>();
    // b was made first, so creation order would give onB, onA, alsoA. The move makes hierarchy
    // order differ from it.
    b.setParent(&a);  // b now sits under a
    GameObject& hidden = w.createObject("hidden");
    Other& other = hidden.addComponent<Other>();
    hidden.setActive(false);

    EXPECT_EQ(w.findObjectOfType<Base>(), &onA);
    EXPECT_EQ(w.findObjectsOfType<Base>(), (std::vector<Base*>{&onA, &alsoA, &onB}))
        << "an object's own in order, then its children's; derived ones included";
    EXPECT_EQ(w.findObjectsOfType<Derived>(), (std::vector<Derived*>{&onB}));
    EXPECT_EQ(w.findObjectOfType<Other>(), nullptr);
    EXPECT_EQ(w.findObjectOfType<Other>(true), &other);

    Derived& later = w.createObject("later").addComponent<Derived>();
    EXPECT_EQ(w.findObjectsOfType<Derived>(), (std::vector<Derived*>{&onB, &later})) << "new ones join the list";
    // Destroying a takes its child b along, so onA, alsoA and onB all leave the lists in one step.
    w.destroy(a);
    w.step(0.01f);
    EXPECT_EQ(w.findObjectsOfType<Base>(), (std::vector<Base*>{&later}));
}

TEST(WorldFind, GetComponentRemembersHitsAndForgetsMisses) {
    World w;
    GameObject& o = w.createObject("o");
    // Asked on purpose while there is nothing to find: if this miss were remembered past
    // addComponent, the next lookup would wrongly return null.
    EXPECT_EQ(o.getComponent<Base>(), nullptr);
    Derived& d = o.addComponent<Derived>();
    EXPECT_EQ(o.getComponent<Base>(), &d) << "a miss is forgotten when a component is added";
    Base& plain = o.addComponent<Base>();
    EXPECT_EQ(o.getComponent<Base>(), &d) << "the first that is a Base, even when a later one is exactly one";
    EXPECT_EQ(o.getComponent<Derived>(), &d);
    EXPECT_EQ(o.getComponents<Base>(), (std::vector<Base*>{&d, &plain}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(o.getComponent<Other>(), nullptr);  // more kinds than remembered
    EXPECT_EQ(o.getComponent<Base>(), &d);
}

TEST(WorldTime, FixedStepsFollowTheAccumulatedScaledTime) {
    struct Case {
        float timeScale;
        std::vector<float> frames;
        int expectedSteps;
    };
    // Worked through with a step of 0.02 s: two frames of 1/60 s add up to 0.033, which holds one
    // step. A frame of 0.05 at scale 2 gives 0.1, so five steps, and 0.04 at scale 0.5 gives 0.02,
    // so exactly one. Scale 0 adds no game time and so no step.
    const Case cases[] = {
        {1, {1.f / 60}, 0}, {1, {1.f / 60, 1.f / 60}, 1}, {1, {0.1f}, 5},
        {1, {0.5f}, 5},  // a long frame counts as 0.1 s
        {2, {0.05f}, 5},    {0.5f, {0.04f}, 1},           {0, {0.1f, 0.1f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " frames " << c.frames.size());
        // A new World for each case, since time left over from one case would otherwise count
        // towards the first step of the next.
        World w;
        auto& counter = w.createObject("c").addComponent<Counter>();
        w.setTimeScale(c.timeScale);
        for (float f : c.frames) w.step(f);
        EXPECT_EQ(counter.fixed, c.expectedSteps);
        for (float d : counter.fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
        // Update runs once per frame however many fixed steps that frame held, even when the time
        // scale is 0.
        EXPECT_EQ(counter.updates, static_cast<int>(c.frames.size()));
    }
}

TEST(WorldTime, ClocksAndDeltaTime) {
    World w;
    w.step(0.05f);
    EXPECT_FLOAT_EQ(w.time().deltaTime, 0.05f);
    w.setTimeScale(0.5f);
    // 0.05 at scale 0.5 adds 0.025 to the game clock, making 0.075, while the unscaled clock takes
    // the full 0.05 and reaches 0.1.
    w.step(0.05f);
    EXPECT_FLOAT_EQ(w.time().deltaTime, 0.025f);
    EXPECT_NEAR(w.time().time, 0.075, 1e-6);
    EXPECT_NEAR(w.time().unscaledTime, 0.1, 1e-6);
    w.setTimeScale(0);
    w.step(0.05f);
    EXPECT_FLOAT_EQ(w.time().deltaTime, 0);
    EXPECT_NEAR(w.time().time, 0.075, 1e-6);
}

struct KeyWatcher : Component {
    int spacePresses = 0;
    // Counts each Update that sees the key go down, so a press visible to both inner frames of a
    // step at speed 2 would count twice.
    void Update() override { spacePresses += world().input().getKeyDown("space") ? 1 : 0; }
};

TEST(WorldTime, FasterSpeedRunsWholeFramesOfSpeedOne) {
    // Two frames at speed 2 are four frames at speed 1: the same updates, fixed steps and game
    // clock, while real time passes only once per step and a key press counts once.
    World one, two;
    two.setSpeed(2);
    auto& a = one.createObject("c").addComponent<Counter>();
    auto& b = two.createObject("c").addComponent<Counter>();
    auto& keysB = two.createObject("k").addComponent<KeyWatcher>();
    // Both worlds cover 4/60 s of game time, about 0.067 s, which holds three fixed steps: one in
    // four calls, the other in two.
    for (int i = 0; i < 4; ++i) one.step(1.f / 60);
    two.input().pushKeyDown("space");
    for (int i = 0; i < 2; ++i) two.step(1.f / 60);
    EXPECT_EQ(b.updates, a.updates);
    EXPECT_EQ(b.fixed, a.fixed);
    // Compared almost to the last bit: both clocks have to be advanced by the same four additions,
    // not by two larger ones.
    EXPECT_DOUBLE_EQ(two.time().time, one.time().time);
    EXPECT_NEAR(two.time().unscaledTime, 2.0 / 60, 1e-6);
    EXPECT_EQ(keysB.spacePresses, 1);

    // Speeds out of range are clamped and not refused: 0 becomes 1, and 99 becomes kMaxSpeed.
    two.setSpeed(0);
    EXPECT_EQ(two.speed(), 1);
    two.setSpeed(99);
    EXPECT_EQ(two.speed(), World::kMaxSpeed);
    // An empty scene is enough here. The speed stands at its maximum before the load, so a reset
    // to 1 is visible.
    two.registerScene(0, [](World&) {});
    two.loadSceneNow(0);
    EXPECT_EQ(two.speed(), 1) << "a new scene starts at speed 1";
}

struct PauseWatcher : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(WorldApplication, PauseReachesActiveComponentsOnEachChange) {
    World w;
    auto& awake = w.createObject("a").addComponent<PauseWatcher>();
    GameObject& hidden = w.createObject("h");
    auto& asleep = hidden.addComponent<PauseWatcher>();
    // Made inactive before the first pause, so this component must miss the pause and the resume
    // alike.
    hidden.setActive(false);
    w.setApplicationPaused(true);
    w.setApplicationPaused(true);  // no change, no call
    w.setApplicationPaused(false);
    EXPECT_EQ(awake.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep.calls.empty());
    EXPECT_FALSE(w.applicationPaused());

    EXPECT_FALSE(w.quitRequested());
    w.requestQuit();
    EXPECT_TRUE(w.quitRequested());
}

struct Marker : Component {
    // Shared by every Marker. Null means that nothing is recorded.
    static inline std::vector<std::string>* calls = nullptr;
    std::string id;
    void OnDestroy() override {
        // The null check matters at the end of the test: service is still alive when the pointer
        // is cleared and is destroyed later, along with its World.
        if (calls) calls->push_back(id + ".OnDestroy");
    }
};

TEST(WorldScenes, LoadAtEndOfFrameKeepsOnlySurvivors) {
    std::vector<std::string> calls;
    Marker::calls = &calls;
    World w;
    w.registerScene(0, [](World& world) {
        GameObject& service = world.createObject("service");
        service.addComponent<Marker>().id = "service";
        world.dontDestroyOnLoad(service);
        world.createObject("menu").addComponent<Marker>().id = "menu";
        // find() already works while the scene is being built, so menu can be looked up as a
        // parent straight after it was made.
        GameObject& child = world.createObject("child", world.find("menu"));
        world.dontDestroyOnLoad(child);  // refused: not a root
    });
    w.registerScene(1, [](World& world) { world.createObject("level"); });
    w.loadSceneNow(0);
    EXPECT_EQ(w.sceneIndex(), 0);

    // Starts at -1 so that a handler that never ran cannot be mistaken for a load of scene 0.
    int loaded = -1;
    w.sceneLoaded.add([&](int i) { loaded = i; });
    w.loadScene(1);
    EXPECT_NE(w.find("menu"), nullptr) << "the load waits for the end of the frame";
    w.step(0.016f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(w.sceneIndex(), 1);
    EXPECT_NE(w.find("service"), nullptr);
    EXPECT_NE(w.find("level"), nullptr);
    EXPECT_EQ(w.find("menu"), nullptr);
    EXPECT_EQ(w.find("child"), nullptr);
    // service survived and child carries no Marker, so one entry is all there can be.
    EXPECT_EQ(calls, (std::vector<std::string>{"menu.OnDestroy"}));
    w.loadScene(9);  // unknown: logged and ignored
    w.step(0.016f);
    EXPECT_EQ(w.sceneIndex(), 1);
    // The pointer is static but the vector is local, so it must be cleared before the vector goes
    // out of scope.
    Marker::calls = nullptr;
}

TEST(WorldRandom, RangesAreHalfOpenForIntegersAndClosedForFloats) {
    Random r(42);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 4u);
    // 2000 draws over the four values 3 to 6 average 500 each. The bound of 350 leaves room for
    // chance but catches a value that is clearly too rare, and the fixed seed makes the outcome
    // repeatable.
    for (auto& [v, n] : seen) EXPECT_GT(n, 350) << v;
    // An empty or reversed integer range returns its first argument. The range from -3 to -2 holds
    // just -3, as the upper end is excluded.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(r.range(2.f, 2.f), 2.f);
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "the same seed repeats";
}

TEST(WorldEvents, AddRemoveAndChangesDuringACall) {
    Event<int> e;
    std::vector<int> got;
    // Declared ahead of the first handler, which captures it by reference. It gets its real value
    // below, before the first invoke.
    Event<int>::Id second = 0;
    const auto first = e.add([&](int v) {
        got.push_back(v);
        e.remove(second);  // takes effect from the next call
    });
    second = e.add([&](int v) { got.push_back(v * 10); });
    // The first call yields 1 and 10, because the handler removed midway still takes part in the
    // running call. The second yields 2 alone, and its repeated remove of an id already gone must
    // do no harm.
    e.invoke(1);
    e.invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
    e.remove(first);
    e.invoke(3);
    EXPECT_EQ(got.size(), 3u);
}

TEST(WorldEvents, SubscriptionRemovesItsHandlerWhenResetMovedOrDestroyed) {
    Event<> e;
    int calls = 0;
    {
        Subscription s(e, [&] { ++calls; });
        e.invoke();
        // The handler now belongs to moved. Both objects are destroyed at the end of this scope,
        // and the emptied s must not take part in the removal.
        Subscription moved = std::move(s);
        EXPECT_FALSE(s.active());
        e.invoke();
        EXPECT_EQ(e.size(), 1u) << "a move keeps one handler";
    }
    e.invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(e.empty());
    Subscription again(e, [&] { ++calls; });
    // The new handler is added while the old one is still subscribed, and the assignment then
    // drops the old one. The invoke therefore adds 10 to the earlier 2; with both left it would
    // reach 13.
    again = Subscription(e, [&] { calls += 10; });
    e.invoke();
    EXPECT_EQ(calls, 12) << "replacing a subscription removes the old handler";
}

TEST(WorldTransform, ChildFollowsParentPositionRotationAndScale) {
    World w;
    GameObject& p = w.createObject("p");
    GameObject& c = w.createObject("c", &p);
    p.transform().setPosition({10, 0, 0});
    p.transform().setRotation(90);
    p.transform().setLocalScale({2, 2});
    c.transform().setLocalPosition({1, 0, 0});
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // the parent to (10, 2).
    EXPECT_NEAR(c.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(c.transform().position().y, 2, 1e-5);
    // setPosition takes a world position, so it has to be taken back through the parent's move,
    // turn and scale: the world origin becomes the local point (0, 5).
    c.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(c.transform().position().x, 0, 1e-5);
    EXPECT_NEAR(c.transform().position().y, 0, 1e-5);
    // Without a second argument, setParent keeps the world position and recomputes the local one.
    // The object also joins the end of the root list.
    c.setParent(nullptr);
    EXPECT_NEAR(c.transform().position().x, 0, 1e-5);
    EXPECT_EQ(w.roots().back().get(), &c);
}

// World positions are kept between changes: moving, turning or scaling a parent, or moving an
// object to another parent, must reach every descendant's next read.
TEST(WorldTransform, KeptWorldValuesFollowEveryChangeAbove) {
    World w;
    GameObject& root = w.createObject("root");
    GameObject& mid = w.createObject("mid", &root);
    GameObject& leaf = w.createObject("leaf", &mid);
    mid.transform().setLocalPosition({1, 0, 0});
    leaf.transform().setLocalPosition({1, 0, 0});
    // Each read between two changes matters: it makes the world values be kept, so a change that
    // fails to reach leaf shows up as a stale number in the next read.
    EXPECT_NEAR(leaf.transform().position().x, 2, 1e-5);

    root.transform().setPosition({10, 0, 1});
    EXPECT_NEAR(leaf.transform().position().x, 12, 1e-5);
    EXPECT_NEAR(leaf.transform().position().z, 1, 1e-5);
    // leaf lies 2 along root's x axis. The turn swings that to 2 along world y, giving (10, 2),
    // and the later scale of 3 stretches it to 6.
    root.transform().setRotation(90);
    EXPECT_NEAR(leaf.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(leaf.transform().position().y, 2, 1e-5);
    EXPECT_NEAR(leaf.transform().rotation(), 90, 1e-5);
    root.transform().setLocalScale({3, 3});
    EXPECT_NEAR(leaf.transform().position().y, 6, 1e-5);
    EXPECT_NEAR(leaf.transform().lossyScale().x, 3, 1e-5);
    mid.transform().setLocalPosition({0, 0, 0});
    EXPECT_NEAR(leaf.transform().position().y, 3, 1e-5) << "a change in the middle reaches below it";

    GameObject& other = w.createObject("other");
    other.transform().setPosition({-5, 0, 0});
    // With false the local position (1, 0) stays as it is and is read in the new frame, so leaf
    // jumps to -5 + 1 = -4.
    leaf.setParent(&other, false);
    EXPECT_NEAR(leaf.transform().position().x, -4, 1e-5) << "the new parent's frame, local values kept";
    other.transform().translate({1, 0});
    EXPECT_NEAR(leaf.transform().position().x, -3, 1e-5);
    EXPECT_NEAR(leaf.transform().transformPoint({1, 0}).x, -2, 1e-5);
}

}  // namespace
