// The two fight scenes as built: the names and tags the fight's code finds its objects by,
// the controls' bindings (the traps written back before every save that leaves a fight),
// the templates, the geometry that makes the lanes end at the barricade and fits the
// backdrop to the view, the squad and the traps of the plan, the sounds, and the art every
// picture of the scene names.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "../battle/BattleFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiControl.h"
#include "game/battle/Barricada.h"
#include "game/battle/Bullet.h"
#include "game/battle/FightSpeed.h"
#include "game/battle/Servivors.h"
#include "game/battle/SpriteScaler.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Traps.h"
#include "game/battle/Weapon.h"
#include "game/localization/LocalizedLabel.h"
#include "game/services/WinView.h"
#include "scenes/SceneRegistry.h"
#include "scenes/art/EnemyArt.h"
#include "scenes/audio/FightSounds.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleLayout.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/JoystickFade.h"

namespace {

using testsupport::BattleFixture;

// One fight scene in a test world, with the lookups the tests share.
class SceneRig {
public:
    // `plan` may change the record (squad, traps) before the scene is built.
    void load(int index, const std::function<void(BattleFixture::ProgressData&)>& plan = {}) {
        // Both fights are registered whichever one is loaded, so a test can load either index
        // again later.
        f.world().registerScene(scenes::kFirstBattle, scenes::battle::buildFirstBattleScene);
        f.world().registerScene(scenes::kBattle, scenes::battle::buildBattleScene);
        // Runs before the plan, so whatever the plan sets in the record has the last word when the
        // scene is built.
        if (index == scenes::kBattle) f.afterFirstFight(0, 0);
        if (plan) plan(f.record());
        f.world().loadSceneNow(index);
        // Tests see the scene after two frames of running, not in the state the builder left it.
        f.frames(2);
    }
    // Looks at inactive objects too, since closed panels and unmanned survivors are switched off.
    // The result is null when no object has the name.
    engine::GameObject* find(const std::string& name) { return f.world().findIncludingInactive(name); }

    // The first control, visible or not, whose binding is `binding` or has it as a "+" part.
    engine::UiControl* control(const std::string& binding) {
        // The walk can't be broken off, so the check for an earlier find is what keeps the first
        // match when several controls share a binding.
        engine::UiControl* found = nullptr;
        each([&](engine::GameObject& o) {
            for (auto* c : o.getComponents<engine::UiControl>())
                if (!found && c->hasBinding(binding)) found = c;
        });
        return found;
    }

    void each(const std::function<void(engine::GameObject&)>& fn) {
        // Calls fn on a parent before its children and goes through live child lists, so fn must
        // not add or remove objects. The function is captured by reference because it calls
        // itself.
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            fn(o);
            for (const auto& c : o.children()) walk(*c);
        };
        for (const auto& r : f.world().roots()) walk(*r);
    }

    // The search starts at the parent, so an object does not count as being inside itself.
    static bool inside(const engine::GameObject& o, const engine::GameObject& ancestor) {
        for (const engine::GameObject* p = o.parent(); p; p = p->parent())
            if (p == &ancestor) return true;
        return false;
    }

    BattleFixture f;
};

// The parameter is the scene index. Deriving from the rig as well lets the test bodies call load
// and find directly.
class BattleScenesTest : public SceneRig, public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(BothFights, BattleScenesTest, ::testing::Values(scenes::kFirstBattle, scenes::kBattle),
                         [](const auto& info) {
                             // Each index other than the first fight's is named Battle, so a third
                             // scene in the list would need a name of its own: test names within a
                             // suite must differ.
                             return info.param == scenes::kFirstBattle ? "FirstBattle" : "Battle";
                         });

