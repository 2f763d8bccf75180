// Weapon: set-up from the saved record, firing, magazine and shell-by-shell reloads, the
// upgrade factors, the spread of weapon 3, the beam, aiming and saving the total.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Label.h"
#include "game/battle/Bullet.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"
#include "game/battle/zommbi.h"

namespace {

using Corvane::Core::Progress::ProgressData;

// A loaded record (after the first fight) with one weapon object in an empty
// field, its label and an aim stick. The weapon is built inactive, as in the avatar's hand
// rack; take() puts it in hand.
class WeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A value of 1 means the first fight, in which set-up hands out a total of 50 and Save()
        // writes nothing, so the tests start from 2 and set 1 only where they need it.
        data().Ferst_launch = 2;
        engine::World& w = world();
        w.build([&] {
            tic = &w.createObject("tic").addComponent<Tickstic>();
            label = &w.createObject("ui").addComponent<engine::Label>();
            shotTemplate = engine::makeTemplate("shot", [](engine::GameObject& root) {
                root.setTag("bullet");
                root.addComponent<engine::Rigidbody2D>();
                root.addComponent<engine::BoxCollider2D>().size = {0.2f, 0.1f};
                root.addComponent<Bullet>();
            });
        });
    }

    ProgressData& data() { return game.progress().data(); }
    engine::World& world() { return game.world(); }

    // A weapon of `number` with the given base values, built inactive.
    Weapon& makeWeapon(int number, int magazin, float fireRate = 1000, float damage = 10, float reloadtime = 2) {
        Weapon* made = nullptr;
        world().build([&] {
            engine::GameObject& o = world().createObject("gun" + std::to_string(number));
            // The object is switched off before the Weapon is added, so set-up waits until take().
            // That leaves a test time to set drobovic, gause, allammo or the extra muzzles first.
            o.setActive(false);
            o.addComponent<engine::Animator>();
            Weapon& wpn = o.addComponent<Weapon>();
            wpn.typegun = number;
            wpn.magazin = magazin;
            // At the default 1000 shots a second the gap is 1 ms, far below a frame of 1/60 s, so
            // a held stick fires once a frame and fire(n) spends n cartridges while the magazine
            // lasts.
            wpn.fireRate = fireRate;
            wpn.damage = damage;
            wpn.reloadtime = reloadtime;
            wpn.tic = tic;
            wpn.ui = label;
            wpn.bullet = shotTemplate;
            engine::GameObject& fp = world().createObject("firepoint", &o);
            fp.transform().setLocalPosition({0.5f, 0});
            wpn.firepoint = &fp;
            made = &wpn;
        });
        return *made;
    }
    void take(Weapon& w) {
        w.gameObject().setActive(true);
        frames(1);  // set-up runs before the first frame tick
    }

    // Calls the stick's handler directly, without the canvas routing. The default point is level
    // with the screen centre at the right edge, so a weapon on the x axis aims at 0 degrees.
    void hold(engine::Vec2 at = {1280, 360}) { tic->OnPointerDown({0, engine::PointerPhase::Down, at}); }
    // Releases at the last reported point, so letting go cannot change the aim.
    void release() { tic->OnPointerUp({0, engine::PointerPhase::Up, tic->GetDirection()}); }
    void frames(int n) { game.frames(n); }
    // Adding 0.5 rounds to the nearest frame; a product that lands just under a whole number, such
    // as 1.9 * 60, would otherwise lose a frame.
    void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }
    // Holds the stick for `n` frames (one shot a frame at the test fire rate) and lets go.
    void fire(int n) {
        hold();
        frames(n);
        release();
    }
    int bulletsInField() {
        int n = 0;
        for (Bullet* b : game.world().findObjectsOfType<Bullet>())
            if (b->fly && !b->gameObject().isDestroyPending()) ++n;
        return n;
    }

    testsupport::BattleFixture game;
    Tickstic* tic = nullptr;
    engine::Label* label = nullptr;
    engine::TemplatePtr shotTemplate;
};

