// The enemy: strength by town and region, lanes, walking, striking the barricade through
// trigger contacts, chasing the avatar once the barricade is gone, hits, the red flash, the
// fall and the removal.
#include <cmath>

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

using testsupport::BattleFixture;

namespace {

// Returns null for an object without an animator, and callers dereference the result directly.
// Tests that read animation flags therefore build their enemies with the fall clip switched on.
engine::Animator* animatorOf(zommbi& z) {
    return z.gameObject().getComponent<engine::Animator>();
}
engine::SpriteRenderer* spriteOf(zommbi& z) {
    return z.gameObject().getComponent<engine::SpriteRenderer>();
}
float distance(const engine::GameObject& a, const engine::GameObject& b) {
    return engine::Vec2::distance(a.transform().position2(), b.transform().position2());
}
// Has to match the sprite colour the fixture gives a new enemy. The flash test compares against it
// both before the hit and after the flash has worn off.
constexpr engine::Color kTemplateColor{0.2f, 0.8f, 0.3f, 1};

// ---- strength, lanes, running

TEST(ZommbiStart, StrengthByTownAndRegion) {
    // The rows pin one formula. Hit points are template + 100 x region + 10 x (town + 1), so town
    // 1 in region 2 gives 100 + 200 + 20 = 320. The region multiplies the template blow before the
    // town is added, 3 x 2 + 1 = 7 and not (3 + 1) x 2 = 8. The cost is 30 + town + 1 + 30 x
    // region, here 30 + 2 + 60 = 92.
    struct Case {
        const char* name;
        int ferst, town, region;
        float templateHp;
        int templateBlow;
        float hp;
        int blow, cost;
    };
    const Case cases[] = {
        {"town 0", 2, 0, 0, 100, 3, 110, 3, 31},
        {"town 5", 2, 5, 0, 100, 3, 160, 8, 36},
        {"town 2, own template", 2, 2, 0, 50, 4, 80, 6, 33},
        {"region 2 (x2 blows)", 2, 1, 2, 100, 3, 320, 7, 92},
        {"region 4 (x3 blows)", 2, 0, 4, 100, 3, 510, 9, 151},
        {"region 6 (x4 blows)", 2, 0, 6, 100, 3, 710, 12, 211},
        // The enemy reads the saved town and region in the first fight too.
        {"first fight", 1, 0, 0, 100, 3, 110, 3, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        f.record().Ferst_launch = c.ferst;
        f.record().Location = c.town;
        f.record().Country = c.region;
        f.addLanes();
        // White is set here only so that the check for red below shows the start replacing the
        // template's flash colour.
        zommbi& z = f.addEnemy({50, 50}, [&](zommbi& t) {
            t.HP = c.templateHp;
            t.damag = c.templateBlow;
            t.flashColor = engine::Color::white();
        });
        f.frames(1);
        EXPECT_FLOAT_EQ(z.HP, c.hp);
        EXPECT_EQ(z.damag, c.blow);
        EXPECT_EQ(z.cost, c.cost);
        EXPECT_EQ(z.flashColor, engine::Color::red());
    }
}

TEST(ZommbiStart, EachEnemyTakesALaneAndIsDrawnByIt) {
    BattleFixture f;
    f.afterFirstFight(0);
    f.addLanes();
    std::vector<zommbi*> enemies;
    for (int k = 0; k < 40; ++k) enemies.push_back(&f.addEnemy({100.f + 3.f * static_cast<float>(k), 50}));
    f.frames(1);
    // Slot 0 stays unused so that lane numbers 1 to 4 index directly. The two ASSERTs on the range
    // must come before the increment, or a bad lane would write outside the array.
    std::array<int, 5> perLane{};
    for (zommbi* z : enemies) {
        const int lane = z->Line();
        ASSERT_GE(lane, 1);
        ASSERT_LE(lane, 4);
        ++perLane[static_cast<std::size_t>(lane)];
        EXPECT_EQ(spriteOf(*z)->sortingOrder, lane + 1);
        ASSERT_TRUE(z->point[0] && z->point[1]);
        // The lane number also picks the walking points by object name: lane 3 must lead through
        // "3.1" and then "3.2".
        EXPECT_EQ(z->point[0]->name(), std::to_string(lane) + ".1");
        EXPECT_EQ(z->point[1]->name(), std::to_string(lane) + ".2");
    }
    for (int lane = 1; lane <= 4; ++lane) EXPECT_GT(perLane[static_cast<std::size_t>(lane)], 0) << lane;
}

TEST(ZommbiStart, AboutFourInTenOfTheRunnersRun) {
    for (bool runner : {true, false}) {
        BattleFixture f;
        f.afterFirstFight(0);
        f.addLanes();
        std::vector<zommbi*> enemies;
        for (int k = 0; k < 100; ++k)
            enemies.push_back(&f.addEnemy(
                {100.f + 3.f * static_cast<float>(k), 50},
                [&](zommbi& t) {
                    t.run = runner;
                    t.walkSpeed = 1.3f;
                },
                /*fallClip=*/true));
        f.frames(1);
        int running = 0;
        // The flag and the speed must agree for each enemy: a runner gets exactly 2.2, and one
        // that does not run keeps the template's 1.3.
        for (zommbi* z : enemies) {
            const bool runs = animatorOf(*z)->getBool("run");
            EXPECT_FLOAT_EQ(z->walkSpeed, runs ? 2.2f : 1.3f);
            running += runs;
        }
        if (runner) {
            // Both bounds are exclusive, so 29 to 51 runners out of 100 pass, a band centred on
            // the expected 40. With the template's run flag off, not a single enemy may run.
            EXPECT_GT(running, 28);
            EXPECT_LT(running, 52);
        } else {
            EXPECT_EQ(running, 0);
        }
    }
}

// ---- walking, striking, chasing

class ZommbiField : public ::testing::Test {
protected:
    // Tests may still change BarricadHp after this, because the barricade takes the saved value
    // once frames run and not when it is added. The tests that set 3 or 0 rely on it, so no frame
    // may be run here.
    void SetUp() override {
        f.afterFirstFight(0);
        f.record().BarricadHp = 100;
        f.addLanes();
        barricade = &f.addBarricade();
        barricadeObject = &barricade->gameObject();
        player = &f.addPlayer();
    }
    // The speed of 5 makes a step of 5/60 per frame, which the chase test counts on. The delay is
    // the wait between touching the barricade and the first blow.
    zommbi& enemy(float damagetime = 1.5f, float speed = 5.f) {
        return f.addEnemy(
            BattleFixture::kSpawn,
            [=](zommbi& t) {
                t.damagetime = damagetime;
                t.walkSpeed = speed;
            },
            /*fallClip=*/true);
    }
    // Depends on the lane the enemy drew, so call it only after the enemy has had its first frame.
    engine::Vec2 laneEnd(const zommbi& z) const { return {BattleFixture::kLaneEndX, BattleFixture::laneY(z.Line())}; }
    bool barricadeGone() { return f.world().find("barrikada") == nullptr; }

    BattleFixture f;
    Barricada* barricade = nullptr;
    engine::GameObject* barricadeObject = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(ZommbiField, WalksItsLaneToTheBarricadeAndStaysThere) {
    zommbi& z = enemy(1.5f, 1.f);
    engine::Transform& t = z.transform();
    f.frames(1);
    const engine::Vec2 first{BattleFixture::kLaneStartX, BattleFixture::laneY(z.Line())};
    engine::Vec2 last = t.position2();
    ASSERT_TRUE(f.runUntil(
        [&] {
            // At speed 1 a 60 Hz frame may move the enemy by at most 1/60, about 0.0167. A larger
            // step would mean it jumped to a point instead of walking there.
            EXPECT_LE(engine::Vec2::distance(last, t.position2()), 1.f / 60.f + 1e-4f);  // walkSpeed x frame
            last = t.position2();
            // The index counts the points already reached: 1 after the start of the lane, 2 after
            // its end. A point counts as reached from within 0.1, hence the tolerance below.
            return z.PointIndex() == 1;
        },
        10.f));
    EXPECT_LT(engine::Vec2::distance(t.position2(), first), 0.1f);
    ASSERT_TRUE(f.runUntil([&] { return z.PointIndex() == 2; }, 10.f));
    EXPECT_LT(engine::Vec2::distance(t.position2(), laneEnd(z)), 0.1f);
    EXPECT_FALSE(z.walk);
    EXPECT_EQ(t.position().z, 0.f);
    const engine::Vec2 stop = t.position2();
    f.run(1.f);
    // Exact equality is intended: at the end of the lane the enemy must not creep towards the
    // point by even a tiny step.
    EXPECT_EQ(t.position2(), stop);
}

TEST_F(ZommbiField, TouchingTheBarricadeStartsBlowsAfterTheTemplatesDelayThenEveryOneAndAHalfSeconds) {
    zommbi& z = enemy(/*damagetime=*/0.5f);
    ASSERT_TRUE(f.runUntil([&] { return z.IsAttacking(); }, 10.f));
    // Taken in the frame in which the touch is noticed, so the blow times below are relative to
    // contact and not to the enemy's creation.
    const double touch = f.now();
    EXPECT_EQ(z.bar.get(), barricade);
    EXPECT_TRUE(animatorOf(z)->getBool("attac"));
    EXPECT_FALSE(animatorOf(z)->getBool("walk"));
    // It touched the barricade before the end of its lane and still walks there.
    EXPECT_LT(z.PointIndex(), 2);
    ASSERT_TRUE(f.runUntil([&] { return z.PointIndex() == 2; }, 1.f));

    std::vector<double> blows;
    int health = barricade->health;
    ASSERT_EQ(health, 100);
    f.runUntil(
        [&] {
            // A blow is seen only as a change in health. Each drop must be exactly 3, which also
            // rules out two blows landing in one frame.
            if (barricade->health != health) {
                EXPECT_EQ(health - barricade->health, 3);
                health = barricade->health;
                blows.push_back(f.now() - touch);
            }
            return blows.size() == 3;
        },
        6.f);
    // An ASSERT, because the checks below index the vector. Three blows need about 0.5 + 1.5 + 1.5
    // = 3.5 seconds, well inside the limit of 6.
    ASSERT_EQ(blows.size(), 3u);
    // The tolerance of 0.04 is a little over two frames of 1/60, enough for timers that can fire
    // only on frame boundaries.
    EXPECT_NEAR(blows[0], 0.5, 0.04);
    EXPECT_NEAR(blows[1] - blows[0], 1.5, 0.04);
    EXPECT_NEAR(blows[2] - blows[1], 1.5, 0.04);
}

TEST_F(ZommbiField, ABrokenBarricadeGoesAndTheEnemiesAtTheLaneEndsTurnToThePlayer) {
    // One blow of 3 is enough to break it, and the zero delay lets that blow follow the touch
    // without a wait.
    f.record().BarricadHp = 3;
    zommbi& z = enemy(/*damagetime=*/0.f);
    ASSERT_TRUE(f.runUntil([&] { return barricade->health <= 0; }, 10.f));
    f.frames(2);
    EXPECT_TRUE(barricadeGone());

    // The touch comes before the end of the lane, so the enemy may still have a stretch to walk.
    // The chase begins only once that is done.
    ASSERT_TRUE(f.runUntil([&] { return z.PointIndex() == 2; }, 1.f));
    f.frames(1);
    float before = distance(z.gameObject(), *player);
    for (int k = 0; k < 30; ++k) {
        f.frames(1);
        const float now = distance(z.gameObject(), *player);
        // The distance has to shrink by the full step every frame, 5/60 or about 0.083. That
        // happens only if the enemy heads straight for the player; a detour would shrink it by
        // less.
        EXPECT_NEAR(before - now, 5.f / 60.f, 1e-3f);
        before = now;
    }
    EXPECT_TRUE(animatorOf(z)->getBool("walk"));
    EXPECT_FALSE(animatorOf(z)->getBool("attac"));
    ASSERT_TRUE(f.runUntil([&] { return distance(z.gameObject(), *player) < 0.01f; }, 5.f));
}

TEST_F(ZommbiField, AnEnemyStillOnItsLaneWhenTheBarricadeFallsFinishesTheLaneFirst) {
    f.record().BarricadHp = 0;  // gone on its first frame
    f.frames(1);
    ASSERT_TRUE(barricadeGone());
    zommbi& z = enemy();
    ASSERT_TRUE(f.runUntil(
        [&] {
            // Until the lane is done its way leads along the lane, not at the player.
            if (z.PointIndex() == 1) {
                // The enemy passed the first point within 0.1 and then walks level, so its height
                // stays that close to the lane. Turning to the player early would break this or
                // the limit on x.
                EXPECT_NEAR(z.transform().position().y, BattleFixture::laneY(z.Line()), 0.1f);
                EXPECT_GE(z.transform().position().x, BattleFixture::kLaneEndX - 0.1f);
            }
            return z.PointIndex() == 2;
        },
        10.f));
    EXPECT_LT(engine::Vec2::distance(z.transform().position2(), laneEnd(z)), 0.1f);
    ASSERT_TRUE(f.runUntil([&] { return distance(z.gameObject(), *player) < 0.01f; }, 5.f));
}

TEST_F(ZommbiField, AnEnemyHeldBeforeItsLaneEndNeverChases) {
    zommbi& z = enemy();
    f.run(0.5f);
    // An enemy waiting at the end of its lane has walk off as well. What tells the two apart is
    // the point index: only one that reached 2 sets off again when the barricade is gone, so a
    // held enemy stays put.
    z.walk = false;  // a bear trap
    barricade->health = 0;
    f.frames(2);
    ASSERT_TRUE(barricadeGone());
    const engine::Vec2 held = z.transform().position2();
    f.run(2.f);
    EXPECT_EQ(z.transform().position2(), held);
}

TEST_F(ZommbiField, AFallenEnemyStrikesNoMore) {
    zommbi& z = enemy(/*damagetime=*/0.2f);
    ASSERT_TRUE(f.runUntil([&] { return barricade->health < 100; }, 10.f));
    const int left = barricade->health;
    z.Takedamage(10000);
    // Three seconds is twice the interval of 1.5 between blows, so a blow timer that outlived the
    // fall would show up here.
    f.run(3.f);
    EXPECT_EQ(barricade->health, left);
}

// ---- hits, flash, fall, removal

class ZommbiHits : public ::testing::Test {
protected:
    void SetUp() override {
        f.afterFirstFight(0);
        f.addLanes();
        // With a count of zero the enemies in the world are the ones the tests add. The checks on
        // the reward and on the missing "zoombi" tag depend on that.
        d = f.addDirector([](spawner& s) { s.zombicount[0] = 0; });
    }
    zommbi& enemy(bool fallClip) {
        zommbi& z = f.addEnemy({20, 20}, {}, fallClip);
        // Lets the enemy start first. The start raises HP above the template's value, so a test
        // that set HP before this frame would not keep its number.
        f.frames(1);
        return z;
    }

    BattleFixture f;
    BattleFixture::Director d;
};

TEST_F(ZommbiHits, ExactlyZeroHitPointsIsStillAlive) {
    zommbi& z = enemy(true);
    z.HP = 10;
    // 10 - 10 leaves exactly 0, and the fall needs a value below zero. The next hit of 0.01 takes
    // it to -0.01 and fells the enemy.
    z.Takedamage(10);
    EXPECT_FLOAT_EQ(z.HP, 0);
    EXPECT_FALSE(z.dead);
    EXPECT_EQ(z.gameObject().tag(), "zoombi");
    EXPECT_EQ(d.coins->text(), "0");

    z.Takedamage(0.01f);
    EXPECT_TRUE(z.dead);
    EXPECT_EQ(z.gameObject().tag(), "dead");
    EXPECT_FALSE(z.walk);
    // The collider goes off and the tag changes within the same call, with no frame in between, so
    // lookups by tag stop finding the body while it is still lying there.
    EXPECT_FALSE(z.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(animatorOf(z)->getBool("death"));
    // The director heard of the kill: its labels show the level's reward.
    EXPECT_EQ(d.coins->text(), "140");
    EXPECT_EQ(d.tickets->text(), "1");
    EXPECT_EQ(f.world().findWithTag("zoombi"), nullptr);
}

TEST_F(ZommbiHits, EveryHitFlashesRedForATenthOfASecond) {
    for (float damage : {1.f, 1000.f}) {  // a plain hit, and the one that fells the enemy
        SCOPED_TRACE(damage);
        zommbi& z = enemy(true);
        engine::SpriteRenderer& sprite = *spriteOf(z);
        ASSERT_EQ(sprite.color, kTemplateColor);
        z.Takedamage(damage);
        EXPECT_EQ(sprite.color, engine::Color::red());
        const double hit = f.now();
        ASSERT_TRUE(f.runUntil([&] { return sprite.color != engine::Color::red(); }, 1.f));
        // The allowance is one and a half frames, 0.025 seconds, since the colour can change back
        // only on a frame.
        EXPECT_NEAR(f.now() - hit, 0.1, 1.5 / 60);
        EXPECT_EQ(sprite.color, kTemplateColor);
    }
}

TEST_F(ZommbiHits, AFallenEnemyGoesHalfASecondAfterItsFallClip) {
    struct Case {
        bool fallClip;
        double removedAfter;
    };
    // With the clip the wait is its 0.3 seconds plus 0.5, so 0.8 in all. Without an animator there
    // is no clip to measure, and the constant kFallClipLength stands in for it.
    for (const Case c : {Case{true, 0.3 + 0.5}, Case{false, zommbi::kFallClipLength + 0.5}}) {
        SCOPED_TRACE(c.fallClip ? "fall clip" : "no animator");
        zommbi& z = enemy(c.fallClip);
        // The Ref turns false once the object is destroyed. The plain reference z would dangle by
        // then and must not be used after the wait.
        engine::Ref<engine::GameObject> body(&z.gameObject());
        z.Takedamage(1000);
        const double fell = f.now();
        ASSERT_TRUE(f.runUntil([&] { return !body; }, 4.f));
        EXPECT_NEAR(f.now() - fell, c.removedAfter, 0.05);
    }
}

TEST_F(ZommbiHits, TheStarRemovesALiveEnemyWithoutAFallOrAReward) {
    zommbi& z = enemy(true);
    engine::Ref<engine::GameObject> body(&z.gameObject());
    z.walk = false;
    z.StartIzcheznovenie();
    z.StartIzcheznovenie();  // a second call changes nothing
    const double start = f.now();
    // At 0.4 seconds the body must still be there with its live tag, which shows this path skips
    // the fall. It goes at 0.5, and the coins label stays at 0.
    f.run(0.4f);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->tag(), "zoombi");
    ASSERT_TRUE(f.runUntil([&] { return !body; }, 1.f));
    EXPECT_NEAR(f.now() - start, 0.5, 0.03);
    EXPECT_EQ(d.coins->text(), "0");
}

}  // namespace
