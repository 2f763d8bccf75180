// The fixed movement stick: axes from the finger, clamping, release, keys and the override.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

using namespace engine;
using namespace engine::test;

namespace {

// Steers one stick through pushed pointer and key input, a world step at a time, and reads its
// axes back. SetUp runs before each test and builds a fresh canvas and stick, so no held finger or
// key carries over. The tests together fix an order of precedence: an override beats a finger, and
// a finger beats the keys. The numbers follow from the centre (200, 500) and the radius of 100,
// with the screen's y growing downwards and the vertical axis upwards.
class JoystickTest : public UiFixture {
protected:
    void SetUp() override {
        joy = &add<Joystick>(canvas("Canvas"), "joy", {100, 400, 200, 200});  // centre (200, 500), r 100
    }
    Joystick* joy = nullptr;
};

TEST_F(JoystickTest, AxesAreTheFingerOffsetOverTheRadiusYUp) {
    struct Case {
        Vec2 finger;
        float h;
        float v;
    };
    // Finger (400, 300) is 200 right of and 200 above the centre, about 283 away, so the offset is
    // cut to length 1: sqrt(0.5) = 0.7071 on each axis. Clamping each axis alone would give 1 and
    // 1.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{250, 500}, 0.5f, 0},   // half right
        {{200, 430}, 0, 0.7f},   // up is positive
        {{200, 580}, 0, -0.8f},  // down
        {{500, 500}, 1, 0},      // far right: clamped
        {{400, 300}, d, d},      // far up-right: clamped to the circle, not the square
        {{203, 502}, 0, 0},      // inside the dead zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finger.x << "," << c.finger.y);
        // The press lands on the centre to capture the stick; after that even (500, 500), outside
        // its rect, still steers it.
        down(200, 500);
        move(c.finger.x, c.finger.y);
        EXPECT_NEAR(joy->horizontal(), c.h, 1e-4);
        EXPECT_NEAR(joy->vertical(), c.v, 1e-4);
        EXPECT_TRUE(joy->isHeld());
        up(c.finger.x, c.finger.y);
        EXPECT_EQ(joy->axes(), (Vec2{0, 0})) << "back to 0 on release";
    }
}

TEST_F(JoystickTest, SecondFingerOnTheStickIsIgnored) {
    down(250, 500, 1);
    down(150, 500, 2);
    // Finger 2 at x = 150 would read -0.5 if it had taken over.
    EXPECT_NEAR(joy->horizontal(), 0.5f, 1e-4);
    up(150, 500, 2);
    EXPECT_TRUE(joy->isHeld());
    up(250, 500, 1);
    EXPECT_FALSE(joy->isHeld());
}

TEST_F(JoystickTest, KeysDriveItWhenNoFingerHoldsIt) {
    world.input().pushKeyDown("a");
    step();
    EXPECT_EQ(joy->horizontal(), -1);
    world.input().pushKeyDown("w");
    step();
    // Left and up together make (-1, 1), about 1.414 long, which is scaled back to length 1.
    EXPECT_NEAR(joy->horizontal(), -std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(joy->vertical(), std::sqrt(0.5f), 1e-4);
    down(250, 500);  // a finger wins over the keys
    EXPECT_NEAR(joy->horizontal(), 0.5f, 1e-4);
    // "w" is still down here, so an exact 0 shows that the keys are ignored and not mixed in.
    EXPECT_EQ(joy->vertical(), 0);
    up(250, 500);
    world.input().pushKeyUp("a");
    world.input().pushKeyUp("w");
    world.input().pushKeyDown("down");
    step();
    EXPECT_EQ(joy->axes(), (Vec2{0, -1}));
}

TEST_F(JoystickTest, OverrideHoldsTheStickUntilCleared) {
    joy->setOverride(0.3f, -2);
    // -2 is clamped to -1 while 0.3 stays. The pair is about 1.04 long, so an override is clamped
    // per axis and not to the circle.
    EXPECT_EQ(joy->axes(), (Vec2{0.3f, -1}));
    down(250, 500);
    EXPECT_EQ(joy->horizontal(), 0.3f) << "the automation's hold beats a finger";
    up(250, 500);
    joy->clearOverride();
    EXPECT_EQ(joy->axes(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, HidingTheStickReleasesTheFinger) {
    down(250, 500);
    joy->gameObject().setActive(false);
    joy->gameObject().setActive(true);
    EXPECT_FALSE(joy->isHeld());
    EXPECT_EQ(joy->axes(), (Vec2{0, 0}));
    move(300, 500);  // the old finger's moves no longer steer it
    EXPECT_EQ(joy->axes(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, NonInteractableStickReadsZero) {
    joy->interactable = false;
    world.input().pushKeyDown("d");
    down(250, 500);
    EXPECT_EQ(joy->axes(), (Vec2{0, 0}));
}

}  // namespace
