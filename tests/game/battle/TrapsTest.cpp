// Battle traps: placing the traps of the saved plan on the twenty battle spots, writing the
// armed ones back, what each kind does to the walkers (the balloon goes off only by a
// projectile, the mine blasts, the star makes its enemy vanish unpaid, the bear trap holds
// one enemy for good), and the blast's damage on every physics step of contact.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleFixture.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/Traps.h"
#include "game/battle/UniversTraps.h"
#include "game/battle/Uron_lovuski.h"
#include "scenes/art/TrapArt.h"
#include "scenes/battle/traps/BattleEffects.h"
#include "scenes/battle/traps/BattleTraps.h"

using testsupport::BattleFixture;

namespace {

// The spots of the fixture's field: row r on lane r + 1, the columns between the lanes'
// start (x 3) and end (x -2), 0.8 apart.
scenes::TrapFieldLayout fixtureLayout() {
    scenes::TrapFieldLayout layout;
    for (int r = 0; r < 4; ++r) layout.rowY[static_cast<std::size_t>(r)] = BattleFixture::laneY(r + 1);
    layout.columnX = {-1.2f, -0.4f, 0.4f, 1.2f, 2.0f};
    return layout;
}

class TrapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.afterFirstFight();
        game.addLanes();
        engine::Audio::resetRecord();
    }

    engine::World& world() { return game.world(); }

    // The field with the given saved plan; the traps are placed at the first frame.
    scenes::TrapField field(const std::string& plan) {
        game.record().Traps_position = plan;
        scenes::TrapField f = scenes::BattleTraps::addTrapField(world(), nullptr, fixtureLayout());
        traps = f.traps;
        return f;
    }

    engine::GameObject* spot(int row, int column) { return world().find(Traps::SpotName(row, column)); }

    // The name of the trap lying on a spot, "" for none (removed traps are gone at once).
    std::string trapOn(int row, int column) {
        engine::GameObject* s = spot(row, column);
        if (!s) return "<no spot>";
        for (const auto& child : s->children())
            if (!child->isDestroyPending()) return child->name();
        return "";
    }

    UniversTraps* trapAt(int row, int column) {
        engine::GameObject* s = spot(row, column);
        if (!s || s->childCount() == 0) return nullptr;
        return s->child(0)->getComponent<UniversTraps>();
    }

    // An enemy that walks lane `lane` from just behind its start, at `speed` units a second.
    zommbi& walker(int lane, float speed = 2.f) {
        zommbi& z = game.addEnemy({BattleFixture::kLaneStartX + 0.5f, BattleFixture::laneY(lane)},
                                  [speed](zommbi& t) { t.walkSpeed = speed; });
        game.frames(1);  // it starts and picks a random lane: put it on ours
        z.point[0] = world().find(std::to_string(lane) + ".1");
        z.point[1] = world().find(std::to_string(lane) + ".2");
        return z;
    }

    // A projectile flying right along lane `lane` from x.
    engine::GameObject& shot(float x, int lane) {
        static const engine::TemplatePtr kShot = scenes::BattleEffects::makeSurvivorShotTemplate();
        return world().instantiate(kShot, {x, BattleFixture::laneY(lane) + 0.2f, 0});
    }

    // Game time of the first frame after which `done` holds; -1 when it does not within `seconds`.
    double timeWhen(const std::function<bool()>& done, float seconds) {
        return game.runUntil(done, seconds) ? game.now() : -1;
    }

    BattleFixture game;
    Traps* traps = nullptr;
};

// ---- placing the plan