TEST_P(BattleScenesTest, ObjectsCarryTheNamesAndTagsTheFightLooksFor) {
    load(GetParam());
    struct Named {
        const char* name;
        const char* tag;
    };
    // A null tag means that only the name matters for that object.
    for (const Named& n : {Named{"spawn", nullptr}, Named{"barrikada", "barricade"}, Named{"player", "Player"},
                           Named{"Main Camera", "MainCamera"}, Named{"maincanvas", nullptr}}) {
        engine::GameObject* o = find(n.name);
        ASSERT_NE(o, nullptr) << n.name;
        if (n.tag) {
            EXPECT_EQ(o->tag(), n.tag) << n.name;
        }
    }
    // Each lane has two markers, from 1.1 and 1.2 up to 4.1 and 4.2. The one ending in .2 is where
    // the lane meets the barricade.
    for (int lane = 1; lane <= 4; ++lane)
        for (const char* end : {".1", ".2"}) EXPECT_NE(find(std::to_string(lane) + end), nullptr) << lane << end;
    // The trap spots are named row_column, from 0_0 to 3_4. These twenty spots match the twenty
    // characters of Traps_position.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_NE(find(std::to_string(r) + "_" + std::to_string(c)), nullptr) << r << "_" << c;
    EXPECT_EQ(f.world().findAllWithTag("endzone").size(), 4u);
    EXPECT_NE(engine::Camera::mainCamera(f.world()), nullptr);

    spawner* d = find("spawn")->getComponent<spawner>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->isFirstFight, GetParam() == scenes::kFirstBattle);
    for (size_t k = 0; k < d->prefzomby.size(); ++k) EXPECT_TRUE(d->prefzomby[k]) << "kind " << k;
    for (size_t p = 0; p < 4; ++p) {
        ASSERT_TRUE(d->People[p]);
        EXPECT_EQ(d->People[p]->name(), "survivor" + std::to_string(p));
        EXPECT_NE(d->People[p]->getComponent<Servivors>(), nullptr);
        EXPECT_FALSE(d->People[p]->activeSelf()) << "a new game mans no squad position";
    }
    ASSERT_NE(find("traps"), nullptr);
    EXPECT_NE(find("traps")->getComponent<Traps>(), nullptr);
    // Panels wait; the reward offer inside the victory panel shows as soon as the panel
    // opens (the director hides it later), its reward view waits for the video.
    EXPECT_FALSE(d->panel_win->activeSelf());
    EXPECT_TRUE(d->button_offer->activeSelf());
    // The offer is switched on, but as a descendant of the closed victory panel it stays unseen
    // until that panel opens.
    EXPECT_TRUE(inside(*d->button_offer, *d->panel_win));
    auto* win = d->panel_win->getComponent<WinView>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->multiRewardView);
    EXPECT_FALSE(win->multiRewardView->activeSelf());
    // These references have to be filled in by the scene builder; one that is left empty fails the
    // whole check.
    EXPECT_TRUE(d->maincanvas && d->coins && d->coins2 && d->tiketsText && d->offer && d->coin && d->reference);
    auto* pm = find("player")->getComponent<PlayerManager>();
    EXPECT_TRUE(pm->panel_lose && pm->joy && pm->changdweapon && pm->w1 && pm->w2 && pm->w11 && pm->w22 &&
                pm->maincanvas);
    EXPECT_FALSE(pm->panel_lose->activeSelf());
}

TEST_P(BattleScenesTest, ControlsCallTheHandlersTheGameBinds) {
    load(GetParam());
    // A multiset keeps duplicates, so the test can tell one control with a binding from two.
    std::multiset<std::string> bindings;
    each([&](engine::GameObject& o) {
        // Bindings go in whole, with their "+" parts together. The counts below therefore compare
        // complete strings, while control() also accepts a single part.
        for (auto* c : o.getComponents<engine::UiControl>())
            if (!c->binding.empty()) bindings.insert(c->binding);
    });
    // Every control that leaves a fight writes the armed traps back before the director
    // saves; trying again stays in the fight and writes nothing.
    for (const char* b :
         {"Traps.SaveData+spawner.Nextscene", "Traps.SaveData+spawner.Nextscenewithmoney",
          "Traps.SaveData+spawner.NextsceneLose", "PlayerManager.Replay", "PlayerManager.Reload",
          "RewardOffer.Request+PlayerManager.ActivateRewardX3", "RewardOffer.Request+PlayerManager.ActivateReplay",
          "SoundControl.TurnOffSound", "SoundControl.TurnOnSound"})
        EXPECT_EQ(bindings.count(b), 1u) << b;
    EXPECT_EQ(bindings.count("PlayerManager.ChangeWeapon"), 2u) << "the two slot toggles";
    // A binding that calls the spawner must begin with the trap write-back. Searching backwards
    // from position 0 can match only at the very start, so Traps.SaveData+ later in the string
    // would not pass.
    for (const std::string& b : bindings)
        EXPECT_TRUE(b.find("spawner.") == std::string::npos || b.rfind("Traps.SaveData+", 0) == 0) << b;
}

