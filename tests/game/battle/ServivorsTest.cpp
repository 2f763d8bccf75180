// Survivors: the squad positions the director brings out, the pace of their shots and their
// endless magazine, the reload that only runs while an enemy is in range, the stop once no
// live enemy is left in range (a fallen one leaves tagged "dead"), the flight when the
// barricade falls, and the squad the battle scene is built with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"
#include "game/battle/Servivors.h"
#include "scenes/battle/traps/SurvivorSquad.h"

using testsupport::BattleFixture;

namespace {

// Survivors stand left of the barricade, survivor k on lane k + 1. The fixture's walkers
// are centred on their lane, the scene's stand on it: the survivors' feet go half a walker
// lower so that their guns point at the walkers' middle, as in the scene.
scenes::SurvivorLayout fixtureLayout() {
    scenes::SurvivorLayout layout;
    for (int k = 0; k < 4; ++k)
        layout.positions[static_cast<std::size_t>(k)] = {-5.f, BattleFixture::laneY(k + 1) - 0.6f};
    return layout;
}

// A fight field with the barricade and the four survivors of the scene, inactive; their
// projectile only records when and how it was fired.
struct SquadField {
    SquadField() {
        game.afterFirstFight();
        game.record().BarricadHp = 500;
        barricade = &game.addBarricade();
        root = &game.world().createObject("squad");
        // A projectile that stays at the muzzle and only records when and how it was fired.
        probe = engine::makeTemplate("probe", [this](engine::GameObject& o) {
            Bullet& b = o.addComponent<Bullet>();
            b.fly = false;
            shots.push_back({game.now(), o.ref(), &b});
        });
        squad = scenes::SurvivorSquad::addSurvivors(game.world(), *root, fixtureLayout(), probe);
    }

    // Survivor k, brought out with the given gun.
    Servivors& bringOut(int k, int magazin, float fireRate, float reload, int damage = 10) {
        engine::GameObject& o = *squad[static_cast<std::size_t>(k)];
        Servivors& s = *o.getComponent<Servivors>();
        s.magazin = magazin;
        s.fireRate = fireRate;
        s.time_reload = reload;
        s.damage = damage;
        o.setActive(true);
        return s;
    }

    // A standing enemy on lane `lane` at x.
    zommbi& enemyOn(int lane, float x = 1.f) {
        return game.addEnemy({x, BattleFixture::laneY(lane)}, [](zommbi& t) {
            t.walk = false;
            t.HP = 100000;
        });
    }

    std::vector<double> gaps() const {
        std::vector<double> out;
        for (std::size_t i = 1; i < shots.size(); ++i) out.push_back(shots[i].at - shots[i - 1].at);
        return out;
    }

    struct Shot {
        double at;
        engine::Ref<engine::GameObject> object;
        Bullet* bullet;
    };

    BattleFixture game;
    Barricada* barricade = nullptr;
    engine::GameObject* root = nullptr;
    engine::TemplatePtr probe;
    std::array<engine::GameObject*, 4> squad{};
    std::vector<Shot> shots;
};

class ServivorsTest : public ::testing::Test, protected SquadField {};

constexpr double kFrame = BattleFixture::kFrame;

// ---- pace and magazine

TEST_F(ServivorsTest, FiresAtItsPaceAndRefillsTheMagazineWithoutEnd) {
    bringOut(0, 6, 2, 3);
    enemyOn(1);
    game.run(30);
    ASSERT_GE(shots.size(), 13u);
    const std::vector<double> g = gaps();
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("gap after shot " + std::to_string(i + 1));
        if (i % 6 == 5) {
            // The magazine is empty: three seconds of reload, then the next shot at once.
            EXPECT_GE(g[i], 3.0 - 1e-6);
            EXPECT_LE(g[i], 3.0 + 3 * kFrame);
        } else {
            // 1/fireRate plus up to a second.
            EXPECT_GE(g[i], 0.5 - 1e-6);
            EXPECT_LE(g[i], 1.5 + kFrame + 1e-6);
        }
    }
}

TEST_F(ServivorsTest, EveryShotIsAProjectileFromTheMuzzleWithTheSurvivorsDamage) {
    Servivors& s = bringOut(2, 5, 4, 1, 37);
    enemyOn(3);
    ASSERT_TRUE(game.runUntil([&] { return !shots.empty(); }, 1));
    const engine::GameObject* muzzle = s.firepoint.get();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_EQ(shots[0].object->transform().position(), muzzle->transform().position());
    EXPECT_FLOAT_EQ(shots[0].object->transform().rotation(), muzzle->transform().rotation());
    game.frames(1);
    EXPECT_FLOAT_EQ(shots[0].bullet->damage, 37);
    EXPECT_EQ(s.ammo, 4);
}