// ---- set-up

struct LoadCase {
    const char* name;
    int number;
    int stored;
    int magazin;
    int ferstLaunch;
    int allammo;
    int ammo;
    const char* text;
};

// The magazine takes the smaller of the total and its size, and the label shows reserve/magazine:
// a total of 300 with a magazine of 18 gives 282/18, while a total of 10 with a magazine of 25
// gives 0/10.
TEST_F(WeaponTest, SetUpLoadsTotalAndMagazineFromTheRecord) {
    const LoadCase cases[] = {
        {"stored total above the magazine", 5, 300, 18, 2, 300, 18, "282/18"},
        {"stored total below the magazine", 5, 10, 25, 2, 10, 10, "0/10"},
        {"nothing stored", 4, 0, 6, 2, 0, 0, "0/0"},
        {"basic weapon has 10000 whatever is stored, shown as unlimited", 0, 7, 12, 2, 10000, 12, "\u221E/12"},
        {"first fight gives 50", 5, 300, 18, 1, 50, 18, "32/18"},
        {"first fight leaves the basic weapon at 10000", 0, 0, 12, 1, 10000, 12, "\u221E/12"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        data().Ferst_launch = c.ferstLaunch;
        // cartridges() can return null for a number that has no stored total, and then there is
        // nothing to fill in.
        if (int32_t* b = data().cartridges(c.number)) *b = c.stored;
        Weapon& w = makeWeapon(c.number, c.magazin);
        take(w);
        EXPECT_EQ(w.allammo, c.allammo);
        EXPECT_EQ(w.Ammo(), c.ammo);
        EXPECT_EQ(w.allam, c.allammo - c.ammo);
        EXPECT_EQ(label->text(), c.text);
        // The cases share one label and one stick, so each weapon is put away before the next is
        // taken in hand.
        w.gameObject().setActive(false);
    }
}

// No stored total is loaded for number 11, so the 40 set on the object before set-up stands: 10 go
// into the magazine and 30 stay in reserve.
TEST_F(WeaponTest, NumberWithoutStoredTotalKeepsItsSceneTotal) {
    Weapon& w = makeWeapon(11, 10);
    w.allammo = 40;
    take(w);
    EXPECT_EQ(w.allammo, 40);
    EXPECT_EQ(label->text(), "30/10");
}

struct UpgradeCase {
    int level;
    float damage;
    float fireRate;
    int magazin;
};

// In these cases damage grows by 1/15 of its base per level, fire rate by 1/14, and the magazine
// gains one round every three levels. Level 6 gives 12 * 21/15 = 16.8 damage, 20/14 shots a second
// and 8 + 2 = 10 rounds.
TEST_F(WeaponTest, UpgradeLevelRaisesDamageFireRateAndMagazine) {
    // Base values 12 damage, 1 shot a second, magazine 8.
    const UpgradeCase cases[] = {
        {0, 12.f, 1.f, 8},
        {1, 12.f * (16.f / 15.f), 15.f / 14.f, 8},
        {2, 12.f * (17.f / 15.f), 16.f / 14.f, 8},
        {3, 14.4f, 17.f / 14.f, 9},
        {5, 16.f, 19.f / 14.f, 9},
        {6, 16.8f, 10.f / 7.f, 10},
        {15, 24.f, 29.f / 14.f, 13},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The level of weapon 7 is item 7; the other items must not matter.
        data().UpgradeWeapon = "9/9/9/9/9/9/9/" + std::to_string(c.level) + "/9/9/9/";
        Weapon& w = makeWeapon(7, 8, 1, 12);
        take(w);
        EXPECT_FLOAT_EQ(w.damage, c.damage);
        EXPECT_FLOAT_EQ(w.fireRate, c.fireRate);
        EXPECT_EQ(w.magazin, c.magazin);
        EXPECT_EQ(w.upgrade[7], c.level);
        w.gameObject().setActive(false);
    }
}

TEST_F(WeaponTest, ShortOrOverlongUpgradeListsReadSafely) {
    // The list ends before item 5, which must read as level 0 and leave the damage at 10.
    data().UpgradeWeapon = "0/4/";
    Weapon& shortList = makeWeapon(5, 18, 1, 10);
    take(shortList);
    EXPECT_FLOAT_EQ(shortList.damage, 10);
    shortList.gameObject().setActive(false);

    // Item 5 is 3, so the damage is 10 * 18/15 = 12. The list runs on past the last weapon number,
    // and the extra items must not disturb that.
    data().UpgradeWeapon = "0/0/0/0/0/3/0/0/0/0/0/7/7/7/";
    Weapon& longList = makeWeapon(5, 18, 1, 10);
    take(longList);
    EXPECT_FLOAT_EQ(longList.damage, 12);
}

// ---- magazine reload

TEST_F(WeaponTest, MagazineEmptiesThenReloadsFromTheReserve) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18);
    take(w);
    // Eighteen frames at one shot a frame empty the magazine, and the reload then starts without a
    // call to Reload(). allammo counts reserve and magazine together, so it falls with each shot
    // and not when rounds are moved.
    fire(18);
    EXPECT_EQ(label->text(), "282/0");
    EXPECT_EQ(w.allammo, 282);
    EXPECT_TRUE(w.Reloading());

    // A magazine reload blocks firing for reloadtime seconds.
    hold();
    // Stops just short of the 2 second reload; the further 0.2 s carries the countdown past its
    // end.
    seconds(1.9f);
    EXPECT_EQ(label->text(), "282/0");
    EXPECT_EQ(w.allammo, 282);
    seconds(0.2f);
    release();
    EXPECT_FALSE(w.Reloading());
    // The stick was still held when the magazine came in: later frames fire again, so
    // check the invariant rather than an exact count.
    EXPECT_EQ(w.allam, w.allammo - w.Ammo());
    // About 0.1 s of firing can follow the reload, some six shots out of eighteen, so the magazine
    // cannot be empty again.
    EXPECT_GE(w.Ammo(), 1);
}

