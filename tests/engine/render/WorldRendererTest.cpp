// What WorldRenderer draws, in which order and where, through the main camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingPainter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

using namespace engine;
using enginetest::DrawCall;
using enginetest::RecordingPainter;

namespace {

// Each test builds a small world, lets WorldRenderer draw it into a painter that records calls,
// and checks the names, order, places and colours of those calls. Sprites are named after their
// image, so a test finds a draw call by the string it created the sprite with. The expected
// positions put the view's centre at (640, 360) with 72 pixels to a unit and y growing downwards.
// Recorded calls pile up from one draw to the next, so a test that draws repeatedly empties the
// list in between.
class WorldRendererTest : public ::testing::Test {
protected:
    // The returned reference is kept by tests while they create more objects, so components must
    // not move when the world grows.
    SpriteRenderer& sprite(const std::string& image, int order, GameObject* parent = nullptr) {
        GameObject& go = world.createObject(image, parent);
        auto& s = go.addComponent<SpriteRenderer>();
        s.image = image;
        s.sortingOrder = order;
        return s;
    }
    // Returns the first call for the image, as a reference into the recorded list, so it must not
    // be used after that list is cleared or drawn into again. A missing image is a non-fatal
    // failure, and the caller goes on with an empty call.
    const DrawCall& only(const std::string& image) {
        for (const auto& c : painter.calls)
            if (c.kind == "image" && c.image == image) return c;
        ADD_FAILURE() << image << " was not drawn";
        // Static, so the reference stays valid after the function returns.
        static DrawCall none;
        return none;
    }
    World world;
    RecordingPainter painter;
};

TEST_F(WorldRendererTest, ClearsWithTheCameraBackgroundFirst) {
    GameObject& cam = world.createObject("cam");
    cam.addComponent<Camera>().background = Color::rgb(10, 20, 30);
    sprite("a", 0);
    WorldRenderer::draw(world, painter);
    // Resetting the clip paints nothing and may come earlier; the first call of another kind must
    // be the clear.
    auto first = std::find_if(painter.calls.begin(), painter.calls.end(),
                              [](const DrawCall& c) { return c.kind != "clearClip"; });
    ASSERT_NE(first, painter.calls.end());
    EXPECT_EQ(first->kind, "clear");
    EXPECT_EQ(first->color, Color::rgb(10, 20, 30));
}

// Three sprites share order 5 and must come out as back, its child and then tie, between ground at
// -3 and front at 9.
TEST_F(WorldRendererTest, SortsByOrderAndKeepsHierarchyOrderForTies) {
    SpriteRenderer& back = sprite("back", 5);
    sprite("front", 9);
    sprite("ground", -3);
    sprite("childOfBack", 5, &back.gameObject());
    sprite("tie", 5);
    WorldRenderer::draw(world, painter);
    EXPECT_EQ(painter.images(), (std::vector<std::string>{"ground", "back", "childOfBack", "tie", "front"}));
}

// Each sprite but the first and the inactive parent's child has one reason of its own to be left
// out, so a rule that stops working shows up by name in the list.
TEST_F(WorldRendererTest, SkipsWhatIsNotShown) {
    sprite("shown", 0);
    sprite("inactive", 0).gameObject().setActive(false);
    sprite("disabled", 0).setEnabled(false);
    sprite("hidden", 0).visible = false;
    sprite("", 0);
    sprite("clear", 0).color.a = 0;
    SpriteRenderer& far = sprite("offscreen", 0);
    // 40 units are 2880 pixels right of the centre, far beyond the 1280 of the screen.
    far.transform().setPosition2({40, 0});
    SpriteRenderer& parent = sprite("parent", 0);
    parent.gameObject().setActive(false);
    // This object is itself active; only its parent's state hides it.
    sprite("underInactiveParent", 0, &parent.gameObject());
    WorldRenderer::draw(world, painter);
    EXPECT_EQ(painter.images(), (std::vector<std::string>{"shown"}));
}

TEST_F(WorldRendererTest, PlacesSpritesThroughTheMainCamera) {
    GameObject& cam = world.createObject("cam");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    cam.transform().setPosition2({1, 0});

    SpriteRenderer& s = sprite("s", 0);
    s.size = {2, 1};
    s.color = Color::rgb(255, 0, 0, 128);
    // With the camera at x 1 this gives 640 + (2 - 1) * 72 = 712 across and 360 - 2 * 72 = 216
    // down.
    s.transform().setPosition2({2, 2});
    s.transform().setLocalScale({1.5f, 1});
    s.transform().setRotation(30);
    WorldRenderer::draw(world, painter);
    const DrawCall& d = only("s");
    // One unit right of the camera and two up: (712, 216); 2 x 1.5 by 1 units at 72 px a unit.
    EXPECT_NEAR(d.rect.center().x, 712, 1e-3);
    EXPECT_NEAR(d.rect.center().y, 216, 1e-3);
    EXPECT_NEAR(d.rect.w, 216, 1e-3);
    EXPECT_NEAR(d.rect.h, 72, 1e-3);
    EXPECT_FLOAT_EQ(d.rotation, 30);
    EXPECT_FALSE(d.flipX);
    EXPECT_EQ(d.color, s.color);
}

TEST_F(WorldRendererTest, PivotAndMirroring) {
    SpriteRenderer& s = sprite("s", 0);
    s.size = {1, 2};
    // A pivot y of 0 is the lower edge, so a sprite two units high has its centre 72 pixels above
    // the origin.
    s.pivot = {0.5f, 0};  // stands on its feet at the origin
    WorldRenderer::draw(world, painter);
    EXPECT_NEAR(only("s").rect.center().y, 360 - 72, 1e-3) << "the centre is one unit above the feet";

    // Without this, only() would find the call of the earlier draw.
    painter.calls.clear();
    s.transform().setLocalScale({-1, 1});
    WorldRenderer::draw(world, painter);
    EXPECT_TRUE(only("s").flipX) << "a negative x scale mirrors";

    painter.calls.clear();
    // The flag and the negative scale cancel out: the image is mirrored when exactly one of them
    // is set.
    s.flipX = true;
    WorldRenderer::draw(world, painter);
    EXPECT_FALSE(only("s").flipX) << "flipX on a mirrored sprite mirrors it back";

    painter.calls.clear();
    s.flipX = false;
    // A painter call carries only a horizontal flip, so an upside-down sprite is drawn as that
    // flip plus a half turn, which gives the same picture.
    s.transform().setLocalScale({1, -1});
    WorldRenderer::draw(world, painter);
    EXPECT_TRUE(only("s").flipX);
    EXPECT_FLOAT_EQ(only("s").rotation, 180);
    EXPECT_NEAR(only("s").rect.center().y, 360 + 72, 1e-3) << "upside down, the body hangs below the pivot";
}

TEST_F(WorldRendererTest, LinesDrawInOrderWithSprites) {
    sprite("under", 0);
    GameObject& beam = world.createObject("beam");
    beam.transform().setPosition2({1, 1});
    auto& line = beam.addComponent<LineRenderer>();
    line.sortingOrder = 1;
    // The ends are then relative to the object at (1, 1), so the line runs from (1, 1) to (3, 1)
    // in the world: x 712 to 856 at y 288. Its width of 0.5 becomes 36 pixels.
    line.useWorldSpace = false;
    line.from = {0, 0};
    line.to = {2, 0};
    line.width = 0.5f;
    line.color = Color::red();
    sprite("over", 2);
    WorldRenderer::draw(world, painter);

    std::vector<std::string> kinds;
    for (const auto& c : painter.calls)
        if (c.kind == "image" || c.kind == "line") kinds.push_back(c.kind + ":" + c.image);
    // A line has no image name, hence the bare "line:" between the two sprites.
    EXPECT_EQ(kinds, (std::vector<std::string>{"image:under", "line:", "image:over"}));
    const auto it =
        std::find_if(painter.calls.begin(), painter.calls.end(), [](const DrawCall& c) { return c.kind == "line"; });
    EXPECT_NEAR(it->a.x, 712, 1e-3);
    EXPECT_NEAR(it->a.y, 288, 1e-3);
    EXPECT_NEAR(it->b.x, 856, 1e-3);
    EXPECT_NEAR(it->thickness, 36, 1e-3);
}

}  // namespace
