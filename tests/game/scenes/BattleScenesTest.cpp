// The two fight scenes as built: the names and tags the fight's code finds its objects by,
// the controls' bindings, the templates, the geometry that makes the lanes end at the
// barricade, and the art every picture of the scene names.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "../battle/BattleFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiControl.h"
#include "game/battle/Bullet.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"
#include "scenes/SceneRegistry.h"
#include "scenes/art/EnemyArt.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/EnemyTemplates.h"

namespace {

using testsupport::BattleFixture;

class BattleScenesTest : public ::testing::TestWithParam<int> {
protected:
    void load(int index) {
        f.world().registerScene(scenes::kFirstBattle, scenes::battle::buildFirstBattleScene);
        f.world().registerScene(scenes::kBattle, scenes::battle::buildBattleScene);
        if (index == scenes::kBattle) f.afterFirstFight(0, 0);
        f.world().loadSceneNow(index);
        f.frames(2);
    }
    engine::GameObject* find(const std::string& name) { return f.world().findIncludingInactive(name); }

    void each(const std::function<void(engine::GameObject&)>& fn) {
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            fn(o);
            for (const auto& c : o.children()) walk(*c);
        };
        for (const auto& r : f.world().roots()) walk(*r);
    }

    BattleFixture f;
};

INSTANTIATE_TEST_SUITE_P(BothFights, BattleScenesTest, ::testing::Values(scenes::kFirstBattle, scenes::kBattle),
                         [](const auto& info) {
                             return info.param == scenes::kFirstBattle ? "FirstBattle" : "Battle";
                         });

TEST_P(BattleScenesTest, ObjectsCarryTheNamesAndTagsTheFightLooksFor) {
    load(GetParam());
    struct Named {
        const char* name;
        const char* tag;
    };
    for (const Named& n : {Named{"spawn", nullptr}, Named{"barrikada", "barricade"}, Named{"player", "Player"},
                           Named{"Main Camera", "MainCamera"}, Named{"maincanvas", nullptr}}) {
        engine::GameObject* o = find(n.name);
        ASSERT_NE(o, nullptr) << n.name;
        if (n.tag) {
            EXPECT_EQ(o->tag(), n.tag) << n.name;
        }
    }
    for (int lane = 1; lane <= 4; ++lane)
        for (const char* end : {".1", ".2"}) EXPECT_NE(find(std::to_string(lane) + end), nullptr) << lane << end;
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
        EXPECT_FALSE(d->People[p]->activeSelf()) << "a new game mans no squad position";
    }
    // Panels and hidden offers wait; everything the director and the avatar refer to is set.
    EXPECT_FALSE(d->panel_win->activeSelf());
    EXPECT_FALSE(d->button_offer->activeSelf());
    EXPECT_TRUE(d->maincanvas && d->coins && d->coins2 && d->tiketsText && d->offer && d->coin && d->reference);
    auto* pm = find("player")->getComponent<PlayerManager>();
    EXPECT_TRUE(pm->panel_lose && pm->joy && pm->changdweapon && pm->w1 && pm->w2 && pm->w11 && pm->w22 &&
                pm->maincanvas);
    EXPECT_FALSE(pm->panel_lose->activeSelf());
}

TEST_P(BattleScenesTest, ControlsCallTheHandlersTheGameBinds) {
    load(GetParam());
    std::multiset<std::string> bindings;
    each([&](engine::GameObject& o) {
        for (auto* c : o.getComponents<engine::UiControl>())
            if (!c->binding.empty()) bindings.insert(c->binding);
    });
    for (const char* b : {"spawner.Nextscene", "spawner.NextsceneLose", "PlayerManager.Replay", "PlayerManager.Reload",
                          "PlayerManager.ActivateRewardX3", "PlayerManager.ActivateReplay"})
        EXPECT_EQ(bindings.count(b), 1u) << b;
    EXPECT_EQ(bindings.count("PlayerManager.ChangeWeapon"), 2u) << "the two slot toggles";
}

