// Trigger calls: enter, stay and exit on both sides; the end of contacts when a shape is
// switched off, its object deactivated or destroyed; robustness against calls that change
// the world; time scale 0.
#include <map>

#include "TriggerRecorder.h"

using namespace engine;
using namespace physics_test;

namespace {

class TriggerCallsTest : public PhysicsFixture {};

// A bullet (radius 0.25, 5 units/s, 0.1 per step) crosses a 1 x 1 box at the origin: it
// touches while |x| < 0.75, that is from x = -0.7 (step 23) to x = 0.7 (step 37).
TEST_F(TriggerCallsTest, BulletFlyingThroughBoxEntersStaysAndExitsOnBothSides) {
    GameObject& bullet = circle("bullet", {-3, 0}, 0.25f);
    bullet.addComponent<Rigidbody2D>().velocity = {5, 0};
    box("wall", {0, 0}, {1, 1});

    Calls seen;
    for (int step = 1; step <= 60; ++step) {
        fixedStep();
        for (const std::string& c : take()) seen.push_back(std::to_string(step) + " " + c);
    }
    Calls expected{"23 bullet enter wall", "23 wall enter bullet"};
    for (int step = 24; step <= 37; ++step) {
        expected.push_back(std::to_string(step) + " bullet stay wall");
        expected.push_back(std::to_string(step) + " wall stay bullet");
    }
    expected.push_back("38 bullet exit wall");
    expected.push_back("38 wall exit bullet");
    EXPECT_EQ(seen, expected) << "enter alone in the first step, stay from the next, one exit";
    EXPECT_NEAR(bullet.transform().position2().x, 3.f, 1e-3f);
}

// The same crossing driven by transforms: the object's own, or its parent's.
TEST_F(TriggerCallsTest, ShapesFollowTheirObjectsTransform) {
    for (const bool moveParent : {false, true}) {
        SCOPED_TRACE(moveParent ? "parent moved" : "own transform moved");
        World w;
        Calls log;
        GameObject& carrier = w.createObject("carrier");
        GameObject& mover = w.createObject("mover", moveParent ? &carrier : nullptr);
        mover.addComponent<CircleCollider2D>().radius = 0.25f;
        mover.addComponent<TriggerRecorder>().calls = &log;
        GameObject& wall = w.createObject("wall");
        wall.transform().setPosition2({5, 0});
        wall.addComponent<BoxCollider2D>();
        wall.addComponent<TriggerRecorder>().calls = &log;
        GameObject& moved = moveParent ? carrier : mover;

        const auto stepAt = [&](float x) {
            moved.transform().setPosition2({x, 0});
            w.step(Time::kFixedStep);
            return std::exchange(log, {});
        };
        EXPECT_EQ(stepAt(0), Calls{});
        EXPECT_EQ(stepAt(4.4f), (Calls{"mover enter wall", "wall enter mover"}));
        EXPECT_EQ(stepAt(5.6f), (Calls{"mover stay wall", "wall stay mover"}));
        EXPECT_EQ(stepAt(9), (Calls{"mover exit wall", "wall exit mover"}));
        EXPECT_EQ(stepAt(9), Calls{});
    }
}

// Every way of ending a contact from game code: nothing is called at once, the exit comes
// at the next physics step, and only to sides that are still active.
TEST_F(TriggerCallsTest, EndingAContactSendsTheExitAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject& b)> end;
        Calls atNextStep;
    };
    const std::vector<Case> cases{
        {"collider switched off",
         [](GameObject& b) { b.getComponent<CircleCollider2D>()->setEnabled(false); },
         {"a exit b", "b exit a"}},
        {"object deactivated", [](GameObject& b) { b.setActive(false); }, {"a exit b"}},
        {"parent deactivated", [](GameObject& b) { b.parent()->setActive(false); }, {"a exit b"}},
        {"object destroyed", [](GameObject& b) { b.world().destroy(b); }, {"a exit b"}},
        {"parent destroyed", [](GameObject& b) { b.world().destroy(b.parent()); }, {"a exit b"}},
        {"moved under an inactive parent",
         [](GameObject& b) {
             GameObject& shelf = b.world().createObject("shelf");
             shelf.setActive(false);
             b.setParent(&shelf);
         },
         {"a exit b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Calls log;
        GameObject& a = w.createObject("a");
        a.addComponent<BoxCollider2D>();
        a.addComponent<TriggerRecorder>().calls = &log;
        GameObject& holder = w.createObject("holder");
        GameObject& b = w.createObject("b", &holder);
        b.addComponent<CircleCollider2D>();
        b.addComponent<TriggerRecorder>().calls = &log;
        w.step(Time::kFixedStep);
        ASSERT_EQ(log, (Calls{"a enter b", "b enter a"}));
        log.clear();

        c.end(b);
        EXPECT_EQ(log, Calls{}) << "no call from inside the change";
        w.step(Time::kFixedStep);
        EXPECT_EQ(std::exchange(log, {}), c.atNextStep);
        for (int i = 0; i < 3; ++i) w.step(Time::kFixedStep);
        EXPECT_EQ(log, Calls{}) << "the contact stays ended";
        EXPECT_EQ(w.physics().touchingPairCount(), 0);
    }
}

TEST_F(TriggerCallsTest, ShapeSwitchedBackOnEntersAgain) {
    circle("a", {0, 0}, 0.5f);
    GameObject& b = circle("b", {0.5f, 0}, 0.5f);
    fixedStep();
    take();
    auto& shape = *b.getComponent<CircleCollider2D>();
    shape.setEnabled(false);
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a exit b", "b exit a"}));
    shape.setEnabled(true);
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a enter b", "b enter a"}));

    // Off and on again between two steps (an object recycled by a pool): the old contact
    // ends and a new one begins in the same step, the exit first.
    b.setActive(false);
    b.setActive(true);
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a exit b", "b exit a", "a enter b", "b enter a"}));
}

// The destroyed side hears nothing more; the survivor's exit is passed the destroyed object,
// which is readable even after the world removed it (its handles read null by then).
TEST_F(TriggerCallsTest, ExitAfterRemovalPassesTheRemovedObject) {
    GameObject& zombie = box("zombie", {0, 0}, {1, 1});
    GameObject& bullet = circle("bullet", {0, 0}, 0.2f);
    fixedStep();
    take();

    Ref<GameObject> handle(&bullet);
    std::string passedName;
    bool passedAlive = true;
    bool handleNull = false;
    recorder(zombie).onExit = [&](GameObject& other) {
        passedName = other.name();
        passedAlive = other.isAlive();
        handleNull = handle.get() == nullptr;
    };
    world.destroy(bullet);
    world.step(Time::kFixedStep / 2);  // no physics step in this frame: the bullet is removed at its end
    EXPECT_FALSE(handle);
    world.step(Time::kFixedStep / 2);
    EXPECT_EQ(take(), Calls{"zombie exit bullet"});
    EXPECT_EQ(passedName, "bullet");
    EXPECT_FALSE(passedAlive);
    EXPECT_TRUE(handleNull);
    EXPECT_EQ(world.physics().shapeCount(), 1);
    EXPECT_EQ(world.physics().bodyCount(), 1);
}

// A destroyed object hears nothing more, even later in the same step; the other side still
// hears the pair's calls. In a frame of several steps the exit comes at the next step, while
// the bullet waits for the end of the frame.
TEST_F(TriggerCallsTest, CallThatDestroysTheOtherObjectIsSafe) {
    for (const bool zombieFirst : {true, false}) {
        SCOPED_TRACE(zombieFirst ? "the zombie's shape is older" : "the bullet's shape is older");
        World w;
        Calls log;
        GameObject* zombie = nullptr;
        GameObject* bullet = nullptr;
        for (const bool makeZombie : {zombieFirst, !zombieFirst}) {
            GameObject& go = w.createObject(makeZombie ? "zombie" : "bullet");
            go.addComponent<CircleCollider2D>().radius = makeZombie ? 0.5f : 0.1f;
            go.addComponent<TriggerRecorder>().calls = &log;
            (makeZombie ? zombie : bullet) = &go;
        }
        Ref<GameObject> bulletHandle(bullet);
        recorder(*zombie).onEnter = [&](GameObject& other) { w.destroy(other); };

        w.step(3 * Time::kFixedStep + 1e-4f);  // three physics steps in one frame
        Calls expected =
            zombieFirst ? Calls{"zombie enter bullet"} : Calls{"bullet enter zombie", "zombie enter bullet"};
        expected.push_back("zombie exit bullet");
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(bulletHandle) << "removed at the end of the frame";
        log.clear();
        w.step(Time::kFixedStep);
        EXPECT_EQ(log, Calls{});
        EXPECT_EQ(w.physics().shapeCount(), 1);
    }
}

TEST_F(TriggerCallsTest, ProjectileThatRemovesItselfHearsNoSecondContact) {
    GameObject& bullet = circle("bullet", {0, 0}, 0.2f);
    circle("zombieA", {0.3f, 0}, 0.5f);
    circle("zombieB", {-0.3f, 0}, 0.5f);
    recorder(bullet).onEnter = [&](GameObject&) { world.destroy(bullet); };
    fixedStep();
    EXPECT_EQ(take(), (Calls{"bullet enter zombieA", "zombieA enter bullet", "zombieB enter bullet",
                             "zombieA enter zombieB", "zombieB enter zombieA"}));
    fixedStep();
    EXPECT_EQ(take(),
              (Calls{"zombieA exit bullet", "zombieB exit bullet", "zombieA stay zombieB", "zombieB stay zombieA"}));
}

// Calls that destroy, deactivate, switch off and create colliders while many contacts of
// the same step are still to be delivered. Run under the sanitizers this is the crash test;
// the checks pin that every side hears a well-formed sequence per pair.
TEST_F(TriggerCallsTest, CallsThatRebuildTheWorldDoNotBreakDelivery) {
    GameObject& zombie = circle("zombie", {0, 0}, 1);
    const auto spawn = [this](const std::string& name, Vec2 at) -> GameObject& { return circle(name, at, 0.2f); };
    for (int i = 0; i < 12; ++i) spawn("bullet" + std::to_string(i), {0.1f * static_cast<float>(i), 0});
    int spawned = 0;
    recorder(zombie).onEnter = [&](GameObject& other) {
        const std::string& n = other.name();
        const int index = n.rfind("bullet", 0) == 0 ? std::stoi(n.substr(6)) : -1;
        switch (index % 4) {
            case 0:
                world.destroy(other);
                break;
            case 1:
                other.setActive(false);
                break;
            case 2:
                other.getComponent<CircleCollider2D>()->setEnabled(false);
                break;
            default:
                break;
        }
        if (spawned < 6) spawn("late" + std::to_string(spawned++), {0, 0});
    };
    for (GameObject* b : world.findAllWithTag("Untagged"))
        if (b != &zombie)
            recorder(*b).onEnter = [&, b](GameObject&) {
                if (b->name() == "bullet3") world.destroy(*b);
                if (b->name() == "bullet7") zombie.getComponent<CircleCollider2D>()->setEnabled(false);
            };

    std::vector<Calls> frames;
    for (int i = 0; i < 5; ++i) {
        fixedStep();
        frames.push_back(take());
    }
    // Every (receiver, other) sequence is enter, stay..., exit: no stay or exit without an
    // enter before it, no second enter while touching.
    std::map<std::string, bool> inside;
    for (const Calls& f : frames)
        for (const std::string& c : f) {
            const size_t s1 = c.find(' ');
            const size_t s2 = c.find(' ', s1 + 1);
            const std::string key = c.substr(0, s1) + "/" + c.substr(s2 + 1);
            const std::string kind = c.substr(s1 + 1, s2 - s1 - 1);
            bool& in = inside[key];
            if (kind == "enter") {
                EXPECT_FALSE(in) << c;
                in = true;
            } else {
                EXPECT_TRUE(in) << c;
                if (kind == "exit") in = false;
            }
        }
    EXPECT_EQ(count(frames[0], "zombie enter bullet0"), 1);
    EXPECT_EQ(count(frames[0], "bullet0 enter zombie"), 0) << "destroyed earlier in the step";
    EXPECT_EQ(count(frames[0], "bullet1 enter zombie"), 0) << "deactivated earlier in the step";
    EXPECT_EQ(count(frames[0], "bullet2 enter zombie"), 1) << "its shape was switched off: the object still hears";
    EXPECT_EQ(count(frames[0], "zombie enter late0"), 0) << "a collider made by a call joins at the next step";
    EXPECT_EQ(count(frames[1], "zombie exit bullet0"), 1);
    EXPECT_EQ(count(frames[1], "zombie exit bullet1"), 1) << "deactivated bullet";
    EXPECT_EQ(count(frames[1], "bullet2 exit zombie"), 1) << "switched-off shape, object still active";
    EXPECT_EQ(count(frames[1], "bullet7 exit zombie"), 1) << "the zombie's own shape switched off";
}

TEST_F(TriggerCallsTest, SceneLoadedAtOnceFromACallStopsTheRestOfTheStep) {
    world.registerScene(0, [](World& w) { w.createObject("empty"); });
    GameObject& a = circle("a", {0, 0}, 1);
    circle("b", {0, 0}, 1);
    circle("c", {0, 0}, 1);
    recorder(a).onEnter = [this](GameObject&) { world.loadSceneNow(0); };
    fixedStep();
    EXPECT_EQ(take(), Calls{"a enter b"}) << "every later receiver was removed by the load";
    EXPECT_EQ(world.physics().shapeCount(), 0);
    fixedStep();
    EXPECT_EQ(take(), Calls{});
}

TEST_F(TriggerCallsTest, PairsAreCalledInColliderCreationOrder) {
    circle("a", {0, 0}, 1);
    circle("b", {0.5f, 0}, 1);
    GameObject& c = object("c", {0, 0.5f});
    c.addComponent<CircleCollider2D>();
    c.addComponent<BoxCollider2D>();  // two shapes: two pairs with each other object
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a enter b", "b enter a", "a enter c", "c enter a", "a enter c", "c enter a", "b enter c",
                             "c enter b", "b enter c", "c enter b"}));

    // Exits (c's box switched off), then enters (the new d), then stays.
    circle("d", {0, 0}, 0.1f);
    c.getComponent<BoxCollider2D>()->setEnabled(false);
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a exit c", "c exit a", "b exit c", "c exit b", "a enter d", "d enter a", "b enter d",
                             "d enter b", "c enter d", "d enter c", "a stay b", "b stay a", "a stay c", "c stay a",
                             "b stay c", "c stay b"}));
}

