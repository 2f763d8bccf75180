// Shape geometry: box vs circle, circle vs circle, box vs box, with the object's scale
// (lossy, parents included), offset and rotation; sizes sit exactly where the colliders say;
// changes made at runtime take effect at the next step; the overlap queries.
#include <optional>

#include "TriggerRecorder.h"

using namespace engine;
using namespace physics_test;

namespace {

// Tests collider geometry by placing shapes a small distance inside or outside the point of
// contact and asking physics whether they touch. ShapeSpec describes one shape, and makeShape
// turns it into an object with a collider, under a scaled parent if asked. Contacts are settled
// during a step, so those tests step before reading the pair count. Overlap queries instead answer
// for the colliders as they are at the moment of the call, with no step needed. The defaults
// describe a circle of radius 0.5 at the origin, so a case names only what differs.
struct ShapeSpec {
    bool box = false;
    Vec2 position{};      // world position
    Vec2 size{1, 1};      // box
    float radius = 0.5f;  // circle
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
    std::optional<Vec2> parentScale = std::nullopt;  // made under a parent at the origin with this scale
};

// Builds the object in the given world, which owns it; the returned reference is good for as long
// as the object lives there.
GameObject& makeShape(World& w, const std::string& name, const ShapeSpec& s) {
    GameObject* parent = nullptr;
    if (s.parentScale) {
        parent = &w.createObject(name + "-parent");
        parent->transform().setLocalScale(*s.parentScale);
    }
    GameObject& go = w.createObject(name, parent);
    // Sets a world position, so a scaled parent does not shift where the shape sits. The turn and
    // scale that follow act about that point and leave it in place.
    go.transform().setPosition2(s.position);
    go.transform().setRotation(s.rotation);
    go.transform().setLocalScale(s.scale);
    if (s.box) {
        auto& c = go.addComponent<BoxCollider2D>();
        c.size = s.size;
        c.offset = s.offset;
    } else {
        auto& c = go.addComponent<CircleCollider2D>();
        c.radius = s.radius;
        c.offset = s.offset;
    }
    return go;
}

TEST(ShapeOverlapTest, ShapesTouchWhereTheirCollidersSay) {
    struct Case {
        const char* name;
        ShapeSpec a;
        ShapeSpec b;
        bool touching;
    };
    // Distances lie just either side of contact. A circle scaled by 2 has radius 1 and reaches
    // another of 0.5 at 1.4, since 1 + 0.5 = 1.5. Scaled by (1, 3) it takes the 3, giving 1.5 +
    // 0.5 = 2 against 1.9. A unit box turned by 45 degrees reaches 0.707 along x, so a circle of
    // 0.1 at 0.75 touches it, while unturned it reaches just 0.5. An offset of 1 at scale 2 puts a
    // circle of radius 1 at x = 2, reaching 3, past the box edge at 2.9.
    const Case cases[] = {
        {"circles 0.01 inside each other", {}, {.position = {0.99f, 0}}, true},
        {"circles 0.01 apart", {}, {.position = {1.01f, 0}}, false},
        {"boxes 0.005 inside each other", {.box = true}, {.box = true, .position = {0.995f, 0}}, true},
        {"boxes 0.005 apart (no rounding skin)", {.box = true}, {.box = true, .position = {1.005f, 0}}, false},
        {"box and circle touching", {.box = true}, {.position = {0.74f, 0}, .radius = 0.25f}, true},
        {"box and circle apart", {.box = true}, {.position = {0.76f, 0}, .radius = 0.25f}, false},
        {"box turned 45 degrees reaches with its corner",
         {.box = true, .rotation = 45},
         {.position = {0.75f, 0}, .radius = 0.1f},
         true},
        {"the same box unturned", {.box = true}, {.position = {0.75f, 0}, .radius = 0.1f}, false},
        {"turned bar",
         {.box = true, .size = {2, 0.2f}, .rotation = 90},
         {.box = true, .position = {0, 0.95f}, .size = {0.2f, 0.2f}},
         true},
        {"unturned bar",
         {.box = true, .size = {2, 0.2f}},
         {.box = true, .position = {0, 0.95f}, .size = {0.2f, 0.2f}},
         false},
        {"circle scaled by 2", {.scale = {2, 2}}, {.position = {1.4f, 0}}, true},
        {"the same circle unscaled", {}, {.position = {1.4f, 0}}, false},
        {"circle takes the larger scale factor", {.scale = {1, 3}}, {.position = {1.9f, 0}}, true},
        {"negative scale counts by its size", {.scale = {-2, 1}}, {.position = {1.4f, 0}}, true},
        {"box scaled wide", {.box = true, .scale = {3, 1}}, {.position = {1.7f, 0}, .radius = 0.25f}, true},
        {"box scaled tall", {.box = true, .scale = {1, 3}}, {.position = {1.7f, 0}, .radius = 0.25f}, false},
        {"parent's scale counts", {.parentScale = Vec2{2, 2}}, {.position = {1.4f, 0}}, true},
        {"offset moves the shape", {.offset = {2, 0}}, {.box = true, .position = {2, 0}}, true},
        {"offset leaves the object's position", {.offset = {2, 0}}, {.box = true}, false},
        {"offset scales with the object",
         {.offset = {1, 0}, .scale = {2, 2}},
         {.box = true, .position = {3.4f, 0}},
         true},
        {"offset turns with the object", {.offset = {2, 0}, .rotation = 90}, {.box = true, .position = {0, 2}}, true},
        {"turned offset leaves the unturned place",
         {.offset = {2, 0}, .rotation = 90},
         {.box = true, .position = {2, 0}},
         false},
        {"negative scale mirrors the offset",
         {.offset = {1, 0}, .scale = {-1, 1}},
         {.box = true, .position = {-1, 0}},
         true},
        {"box offset", {.box = true, .offset = {0, -3}}, {.position = {0, -3.5f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Calls log;
        GameObject& a = makeShape(w, "a", c.a);
        GameObject& b = makeShape(w, "b", c.b);
        a.addComponent<TriggerRecorder>().calls = &log;
        b.addComponent<TriggerRecorder>().calls = &log;
        w.step(Time::kFixedStep);
        EXPECT_EQ(w.physics().touchingPairCount(), c.touching ? 1 : 0);
        // Both recorders write to one log, so this also fixes the order: the object made first is
        // told first.
        EXPECT_EQ(log, c.touching ? (Calls{"a enter b", "b enter a"}) : Calls{});
        // The queries use the same shapes: each shape's centre lies in it.
        for (const auto& [go, shapeSpec] : {std::pair<GameObject*, ShapeSpec>{&a, c.a}, {&b, c.b}}) {
            // Takes the offset through scale, turn and any parent, as the collider should: (2, 0)
            // turned by 90 degrees lies at (0, 2).
            const Vec2 centre = go->transform().transformPoint(shapeSpec.offset);
            const std::vector<GameObject*> found = w.physics().overlapPoint(centre);
            // Searches the result and does not compare it whole, because the other shape may cover
            // the same point.
            EXPECT_NE(std::find(found.begin(), found.end(), go), found.end()) << go->name();
        }
    }
}

TEST(ShapeOverlapTest, RuntimeChangesTakeEffectAtTheNextStep) {
    struct Case {
        const char* name;
        // setup runs before the first step and fixes the starting state; change runs between the
        // two steps and is what the case is about.
        std::function<void(GameObject& a)> setup;
        std::function<void(GameObject& a)> change;
        bool touchingAfter;
    };
    const auto circleOf = [](GameObject& a) -> CircleCollider2D& { return *a.getComponent<CircleCollider2D>(); };
    const auto boxOf = [](GameObject& a) -> BoxCollider2D& { return *a.getComponent<BoxCollider2D>(); };
    const auto nothing = [](GameObject&) {};
    // a: a 0.2 x 0.2 box and a circle of radius 0.1 at the origin; b: a circle of radius 0.1
    // at (1, 0), so a reaches b beyond x = 0.9.
    const Case cases[] = {
        {"radius grows", nothing, [&](GameObject& a) { circleOf(a).radius = 0.95f; }, true},
        {"box grows", nothing,
         [&](GameObject& a) {
             boxOf(a).size = {1.9f, 0.2f};
         },
         true},
        {"object scaled up", nothing,
         [](GameObject& a) {
             a.transform().setLocalScale({10, 10});
         },
         true},
        {"offset moved", nothing,
         [&](GameObject& a) {
             circleOf(a).offset = {0.9f, 0};
         },
         true},
        {"object turned with its offset",
         [&](GameObject& a) {
             circleOf(a).offset = {0.9f, 0};
         },
         [](GameObject& a) { a.transform().setRotation(90); }, false},
        {"box shrinks",
         [&](GameObject& a) {
             boxOf(a).size = {1.9f, 0.2f};
         },
         [&](GameObject& a) {
             boxOf(a).size = {0.2f, 0.2f};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject& a = w.createObject("a");
        a.addComponent<BoxCollider2D>().size = {0.2f, 0.2f};
        a.addComponent<CircleCollider2D>().radius = 0.1f;
        // Applied before any step, so the first step already sees the prepared shapes and not the
        // plain ones.
        c.setup(a);
        GameObject& b = w.createObject("b");
        b.transform().setPosition2({1, 0});
        b.addComponent<CircleCollider2D>().radius = 0.1f;
        w.step(Time::kFixedStep);
        // Each case is meant to flip the contact, so the state expected at the start is the
        // opposite of the one at the end.
        const bool before = !c.touchingAfter;
        // Stops here if the start is wrong, since the later checks would then prove nothing.
        // Touching is tested as more than zero because a has two colliders and both can reach b,
        // as when it is scaled by 10.
        ASSERT_EQ(w.physics().touchingPairCount() > 0, before);
        c.change(a);
        EXPECT_EQ(w.physics().touchingPairCount() > 0, before) << "nothing changes before the step";
        w.step(Time::kFixedStep);
        // For example, a radius of 0.95 passes the needed 0.9, and an offset of 0.9 turned by 90
        // degrees puts the circle at (0, 0.9), well clear of b.
        EXPECT_EQ(w.physics().touchingPairCount() > 0, c.touchingAfter);
    }
}

class OverlapQueryTest : public PhysicsFixture {
protected:
    // Turns results into names, keeping their order and any duplicates, so that a comparison also
    // catches an object listed twice.
    std::vector<std::string> names(const std::vector<GameObject*>& found) {
        std::vector<std::string> out;
        for (const GameObject* g : found) out.push_back(g->name());
        return out;
    }
};

TEST_F(OverlapQueryTest, CircleFindsEachTouchingObjectOnceInCreationOrder) {
    GameObject& twoShapes = circle("twoShapes", {0.5f, 0}, 0.5f);
    // A second collider on the same object, also within reach of the query circle, which must not
    // make the object appear twice.
    twoShapes.addComponent<BoxCollider2D>();
    box("box", {-0.5f, 0}, {1, 1});
    circle("far", {10, 0}, 1);
    box("above", {0, 1.2f}, {1, 1});
    // The lower edge of "above" is at y = 0.7, so a radius of 0.3 misses it and 0.75 reaches it.
    // The object "far" begins at x = 9.
    EXPECT_EQ(names(world.physics().overlapCircle({0, 0}, 0.3f)), (Calls{"twoShapes", "box"}));
    EXPECT_EQ(names(world.physics().overlapCircle({0, 0}, 0.75f)), (Calls{"twoShapes", "box", "above"}));
    // A negative radius finds nothing, although the centre touches two shapes.
    EXPECT_EQ(names(world.physics().overlapCircle({0, 0}, -1)), Calls{});
    EXPECT_EQ(names(world.physics().overlapCircle({30, 0}, 5)), Calls{});
}

TEST_F(OverlapQueryTest, QueriesSeeOnlyActiveCollidersWhereTheyAreNow) {
    GameObject& off = circle("off", {0, 0}, 1);
    GameObject& inactive = circle("inactive", {0, 0}, 1);
    GameObject& destroyed = circle("destroyed", {0, 0}, 1);
    GameObject& moved = circle("moved", {5, 0}, 1);
    circle("kept", {0, 0}, 1);
    // Lets physics take in all five circles at their first places, so the queries below must
    // notice changes made after a step.
    fixedStep();
    off.getComponent<CircleCollider2D>()->setEnabled(false);
    inactive.setActive(false);
    world.destroy(destroyed);
    moved.transform().setPosition2({0.5f, 0});  // no physics step since
    // At (0.5, 0) with radius 1, moved covers the origin. It comes before kept because it was made
    // earlier, not because of where it is.
    EXPECT_EQ(names(world.physics().overlapPoint({0, 0})), (Calls{"moved", "kept"}));
    EXPECT_EQ(names(world.physics().overlapPoint({5, 0})), Calls{});
}

TEST_F(OverlapQueryTest, PointTestsTheExactShape) {
    GameObject& turned = box("turned", {0, 0}, {1, 1});
    // Half the diagonal of a unit box is 0.707, so the corners now lie on the axes and the sides
    // cross the diagonals at a distance of 0.5.
    turned.transform().setRotation(45);
    box("plain", {3, 0}, {1, 1});
    const struct {
        Vec2 point;
        Calls found;
    } cases[] = {
        {{0, 0}, {"turned"}},
        {{0.69f, 0}, {"turned"}},      // inside the turned corner (at 0.707)
        {{0.5f, 0.5f}, {}},            // the unturned corner is outside
        {{3.499f, 0.45f}, {"plain"}},  // (corners are rounded by 0.01)
        {{3.505f, 0}, {}},             // no rounding skin around the sides
        {{3, -0.505f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        // plain spans 2.5 to 3.5 in x and -0.5 to 0.5 in y, so points 0.005 past its right or
        // lower side must find nothing.
        EXPECT_EQ(names(world.physics().overlapPoint(c.point)), c.found);
    }
}

}  // namespace