// Each control that leaves a fight, in both fights.
class LeavingAFightTest : public SceneRig, public ::testing::TestWithParam<std::tuple<int, const char*>> {};

// Two scenes times three ways of leaving give six tests.
INSTANTIATE_TEST_SUITE_P(BothFights, LeavingAFightTest,
                         ::testing::Combine(::testing::Values(scenes::kFirstBattle, scenes::kBattle),
                                            ::testing::Values("spawner.NextsceneLose", "spawner.Nextscene",
                                                              "spawner.Nextscenewithmoney")),
                         [](const auto& info) {
                             std::string name =
                                 std::get<0>(info.param) == scenes::kFirstBattle ? "FirstBattle_" : "Battle_";
                             // Moves the pointer past the prefix, so spawner.Nextscene in the
                             // second fight gives Battle_Nextscene. Test names can't hold a dot,
                             // and every binding in the list has to start with this prefix for the
                             // step to be right.
                             return name + (std::get<1>(info.param) + std::string("spawner.").size());
                         });

TEST_P(LeavingAFightTest, UsesUpTheTrapsThatWentOffAndKeepsTheOthers) {
    const auto [scene, binding] = GetParam();
    // The string lists the spots row by row, five to a row, so spot r_c is character r * 5 + c.
    // The 2s at 0, 5, 10 and 15 put a mine in column 0 of each row.
    load(scene, [](BattleFixture::ProgressData& d) { d.Traps_position = "20000200002000020000"; });
    // The mine of row 1 went off and removed itself; the others lie armed.
    engine::GameObject* spot = find("1_0");
    ASSERT_NE(spot, nullptr);
    // A trap laid from its template is a child of its spot and carries the template's name with
    // (Clone) added.
    engine::GameObject* mine = spot->findChild(std::string(Traps::kMineName) + "(Clone)");
    ASSERT_NE(mine, nullptr) << "the plan's mine lies on its spot";
    f.world().destroy(*mine);
    // Lets a frame pass so that the mine is gone before the control writes the traps back.
    f.frames(1);

    // Finds the control by one part of its binding; pressing it runs the whole chain, the trap
    // write-back first.
    engine::UiControl* leave = control(binding);
    ASSERT_NE(leave, nullptr);
    leave->press();
    // Spot 1_0 is character 1 * 5 + 0 = 5, and only that one has turned to 0. The control itself
    // is not touched after the press, since leaving may have unloaded its scene.
    EXPECT_EQ(f.record().Traps_position, "20000000002000020000");
    EXPECT_EQ(f.store().getString("Traps_position"), "20000000002000020000") << "saved with the record";
}

TEST_P(BattleScenesTest, TheMannedSquadStandsOnItsLanesBehindTheBarricade) {
    load(GetParam(), [](BattleFixture::ProgressData& d) { d.People_position = "1010"; });
    using L = scenes::battle::BattleLayout;
    // One unit left of the barricade's centre is the line the survivors must stand behind.
    const float barricadeLeft = find("barrikada")->transform().position2().x - 1;
    for (int p = 0; p < 4; ++p) {
        engine::GameObject* s = find("survivor" + std::to_string(p));
        ASSERT_NE(s, nullptr);
        // Positions 0 and 2 are manned ("1010"), 1 and 3 stay out.
        EXPECT_EQ(s->activeSelf(), p % 2 == 0) << p;
        const engine::Vec2 at = s->transform().position2();
        EXPECT_FLOAT_EQ(at.y, L::kLaneY[static_cast<size_t>(p)]) << p;
        EXPECT_LT(at.x, barricadeLeft) << p;
        // The range reaches no farther than the view's right edge and no other lane.
        const auto* range = s->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(range, nullptr);
        // The range's right edge is the survivor's x plus the box offset plus half the width. The
        // small margin allows for rounding.
        EXPECT_LE(at.x + range->offset.x + range->size.x / 2, L::kViewHalfWidth + 0.01f) << p;
        // Lanes are numbered from the top down, so the difference is positive. A box lower than
        // this gap and centred on its own lane can't reach the middle of the next one.
        EXPECT_LT(range->size.y, L::kLaneY[0] - L::kLaneY[1]) << p;
    }
}