TEST_F(WeaponTest, ReloadCompletesAfterReloadTimeWithoutLosingCartridges) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18);
    take(w);
    fire(18);
    seconds(2.1f);
    // Eighteen rounds move from the reserve of 282 into the magazine. The total stays 282, because
    // loading spends nothing.
    EXPECT_EQ(label->text(), "264/18");
    EXPECT_EQ(w.allammo, 282);

    // A reload asked for mid-magazine tops the magazine up from the reserve.
    fire(8);
    EXPECT_EQ(label->text(), "264/10");
    // Only the eight missing rounds are taken: the reserve goes from 264 to 256, and 256 + 18 is
    // the total of 274.
    w.Reload();
    seconds(2.1f);
    EXPECT_EQ(label->text(), "256/18");
    EXPECT_EQ(w.allammo, 274);
}

TEST_F(WeaponTest, ReloadWithFullMagazineRunsOneCountdownAndChangesNothing) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18);
    take(w);
    w.Reload();
    frames(1);
    EXPECT_TRUE(w.Reloading());
    hold();
    seconds(1.f);
    EXPECT_EQ(w.Ammo(), 18) << "a magazine reload blocks firing";
    release();
    // With the frame and the second before it this makes about 2.2 s, past the 2 second countdown.
    // No rounds were missing, so the label must read as it did after set-up.
    seconds(1.2f);
    EXPECT_FALSE(w.Reloading());
    EXPECT_EQ(label->text(), "282/18");
}

