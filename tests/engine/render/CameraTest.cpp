// The main camera's choice and its conversions between world units and reference pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Checks the arithmetic of a bare CameraView first, with no World involved, then how a main camera
// is picked out of a World and how its view follows the object it sits on. World y points up while
// screen y points down, so the expected values flip sign between the two. The fixture gives each
// test a fresh World, and its cameras are created in a known order because the choice can depend
// on it. Points are compared by component through one helper with a small tolerance.
void expectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Half the visible width in world units at the default size: 5 units of half height times the 16:9
// aspect, about 8.89.
constexpr float kHalfWidth = 5.f * 1280.f / 720.f;

TEST(CameraViewTest, ShowsTenUnitsOfHeightCentredOnTheOrigin) {
    const CameraView v;
    expectNear(v.worldToScreen({0, 0}), {640, 360});
    expectNear(v.screenToWorld({640, 0}), {0, 5});
    expectNear(v.screenToWorld({640, 720}), {0, -5});
    expectNear(v.worldToScreen({1, 1}), {712, 288});  // 72 pixels a unit, y up
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 72);
}

TEST(CameraViewTest, ViewportCornersMapToTheVisibleArea) {
    CameraView v;
    v.center = {3, -2};
    struct Case {
        Vec2 viewport;
        Vec2 world;
    };
    // Viewport coordinates run from 0 to 1 with y up, unlike screen pixels. With the centre at y =
    // -2 and half a height of 5, the bottom is -7 and the top 3.
    const Case cases[] = {
        {{0, 0}, {3 - kHalfWidth, -7}},  // bottom left
        {{1, 1}, {3 + kHalfWidth, 3}},   // top right
        {{0, 1}, {3 - kHalfWidth, 3}},   // top left
        {{0.5f, 0.5f}, {3, -2}},         // centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "," << c.viewport.y);
        expectNear(v.viewportToWorld(c.viewport), c.world);
        expectNear(v.worldToViewport(c.world), c.viewport);
    }
}

TEST(CameraViewTest, ScreenAndWorldConversionsRoundTrip) {
    for (float ortho : {5.f, 2.5f, 12.f}) {
        CameraView v;
        v.center = {-4.5f, 1.25f};
        v.orthoSize = ortho;
        // The last point lies outside the 1280 by 720 picture: conversions must extend past the
        // edges and not clamp.
        for (Vec2 p : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{13.5f, 701}, Vec2{-50, 900}}) {
            expectNear(v.worldToScreen(v.screenToWorld(p)), p, 1e-2f);
        }
        EXPECT_NEAR(v.screenToWorld({0, 0}).y - v.screenToWorld({0, 720}).y, 2 * ortho, 1e-3f);
    }
}

TEST(CameraViewTest, NonPositiveSizeDoesNotDivideByZero) {
    CameraView v;
    v.orthoSize = 0;
    // Only finiteness is required for a size of zero; the point itself is left open.
    const Vec2 p = v.screenToWorld({100, 100});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

class MainCameraTest : public ::testing::Test {
protected:
    Camera& addCamera(const std::string& name, Vec2 at, const std::string& tag = "Untagged") {
        GameObject& go = world.createObject(name);
        go.setTag(tag);
        go.transform().setPosition2(at);
        return go.addComponent<Camera>();
    }
    World world;
};

TEST_F(MainCameraTest, WithoutCamerasTheDefaultViewIsUsed) {
    EXPECT_EQ(Camera::mainCamera(world), nullptr);
    expectNear(Camera::main(world).center, {0, 0});
    EXPECT_FLOAT_EQ(Camera::main(world).orthoSize, 5);
}

TEST_F(MainCameraTest, TaggedCameraWinsOverEarlierOnes) {
    // Created first and untagged, so it would win if creation order alone decided.
    Camera& first = addCamera("first", {1, 0});
    Camera& tagged = addCamera("tagged", {7, 3}, "MainCamera");
    EXPECT_EQ(Camera::mainCamera(world), &tagged);
    expectNear(Camera::main(world).worldToScreen({7, 3}), {640, 360});

    // The two ways of dropping out are both tried: switching off the whole object, then disabling
    // just the component. With neither camera left, the result is null.
    tagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::mainCamera(world), &first) << "an inactive camera is never the main one";
    first.setEnabled(false);
    EXPECT_EQ(Camera::mainCamera(world), nullptr);
}

TEST_F(MainCameraTest, CameraFollowsItsObjectAndSize) {
    Camera& cam = addCamera("cam", {2, 0}, "MainCamera");
    cam.orthoSize = 10;
    // A size of 10 is half the height, so the top edge lies 10 units above the camera's y of 0.
    expectNear(cam.screenToWorld({640, 0}), {2, 10});
    cam.transform().setPosition2({-1, -1});
    expectNear(Camera::main(world).viewportToWorld({0.5f, 0.5f}), {-1, -1});
}

}  // namespace