TEST_P(BattleScenesTest, EveryLaneEndsAgainstTheBarricade) {
    load(GetParam());
    const auto* box = find("barrikada")->getComponent<engine::BoxCollider2D>();
    // The collider may sit off the object's origin, so its offset is needed to get the true
    // centre.
    const engine::Vec2 centre = find("barrikada")->transform().position2() + box->offset;
    for (int lane = 1; lane <= 4; ++lane) {
        const engine::Vec2 end = find(std::to_string(lane) + ".2")->transform().position2();
        // Every kind standing at the lane's end touches the barricade's box.
        for (const auto& s : scenes::battle::EnemyTemplates::stats()) {
            // An enemy's position is at its feet, so its box centre lies half the box height above
            // the lane's end, plus a small lift.
            const engine::Vec2 enemy = end + engine::Vec2{0, s.box.y / 2 + 0.05f};
            // Two boxes overlap when their centres are closer than half the sum of their sizes on
            // both axes. With widths 1 and 2, the centres must be less than 1.5 apart in x.
            EXPECT_LT(std::fabs(enemy.x - centre.x), (s.box.x + box->size.x) / 2) << s.name << " lane " << lane;
            EXPECT_LT(std::fabs(enemy.y - centre.y), (s.box.y + box->size.y) / 2) << s.name << " lane " << lane;
        }
    }
}

TEST_P(BattleScenesTest, WeaponsMatchTheShopTable) {
    load(GetParam());
    auto* pm = find("player")->getComponent<PlayerManager>();
    // Must hold before the loop, which indexes the list by weapon number. The position in the list
    // and typegun have to agree.
    ASSERT_EQ(pm->allWeapons.size(), 11u);
    for (int w = 0; w < 11; ++w) {
        engine::GameObject* o = pm->allWeapons[static_cast<size_t>(w)].get();
        ASSERT_NE(o, nullptr);
        const auto* gun = o->getComponent<Weapon>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->typegun, w);
        // A new game has no upgrades: the shop's base figures are the fight's.
        EXPECT_EQ(gun->magazin, Weapon::Base(w).magazin) << w;
        EXPECT_FLOAT_EQ(gun->damage, Weapon::Base(w).damage) << w;
        EXPECT_TRUE(gun->tic && gun->ui && gun->firepoint) << w;
        // This kind of weapon has a beam that stays in place in lieu of a flying bullet, so the
        // checks on the bullet template are skipped for it.
        if (gun->gause) {
            ASSERT_TRUE(gun->beam) << w;
            EXPECT_FALSE(gun->beam->getComponent<Bullet>()->fly);
            continue;
        }
        ASSERT_TRUE(gun->bullet) << w;
        // Checks a live copy rather than the template, so the tag and components are those that a
        // fired shot has.
        engine::GameObject& shot = f.world().instantiate(gun->bullet, {0, 20, 0});
        EXPECT_EQ(shot.tag(), "bullet") << w;
        EXPECT_TRUE(shot.getComponent<Bullet>() && shot.getComponent<engine::Rigidbody2D>() &&
                    shot.getComponent<engine::CircleCollider2D>())
            << w;
    }
    // Weapon 3 needs four more firing points besides the one each weapon has.
    const auto* shotgun = pm->allWeapons[3]->getComponent<Weapon>();
    EXPECT_TRUE(shotgun->firepoint1 && shotgun->firepoint2 && shotgun->firepoint3 && shotgun->firepoint4);
}

TEST_P(BattleScenesTest, BackgroundIsFittedToExactlyTheView) {
    load(GetParam());
    engine::GameObject* bg = find("background");
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->getComponent<SpriteScaler>(), nullptr);
    const auto* sprite = bg->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Compares addresses: the spawner must refer to this very sprite, not to another one showing
    // the same picture.
    EXPECT_EQ(sprite, find("spawn")->getComponent<spawner>()->reference.get());
    // The painted lanes stay at their heights: the picture spans the view, not 1.75 views.
    const engine::Vec2 scale = bg->transform().lossyScale();
    using L = scenes::battle::BattleLayout;
    // The size in the world is the sprite's own size times the scale inherited from all its
    // parents. It must equal twice the half width, that is, the full view.
    EXPECT_NEAR(sprite->size.x * scale.x, 2 * L::kViewHalfWidth, 0.01f);
    EXPECT_NEAR(sprite->size.y * scale.y, 2 * L::kViewHalfHeight, 0.01f);
    EXPECT_NEAR(bg->transform().position2().y, 0, 1e-4f);
}