TEST_F(WeaponTest, LastCartridgesEmptyTheWeaponForGood) {
    data().b5 = 10;
    Weapon& w = makeWeapon(5, 25);
    take(w);
    EXPECT_EQ(label->text(), "0/10");
    auto* anim = w.getComponent<engine::Animator>();
    // Clears a trigger that may be left from taking the weapon in hand, so the check below sees
    // only one set by running dry.
    anim->resetTrigger("reload");
    // The stick is held for 15 frames but there are only 10 cartridges, so the last frames must
    // fire nothing and must not take the total below zero.
    fire(15);
    EXPECT_EQ(label->text(), "0/0");
    EXPECT_EQ(w.allammo, 0);
    seconds(3);
    EXPECT_FALSE(w.Reloading());
    EXPECT_FALSE(anim->isTriggerSet("reload"));
    hold();
    frames(10);
    EXPECT_EQ(w.allammo, 0);
    EXPECT_EQ(bulletsInField(), 10) << "no shot without cartridges";
}

TEST_F(WeaponTest, FireRateSpacesTheShots) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18, 2);  // two shots a second
    take(w);
    hold();
    // Shots are 0.5 s apart, so 1.2 s has room for three and ends well away from the next one at
    // 1.5 s; a frame of drift cannot change the count.
    seconds(1.2f);  // shots at about 0, 0.5 and 1.0 s
    EXPECT_EQ(w.Ammo(), 15);
    EXPECT_EQ(w.allammo, 297);
}

TEST_F(WeaponTest, PutAwayWeaponKeepsItsCountdown) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18);
    take(w);
    fire(18);
    // Half of the 2 second reload runs before the weapon is put away. The five seconds away would
    // finish it if the countdown went on, and the label would then read 264/18 straight after the
    // return.
    seconds(1);
    w.gameObject().setActive(false);
    seconds(5);
    w.gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(label->text(), "282/0") << "the countdown stood still while put away";
    // Together with the second before and the single frame after the return this is just over 2 s.
    seconds(1.1f);
    EXPECT_EQ(label->text(), "264/18");
}

// ---- shell-by-shell reload

class ShellReloadTest : public WeaponTest {
protected:
    // Magazine 8, total 20 with 2 loaded: 18 in reserve.
    Weapon& loadedTwoOfEight() {
        // Of the 26 cartridges 8 are loaded, which leaves 18 in reserve, and six shots bring the
        // magazine down to 2.
        data().b6 = 26;
        Weapon& w = makeWeapon(6, 8, 1000, 10, 0.5f);
        // Switches the weapon from whole-magazine reloads to loading one shell at a time.
        w.drobovic = true;
        take(w);
        fire(6);
        EXPECT_EQ(label->text(), "18/2");
        return w;
    }
};

TEST_F(ShellReloadTest, LoadsOneShellEveryReloadTime) {
    Weapon& w = loadedTwoOfEight();
    w.Reload();
    // The checks fall between shells, which arrive about every 0.5 s: at 0.25 s none is in, at
    // 0.75 s one and at 1.3 s two. A frame of drift therefore does not matter.
    seconds(0.25f);
    EXPECT_EQ(label->text(), "18/2");
    seconds(0.5f);  // one shell about every reloadtime (0.5 s)
    EXPECT_EQ(label->text(), "17/3");
    seconds(0.55f);
    EXPECT_EQ(label->text(), "16/4");
    // The six missing shells need about 3 s in all and 4.3 s have passed. Loading must stop at 8
    // although 12 shells are still in reserve.
    seconds(3);
    EXPECT_EQ(label->text(), "12/8");
    EXPECT_FALSE(w.Reloading()) << "a full magazine ends the reload";
    EXPECT_EQ(w.allammo, 20);
}

TEST_F(ShellReloadTest, ShotInterruptsTheReload) {
    Weapon& w = loadedTwoOfEight();
    w.Reload();
    seconds(0.75f);
    ASSERT_EQ(label->text(), "17/3");
    // Unlike a magazine reload, this one does not block firing. The shot spends one of the three
    // loaded shells and ends the reload, so the reserve stays at 17.
    fire(1);
    EXPECT_FALSE(w.Reloading());
    EXPECT_EQ(label->text(), "17/2");
    seconds(2);
    EXPECT_EQ(label->text(), "17/2") << "no more shells after the interruption";
}

