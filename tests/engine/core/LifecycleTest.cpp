// The order of lifecycle calls, for objects created active, inactive, at runtime and in
// builds, and the rules of deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// The log that probes write to, set only while a test runs. The fixture declares its vector after
// the world, so the vector is destroyed first; clearing this pointer in TearDown keeps callbacks
// during the world's destruction from writing to it.
std::vector<std::string>* gCalls = nullptr;

// Records each lifecycle call as "id.Call". The id is read when the call happens, so a probe that
// wakes inside addComponent logs Awake as "p" even if its id is set right after.
class Probe : public Component {
public:
    std::string id = "p";
    void Awake() override { log("Awake"); }
    void OnEnable() override { log("OnEnable"); }
    void Start() override { log("Start"); }
    void Update() override { log("Update"); }
    void FixedUpdate() override { log("FixedUpdate"); }
    void OnDisable() override { log("OnDisable"); }
    void OnDestroy() override { log("OnDestroy"); }

private:
    void log(const char* what) {
        if (gCalls) gCalls->push_back(id + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    // Hands over the calls so far and leaves the log empty, so each expectation covers only what
    // happened since the previous take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    World world;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject& go = world.createObject("a");
    go.addComponent<Probe>();
    EXPECT_EQ(take(), (Calls{"p.Awake", "p.OnEnable"}));
    world.step(0.01f);  // less than a fixed step: no FixedUpdate yet
    EXPECT_EQ(take(), (Calls{"p.Start", "p.Update"}));
    // The two steps of 0.01 s together reach one fixed step, so FixedUpdate now runs once, ahead
    // of Update.
    world.step(0.01f);
    EXPECT_EQ(take(), (Calls{"p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivationOnly) {
    GameObject& go = world.createObject("a");
    // Must come before addComponent, which would otherwise wake the probe at once.
    go.setActive(false);
    go.addComponent<Probe>();
    world.step(0.05f);
    EXPECT_TRUE(take().empty()) << "an object never activated must not wake or start";
    go.setActive(true);
    EXPECT_EQ(take(), (Calls{"p.Awake", "p.OnEnable"}));
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(take(), (Calls{"p.OnDisable", "p.OnEnable"})) << "Awake runs once";
    // Start was still owed after the object was switched off and on; it runs in the first frame
    // that finds the probe active.
    world.step(0.005f);
    EXPECT_EQ(take(), (Calls{"p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, ChildUnderInactiveParentFollowsTheHierarchy) {
    GameObject& parent = world.createObject("parent");
    parent.setActive(false);
    GameObject& child = world.createObject("child", &parent);
    child.addComponent<Probe>();
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true under an inactive parent; only the combined state is false.
    // That is why activating the parent alone is enough to wake the probe.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(take(), (Calls{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, BuildDefersWakingUntilFieldsAreFilled) {
    std::string seenInAwake;
    struct Filled : Component {
        std::string field;
        std::string* seen = nullptr;
        void Awake() override { *seen = field; }
    };
    // Waking is held back until the lambda returns. Without that, addComponent would call Awake
    // straight away, and it would write through the still null seen pointer.
    world.build([&] {
        GameObject& go = world.createObject("a");
        auto& f = go.addComponent<Filled>();
        f.seen = &seenInAwake;
        f.field = "from scene data";
    });
    EXPECT_EQ(seenInAwake, "from scene data");
}

TEST_F(LifecycleTest, StartOnlyWhileActive) {
    GameObject& go = world.createObject("a");
    go.addComponent<Probe>();
    take();
    go.setActive(false);
    // Switched off before its first frame, the probe gets neither Start nor Update here, but Start
    // is not lost: it follows once the object is active again.
    world.step(0.016f);
    EXPECT_EQ(take(), (Calls{"p.OnDisable"}));
    go.setActive(true);
    world.step(0.016f);
    EXPECT_EQ(take(), (Calls{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& parent = world.createObject("parent");
    auto& pp = parent.addComponent<Probe>();
    pp.id = "parent";
    GameObject& child = world.createObject("child", &parent);
    child.addComponent<Probe>().id = "child";
    Ref<GameObject> parentRef = parent.ref();
    Ref<GameObject> childRef = child.ref();
    Ref<Probe> probeRef(&pp);
    // Gets waking and Start out of the way, so the log checked at the end holds only the calls
    // made after destroy.
    world.step(0.016f);
    take();

    world.destroy(parent);
    EXPECT_TRUE(parentRef) << "handles still resolve during the frame";
    EXPECT_TRUE(probeRef);
    EXPECT_TRUE(parentRef->isDestroyPending());
    // An object marked for destruction still gets its Update in this frame. At the end, OnDisable
    // runs for the whole subtree, parent first, before the first OnDestroy, and only then do the
    // handles turn empty.
    world.step(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(take(), (Calls{"parent.Update", "child.Update", "parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                             "child.OnDestroy"}));
    EXPECT_EQ(world.find("parent"), nullptr);
}

TEST_F(LifecycleTest, InstantiateNamesCloneAndWakesInsideTheCall) {
    auto tmpl = makeTemplate("enemy", [](GameObject& root) {
        root.setTag("zoombi");
        // The id is set after addComponent, yet Awake is logged as "e": waking waits until the
        // template function has filled the object, but still happens before instantiate returns.
        root.addComponent<Probe>().id = std::string("e");
    });
    GameObject& clone = world.instantiate(tmpl, {1, 2, 0}, 90);
    EXPECT_EQ(clone.name(), "enemy(Clone)");
    EXPECT_EQ(clone.tag(), "zoombi");
    EXPECT_FLOAT_EQ(clone.transform().position().x, 1);
    EXPECT_FLOAT_EQ(clone.transform().rotation(), 90);
    EXPECT_EQ(take(), (Calls{"e.Awake", "e.OnEnable"}));
    // Shorter than a fixed step, so only Start and Update are expected.
    world.step(0.005f);
    EXPECT_EQ(take(), (Calls{"e.Start", "e.Update"}));
}

}  // namespace