TEST_P(BattleScenesTest, DecorLivesBetweenTheBackdropAndTheWalkers) {
    load(GetParam());
    const int background = find("background")->getComponent<engine::SpriteRenderer>()->sortingOrder;
    int decor = 0;
    each([&](engine::GameObject& o) {
        // Picks the decor by name. An object with one of these names must have a sprite, as the
        // next lines read it without a check.
        if (o.name() != "crow" && o.name() != "rat" && o.name() != "paper") return;
        ++decor;
        const int order = o.getComponent<engine::SpriteRenderer>()->sortingOrder;
        EXPECT_GT(order, background) << o.name();
        // Walkers draw at their lane number + 1, so 2 at the least.
        EXPECT_LT(order, 2) << o.name();
    });
    // Without this count the test would pass with nothing checked if the decor were renamed or
    // left out.
    EXPECT_GT(decor, 0);
}

TEST_P(BattleScenesTest, FightSoundsAreWiredAndPlay) {
    load(GetParam());
    std::set<std::string> missing;
    each([&](engine::GameObject& o) {
        for (auto* a : o.getComponents<engine::AudioSource>())
            if (!engine::SoundLibrary::has(a->clip)) missing.insert(o.name() + ": " + a->clip);
    });
    EXPECT_TRUE(missing.empty()) << *missing.begin();

    // Every weapon shoots with its family's sound (its first source) and reloads with another.
    auto* pm = find("player")->getComponent<PlayerManager>();
    for (int w = 0; w < 11; ++w) {
        engine::GameObject& o = *pm->allWeapons[static_cast<size_t>(w)];
        // The order of the two sources matters: the first is the shot, the second the reload.
        const auto sources = o.getComponents<engine::AudioSource>();
        ASSERT_EQ(sources.size(), 2u) << w;
        EXPECT_EQ(sources[0]->clip, scenes::FightSounds::shotFor(scenes::battle::BattleField::shotFamily(w))) << w;
        const Weapon* gun = o.getComponent<Weapon>();
        ASSERT_TRUE(gun->reloadsound) << w;
        EXPECT_EQ(gun->reloadsound.get(), sources[1]);
        EXPECT_EQ(gun->reloadsound->clip, "reload");
    }
    EXPECT_EQ(scenes::battle::BattleField::shotFamily(3), std::string("shotgun"));
    EXPECT_EQ(scenes::battle::BattleField::shotFamily(10), std::string("gauss"));

    // A walker's blow sounds on the barricade, its fall from itself.
    engine::Audio::resetRecord();
    spawner* d = find("spawn")->getComponent<spawner>();
    engine::GameObject& e = f.world().instantiate(d->prefzomby[0], {0, 0, 0});
    f.frames(1);
    auto* z = e.getComponent<zommbi>();
    // Puts the walker at the barricade by hand: it stands still and knows its target, so the
    // attack can start without the walk down the lane.
    z->walk = false;
    z->bar = find("barrikada")->getComponent<Barricada>();
    z->Attaka();
    // The blow lands after damagetime, not at the call. The extra 0.1 s gets past that moment, and
    // exactly one hit must have sounded by then.
    f.run(z->damagetime + 0.1f);
    EXPECT_EQ(engine::Audio::playCount("barricade_hit"), 1);
    EXPECT_EQ(engine::Audio::playCount("enemy_fall"), 0);
    // The first blow is far beyond any walker's health; the second strikes one that is already
    // dead and must add no sound.
    z->Takedamage(1e6f);
    z->Takedamage(1e6f);
    EXPECT_EQ(engine::Audio::playCount("enemy_fall"), 1) << "an enemy falls once";

    // The panels play their jingles as they open, and only then.
    EXPECT_EQ(engine::Audio::playCount("victory"), 0);
    d->panel_win->setActive(true);
    f.frames(1);
    EXPECT_EQ(engine::Audio::playCount("victory"), 1);
    // Opening the victory panel must leave the defeat jingle silent; its own panel is opened only
    // after this.
    EXPECT_EQ(engine::Audio::playCount("defeat"), 0);
    pm->panel_lose->setActive(true);
    f.frames(1);
    EXPECT_EQ(engine::Audio::playCount("defeat"), 1);
}