TEST(TrapsPlan, PlacesTheTrapOfEveryFilledCellOnItsSpot) {
    struct Case {
        const char* name;
        std::string plan;
        // The trap expected on each cell, row-major; "" for none.
        std::vector<std::pair<int, std::string>> placed;
    };
    const Case cases[] = {
        {"new game: a mine at column 0 of every row",
         "20000200002000020000",
         {{0, "mine_0(Clone)"}, {5, "mine_0(Clone)"}, {10, "mine_0(Clone)"}, {15, "mine_0(Clone)"}}},
        {"every kind once, a stray code on the last cell",
         "12340000000000000009",
         {{0, "gas cylinder(Clone)"}, {1, "mine_0(Clone)"}, {2, "pentagram1(Clone)"}, {3, "trap part 1(Clone)"}}},
        {"a short plan fills only its cells", "0000003", {{6, "pentagram1(Clone)"}}},
        {"an empty plan places nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        f.afterFirstFight();
        f.record().Traps_position = c.plan;
        scenes::TrapField field = scenes::BattleTraps::addTrapField(f.world(), nullptr, fixtureLayout());
        // A turned spot turns its trap with it.
        field.spots[0][1]->transform().setRotation(15);
        f.frames(1);
        for (int k = 0; k < Traps::kCells; ++k) {
            std::string expected;
            for (const auto& [cell, name] : c.placed)
                if (cell == k) expected = name;
            engine::GameObject* s = field.spots[static_cast<std::size_t>(k / 5)][static_cast<std::size_t>(k % 5)];
            ASSERT_EQ(s->name(), Traps::SpotName(k / 5, k % 5));
            if (expected.empty()) {
                EXPECT_EQ(s->childCount(), 0) << "cell " << k;
                continue;
            }
            ASSERT_EQ(s->childCount(), 1) << "cell " << k;
            engine::GameObject& trap = *s->child(0);
            EXPECT_EQ(trap.name(), expected) << "cell " << k;
            EXPECT_EQ(trap.transform().position(), s->transform().position()) << "cell " << k;
            EXPECT_FLOAT_EQ(trap.transform().rotation(), s->transform().rotation()) << "cell " << k;
            // Each template is one kind of trap, armed, its effect hidden until it goes off.
            const UniversTraps* u = trap.getComponent<UniversTraps>();
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(int(u->vzriv) + int(u->mine) + int(u->zvezda) + int(u->trap), 1) << "cell " << k;
            EXPECT_TRUE(u->IsArmed());
            ASSERT_TRUE(u->anim);
            EXPECT_FALSE(u->anim->activeSelf());
        }
    }
}

TEST_F(TrapsTest, AMissingSpotLosesOnlyItsOwnTrap) {
    scenes::TrapField f = field("22000000000000000000");
    f.spots[0][1]->setName("rubble");  // the scene lacks the spot 0_1
    game.frames(1);
    EXPECT_EQ(trapOn(0, 0), "mine_0(Clone)");
    EXPECT_EQ(f.spots[0][1]->childCount(), 0);
    EXPECT_FALSE(game.errors().empty());
    traps->SaveData();
    EXPECT_EQ(game.record().Traps_position, "20000000000000000000");
}

// ---- writing the plan back

TEST_F(TrapsTest, SaveDataWritesTheArmedTrapsAndZeroForTheUsedOnes) {
    field("20000200002000020000");
    game.frames(1);
    walker(2);
    UniversTraps* mine = trapAt(1, 0);
    ASSERT_NE(mine, nullptr);
    ASSERT_GE(timeWhen([&] { return !mine->IsArmed(); }, 5), 0);

    // Leaving the fight at once, while the spent mine is still on the field, uses it up.
    traps->SaveData();
    EXPECT_EQ(game.record().Traps_position, "20000000002000020000");
    EXPECT_EQ(traps->Traps_positions, "20000000002000020000");

    game.run(1);
    EXPECT_EQ(trapOn(1, 0), "");
    traps->SaveData();
    EXPECT_EQ(game.record().Traps_position, "20000000002000020000");
    // SaveData leaves the storing to the director.
    EXPECT_NE(game.store().getString("Traps_position"), "20000000002000020000");
}

TEST_F(TrapsTest, TheLeavingControlWritesTheTrapsBackBeforeTheDirectorSaves) {
    game.addBarricade();
    BattleFixture::Director d = game.addDirector([](spawner& s) { s.zombicount = {0, 0, 0, 0, 0, 0}; });
    field("20000200002000020000");
    engine::Button* collect = nullptr;
    game.world().build([&] {
        engine::GameObject& canvas = game.world().createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        collect = &game.world().createObject("collect", &canvas).addComponent<engine::Button>();
    });
    scenes::BattleTraps::bindSaveData(*collect, *traps);
    collect->bind("spawner.Nextscene", [s = d.director] { s->Nextscene(); });
    EXPECT_EQ(collect->binding, "Traps.SaveData+spawner.Nextscene");

    game.frames(1);
    walker(3);
    UniversTraps* mine = trapAt(2, 0);
    ASSERT_GE(timeWhen([&] { return !mine->IsArmed(); }, 10), 0);
    collect->press();
    // The director's save stored the plan with the spent mine taken out.
    EXPECT_EQ(game.store().getString("Traps_position"), "20000200000000020000");
}

TEST(TrapsPlan, SaveDataWritesBackEveryCell) {
    struct Case {
        const char* name;
        std::string plan;
        std::string saved;
    };
    const Case cases[] = {
        {"an untouched plan comes back as it was", "12341234123412341234", "12341234123412341234"},
        {"codes that are not traps are written back as 0", "27000000000000000x04", "20000000000000000004"},
        {"a short plan is written back in full", "3", "30000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        f.afterFirstFight();
        f.record().Traps_position = c.plan;
        scenes::TrapField field = scenes::BattleTraps::addTrapField(f.world(), nullptr, fixtureLayout());
        f.frames(2);
        field.traps->SaveData();
        EXPECT_EQ(f.record().Traps_position, c.saved);
    }
}

TEST_F(TrapsTest, SaveDataBeforeTheTrapsArePlacedKeepsThePlan) {
    field("20000200002000020000");
    traps->SaveData();  // no frame yet: Traps has not started
    EXPECT_EQ(game.record().Traps_position, "20000200002000020000");
    EXPECT_FALSE(game.errors().empty());
}

// ---- what each kind does

TEST_F(TrapsTest, TheGasBalloonGoesOffOnlyByAProjectileAndOnlyOnce) {
    field("00000001000000000000");  // a balloon on 1_2, lane 2
    game.frames(1);
    UniversTraps* balloon = trapAt(1, 2);
    ASSERT_NE(balloon, nullptr);

    zommbi& z = walker(2);
    ASSERT_TRUE(game.runUntil([&] { return z.PointIndex() == 2; }, 10));
    EXPECT_TRUE(balloon->IsArmed()) << "a walker passes over the balloon";
    EXPECT_FALSE(balloon->anim->activeSelf());
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kGasSound), 0);

    engine::GameObject& first = shot(-1.f, 2);
    const engine::Ref<engine::GameObject> firstRef(&first);
    const double wentOff = timeWhen([&] { return !balloon->IsArmed(); }, 2);
    ASSERT_GE(wentOff, 0);
    EXPECT_TRUE(balloon->anim->activeSelf());
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kGasSound), 1);

    // The projectile flies on through the spot; the balloon is gone half a second later.
    game.run(0.45f);
    EXPECT_EQ(trapOn(1, 2), "gas cylinder(Clone)");
    ASSERT_TRUE(firstRef);
    EXPECT_GT(firstRef->transform().position().x, 2.f);
    game.run(0.1f);
    EXPECT_EQ(trapOn(1, 2), "");

    shot(-1.f, 2);
    game.run(0.5f);
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kGasSound), 1);
}

