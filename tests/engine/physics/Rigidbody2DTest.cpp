// Rigidbody2D: constant velocity in world units per second of game time, applied once per
// physics step, only while enabled, active and not destroyed.
#include "TriggerRecorder.h"

using namespace engine;
using namespace physics_test;

namespace {

// Runs bodies with a set velocity through World steps and compares their positions with velocity
// times the number of physics steps. With a step of 0.02 s, a velocity of 1 moves an object by
// 0.02 per step. The fixture supplies the world and fixedStep(), while direct calls to
// world.step() give frames shorter or longer than one physics step.
class Rigidbody2DTest : public PhysicsFixture {};

TEST_F(Rigidbody2DTest, MovesByVelocityOncePerPhysicsStep) {
    GameObject& go = world.createObject("walker");  // no collider needed
    go.transform().setPosition2({1, 1});
    go.addComponent<Rigidbody2D>().velocity = {2, -1};
    world.step(Time::kFixedStep / 2);
    EXPECT_EQ(go.transform().position2(), (Vec2{1, 1})) << "no physics step in a short frame";
    // The half step left from the first frame counts: 0.01 + 0.09 = 0.1 s, which is five steps.
    // This frame stays under the 0.1 s limit on a single frame.
    world.step(Time::kFixedStep / 2 + 4 * Time::kFixedStep);  // completes five steps
    EXPECT_NEAR(go.transform().position2().x, 1 + 5 * 0.04f, 1e-5f);
    EXPECT_NEAR(go.transform().position2().y, 1 - 5 * 0.02f, 1e-5f);
}

TEST_F(Rigidbody2DTest, VelocityIsInWorldUnitsUnderATurnedScaledParent) {
    GameObject& parent = world.createObject("parent");
    parent.transform().setRotation(90);
    parent.transform().setLocalScale({2, 2});
    GameObject& child = world.createObject("child", &parent);
    child.addComponent<Rigidbody2D>().velocity = {1, 0};
    for (int i = 0; i < 10; ++i) fixedStep();
    // Ten steps of 0.02 along world x. Read in the parent's frame, the velocity would have moved
    // the child 0.4 along y.
    EXPECT_NEAR(child.transform().position2().x, 0.2f, 1e-5f);
    EXPECT_NEAR(child.transform().position2().y, 0, 1e-5f);
}

TEST_F(Rigidbody2DTest, StandsStillWhenOffInactiveOrDestroyed) {
    const auto make = [this](const char* name) -> GameObject& {
        GameObject& go = world.createObject(name);
        go.addComponent<Rigidbody2D>().velocity = {1, 0};
        return go;
    };
    GameObject& off = make("off");
    GameObject& inactive = make("inactive");
    GameObject& destroyed = make("destroyed");
    GameObject& moving = make("moving");
    // Shares ownership so that the position can still be read after the world removes the object
    // at the end of the frame.
    auto keep = std::static_pointer_cast<GameObject>(destroyed.shared_from_this());
    off.getComponent<Rigidbody2D>()->setEnabled(false);
    inactive.setActive(false);
    world.destroy(destroyed);
    // The small extra time keeps rounding from leaving the third step just short.
    world.step(3 * Time::kFixedStep + 1e-4f);
    EXPECT_EQ(off.transform().position2(), (Vec2{}));
    EXPECT_EQ(inactive.transform().position2(), (Vec2{}));
    EXPECT_EQ(keep->transform().position2(), (Vec2{})) << "destroyed objects wait for removal where they are";
    EXPECT_NEAR(moving.transform().position2().x, 0.06f, 1e-5f);

    off.getComponent<Rigidbody2D>()->setEnabled(true);
    inactive.setActive(true);
    // One step gives 0.02 and no more: the steps missed while off or inactive are not made up.
    fixedStep();
    EXPECT_NEAR(off.transform().position2().x, 0.02f, 1e-5f);
    EXPECT_NEAR(inactive.transform().position2().x, 0.02f, 1e-5f);
}

}  // namespace