TEST_F(ShellReloadTest, EmptyMagazineReloadsByItselfShellByShell) {
    Weapon& w = loadedTwoOfEight();
    // Firing the last two shells must start the reload without a call to Reload().
    fire(2);
    EXPECT_EQ(label->text(), "18/0");
    EXPECT_TRUE(w.Reloading());
    seconds(0.75f);
    EXPECT_EQ(label->text(), "17/1");
}

// Five shots leave 3 of 8 loaded and 2 in reserve. Both fit into the five free places, so they go
// in together after one reloadtime; loading singly would show 1/4 at 0.75 s.
TEST_F(ShellReloadTest, RemainingCartridgesThatFitGoInAtOnce) {
    data().b6 = 10;
    Weapon& w = makeWeapon(6, 8, 1000, 10, 0.5f);
    w.drobovic = true;
    take(w);
    fire(5);
    EXPECT_EQ(label->text(), "2/3");
    w.Reload();
    seconds(0.75f);
    EXPECT_EQ(label->text(), "0/5");
    EXPECT_FALSE(w.Reloading());
}

// ---- shots

TEST_F(WeaponTest, WeaponThreeFiresFiveProjectilesForOneCartridge) {
    data().b3 = 30;
    Weapon& w = makeWeapon(3, 8, 1000, 12);
    world().build([&] {
        engine::GameObject& o = w.gameObject();
        engine::Ref<engine::GameObject>* points[] = {&w.firepoint1, &w.firepoint2, &w.firepoint3, &w.firepoint4};
        for (int k = 0; k < 4; ++k) {
            engine::GameObject& p = world().createObject("fp" + std::to_string(k + 1), &o);
            p.transform().setLocalPosition({0.5f, 0});
            // Gives the four extra muzzles -10, -5, 5 and 10 degrees. From k = 2 on the index is
            // raised by one to skip 0, the direction of the main firepoint.
            p.transform().setLocalRotation(-10.f + 5.f * static_cast<float>(k < 2 ? k : k + 1));
            *points[k] = &p;
        }
    });
    take(w);
    fire(1);
    EXPECT_EQ(w.allammo, 29);
    EXPECT_EQ(w.Ammo(), 7);
    std::vector<Bullet*> shots = world().findObjectsOfType<Bullet>();
    ASSERT_EQ(shots.size(), 5u);
    std::vector<float> turns;
    for (Bullet* b : shots) {
        // Each projectile carries the weapon's full damage, not a fifth of it.
        EXPECT_FLOAT_EQ(b->damage, 12);
        turns.push_back(b->transform().rotation());
    }
    // Sorted so that the check does not depend on the order in which the projectiles are found.
    std::sort(turns.begin(), turns.end());
    const std::vector<float> expected{-10, -5, 0, 5, 10};
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(turns[k], expected[k], 1e-4);
}

TEST_F(WeaponTest, OtherWeaponsFireOneProjectileFromTheMuzzle) {
    data().b2 = 30;
    Weapon& w = makeWeapon(2, 20, 1000, 9);
    w.gameObject().transform().setPosition({1, 0});
    take(w);
    fire(1);
    std::vector<Bullet*> shots = world().findObjectsOfType<Bullet>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->damage, 9);
    // The weapon stands at x 1 and its muzzle is 0.5 further right. The check comes right after
    // the frame of the shot, before the projectile has travelled.
    EXPECT_NEAR(shots[0]->transform().position().x, 1.5f, 1e-4);
    EXPECT_NEAR(shots[0]->transform().position().y, 0.f, 1e-4);
}