TEST_F(TrapsTest, TheStarRemovesItsEnemyUnpaidAndActsOnce) {
    BattleFixture::Director d = game.addDirector([](spawner& s) { s.zombicount = {0, 0, 0, 0, 0, 0}; });
    field("00000000000300000000");  // a star on 2_1, lane 3
    game.frames(1);
    ASSERT_EQ(d.coins->text(), "0");
    UniversTraps* star = trapAt(2, 1);
    ASSERT_NE(star, nullptr);

    zommbi& z = walker(3);
    const engine::Ref<zommbi> first(&z);
    const double contact = timeWhen([&] { return !star->IsArmed(); }, 10);
    ASSERT_GE(contact, 0);
    EXPECT_FALSE(z.walk);
    EXPECT_TRUE(star->anim->activeSelf());
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kStarSound), 1);

    // Both the enemy and the star are gone half a second after the contact; the enemy never
    // falls and the director pays nothing for it.
    const double gone = timeWhen([&] { return !first; }, 2);
    ASSERT_GE(gone, 0);
    EXPECT_NEAR(gone - contact, 0.5, 0.05);
    EXPECT_EQ(trapOn(2, 1), "");
    EXPECT_EQ(d.coins->text(), "0");
    EXPECT_EQ(game.countTagged("dead"), 0);

    // The next enemy of the lane walks over the empty spot to the end of its lane.
    zommbi& next = walker(3);
    EXPECT_TRUE(game.runUntil([&] { return next.PointIndex() == 2; }, 10));
}