// Taking a weapon in hand again shows its own cartridges, not those of the one put away.
TEST(BattleWeaponLabel, FollowsTheWeaponInHand) {
    SceneRig rig;
    rig.load(scenes::kBattle, [](BattleFixture::ProgressData& d) {
        d.ChoseWeapon = "0/1/";
        d.b1 = 60;
    });
    auto* label = rig.find("weapon_hud/ui")->getComponent<engine::Label>();
    auto* w1 = rig.find("w1")->getComponent<engine::Toggle>();
    auto* w2 = rig.find("w2")->getComponent<engine::Toggle>();
    // The basic weapon's reserve never runs out and reads so.
    const std::string basic = "\u221E/" + std::to_string(Weapon::Base(0).magazin);
    // The label reads reserve/magazine, and a full magazine has already been taken out of the 60.
    // If the magazine held 12, the text would be 48/12.
    const std::string second =
        std::to_string(60 - Weapon::Base(1).magazin) + "/" + std::to_string(Weapon::Base(1).magazin);
    EXPECT_EQ(label->text(), basic);
    w2->press();
    rig.f.frames(2);
    EXPECT_EQ(label->text(), second);
    w1->press();
    rig.f.frames(2);
    EXPECT_EQ(label->text(), basic);
    // The second weapon is taken out twice, because the return to a weapon already used is the
    // case where a stale label would show.
    w2->press();
    rig.f.frames(2);
    EXPECT_EQ(label->text(), second);
}