TEST_F(TriggerCallsTest, OnlyActiveAndEnabledComponentsAreCalled) {
    GameObject& a = circle("a", {0, 0}, 1);
    Calls second;
    auto& other = a.addComponent<TriggerRecorder>();
    other.calls = &second;
    auto& off = a.addComponent<TriggerRecorder>();
    off.calls = &second;
    off.setEnabled(false);
    circle("b", {0, 0}, 1);
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a enter b", "b enter a"}));
    EXPECT_EQ(second, Calls{"a enter b"}) << "the second recorder once, the disabled one never";
}

TEST_F(TriggerCallsTest, TimeScaleZeroRunsNoStepsAndNoCalls) {
    GameObject& a = circle("a", {0, 0}, 0.5f);
    GameObject& b = circle("b", {5, 0}, 0.5f);
    b.addComponent<Rigidbody2D>().velocity = {-10, 0};
    world.setTimeScale(0);
    for (int i = 0; i < 30; ++i) world.step(0.05f);
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(world.physics().stepCount(), 0);
    EXPECT_EQ(b.transform().position2(), (Vec2{5, 0})) << "no motion either";

    b.transform().setPosition2({0.5f, 0});
    for (int i = 0; i < 3; ++i) world.step(0.05f);
    EXPECT_EQ(take(), Calls{}) << "moved into contact while paused: still nothing";
    a.setActive(false);
    world.setTimeScale(1);
    world.step(Time::kFixedStep);
    EXPECT_EQ(take(), Calls{}) << "deactivated before any step saw the contact";
}

TEST_F(TriggerCallsTest, WorldTornDownWithQueuedExits) {
    auto w = std::make_unique<World>();
    Calls log;
    for (const char* name : {"a", "b", "c"}) {
        GameObject& go = w->createObject(name);
        go.addComponent<CircleCollider2D>();
        go.addComponent<TriggerRecorder>().calls = &log;
    }
    w->step(Time::kFixedStep);
    w->destroy(w->find("b"));
    w->find("c")->setActive(false);
    w->step(Time::kFixedStep / 4);  // b removed, exits queued, no step
    w.reset();                      // must neither crash nor call anyone
    EXPECT_EQ(log, (Calls{"a enter b", "b enter a", "a enter c", "c enter a", "b enter c", "c enter b"}));
}

}  // namespace