TEST_F(TrapsTest, TheBearTrapHoldsOneEnemyForGood) {
    field("00000000000000000040");  // a bear trap on 3_3, lane 4
    game.frames(1);
    engine::GameObject* spotObject = spot(3, 3);
    UniversTraps* bear = trapAt(3, 3);
    ASSERT_NE(bear, nullptr);

    zommbi& held = walker(4);
    ASSERT_GE(timeWhen([&] { return !bear->IsArmed(); }, 10), 0);
    game.frames(1);
    const engine::Vec2 caughtAt = held.transform().position2();
    EXPECT_FALSE(held.walk);
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kBearSound), 1);
    engine::GameObject& sprung = *spotObject->child(0);
    EXPECT_EQ(sprung.name(), "skelvorn");
    EXPECT_EQ(sprung.findChild("jaws"), nullptr) << "the open jaws are removed";
    EXPECT_TRUE(sprung.findChild("closed")->activeSelf());

    // A second walker passes over the sprung trap; the first stays where it was caught.
    zommbi& next = walker(4);
    EXPECT_TRUE(game.runUntil([&] { return next.PointIndex() == 2; }, 10));
    EXPECT_EQ(held.transform().position2(), caughtAt);
    EXPECT_LT(held.PointIndex(), 2);
    game.run(3);
    EXPECT_EQ(held.transform().position2(), caughtAt);
    EXPECT_EQ(spotObject->childCount(), 1) << "a sprung bear trap stays on the field";
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kBearSound), 1);

    traps->SaveData();
    EXPECT_EQ(game.record().Traps_position, "00000000000000000000");
}

TEST_F(TrapsTest, TheMineBlastsTheFirstWalkerAndIsGoneHalfASecondLater) {
    field("20000200002000020000");
    game.frames(1);
    UniversTraps* mine = trapAt(0, 0);
    ASSERT_NE(mine, nullptr);

    zommbi& z = walker(1);  // 110 hit points in town 0
    const double wentOff = timeWhen([&] { return !mine->IsArmed(); }, 10);
    ASSERT_GE(wentOff, 0);
    EXPECT_TRUE(mine->anim->activeSelf());
    EXPECT_EQ(engine::Audio::playCount(scenes::TrapArt::kMineSound), 1);
    EXPECT_TRUE(game.runUntil([&] { return z.dead; }, 0.5f)) << "the blast kills a town-0 walker";

    EXPECT_GE(timeWhen([&] { return trapOn(0, 0).empty(); }, 1) - wentOff, 0.5 - 1e-6);
    // The other rows' mines are untouched.
    EXPECT_EQ(trapOn(1, 0), "mine_0(Clone)");
    EXPECT_TRUE(trapAt(1, 0)->IsArmed());

    // A walker after the mine is gone crosses unharmed.
    zommbi& next = walker(1);
    const float hp = next.HP;
    EXPECT_TRUE(game.runUntil([&] { return next.PointIndex() == 2; }, 10));
    EXPECT_FLOAT_EQ(next.HP, hp);
}

