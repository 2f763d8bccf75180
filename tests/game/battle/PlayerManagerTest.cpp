// PlayerManager: readying the loadout, switching and reloading (toggles, space, R), walking
// with the movement stick, death on a live enemy's touch, the rewarded-ad entries, Replay
// and handing the remaining ammunition to the record.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"
#include "game/core/publish/PublishHandler.h"
#include "game/services/AnalyticsSdk.h"

namespace {

using Corvane::Core::Progress::ProgressData;

// A loaded record (after the first fight), the publish bridge, and, once avatar() is called,
// the avatar of a fight: eleven weapon objects (inactive, base values of their numbers), the
// weapon switch with its two toggles in a group (w1 on), the icons, the defeat panel, the
// movement stick and the aim stick.
class PlayerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Any launch number other than 1 in these tests means the saved loadout is used; tests of
        // the first fight set 1 themselves before calling avatar().
        data().Ferst_launch = 2;
        world().build([&] { world().createObject("publish").addComponent<Corvane::Core::Publish::PublishHandler>(); });
        // Each weapon gets a different total, 101 to 110, so a total written to the wrong weapon
        // shows up. Later figures start from here, such as 105 for weapon 5 and 104 for weapon 4.
        for (int k = 1; k <= 10; ++k) *data().cartridges(k) = 100 + k;
    }
    ProgressData& data() { return game.progress().data(); }
    engine::World& world() { return game.world(); }

    // Builds the avatar for the record as it is now and runs its set-up.
    PlayerManager& avatar() {
        engine::World& w = world();
        // Everything is wired within one build step, so the manager's fields are filled before the
        // frame at the end runs its set-up. The record must be written before avatar() is called,
        // as the loadout is read then. A further call points the fixture's members at the new
        // avatar.
        w.build([&] {
            canvasObject = &w.createObject("canvas");
            canvas = &canvasObject->addComponent<engine::Canvas>();
            engine::GameObject& sw = w.createObject("changdweapon", canvasObject);
            auto& group = sw.addComponent<engine::ToggleGroup>();
            changd = &sw;
            w1 = &w.createObject("w1", &sw).addComponent<engine::Toggle>(true);
            w2 = &w.createObject("w2", &sw).addComponent<engine::Toggle>(false);
            // The shared group makes the toggles exclusive: turning w2 on turns w1 off, which the
            // switching tests rely on.
            for (engine::Toggle* t : {w1, w2}) t->group = &group;
            w11 = &w.createObject("w11", &w1->gameObject()).addComponent<engine::Image>();
            w22 = &w.createObject("w22", &w2->gameObject()).addComponent<engine::Image>();
            panel = &w.createObject("panel_lose", canvasObject);
            panel->setActive(false);
            joy = &w.createObject("joy", canvasObject).addComponent<engine::Joystick>();
            joy->rect = {40, 420, 260, 260};
            tic = &w.createObject("tic", canvasObject).addComponent<Tickstic>();
            // The aim stick covers the right half of a 1280 by 720 screen, clear of the movement
            // stick on the left.
            tic->rect = {640, 0, 640, 720};

            player = &w.createObject("player");
            player->setTag("Player");
            player->addComponent<engine::Animator>();
            player->addComponent<engine::CircleCollider2D>().radius = 0.5f;
            pm = &player->addComponent<PlayerManager>();
            pm->maincanvas = canvas;
            pm->panel_lose = panel;
            pm->joy = joy;
            pm->changdweapon = changd;
            pm->w1 = w1;
            pm->w2 = w2;
            pm->w11 = w11;
            pm->w22 = w22;
            for (int n = 0; n < Weapon::kWeaponCount; ++n) {
                pm->imweapon[static_cast<size_t>(n)] = "icon" + std::to_string(n);
                engine::GameObject& o = w.createObject("weapon" + std::to_string(n), player);
                o.setActive(false);
                Weapon& wpn = o.addComponent<Weapon>();
                wpn.ApplyBase(n);
                // Set after ApplyBase, which fills in the weapon's base values and could otherwise
                // replace it.
                wpn.fireRate = 1000;  // one shot a frame while the stick is held
                wpn.tic = tic;
                weapons[static_cast<size_t>(n)] = &wpn;
                // The position in allWeapons is the weapon's number, so the objects have to be
                // added in ascending order from 0.
                pm->allWeapons.push_back(&o);
            }
            // The lambda copies the manager's pointer instead of reading the fixture's pm, so
            // these toggles stay tied to their own manager even after avatar() is called again.
            for (engine::Toggle* t : {w1, w2})
                t->bind("PlayerManager.ChangeWeapon", [p = pm](bool) { p->ChangeWeapon(); });
        });
        frames(1);
        return *pm;
    }
    void removeAvatar() {
        // The weapons are children of the player, and the toggles, panel and sticks are children
        // of the canvas, so two calls cover the whole set. The frame afterwards lets the removal
        // take effect, or the next case could still find the old weapon by its tag.
        world().destroy(player);
        world().destroy(canvasObject);
        frames(1);
    }

    // The weapon numbers whose objects are in hand (active).
    std::vector<int> inHand() const {
        // The numbers come out in ascending order. Comparing the whole list with a single number
        // therefore also proves that no second weapon was left active.
        std::vector<int> out;
        for (int n = 0; n < Weapon::kWeaponCount; ++n)
            if (weapons[static_cast<size_t>(n)]->gameObject().activeInHierarchy()) out.push_back(n);
        return out;
    }
    Weapon& weapon(int n) { return *weapons[static_cast<size_t>(n)]; }
    void frames(int n) { game.frames(n); }
    void fire(int n) {
        // The aim stick's rect has its centre at (960, 360), so this point lies 320 to the right
        // at the same height. The stick is held for n frames, and at the raised fire rate that
        // spends n rounds: fire(7) takes weapon 5 from 105 to 98.
        tic->OnPointerDown({0, engine::PointerPhase::Down, {1280, 360}});
        frames(n);
        tic->OnPointerUp({0, engine::PointerPhase::Up, {1280, 360}});
    }
    // The key goes down in one step and up in the next, so two calls in a row are two separate
    // presses. Each call therefore advances the world by two frames of the given length.
    void press(const std::string& key, float frameSeconds = 1.f / 60.f) {
        world().input().pushKeyDown(key);
        world().step(frameSeconds);
        world().input().pushKeyUp(key);
        world().step(frameSeconds);
    }
    bool animFlag(const char* name) const { return player->getComponent<engine::Animator>()->getBool(name); }

    // The world in this fixture holds the objects; the pointers below are plain observers and are
    // null until avatar() has run.
    testsupport::BattleFixture game;
    engine::GameObject* canvasObject = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* changd = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Toggle* w1 = nullptr;
    engine::Toggle* w2 = nullptr;
    engine::Image* w11 = nullptr;
    engine::Image* w22 = nullptr;
    engine::Joystick* joy = nullptr;
    Tickstic* tic = nullptr;
    PlayerManager* pm = nullptr;
    std::array<Weapon*, Weapon::kWeaponCount> weapons{};
};

