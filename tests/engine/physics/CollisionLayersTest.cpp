// Collision layers: which pairs of shapes are made at all, changes of a layer or mask at run
// time, and the order of the calls of many pairs that begin in one step.
#include "TriggerRecorder.h"

using namespace engine;
using namespace physics_test;

namespace {

class CollisionLayersTest : public PhysicsFixture {
protected:
    static Collider2D& shape(GameObject& go) { return *go.getComponent<Collider2D>(); }
};

TEST_F(CollisionLayersTest, OnlyShapesWhoseLayersAndMasksAgreeTouch) {
    struct Case {
        const char* what;
        uint16_t layerA, maskA, layerB, maskB;
        bool touch;
    };
    const Case cases[] = {
        {"defaults: every pair", 0x0001, 0xFFFF, 0x0001, 0xFFFF, true},
        {"each takes the other's layer", 0x0002, 0x0004, 0x0004, 0x0002, true},
        {"a layer that ignores itself", 0x0002, 0x0004, 0x0002, 0x0004, false},
        {"one side's mask says no", 0x0002, 0x0004, 0x0004, 0x0001, false},
        {"a default shape meets a layer that keeps the default", 0x0001, 0xFFFF, 0x0004, 0x0003, true},
        {"a layer of no bits meets nothing", 0x0000, 0xFFFF, 0x0001, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Calls seen;
        auto make = [&](const char* name, uint16_t layer, uint16_t mask) {
            GameObject& go = w.createObject(name);
            go.addComponent<TriggerRecorder>().calls = &seen;
            auto& box = go.addComponent<BoxCollider2D>();
            box.size = {1, 1};
            box.layer = layer;
            box.mask = mask;
        };
        make("a", c.layerA, c.maskA);
        make("b", c.layerB, c.maskB);
        w.step(Time::kFixedStep);
        EXPECT_EQ(w.physics().touchingPairCount(), c.touch ? 1 : 0);
        EXPECT_EQ(seen, (c.touch ? Calls{"a enter b", "b enter a"} : Calls{}));
    }
}

TEST_F(CollisionLayersTest, ChangingALayerOrMaskTakesEffectAtTheNextStep) {
    GameObject& a = box("a", {0, 0}, {1, 1});
    GameObject& b = box("b", {0.2f, 0}, {1, 1});
    fixedStep();
    ASSERT_EQ(take(), (Calls{"a enter b", "b enter a"}));

    shape(b).mask = 0x0002;  // no longer touches a's default layer
    EXPECT_EQ(world.physics().touchingPairCount(), 1) << "nothing changes before the step";
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a exit b", "b exit a"}));
    fixedStep();
    EXPECT_EQ(take(), Calls{});

    shape(a).layer = 0x0003;  // now on a layer b's mask holds
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a enter b", "b enter a"}));
    fixedStep();
    EXPECT_EQ(take(), (Calls{"a stay b", "b stay a"}));
}

// Shapes made in one order and placed so that Box2D meets their pairs in another: the calls
// still go in collider creation order, for the enters of the first step and the stays after.
TEST_F(CollisionLayersTest, ManyPairsBeginningInOneStepGoInCreationOrder) {
    std::vector<GameObject*> walkers;
    for (int i = 0; i < 6; ++i) walkers.push_back(&box("w" + std::to_string(i), {100, 0}, {0.5f, 0.5f}));
    for (GameObject* w : walkers) shape(*w).layer = 0x0002, shape(*w).mask = 0x0004;
    GameObject& zone = box("zone", {-100, 0}, {0.5f, 0.5f});
    shape(zone).layer = 0x0004;
    shape(zone).mask = 0x0002;
    fixedStep();
    ASSERT_EQ(take(), Calls{}) << "walkers never pair with walkers";
    // All walkers join the zone at once, the last made placed first.
    for (int i = 5; i >= 0; --i) walkers[static_cast<size_t>(i)]->transform().setPosition2({0, 0});
    zone.transform().setPosition2({0, 0});
    fixedStep();
    Calls enters;
    for (int i = 0; i < 6; ++i) {
        enters.push_back("w" + std::to_string(i) + " enter zone");
        enters.push_back("zone enter w" + std::to_string(i));
    }
    EXPECT_EQ(take(), enters);
    fixedStep();
    Calls stays;
    for (int i = 0; i < 6; ++i) {
        stays.push_back("w" + std::to_string(i) + " stay zone");
        stays.push_back("zone stay w" + std::to_string(i));
    }
    EXPECT_EQ(take(), stays);
    EXPECT_EQ(world.physics().touchingPairCount(), 6);
}

}  // namespace