TEST(BattlePanels, NotesTellWhatHappened) {
    struct Case {
        const char* name;
        const char* squad;
        int barricadeHp;
        const char* panel;
        const char* key;
    };
    const Case cases[] = {
        {"defeat with a squad", "1100", 50, "panel_lose", "battle_defeat_note"},
        {"defeat alone", "0000", 50, "panel_lose", "battle_defeat_note_alone"},
        {"victory, barricade standing", "0000", 50, "panel_win", "battle_victory_note"},
        {"victory, barricade broken", "0000", -7, "panel_win", "battle_victory_note_broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new rig, so an opened panel or a broken barricade does not carry over
        // to the next one.
        SceneRig rig;
        rig.load(scenes::kBattle, [&](BattleFixture::ProgressData& d) {
            d.People_position = c.squad;
            d.BarricadHp = 100;
        });
        auto* barricade = rig.find("barrikada")->getComponent<Barricada>();
        // Set after loading, which replaces the health the fight began with. The value -7 stands
        // for a last blow stronger than what was left.
        barricade->health = c.barricadeHp;
        rig.f.frames(2);
        // The last blow may overshoot; the bar never reads below an empty barricade.
        EXPECT_EQ(rig.find("barricade_hud/ui")->getComponent<engine::Label>()->text(),
                  std::to_string(std::max(c.barricadeHp, 0)));

        // The panel is opened by hand, so the note has to come from the squad and the barricade's
        // health, not from how the fight ended.
        rig.find(c.panel)->setActive(true);
        rig.f.frames(1);
        const std::string path = std::string(c.panel) + "/card/note";
        auto* note = rig.find(path)->getComponent<Project::UI::Core::Localization::LocalizedLabel>();
        ASSERT_NE(note, nullptr) << path;
        // Compares the key and not the text, so the result doesn't depend on the chosen language.
        EXPECT_EQ(note->key, c.key);
    }
}

TEST(BattleAvatarLayers, CratesCoverTheAvatarBehindThemAndTheStickNeverHidesIt) {
    using L = scenes::battle::BattleLayout;
    struct Case {
        const char* name;
        engine::Vec2 at;
        bool behindCrates;
        bool stickFaint;
    };
    const Case cases[] = {
        {"top row, at the crates", {-7.8f, L::kAvatarMaxY}, true, false},
        {"start", L::kAvatarStart, false, false},
        {"bottom left, over the stick", {L::kAvatarMinX, L::kAvatarMinY}, false, true},
        {"bottom right of the yard, clear of the stick", {L::kAvatarMaxX, L::kAvatarMinY}, false, false},
    };
    SceneRig rig;
    rig.load(scenes::kBattle);
    engine::GameObject* avatar = rig.find("player");
    const auto* crates = rig.find("yard_cover")->getComponent<engine::SpriteRenderer>();
    const auto* figure = avatar->getComponent<engine::SpriteRenderer>();
    const auto* fade = rig.find("joy")->getComponent<scenes::battle::JoystickFade>();
    ASSERT_NE(fade, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one rig, so each move also checks that the layers and the stick change
        // back from the state before.
        avatar->transform().setPosition({c.at, 0});
        rig.f.frames(1);
        // Starts from the avatar's own order, which stands in when no tagged weapon has a sprite.
        int weaponOrder = figure->sortingOrder;
        for (engine::GameObject* w : rig.f.world().findAllWithTag("weapon"))
            if (auto* s = w->getComponentInChildren<engine::SpriteRenderer>()) weaponOrder = s->sortingOrder;
        // The crates count as covering the avatar only when they are drawn above both the figure
        // and the weapon in its hand.
        EXPECT_EQ(crates->sortingOrder > figure->sortingOrder && crates->sortingOrder > weaponOrder, c.behindCrates);
        EXPECT_EQ(fade->faint(), c.stickFaint);
    }
}

TEST(BattlePause, StopsTimeUntilThePlayerResumes) {
    SceneRig rig;
    rig.load(scenes::kBattle, [](BattleFixture::ProgressData& d) { d.People_position = "1000"; });
    engine::World& w = rig.f.world();
    engine::GameObject* panel = rig.find("PausePanel");
    ASSERT_NE(panel, nullptr);
    // The press and the release each get a frame of their own, so that the next call counts as a
    // new key press.
    auto escape = [&] {
        w.input().pushKeyDown("escape");
        rig.f.frames(1);
        w.input().pushKeyUp("escape");
        rig.f.frames(1);
    };

    // The HUD's control pauses; an ad that ends meanwhile does not start the fight again.
    rig.control("FightPause.Pause")->press();
    rig.f.frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.time().timeScale, 0);
    // Stands for the end of an ad, which sets time running; one frame later the open pause panel
    // must have stopped it again.
    w.setTimeScale(1);
    rig.f.frames(1);
    EXPECT_EQ(w.time().timeScale, 0) << "held at 0 behind the panel";
    escape();
    EXPECT_FALSE(panel->activeSelf()) << "Esc on the panel resumes";
    EXPECT_EQ(w.time().timeScale, 1);

    // Esc with no panel open pauses; so does the application going to the background, and
    // coming back leaves the fight paused.
    escape();
    EXPECT_TRUE(panel->activeSelf());
    rig.control("FightPause.Resume")->press();
    EXPECT_FALSE(panel->activeSelf());
    // Takes effect at once: the panel is checked without a frame in between.
    w.setApplicationPaused(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.time().timeScale, 0);
    w.setApplicationPaused(false);
    rig.f.frames(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.time().timeScale, 0);

    // Leaving from the pause panel is a defeat: the squad is lost, the town opens running.
    rig.control("LeavePanel.Open")->press();
    rig.f.frames(1);
    rig.control("FightPause.Leave")->press();
    rig.f.frames(1);
    EXPECT_EQ(w.sceneIndex(), scenes::kTown);
    EXPECT_EQ(w.time().timeScale, 1);
    // The squad was loaded as 1000, so the zeros show that its one survivor is lost, here in the
    // record and below in the saved store.
    EXPECT_EQ(rig.f.record().People_position, "0000");
    EXPECT_EQ(rig.f.store().getString("People_position"), "0000");
}

TEST(BattlePause, AFightThatIsOverHasNoPause) {
    SceneRig rig;
    rig.load(scenes::kBattle);
    // The defeat is set up by hand with both the flag and the open panel, without playing a fight.
    rig.find("player")->getComponent<PlayerManager>()->death = true;
    rig.find("panel_lose")->setActive(true);
    rig.f.frames(1);
    rig.control("FightPause.Pause")->press();
    // Tries the second way into a pause as well, after the HUD control. Neither may open the panel
    // or stop time.
    rig.f.world().setApplicationPaused(true);
    rig.f.frames(1);
    EXPECT_FALSE(rig.find("PausePanel")->activeSelf());
    EXPECT_EQ(rig.f.world().time().timeScale, 1);
    rig.f.world().setApplicationPaused(false);
}