TEST_P(BattleScenesTest, EveryLaneEndsAgainstTheBarricade) {
    load(GetParam());
    const auto* box = find("barrikada")->getComponent<engine::BoxCollider2D>();
    const engine::Vec2 centre = find("barrikada")->transform().position2() + box->offset;
    for (int lane = 1; lane <= 4; ++lane) {
        const engine::Vec2 end = find(std::to_string(lane) + ".2")->transform().position2();
        // Every kind standing at the lane's end touches the barricade's box.
        for (const auto& s : scenes::battle::EnemyTemplates::stats()) {
            const engine::Vec2 enemy = end + engine::Vec2{0, s.box.y / 2 + 0.05f};
            EXPECT_LT(std::fabs(enemy.x - centre.x), (s.box.x + box->size.x) / 2) << s.name << " lane " << lane;
            EXPECT_LT(std::fabs(enemy.y - centre.y), (s.box.y + box->size.y) / 2) << s.name << " lane " << lane;
        }
    }
}

TEST_P(BattleScenesTest, WeaponsMatchTheShopTable) {
    load(GetParam());
    auto* pm = find("player")->getComponent<PlayerManager>();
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
        if (gun->gause) {
            ASSERT_TRUE(gun->beam) << w;
            EXPECT_FALSE(gun->beam->getComponent<Bullet>()->fly);
            continue;
        }
        ASSERT_TRUE(gun->bullet) << w;
        engine::GameObject& shot = f.world().instantiate(gun->bullet, {0, 20, 0});
        EXPECT_EQ(shot.tag(), "bullet") << w;
        EXPECT_TRUE(shot.getComponent<Bullet>() && shot.getComponent<engine::Rigidbody2D>() &&
                    shot.getComponent<engine::CircleCollider2D>())
            << w;
    }
    const auto* shotgun = pm->allWeapons[3]->getComponent<Weapon>();
    EXPECT_TRUE(shotgun->firepoint1 && shotgun->firepoint2 && shotgun->firepoint3 && shotgun->firepoint4);
}

TEST(BattleEnemyTemplates, KindsAreTaggedAnimatedAndGrowTougher) {
    BattleFixture f;
    const auto all = scenes::battle::EnemyTemplates::makeAll();
    ASSERT_EQ(all.size(), 9u);
    float weakest = 1e9f, toughest = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        engine::GameObject& e = f.world().instantiate(all[k], {0, 30, 0});
        EXPECT_EQ(e.tag(), "zoombi");
        const auto* z = e.getComponent<zommbi>();
        ASSERT_NE(z, nullptr);
        EXPECT_NE(e.getComponent<engine::BoxCollider2D>(), nullptr);
        const auto* anim = e.getComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr);
        for (const char* clip : {"walk", "attack", "death"}) EXPECT_TRUE(anim->hasClip(clip)) << k << " " << clip;
        EXPECT_EQ(anim->hasClip("run"), z->run) << "a kind that may run has a run cycle";
        if (k == 0) weakest = z->HP;
        toughest = std::max(toughest, z->HP);
    }
    EXPECT_EQ(toughest, scenes::battle::EnemyTemplates::stats()[8].HP) << "the giant is the toughest";
    EXPECT_LT(weakest, toughest);
}

TEST_P(BattleScenesTest, EveryPictureTheSceneNamesIsInTheLibrary) {
    load(GetParam());
    std::set<std::string> missing;
    auto need = [&](const std::string& name) {
        if (!name.empty() && !engine::ImageLibrary::has(name)) missing.insert(name);
    };
    each([&](engine::GameObject& o) {
        for (auto* s : o.getComponents<engine::SpriteRenderer>()) need(s->image);
        for (auto* i : o.getComponents<engine::Image>()) need(i->image);
    });
    auto* pm = find("player")->getComponent<PlayerManager>();
    for (const std::string& icon : pm->imweapon) need(icon);
    for (int k = 0; k < 9; ++k)
        for (const char* clip : {"walk", "attack"})
            for (int fr = 0; fr < 4; ++fr) need(scenes::art::EnemyArt::frameName(k, clip, fr));
    for (const std::string& bg : find("spawn")->getComponent<spawner>()->ImageRef) need(bg);
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

}  // namespace