TEST_F(ServivorsTest, TheReloadOnlyRunsWhileAnEnemyIsInRange) {
    Servivors& s = bringOut(1, 1, 10, 2);
    zommbi& z = enemyOn(2);
    ASSERT_TRUE(game.runUntil([&] { return shots.size() == 1; }, 1));
    EXPECT_TRUE(s.Reload);
    game.run(1);

    // The enemy steps out of range mid-reload: the reload waits.
    z.transform().setPosition({1, 20, 0});
    game.run(5);
    EXPECT_FALSE(s.shoot);
    EXPECT_TRUE(s.Reload);
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_NEAR(s.time_reload, 1.0, 3 * kFrame);

    // Back in range, the rest of the reload runs and the next shot follows.
    const double back = game.now();
    z.transform().setPosition({1, BattleFixture::laneY(2), 0});
    ASSERT_TRUE(game.runUntil([&] { return shots.size() == 2; }, 3));
    EXPECT_NEAR(shots[1].at - back, 1.0, 5 * kFrame);
    EXPECT_EQ(s.ammo, 0);
}

// ---- no live enemy left in range

TEST(ServivorsRange, StopsFiringOnceNoLiveEnemyIsLeftInRange) {
    struct Case {
        const char* name;
        void (*leave)(zommbi&);
    };
    const Case cases[] = {
        {"it walks out of range",
         [](zommbi& z) {
             z.transform().setPosition({1, 30, 0});
         }},
        // A fallen enemy leaves the range tagged "dead": that exit must end the firing too.
        {"it falls", [](zommbi& z) { z.Takedamage(1e9f); }},
        {"it vanishes", [](zommbi& z) { z.StartIzcheznovenie(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquadField f;
        Servivors& s = f.bringOut(0, 1000, 5, 1);
        zommbi& z = f.enemyOn(1);
        f.game.run(2);
        ASSERT_TRUE(s.shoot);
        ASSERT_GE(f.shots.size(), 2u);
        c.leave(z);
        f.game.run(0.6f);  // a vanishing enemy goes after half a second
        EXPECT_FALSE(s.shoot);
        EXPECT_EQ(s.EnemiesInRange(), 0);
        const std::size_t fired = f.shots.size();
        f.game.run(3);
        EXPECT_EQ(f.shots.size(), fired);
    }
}

TEST_F(ServivorsTest, KeepsFiringWhileAnotherLiveEnemyIsInRange) {
    Servivors& s = bringOut(0, 1000, 5, 1);
    zommbi& falls = enemyOn(1, 0.f);
    enemyOn(1, 2.f);
    game.run(1);
    falls.Takedamage(1e9f);
    game.run(1);
    const std::size_t fired = shots.size();
    EXPECT_TRUE(s.shoot);
    EXPECT_EQ(s.EnemiesInRange(), 1);
    game.run(3);
    EXPECT_GT(shots.size(), fired);
}

TEST_F(ServivorsTest, FiresOnlyAtWalkersOfItsOwnLane) {
    Servivors& s = bringOut(0, 10, 5, 1);
    enemyOn(2);
    game.run(2);
    EXPECT_FALSE(s.shoot);
    EXPECT_TRUE(shots.empty());
}

// ---- the barricade falls

TEST_F(ServivorsTest, AllFleeWhenTheBarricadeFallsAndAreGoneTwoAndAHalfSecondsLater) {
    Servivors& a = bringOut(0, 1000, 5, 1);
    Servivors& b = bringOut(2, 1000, 5, 1);
    enemyOn(1);
    enemyOn(3);
    game.run(2);
    ASSERT_TRUE(a.shoot && b.shoot);
    const engine::Ref<engine::GameObject> ra(&a.gameObject());
    const engine::Ref<engine::GameObject> rb(&b.gameObject());
    const float ax = a.transform().position().x;

    barricade->health = 0;
    game.frames(1);  // the barricade removes itself
    const double fell = game.now();
    const std::size_t fired = shots.size();
    game.run(1);
    EXPECT_EQ(shots.size(), fired) << "no survivor fires once the barricade is down, enemies in range or not";
    for (Servivors* s : {&a, &b}) {
        EXPECT_TRUE(s->escape);
        EXPECT_FALSE(s->weapon->activeSelf());
        EXPECT_EQ(s->gameObject().getComponent<engine::Animator>()->currentClip(), "escape");
    }
    EXPECT_NEAR(ax - a.transform().position().x, Servivors::kEscapeSpeed * 1.0, 0.1);
    EXPECT_EQ(a.transform().position().y, BattleFixture::laneY(1) - 0.6f);

    game.run(static_cast<float>(fell + 2.4 - game.now()));
    EXPECT_TRUE(ra && rb);
    ASSERT_TRUE(game.runUntil([&] { return !ra && !rb; }, 0.2f));
    EXPECT_NEAR(game.now() - fell, 2.5, 3 * kFrame);
}

TEST_F(ServivorsTest, ASurvivorOfAFightWithoutBarricadeRunsAtOnce) {
    game.frames(1);
    barricade->health = 0;
    game.frames(1);
    Servivors& s = bringOut(3, 10, 5, 1);
    enemyOn(4);
    game.run(0.5f);
    EXPECT_TRUE(s.escape);
    EXPECT_TRUE(shots.empty());
}

// ---- the squad of the scene

TEST(ServivorsSquad, TheDirectorBringsOutTheMannedSquadPositions) {
    struct Case {
        const char* plan;
        std::array<bool, 4> out;
    };
    const Case cases[] = {{"0000", {false, false, false, false}},
                          {"1010", {true, false, true, false}},
                          {"0001", {false, false, false, true}},
                          {"1111", {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        BattleFixture f;
        f.afterFirstFight();
        f.record().People_position = c.plan;
        f.addBarricade();
        engine::GameObject& parent = f.world().createObject("squad");
        const auto people = scenes::SurvivorSquad::addSurvivors(f.world(), parent, fixtureLayout());
        f.addDirector([&](spawner& s) {
            for (std::size_t p = 0; p < 4; ++p) s.People[p] = people[p];
        });
        f.frames(2);
        for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(people[p]->activeSelf(), c.out[p]) << "position " << p;
    }
}

TEST_F(ServivorsTest, TheFourSurvivorsLookApartAndWaitInactive) {
    std::set<std::string> bodies;
    std::set<std::string> guns;
    for (std::size_t k = 0; k < 4; ++k) {
        engine::GameObject& o = *squad[k];
        EXPECT_EQ(o.name(), "survivor" + std::to_string(k));
        EXPECT_FALSE(o.activeSelf());
        bodies.insert(o.getComponent<engine::SpriteRenderer>()->image);
        const Servivors& s = *o.getComponent<Servivors>();
        ASSERT_TRUE(s.weapon);
        guns.insert(s.weapon->getComponent<engine::SpriteRenderer>()->image);
        // The muzzle is in front of the survivor, towards the lanes.
        EXPECT_GT(s.firepoint->transform().position().x, o.transform().position().x);
        EXPECT_GT(s.magazin, 0);
        EXPECT_GT(s.fireRate, 0);
    }
    EXPECT_EQ(bodies.size(), 4u);
    EXPECT_EQ(guns.size(), 4u);
}

TEST(ServivorsSquad, TheSquadsOwnProjectileHurtsTheFirstEnemyWithTheSurvivorsDamage) {
    BattleFixture f;
    f.afterFirstFight();
    f.record().BarricadHp = 500;
    f.addBarricade();
    engine::GameObject& parent = f.world().createObject("squad");
    const auto people = scenes::SurvivorSquad::addSurvivors(f.world(), parent, fixtureLayout());
    Servivors& s = *people[1]->getComponent<Servivors>();
    people[1]->setActive(true);
    zommbi& first = f.addEnemy({0, BattleFixture::laneY(2)}, [](zommbi& t) {
        t.walk = false;
        t.HP = 1000;
    });
    zommbi& behind = f.addEnemy({2, BattleFixture::laneY(2)}, [](zommbi& t) {
        t.walk = false;
        t.HP = 1000;
    });
    f.frames(1);
    const float full = first.HP;
    ASSERT_TRUE(f.runUntil([&] { return first.HP < full; }, 3));
    EXPECT_FLOAT_EQ(full - first.HP, static_cast<float>(s.damage));
    f.run(0.5f);
    EXPECT_FLOAT_EQ(behind.HP, full);
}

}  // namespace
