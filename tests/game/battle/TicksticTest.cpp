// Tickstic: the aim stick's pointer handling through the interface's pointer routing, alone
// and together with the movement stick under another finger.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/battle/Tickstic.h"

namespace {

using engine::PointerPhase;

// A fight interface: the movement stick at the bottom left, the aim stick over the right
// half of the screen.
class TicksticTest : public ::testing::Test {
protected:
    // The two areas do not overlap: the movement stick covers x 40 to 300 and y 420 to 680, so its
    // centre is (170, 550) with 130 pixels to each edge, while the aim stick takes x from 640 to
    // 1280 over the full height.
    void SetUp() override {
        world.build([&] {
            engine::GameObject& canvas = world.createObject("canvas");
            canvas.addComponent<engine::Canvas>();
            engine::GameObject& j = world.createObject("joy", &canvas);
            joy = &j.addComponent<engine::Joystick>();
            joy->rect = {40, 420, 260, 260};
            engine::GameObject& t = world.createObject("tic", &canvas);
            tic = &t.addComponent<Tickstic>();
            tic->rect = {640, 0, 640, 720};
        });
        frame();
    }
    // Pushes one event and steps one frame, so the checks that follow a call see the sticks after
    // that event was handled.
    void pointer(int id, PointerPhase phase, engine::Vec2 at) {
        world.input().pushPointer({id, phase, at});
        frame();
    }
    void frame() { world.step(1.f / 60.f); }

    engine::World world;
    engine::Joystick* joy = nullptr;
    Tickstic* tic = nullptr;
};

TEST_F(TicksticTest, RecordsPressDragAndReleaseKeepingTheLastPoint) {
    EXPECT_FALSE(tic->OnClikScreen());
    EXPECT_FALSE(tic->WasTouched());

    pointer(0, PointerPhase::Down, {900, 300});
    EXPECT_TRUE(tic->OnClikScreen());
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{900, 300}));

    // A drag may leave the area: the stick keeps following the pointer that pressed it.
    pointer(0, PointerPhase::Move, {500, 100});
    EXPECT_TRUE(tic->OnClikScreen());
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{500, 100}));

    pointer(0, PointerPhase::Up, {520, 110});
    EXPECT_FALSE(tic->OnClikScreen());
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{500, 100})) << "release keeps the last reported point";
    // Unlike OnClikScreen(), WasTouched() stays true after the release.
    EXPECT_TRUE(tic->WasTouched());
}

// The press decides who owns a pointer. This one goes down at x 400, left of the area's edge at
// 640, so its later move to (900, 300) inside the area must not start aiming.
TEST_F(TicksticTest, PointerOutsideTheAreaDoesNothing) {
    pointer(0, PointerPhase::Down, {400, 100});
    EXPECT_FALSE(tic->OnClikScreen());
    pointer(0, PointerPhase::Move, {900, 300});
    EXPECT_FALSE(tic->OnClikScreen());
    EXPECT_FALSE(tic->WasTouched());
    pointer(0, PointerPhase::Up, {900, 300});
}

TEST_F(TicksticTest, MovementStickAndAimStickWorkWithTwoFingers) {
    pointer(1, PointerPhase::Down, {295, 550});  // movement stick pushed nearly fully right
    pointer(2, PointerPhase::Down, {1000, 200});
    EXPECT_TRUE(tic->OnClikScreen());
    // The press is 125 pixels right of the stick's centre, and 125 / 130 is about 0.96, hence the
    // wide tolerance.
    EXPECT_NEAR(joy->horizontal(), 1, 0.05);

    pointer(2, PointerPhase::Move, {1100, 250});
    // Screen y grows downwards, so 130 pixels less than the centre's 550 is full deflection up and
    // reads as +1.
    pointer(1, PointerPhase::Move, {170, 550 - 130});  // fully up
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{1100, 250}));
    EXPECT_NEAR(joy->vertical(), 1, 1e-4);

    pointer(2, PointerPhase::Up, {1100, 250});
    EXPECT_FALSE(tic->OnClikScreen());
    EXPECT_NEAR(joy->vertical(), 1, 1e-4) << "lifting the aiming finger leaves the movement stick held";

    pointer(1, PointerPhase::Up, {170, 420});
    EXPECT_FLOAT_EQ(joy->vertical(), 0);
}

TEST_F(TicksticTest, StaysHeldUntilTheLastFingerOnItLifts) {
    pointer(1, PointerPhase::Down, {900, 300});
    pointer(2, PointerPhase::Down, {1000, 400});
    // The newest press sets the point while both fingers are down.
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{1000, 400}));

    pointer(2, PointerPhase::Up, {1000, 400});
    EXPECT_TRUE(tic->OnClikScreen());
    // Finger 1 has been down since before finger 2 came, and its moves must steer again once
    // finger 2 has lifted.
    pointer(1, PointerPhase::Move, {950, 320});
    EXPECT_EQ(tic->GetDirection(), (engine::Vec2{950, 320}));

    pointer(1, PointerPhase::Up, {950, 320});
    EXPECT_FALSE(tic->OnClikScreen());
}

}  // namespace