TEST_F(WeaponTest, BeamWeaponPlacesNothingAndHurtsEnemiesInTheBeam) {
    data().b10 = 5;
    Weapon& w = makeWeapon(10, 10, 1000, 40);
    w.gause = true;
    w.beamTime = 0.1f;
    zommbi* enemy = nullptr;
    world().build([&] {
        engine::GameObject& beam = world().createObject("beam", &w.gameObject());
        // A box 10 wide centred 5 units ahead reaches from the weapon to x 10, so the walker at x
        // 4 stands inside it.
        beam.transform().setLocalPosition({5, 0});
        beam.addComponent<engine::BoxCollider2D>().size = {10, 0.4f};
        Bullet& b = beam.addComponent<Bullet>();
        // With fly off, this Bullet is the beam itself and not a projectile, and bulletsInField()
        // leaves it out.
        b.fly = false;
        beam.setActive(false);
        w.beam = &beam;

        engine::GameObject& z = world().createObject("walker");
        z.setTag("zoombi");
        z.transform().setPosition({4, 0});
        z.addComponent<engine::BoxCollider2D>();
        enemy = &z.addComponent<zommbi>();
        // Keeps the walker in the beam, so a second shot can hit it too.
        enemy->walk = false;
    });
    take(w);
    const float hp = enemy->HP;
    fire(1);
    EXPECT_EQ(bulletsInField(), 0) << "a beam weapon places no projectile";
    // The damage was not set on the beam's Bullet here; it comes from the weapon.
    EXPECT_FLOAT_EQ(w.beam->getComponent<Bullet>()->damage, 40);
    // A frame of 1/60 s is shorter than a physics step of 0.02 s and may hold none, so two frames
    // are run to let the contact count.
    frames(2);
    EXPECT_FLOAT_EQ(enemy->HP, hp - 40);
    // Twice the beamTime of 0.1 s, so the beam has gone out; the walker must not be hurt again in
    // the meantime.
    seconds(0.2f);
    EXPECT_FALSE(w.beam->activeSelf()) << "the beam shows only for a moment";
    EXPECT_FLOAT_EQ(enemy->HP, hp - 40) << "one hit per shot";

    // The same beam object is shown again and must be able to hit the same walker once more, with
    // one cartridge spent per shot.
    fire(1);
    frames(2);
    EXPECT_FLOAT_EQ(enemy->HP, hp - 80);
    EXPECT_EQ(w.allammo, 3);
}

// ---- aiming

struct AimCase {
    const char* name;
    engine::Vec2 screen;
    float degrees;
};

// The angle is taken from the weapon at the origin to the touched point, then limited to 20
// degrees either way. Five units right and one up gives atan(1/5) = 11.31 degrees. Points to the
// left lie beyond 90 degrees, so they end at the limit on their own side: above gives 20, below
// gives -20.
TEST_F(WeaponTest, TurnsTowardsTheTouchedPointWithinTwentyDegrees) {
    // The default camera shows 72 pixels a unit, the origin at the screen centre (640, 360).
    const AimCase cases[] = {
        {"straight ahead", {1280, 360}, 0},
        {"a little up", {640 + 72 * 5, 360 - 72 * 1}, 11.3099f},
        {"a little down", {640 + 72 * 5, 360 + 72 * 1}, -11.3099f},
        {"steeply up", {700, 0}, 20},
        {"steeply down", {700, 720}, -20},
        {"left and above", {100, 300}, 20},
        {"left and below", {100, 420}, -20},
    };
    Weapon& w = makeWeapon(0, 12);
    take(w);
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.screen);
        frames(1);
        EXPECT_NEAR(w.transform().rotation(), c.degrees, 1e-3);
    }
}

TEST_F(WeaponTest, KeepsPointingAtTheLastTouchAfterRelease) {
    Weapon& w = makeWeapon(0, 12);
    take(w);
    EXPECT_FLOAT_EQ(w.transform().rotation(), 0) << "straight ahead before the first touch";
    hold({700, 0});
    frames(1);
    // The stick keeps its last point after a release, and the weapon must go on aiming at it:
    // (700, 0) is steeply up, so the turn stays at the 20 degree limit.
    release();
    frames(5);
    EXPECT_NEAR(w.transform().rotation(), 20, 1e-3);
}

