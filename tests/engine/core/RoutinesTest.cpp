// Timed routines: game-time waits under time scale 0, nesting, async operations, and
// stopping with the host.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Needs no behaviour of its own: it is there to start routines and to tie them to its object's
// life.
struct Host : Component {};

class RoutinesTest : public ::testing::Test {
protected:
    // Steps frames of 1/60 s until `seconds` of real time have passed.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.2 s is 12 frames, 0.05 s is 3.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.step(1.f / 60.f);
    }
    // Must stay declared ahead of the two references, which are initialised in order from objects
    // made in this world.
    World world;
    GameObject& obj = world.createObject("host");
    Host& host = obj.addComponent<Host>();
};

// The counter is held by reference across the wait, so it must outlive the routine.
Routine countAfter(int& counter, float seconds) {
    co_await waitSeconds(seconds);
    ++counter;
}

TEST_F(RoutinesTest, RunsToFirstWaitAtOnceAndResumesAfterGameTime) {
    int stage = 0;
    // The variable is passed as a parameter and not captured: a coroutine's parameters are kept in
    // its frame, while a lambda's captures live in the lambda object and would be gone if that
    // died first.
    auto body = [](int& s) -> Routine {
        s = 1;
        co_await waitSeconds(0.5f);
        s = 2;
    };
    host.startRoutine(body(stage));
    EXPECT_EQ(stage, 1);
    // 24 frames are short of the 30 that half a second needs; the 12 after them go past it.
    run(0.4f);
    EXPECT_EQ(stage, 1);
    run(0.2f);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutinesTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    int n = 0;
    host.startRoutine(countAfter(n, 0.5f));
    // The routine is already waiting when time stops, so this also covers a wait under way. The
    // two seconds at scale 0 add nothing to it, and the full half second is still to come
    // afterwards.
    world.setTimeScale(0);
    run(2.f);
    EXPECT_EQ(n, 0);
    world.setTimeScale(1);
    run(0.6f);
    EXPECT_EQ(n, 1);
}

TEST_F(RoutinesTest, RealTimeWaitsRunAtTimeScaleZero) {
    bool done = false;
    auto body = [](bool& d) -> Routine {
        co_await waitRealSeconds(0.5f);
        d = true;
    };
    world.setTimeScale(0);
    host.startRoutine(body(done));
    run(0.6f);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, WaitsForAnotherRoutineAndAnAsyncOperation) {
    std::vector<std::string> order;
    AsyncOperation op;
    auto inner = [](std::vector<std::string>& o) -> Routine {
        o.push_back("inner start");
        co_await waitSeconds(0.2f);
        o.push_back("inner end");
    };
    auto outer = [&](std::vector<std::string>& o) -> Routine {
        // The inner routine runs to its own first wait at once, inside startRoutine, which is why
        // "inner start" is logged before a frame is stepped.
        co_await inner(o);
        o.push_back("after inner");
        co_await op;
        o.push_back("after op");
    };
    host.startRoutine(outer(order));
    EXPECT_EQ(order, (std::vector<std::string>{"inner start"}));
    run(0.3f);
    EXPECT_EQ(order.back(), "after inner");
    // A second with the operation not completed shows that time alone does not end this wait.
    run(1.f);
    EXPECT_EQ(order.back(), "after inner");
    op.complete();
    run(0.05f);
    EXPECT_EQ(order.back(), "after op");
}

TEST_F(RoutinesTest, AwaitingARunningRoutineThroughItsHandle) {
    int n = 0;
    RoutineHandle first = host.startRoutine(countAfter(n, 0.3f));
    bool after = false;
    auto waiter = [](RoutineHandle h, bool& a) -> Routine {
        co_await h;
        a = true;
    };
    host.startRoutine(waiter(first, after));
    run(0.2f);
    EXPECT_FALSE(after);
    run(0.2f);
    EXPECT_EQ(n, 1);
    // The waiter gets three more frames after the counter has moved, so the test does not demand
    // that it resumes in the same frame in which the first routine ends.
    run(0.05f);
    EXPECT_TRUE(after);
    EXPECT_TRUE(first.finished());
}