// ---- readying the loadout

struct LoadoutCase {
    const char* name;
    const char* choseWeapon;
    int ferstLaunch;
    int inHand;
    // Slot 0 is the weapon held at the start, so its number equals inHand in each case. The switch
    // is hidden just where both slots hold the basic weapon, number 0.
    std::array<int, 2> slots;
    bool switchShown;
};

TEST_F(PlayerManagerTest, ReadiesTheLoadout) {
    const LoadoutCase cases[] = {
        {"basic weapon alone", "0/0/", 2, 0, {0, 0}, false},
        {"weapon 3 and the basic weapon", "3/0/", 2, 3, {3, 0}, true},
        {"basic weapon first", "0/3/", 2, 0, {0, 3}, true},
        {"two weapons", "5/9/", 2, 5, {5, 9}, true},
        {"first fight ignores the saved loadout", "5/9/", 1, 6, {6, 7}, true},
        {"first fight with the basic loadout", "0/0/", 1, 6, {6, 7}, true},
        {"empty list reads as the basic weapon", "", 2, 0, {0, 0}, false},
    };
    for (const LoadoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        data().ChoseWeapon = c.choseWeapon;
        data().Ferst_launch = c.ferstLaunch;
        PlayerManager& p = avatar();
        EXPECT_EQ(inHand(), std::vector<int>{c.inHand});
        EXPECT_EQ(p.imweap, c.slots);
        // The weapon in hand must also be the one a search by tag returns, which would fail if an
        // earlier case's weapon were still around.
        EXPECT_EQ(world().findWithTag("weapon"), &weapon(c.inHand).gameObject());
        EXPECT_EQ(changd->activeSelf(), c.switchShown);
        if (c.switchShown) {
            EXPECT_EQ(w11->image, "icon" + std::to_string(c.slots[0]));
            EXPECT_EQ(w22->image, "icon" + std::to_string(c.slots[1]));
        }
        removeAvatar();
    }
}