TEST(BattleSpeed, TheHudControlSwitchesBetweenOneAndTwoTimes) {
    SceneRig rig;
    rig.load(scenes::kBattle);
    engine::UiControl* speed = rig.control(FightSpeed::kToggleBinding);
    ASSERT_NE(speed, nullptr);
    auto* caption = rig.find("speed/Text")->getComponent<engine::Label>();
    EXPECT_EQ(caption->text(), "1\u00D7");
    speed->press();
    rig.f.frames(1);
    // The speed is separate from timeScale, which the pause holds at 0.
    EXPECT_EQ(rig.f.world().speed(), 2);
    EXPECT_EQ(caption->text(), "2\u00D7");
    speed->press();
    // The speed changes with the press itself; only the caption is given a frame to follow.
    EXPECT_EQ(rig.f.world().speed(), 1);
    // Goes back to two times first, so that the reload has something to reset.
    speed->press();
    rig.f.world().loadSceneNow(scenes::kBattle);
    EXPECT_EQ(rig.f.world().speed(), 1) << "a replayed or later fight starts at 1x";
}

TEST(BattleEnemyTemplates, KindsAreTaggedAnimatedAndGrowTougher) {
    BattleFixture f;
    // The place in the list is the kind's number, 0 to 8, and it matches the numbering of the art
    // and of the stats.
    const auto all = scenes::battle::EnemyTemplates::makeAll();
    ASSERT_EQ(all.size(), 9u);
    float weakest = 1e9f, toughest = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        engine::GameObject& e = f.world().instantiate(all[k], {0, 30, 0});
        EXPECT_EQ(e.tag(), "zoombi");
        const auto* z = e.getComponent<zommbi>();
        ASSERT_NE(z, nullptr);
        const auto* box = e.getComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The box is the figure a player aims at: from the feet to most of its height.
        const float figure = scenes::art::EnemyArt::placement(static_cast<int>(k)).height;
        EXPECT_LE(box->offset.y - box->size.y / 2, 0.1f) << k;
        // The box's top must lie between 85 and 105 percent of the figure's height. For a figure 2
        // units tall that is from 1.7 to 2.1.
        EXPECT_GE(box->offset.y + box->size.y / 2, 0.85f * figure) << k;
        EXPECT_LE(box->offset.y + box->size.y / 2, 1.05f * figure) << k;
        const auto* anim = e.getComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr);
        for (const char* clip : {"walk", "attack", "death"}) EXPECT_TRUE(anim->hasClip(clip)) << k << " " << clip;
        // Holds in both directions: a kind that runs must have the clip, and one that doesn't must
        // not have it.
        EXPECT_EQ(anim->hasClip("run"), z->run) << "a kind that may run has a run cycle";
        if (k == 0) weakest = z->HP;
        // Keeps the highest health of all kinds, so the check after the loop proves that no kind
        // exceeds the last one.
        toughest = std::max(toughest, z->HP);
    }
    EXPECT_EQ(toughest, scenes::battle::EnemyTemplates::stats()[8].HP) << "the giant is the toughest";
    EXPECT_LT(weakest, toughest);
}

TEST_P(BattleScenesTest, EveryPictureTheSceneNamesIsInTheLibrary) {
    load(GetParam());
    std::set<std::string> missing;
    // An empty name means no picture and is skipped. The set lists each missing name once, however
    // many objects use it.
    auto need = [&](const std::string& name) {
        if (!name.empty() && !engine::ImageLibrary::has(name)) missing.insert(name);
    };
    each([&](engine::GameObject& o) {
        for (auto* s : o.getComponents<engine::SpriteRenderer>()) need(s->image);
        for (auto* i : o.getComponents<engine::Image>()) need(i->image);
    });
    auto* pm = find("player")->getComponent<PlayerManager>();
    // The walk above sees only the pictures shown right now. Weapon icons, animation frames and
    // other backdrops are swapped in during play, so they are gathered from their own lists.
    for (const std::string& icon : pm->imweapon) need(icon);
    // Nine kinds with two clips of four frames each give 72 names.
    for (int k = 0; k < 9; ++k)
        for (const char* clip : {"walk", "attack"})
            for (int fr = 0; fr < 4; ++fr) need(scenes::art::EnemyArt::frameName(k, clip, fr));
    for (const std::string& bg : find("spawn")->getComponent<spawner>()->ImageRef) need(bg);
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

}  // namespace