TEST_F(RoutinesTest, StoppedWhenHostIsDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject&)> act;
    };
    const Case cases[] = {
        {"deactivated", [](World&, GameObject& o) { o.setActive(false); }},
        {"destroyed", [](World& w, GameObject& o) { w.destroy(o); }},
        {"parent deactivated", [](World&, GameObject& o) { o.parent()->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.createObject("parent");
        GameObject& o = world.createObject("o", &parent);
        Host& h = o.addComponent<Host>();
        int n = 0;
        h.startRoutine(countAfter(n, 0.1f));
        c.act(world, o);
        // Switching the objects back on shows that a stopped routine stays stopped and is not
        // merely paused. The destroyed one is left alone, as it is already marked for removal.
        if (o.isAlive() && !o.isDestroyPending()) o.setActive(true);
        if (parent.isAlive()) parent.setActive(true);
        // Five times the 0.1 s wait, so a routine that had survived would have counted by now.
        run(0.5f);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(world.routines().runningCount(), 0u);
    }
}

TEST_F(RoutinesTest, InactiveHostCannotStartARoutine) {
    obj.setActive(false);
    // With a wait of 0 the counter would move almost at once if the routine had been accepted or
    // was kept for later.
    int n = 0;
    RoutineHandle h = host.startRoutine(countAfter(n, 0.f));
    EXPECT_FALSE(h.valid());
    obj.setActive(true);
    run(0.2f);
    EXPECT_EQ(n, 0);
}

// A routine started while the frame is already under way (from an Update, or from another
// routine as the frame's routines resume) has had its turn for that frame.
struct StartsInUpdate : Component {
    // Must be set before the first step: Update calls it without a check, and calling an empty
    // std::function throws.
    std::function<Routine()> make;
    bool started = false;
    void Update() override {
        if (started) return;
        // Set before the routine starts, so the component starts one only, however many frames
        // follow.
        started = true;
        startRoutine(make());
    }
};

TEST_F(RoutinesTest, RoutineStartedDuringAFrameIsNotResumedAgainInIt) {
    auto counting = [](int& f) -> Routine {
        for (;;) {
            ++f;
            co_await nextFrame();
        }
    };
    int fromUpdate = 0;
    auto& starter = world.createObject("starter").addComponent<StartsInUpdate>();
    starter.make = [&] { return counting(fromUpdate); };
    world.step(1.f / 60.f);
    // The first pass ran inside startRoutine during Update; a second resume in the same frame
    // would make this 2.
    EXPECT_EQ(fromUpdate, 1);
    world.step(1.f / 60.f);
    EXPECT_EQ(fromUpdate, 2);

    int inner = 0;
    auto outer = [](Host& h, int& counter, const std::function<Routine(int&)>& body) -> Routine {
        // Puts off the inner start to the next frame, so it happens while the world is resuming
        // its routines.
        co_await nextFrame();
        h.startRoutine(body(counter));
    };
    // Kept as a named std::function because the outer routine holds it by reference across a wait.
    // Passing the lambda directly would make a temporary that is gone before the routine uses it.
    const std::function<Routine(int&)> body = counting;
    host.startRoutine(outer(host, inner, body));
    world.step(1.f / 60.f);
    EXPECT_EQ(inner, 1);
    world.step(1.f / 60.f);
    EXPECT_EQ(inner, 2);
}

TEST_F(RoutinesTest, NeverResumesTwiceInOneFrame) {
    int frames = 0;
    auto body = [](int& f) -> Routine {
        for (;;) {
            ++f;
            co_await nextFrame();
        }
    };
    host.startRoutine(body(frames));
    EXPECT_EQ(frames, 1);
    run(10.f / 60.f);
    // One pass at the start plus one for each of the 10 frames.
    EXPECT_EQ(frames, 11);
}

}  // namespace