TEST_F(TrapsTest, OnlyFeetOnItsGroundSetATrapOff) {
    field("20000200002000020000");
    game.frames(1);
    UniversTraps* above = trapAt(0, 0);
    UniversTraps* own = trapAt(1, 0);
    ASSERT_NE(above, nullptr);
    ASSERT_NE(own, nullptr);
    // A giant on lane 2 whose body reaches up over lane 1's mine.
    zommbi& giant = walker(2);
    auto* box = giant.gameObject().getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    box->size = {0.8f, 3.f};
    box->offset = {0, 1.5f};
    ASSERT_GE(timeWhen([&] { return !own->IsArmed(); }, 10), 0) << "its own lane's mine";
    EXPECT_TRUE(above->IsArmed()) << "the mine of the lane above stays";
}

// ---- damage on contact

class UronLovuskiTest : public ::testing::Test {
protected:
    void SetUp() override { game.afterFirstFight(); }

    void blastAt(engine::Vec2 at, int damage) {
        game.world().build([&] {
            engine::GameObject& o = game.world().createObject("blast");
            o.transform().setPosition({at, 0});
            o.addComponent<engine::CircleCollider2D>().radius = 1;
            o.addComponent<Uron_lovuski>().damage = damage;
        });
    }
    long steps() { return game.world().physics().stepCount(); }
    // Runs frames until `n` more physics steps have gone (never more: a frame of 1/60 s holds
    // at most one step of 0.02 s).
    void runSteps(long n) {
        const long target = steps() + n;
        while (steps() < target) game.frames(1);
    }

    BattleFixture game;
};

TEST_F(UronLovuskiTest, HurtsEveryTouchingEnemyOnEveryPhysicsStep) {
    zommbi& a = game.addEnemy({0, 0}, [](zommbi& t) {
        t.walk = false;
        t.HP = 10000;
    });
    zommbi& b = game.addEnemy({0.5f, 0.3f}, [](zommbi& t) {
        t.walk = false;
        t.HP = 10000;
    });
    zommbi& outside = game.addEnemy({5, 0}, [](zommbi& t) {
        t.walk = false;
        t.HP = 10000;
    });
    game.frames(1);
    const float start = a.HP;
    blastAt({0, 0}, 5);
    runSteps(1);  // the contact begins: no damage yet
    EXPECT_FLOAT_EQ(a.HP, start);
    // 0.4 seconds of contact at 50 steps a second.
    runSteps(20);
    EXPECT_FLOAT_EQ(start - a.HP, 100);
    EXPECT_FLOAT_EQ(start - b.HP, 100);
    EXPECT_FLOAT_EQ(outside.HP, start);

    // The damage stops when the contact ends.
    a.transform().setPosition({-5, 0, 0});
    runSteps(10);
    EXPECT_FLOAT_EQ(start - a.HP, 100);
    EXPECT_FLOAT_EQ(start - b.HP, 150);
}

TEST(UronLovuski, SparesWhatIsNotALiveEnemyAndDoesNothingSwitchedOff) {
    struct Case {
        const char* name;
        const char* tag;
        bool on;
    };
    const Case cases[] = {{"a fallen enemy", "dead", true},
                          {"an untagged object", "Untagged", true},
                          {"damage switched off", "zoombi", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        f.afterFirstFight();
        zommbi& z = f.addEnemy({0, 0}, [](zommbi& t) {
            t.walk = false;
            t.HP = 10000;
        });
        f.frames(1);
        z.gameObject().setTag(c.tag);
        const float start = z.HP;
        Uron_lovuski* u = nullptr;
        f.world().build([&] {
            engine::GameObject& o = f.world().createObject("blast");
            o.addComponent<engine::CircleCollider2D>().radius = 1;
            u = &o.addComponent<Uron_lovuski>();
            u->damage = 5;
            u->onetime = c.on;
        });
        f.run(0.5f);
        EXPECT_FLOAT_EQ(z.HP, start);
    }
}

}  // namespace
