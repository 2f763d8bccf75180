// Bullet: flight along the muzzle's direction, removal on the field's edge, hits on live
// enemies with a random hit effect (and an optional explosion), one enemy per flying
// projectile, and the beam that stays and hurts every enemy that enters it.
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/Bullet.h"
#include "game/battle/zommbi.h"

namespace {

// Places shots, enemies and field edges on a field with no lanes, barricade or director, so a test
// meets only the collisions it sets up. The helpers return plain references to objects the world
// owns; a test that expects a shot to be removed takes a Ref to it before running frames.
class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.progress().data().Ferst_launch = 2;
        effectA = engine::makeTemplate("hitA", [](engine::GameObject&) {});
        effectB = engine::makeTemplate("hitB", [](engine::GameObject&) {});
        blast = engine::makeTemplate("blast", [](engine::GameObject&) {});
    }
    engine::World& world() { return game.world(); }

    // A flying shot gets a body and a small box; a beam gets no body and a box 10 wide and 0.4
    // high, centred on `at`. The fields set here are in place before the component wakes, and a
    // test changes speed or damage on the returned Bullet before it steps the next frame.
    Bullet& shoot(engine::Vec2 at, float rotation = 0, bool fly = true) {
        Bullet* made = nullptr;
        world().build([&] {
            engine::GameObject& o = world().createObject("shot");
            o.setTag("bullet");
            o.transform().setPosition({at, 0});
            o.transform().setRotation(rotation);
            if (fly) o.addComponent<engine::Rigidbody2D>();
            o.addComponent<engine::BoxCollider2D>().size = fly ? engine::Vec2{0.2f, 0.1f} : engine::Vec2{10, 0.4f};
            Bullet& b = o.addComponent<Bullet>();
            b.fly = fly;
            b.animator = effectA;
            b.animator2 = effectB;
            b.explosionanim = blast;
            made = &b;
        });
        return *made;
    }
    // A standing enemy (it walks nowhere: no lanes in this field).
    zommbi& enemy(engine::Vec2 at, const std::string& tag = "zoombi") {
        zommbi* made = nullptr;
        world().build([&] {
            engine::GameObject& o = world().createObject("walker");
            o.setTag(tag);
            o.transform().setPosition({at, 0});
            o.addComponent<engine::BoxCollider2D>().size = {0.8f, 1.2f};
            made = &o.addComponent<zommbi>();
            made->walk = false;
        });
        return *made;
    }
    void wall(engine::Vec2 at) {
        world().build([&] {
            engine::GameObject& o = world().createObject("edge");
            o.setTag("endzone");
            o.transform().setPosition({at, 0});
            o.addComponent<engine::BoxCollider2D>().size = {0.5f, 20};
        });
    }
    // Looks at root objects only and skips those already waiting to be destroyed. Placed templates
    // carry the "(Clone)" suffix, so effects are counted as "hitA(Clone)".
    int count(const std::string& name) {
        int n = 0;
        for (const auto& r : game.world().roots())
            if (r->name() == name && !r->isDestroyPending()) ++n;
        return n;
    }

    testsupport::BattleFixture game;
    engine::TemplatePtr effectA, effectB, blast;
};

TEST_F(BulletTest, FliesAlongItsOwnRightHandDirection) {
    Bullet& b = shoot({0, 0}, 30);
    b.speed = 10;
    game.frames(1);
    ASSERT_TRUE(b.rb);
    EXPECT_NEAR(b.rb->velocity.x, 10 * std::cos(30 * engine::kDegToRad), 1e-4);
    EXPECT_NEAR(b.rb->velocity.y, 10 * std::sin(30 * engine::kDegToRad), 1e-4);
    for (int i = 0; i < 30; ++i) world().step(0.02f);
    // 30 steps of 0.02 s at speed 10 cover 6 units along the 30 degree line, about 5.2 in x. The
    // tolerance leaves room for the first frame, which can add about 0.14.
    EXPECT_NEAR(b.transform().position().x, 6 * std::cos(30 * engine::kDegToRad), 0.25);
}

TEST_F(BulletTest, DisappearsAtTheFieldsEdgeWithoutEffect) {
    Bullet& b = shoot({0, 0});
    engine::Ref<engine::GameObject> shot = &b.gameObject();
    wall({3, 0});
    game.frames(30);
    EXPECT_FALSE(shot) << "removed on the endzone";
    EXPECT_EQ(count("hitA(Clone)") + count("hitB(Clone)"), 0);
}