TEST_F(PlayerManagerTest, WeaponNumberWithoutObjectFallsBackToTheBasicWeapon) {
    // The rack holds numbers 0 to 10, so 12 has no object. Slot 0 falls back to weapon 0 and logs
    // an error, while slot 1 keeps weapon 4, as the toggle at the end confirms.
    data().ChoseWeapon = "12/4/";
    // Empties the log of earlier lines, so the search below sees only what the set-up writes.
    engine::Log::takeNew();
    PlayerManager& p = avatar();
    EXPECT_EQ(inHand(), std::vector<int>{0});
    EXPECT_EQ(p.imweap, (std::array<int, 2>{0, 4}));
    bool logged = false;
    for (const engine::LogLine& l : engine::Log::takeNew())
        if (l.level == engine::LogLevel::Error && l.text.find("weapon number 12") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);

    w2->setIsOn(true);
    EXPECT_EQ(inHand(), std::vector<int>{4});
}

TEST_F(PlayerManagerTest, HoleInTheWeaponRackFallsBackToTheBasicWeapon) {
    data().ChoseWeapon = "2/7/";
    PlayerManager* p = nullptr;
    // This player is built by hand, without canvas, toggles or sticks, so set-up also has to cope
    // with those fields left unset. The rack has objects for 0 to 6 and a null at 7: "2/7/" keeps
    // weapon 2 and turns the second slot into weapon 0.
    world().build([&] {
        engine::GameObject& o = world().createObject("player");
        p = &o.addComponent<PlayerManager>();
        for (int n = 0; n < 7; ++n) {
            engine::GameObject& g = world().createObject("weapon" + std::to_string(n), &o);
            g.setActive(false);
            g.addComponent<Weapon>().ApplyBase(n);
            p->allWeapons.push_back(&g);
        }
        p->allWeapons.push_back(nullptr);  // weapon 7 has no object
    });
    frames(1);
    EXPECT_EQ(p->imweap, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(p->Weapons[1], p->allWeapons[0]);
    EXPECT_TRUE(p->allWeapons[2]->activeSelf());
}

// ---- switching and reloading

TEST_F(PlayerManagerTest, SlotTogglesPutTheirWeaponInHand) {
    data().ChoseWeapon = "3/0/";
    avatar();
    // The call goes the whole way round: the group turns w1 off, the bound handler calls
    // ChangeWeapon, and the weapon of the slot now on becomes active.
    w2->setIsOn(true);
    EXPECT_FALSE(w1->isOn());
    EXPECT_EQ(inHand(), std::vector<int>{0});
    w1->setIsOn(true);
    EXPECT_EQ(inHand(), std::vector<int>{3});
}

TEST_F(PlayerManagerTest, SpaceSwitchesSlotsOncePerPressWhateverTheFrameLength) {
    // Frames with no physics tick (short) and with several (long) alike.
    for (float frame : {0.001f, 1.f / 60.f, 0.05f}) {
        SCOPED_TRACE(frame);
        data().ChoseWeapon = "5/9/";
        avatar();
        // A switch made once per physics tick would fail at both ends: a 0.001 s frame may have no
        // tick and miss the press, and a 0.05 s frame has several and could switch there and back.
        press("space", frame);
        EXPECT_TRUE(w2->isOn());
        EXPECT_FALSE(w1->isOn());
        EXPECT_EQ(inHand(), std::vector<int>{9});
        press("space", frame);
        EXPECT_TRUE(w1->isOn());
        EXPECT_EQ(inHand(), std::vector<int>{5});
        removeAvatar();
    }
}

TEST_F(PlayerManagerTest, SpaceWithTheBasicWeaponAloneKeepsItInHand) {
    data().ChoseWeapon = "0/0/";
    avatar();
    // Both slots hold weapon 0, so the switch lands on the same object. Several presses cover the
    // change in both directions, either of which could leave the hand empty.
    for (int i = 0; i < 3; ++i) {
        press("space");
        EXPECT_EQ(inHand(), std::vector<int>{0}) << "press " << i + 1;
    }
}

TEST_F(PlayerManagerTest, RKeyReloadsTheWeaponInHand) {
    data().ChoseWeapon = "5/2/";
    avatar();
    fire(3);
    press("r");
    EXPECT_TRUE(weapon(5).Reloading());
    EXPECT_FALSE(weapon(2).Reloading());
}

// ---- moving

TEST_F(PlayerManagerTest, StickMovesByMoveSpeedPerSecondAlongEachAxis) {
    data().ChoseWeapon = "0/0/";
    PlayerManager& p = avatar();
    p.moveSpeed = 2;
    const engine::Vec2 start = player->transform().position2();
    // The axes are independent and the stick's vector is not shortened to length 1. Fifty ticks of
    // 0.02 s are one second, so speed 2 gives 2 units on each axis; a normalised diagonal would
    // give about 1.41.
    joy->setOverride(1, 1);
    for (int i = 0; i < 50; ++i) world().step(0.02f);  // one physics tick each
    engine::Vec2 moved = player->transform().position2() - start;
    EXPECT_NEAR(moved.x, 2, 1e-3);
    EXPECT_NEAR(moved.y, 2, 1e-3);
    EXPECT_TRUE(animFlag("walk"));
    EXPECT_FALSE(animFlag("nowalk"));

    joy->clearOverride();
    const engine::Vec2 stop = player->transform().position2();
    for (int i = 0; i < 10; ++i) world().step(0.02f);
    EXPECT_EQ(player->transform().position2(), stop) << "releasing the stick stops the avatar at once";
    EXPECT_FALSE(animFlag("walk"));
    EXPECT_TRUE(animFlag("nowalk"));
}

TEST_F(PlayerManagerTest, KeysDriveTheStickOnTheDesktop) {
    data().ChoseWeapon = "0/0/";
    avatar();
    const float x = player->transform().position2().x;
    world().input().pushKeyDown("d");
    for (int i = 0; i < 25; ++i) world().step(0.02f);
    world().input().pushKeyUp("d");
    world().step(0.02f);
    // Half a second of held key covers 0.5 units, which means a default speed of 1. The tolerance
    // allows for a tick more or less around the press and the release.
    EXPECT_NEAR(player->transform().position2().x - x, 0.5f, 0.03f);
}

TEST_F(PlayerManagerTest, StraightUpOnTheStickWalksWithoutTheWalkingAnimation) {
    data().ChoseWeapon = "0/0/";
    avatar();
    const float y = player->transform().position2().y;
    joy->setOverride(0, 1);
    for (int i = 0; i < 10; ++i) world().step(0.02f);
    EXPECT_GT(player->transform().position2().y, y);
    EXPECT_FALSE(animFlag("walk")) << "the frame tick looks at the horizontal part only";
}

// ---- death

TEST_F(PlayerManagerTest, LiveEnemyTouchKillsTheAvatar) {
    data().ChoseWeapon = "5/9/";
    avatar();
    world().build([&] {
        engine::GameObject& z = world().createObject("walker");
        z.setTag("zoombi");
        // The avatar stands at the origin with a circle of radius 0.5, so an enemy at 0.3 overlaps
        // it from the start. Three frames, 0.05 s, are enough for a physics tick to report the
        // touch.
        z.transform().setPosition({0.3f, 0});
        z.addComponent<engine::BoxCollider2D>();
    });
    frames(3);
    EXPECT_TRUE(pm->death);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(canvas->sortingOrder, 10);

    // A dead avatar neither moves nor reacts to the keys; its weapon goes on.
    const engine::Vec2 at = player->transform().position2();
    joy->setOverride(1, 0);
    frames(10);
    EXPECT_EQ(player->transform().position2(), at);
    press("space");
    EXPECT_TRUE(w1->isOn());
    fire(2);
    // Weapon 5 began with 105 rounds and two frames of fire leave 103, so shooting carries on
    // after death.
    EXPECT_EQ(weapon(5).allammo, 103);
}

TEST_F(PlayerManagerTest, FallenEnemyDoesNotKill) {
    data().ChoseWeapon = "0/0/";
    avatar();
    world().build([&] {
        engine::GameObject& z = world().createObject("fallen");
        // This body overlaps the avatar just as the live enemy does; the tag is what makes the
        // difference.
        z.setTag("dead");
        z.addComponent<engine::BoxCollider2D>();
    });
    frames(3);
    EXPECT_FALSE(pm->death);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(canvas->sortingOrder, 0);
}

// ---- ads and replay

TEST_F(PlayerManagerTest, RewardEntriesSendTheirEventAndAskForAnAd) {
    data().ChoseWeapon = "0/0/";
    PlayerManager& p = avatar();
    struct Entry {
        void (PlayerManager::*call)();
        const char* event;
    };
    for (const Entry& e : {Entry{&PlayerManager::ActivateRewardX3, "ads_reward_x3"},
                           Entry{&PlayerManager::ActivateReplay, "ads_replay"}}) {
        SCOPED_TRACE(e.event);
        // Events and log lines are cleared for each entry, so the last event and the ad request
        // found below belong to this call and not to the one before.
        game::AnalyticsSdk::reset();
        engine::Log::takeNew();
        (p.*e.call)();
        ASSERT_FALSE(game::AnalyticsSdk::sent().empty());
        EXPECT_EQ(game::AnalyticsSdk::sent().back().name, e.event);
        bool asked = false;
        for (const engine::LogLine& l : engine::Log::takeNew())
            if (l.text.find("Show reward ads") != std::string::npos) asked = true;
        EXPECT_TRUE(asked) << "the rewarded ad goes to the publish bridge";
        EXPECT_EQ(world().sceneIndex(), -1) << "nothing is granted or loaded";
    }
}

TEST_F(PlayerManagerTest, ReplayRestartsTheFightWithoutSaving) {
    struct Case {
        int ferstLaunch;
        int scene;
        int ferstAfter;
    };
    // The first fight restarts in scene 2 and later ones in scene 5. Replay also raises the launch
    // number from 1 to 2, but in memory only, so the first case is the one that can tell the
    // record from the store.
    for (const Case& c : {Case{1, 2, 2}, Case{2, 5, 2}}) {
        SCOPED_TRACE(c.ferstLaunch);
        data().ChoseWeapon = "0/0/";
        data().Ferst_launch = c.ferstLaunch;
        // Puts the launch number in the store first, so the last check has a saved value to
        // compare with.
        game.progress().SaveProgressData();
        avatar();
        fire(2);
        pm->Replay();
        // The requested scene is in place only after a frame has been stepped.
        frames(1);
        EXPECT_EQ(world().sceneIndex(), c.scene);
        EXPECT_EQ(data().Ferst_launch, c.ferstAfter);
        EXPECT_EQ(game.store().getInt("Ferst_launch"), c.ferstLaunch) << "nothing is saved";
    }
}

// ---- saving the ammunition

TEST_F(PlayerManagerTest, SaveAmmoWritesOnlyWeaponsTakenInHand) {
    data().ChoseWeapon = "5/4/";
    avatar();
    fire(7);
    pm->SaveAmmo();
    EXPECT_EQ(data().b5, 105 - 7);
    EXPECT_EQ(data().b4, 104) << "never in hand: the stored total stays";
    // SaveAmmo changes what is in hand as a side effect: weapon 5 was held before the call and
    // weapon 4 is held after it. Being brought out this way does not count as use, so b4 keeps its
    // 104.
    EXPECT_EQ(inHand(), std::vector<int>{4}) << "slot 1's weapon is left in hand";
}

TEST_F(PlayerManagerTest, SaveAmmoWritesBothWeaponsWhenBothWereUsed) {
    data().ChoseWeapon = "5/4/";
    avatar();
    fire(3);
    w2->setIsOn(true);
    // Gives the newly activated weapon a frame to get ready before the stick is pressed.
    frames(1);
    fire(2);
    // Goes back to the first slot, so the save starts from the usual weapon in hand. The equal
    // results are a coincidence of the numbers: 105 - 3 and 104 - 2 are both 102.
    w1->setIsOn(true);
    pm->SaveAmmo();
    EXPECT_EQ(data().b5, 102);
    EXPECT_EQ(data().b4, 102);
}

TEST_F(PlayerManagerTest, SaveAmmoSavesNothingForTheBasicLoadoutOrTheFirstFight) {
    struct Case {
        const char* name;
        const char* choseWeapon;
        int ferstLaunch;
    };
    for (const Case& c : {Case{"basic weapon alone", "0/0/", 2}, Case{"first fight", "3/4/", 1}}) {
        SCOPED_TRACE(c.name);
        data().ChoseWeapon = c.choseWeapon;
        data().Ferst_launch = c.ferstLaunch;
        avatar();
        fire(3);
        // Both slots are fired, so the totals are not merely unchanged for want of use. In the
        // first fight the weapons in hand are 6 and 7 whatever the record says, which is why all
        // ten totals are compared.
        w2->setIsOn(true);
        frames(1);
        fire(3);
        pm->SaveAmmo();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(*data().cartridges(k), 100 + k) << "weapon " << k;
        removeAvatar();
    }
}

}  // namespace