// ---- saving

TEST_F(WeaponTest, SaveWritesTheRemainingTotal) {
    data().b5 = 300;
    Weapon& w = makeWeapon(5, 18);
    take(w);
    fire(5);
    w.Save();
    // The whole remaining total is written, rounds in the magazine included: 300 less five shots.
    EXPECT_EQ(data().b5, 295);
}

TEST_F(WeaponTest, SaveWritesNothingWhenNeverInHandOrInTheFirstFight) {
    data().b5 = 300;
    Weapon& never = makeWeapon(5, 18);
    never.Save();
    // Set-up runs only with the first frame, so the weapon has not yet loaded its total. Saving
    // now would overwrite the stored 300 with a number that never came from the record.
    never.gameObject().setActive(true);  // put in hand but left before its first frame
    never.Save();
    EXPECT_EQ(data().b5, 300);
    // Put away before any frame runs, so this weapon is never set up and does not share the stick
    // with the next one.
    never.gameObject().setActive(false);

    // In the first fight the weapon holds the 50 it was given, not the stored 80. Writing back the
    // 47 left after three shots would destroy the player's own total.
    data().Ferst_launch = 1;
    data().b4 = 80;
    Weapon& first = makeWeapon(4, 6);
    take(first);
    fire(3);
    first.Save();
    EXPECT_EQ(data().b4, 80);
}

TEST_F(WeaponTest, BasicWeaponIsNeverSaved) {
    std::array<int32_t, 11> before{};
    // Each stored total gets its own value, 10 to 100, so a write to the wrong weapon's total
    // would show. Slot 0 of the array stays unused so that the index equals the weapon number.
    for (int k = 1; k <= 10; ++k) *data().cartridges(k) = before[k] = 10 * k;
    Weapon& w = makeWeapon(0, 12);
    take(w);
    fire(4);
    w.Save();
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(*data().cartridges(k), before[k]);
}

TEST_F(WeaponTest, WeaponInHandCarriesTheWeaponTag) {
    // makeWeapon() sets no tag, so the one found here has to come from the Weapon itself.
    Weapon& w = makeWeapon(2, 20);
    take(w);
    EXPECT_EQ(world().findWithTag("weapon"), &w.gameObject());
}

TEST(WeaponBaseTable, MatchesTheShopFiguresAndFlags) {
    // The shop's damage, fire-rate and magazine figures, by weapon number.
    const float damage[] = {15, 8, 12, 12, 70, 25, 85, 90, 110, 150, 200};
    const float rate[] = {2, 5, 4, 1, 0.4f, 3, 0.8f, 0.5f, 0.5f, 0.3f, 0.4f};
    const int magazine[] = {12, 25, 20, 8, 6, 18, 8, 4, 10, 1, 10};
    // The index is the weapon number. The three arrays above hold 11 figures each, so a larger
    // kWeaponCount needs more entries there or this loop reads past their end.
    for (int n = 0; n < Weapon::kWeaponCount; ++n) {
        SCOPED_TRACE(n);
        const WeaponBase& b = Weapon::Base(n);
        EXPECT_FLOAT_EQ(b.damage, damage[n]);
        EXPECT_FLOAT_EQ(b.fireRate, rate[n]);
        EXPECT_EQ(b.magazin, magazine[n]);
        // The reload times have no figure to compare with, so they are only required to be
        // positive.
        EXPECT_GT(b.reloadtime, 0);
    }
    EXPECT_TRUE(Weapon::Base(10).gause);
    EXPECT_TRUE(Weapon::Base(8).flame);
    EXPECT_TRUE(Weapon::Base(3).drobovic);
}

}  // namespace