TEST_F(BulletTest, HitHurtsTheEnemyShowsOneEffectAndIsSpent) {
    zommbi& z = enemy({3, 0});
    // The enemy gets a frame before its HP is read, so whatever it sets up on starting does not
    // count as damage.
    game.frames(1);
    const float hp = z.HP;
    Bullet& b = shoot({0, 0});
    b.damage = 25;
    engine::Ref<engine::GameObject> shot = &b.gameObject();
    game.frames(30);
    EXPECT_FLOAT_EQ(z.HP, hp - 25);
    EXPECT_FALSE(shot);
    EXPECT_EQ(count("hitA(Clone)") + count("hitB(Clone)"), 1);
    EXPECT_EQ(count("blast(Clone)"), 0) << "no explosion unless asked";
}

TEST_F(BulletTest, HitEffectIsChosenAtRandomAndExplosionAddsOne) {
    zommbi& z = enemy({3, 0});
    // Enough hit points to stay a live target for all 24 shots. Floats of this size are 64 apart,
    // so small damage may not show in HP; the test counts effects instead.
    z.HP = 1e9f;
    game.frames(1);
    const int shots = 24;
    for (int i = 0; i < shots; ++i) {
        Bullet& b = shoot({0, 0});
        b.explosion = true;
        // 12 frames are 0.2 s, and the gap between the boxes is 2.5 units, so the last shot lands
        // in time only if the default speed is about 12.5 or more.
        game.frames(12);
    }
    const int a = count("hitA(Clone)");
    const int bb = count("hitB(Clone)");
    EXPECT_EQ(a + bb, shots);
    // With an even draw, the chance that 24 shots all show the same effect is 2 in 2^24, about one
    // in eight million.
    EXPECT_GT(a, 0);
    EXPECT_GT(bb, 0);
    EXPECT_EQ(count("blast(Clone)"), shots);
}

// The enemies' boxes span -0.5 to 0.7 and -0.7 to 0.5 in y, so a shot along y = 0 reaches both in
// the same step.
TEST_F(BulletTest, FlyingProjectileHurtsOnlyOneOfTwoEnemiesItTouchesAtOnce) {
    zommbi& first = enemy({3, 0.1f});
    zommbi& second = enemy({3, -0.1f});
    game.frames(1);
    const float hp = first.HP;
    Bullet& b = shoot({0, 0});
    b.damage = 30;
    game.frames(30);
    // Either enemy may be the one hit, so the losses are added up: 30 for one hit, where two would
    // give 60.
    EXPECT_FLOAT_EQ((hp - first.HP) + (hp - second.HP), 30);
    EXPECT_EQ(count("hitA(Clone)") + count("hitB(Clone)"), 1);
}

TEST_F(BulletTest, FallenEnemiesAreNotHit) {
    zommbi& z = enemy({3, 0}, "dead");
    game.frames(1);
    const float hp = z.HP;
    Bullet& b = shoot({0, 0});
    engine::Ref<engine::GameObject> shot = &b.gameObject();
    game.frames(30);
    EXPECT_FLOAT_EQ(z.HP, hp);
    EXPECT_TRUE(shot) << "a fallen enemy does not stop the projectile";
}

TEST_F(BulletTest, BeamStaysAndHurtsEveryEnemyThatEntersIt) {
    Bullet& beam = shoot({5, 0}, 0, false);
    beam.damage = 20;
    // The beam covers x from 0 to 10, so this edge lies inside it, yet it must not remove the beam
    // as it does a flying shot.
    wall({5, 0});
    zommbi& a = enemy({2, 0});
    zommbi& b = enemy({8, 0});
    game.frames(1);
    // One value serves all three enemies, since they are made alike. It must be read before the
    // beam's damage lands, or the loss of 20 would not show.
    const float hp = a.HP;
    game.frames(10);
    EXPECT_FLOAT_EQ(a.HP, hp - 20);
    EXPECT_FLOAT_EQ(b.HP, hp - 20);
    game.frames(30);
    EXPECT_FLOAT_EQ(a.HP, hp - 20) << "an enemy is hurt when it enters, not while it stays";
    EXPECT_TRUE(beam.gameObject().isAlive());
    EXPECT_FALSE(beam.gameObject().isDestroyPending());
    EXPECT_TRUE(beam.rb == nullptr) << "a beam has no body and does not move";

    // A third enemy walking in later is hurt too.
    zommbi& c = enemy({5, 3});
    game.frames(1);
    c.transform().setPosition({5, 0});
    game.frames(3);
    EXPECT_FLOAT_EQ(c.HP, hp - 20);
}

}  // namespace
