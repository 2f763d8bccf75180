#include "scenes/battle/BattleField.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Barricada.h"
#include "game/battle/Bullet.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Weapon.h"
#include "game/battle/spawner.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/PeopleArt.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/battle/AvatarBounds.h"
#include "scenes/battle/BattleLayout.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/ProjectileTemplates.h"

namespace scenes::battle {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using L = BattleLayout;

namespace {

GameObject& point(World& world, const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent);
    o.transform().setPosition({at, 0});
    return o;
}

void camera(World& world) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& c = cam.addComponent<engine::Camera>();
    c.orthoSize = L::kViewHalfHeight;
    c.background = engine::Color::rgb(0x14, 0x14, 0x18);
}

engine::SpriteRenderer& background(World& world, bool firstFight) {
    GameObject& bg = world.createObject("background");
    auto& sprite = bg.addComponent<engine::SpriteRenderer>();
    sprite.image = firstFight ? art::BackgroundArt::kFirstFight : art::BackgroundArt::imageName(0, 0);
    sprite.size = {2 * L::kViewHalfWidth, 2 * L::kViewHalfHeight};
    sprite.sortingOrder = BattleField::kBackgroundOrder;
    return sprite;
}

// Lane points, trap spots and the edges that spend the shots that miss.
void ground(World& world) {
    for (int lane = 1; lane <= 4; ++lane) {
        const float y = L::kLaneY[static_cast<size_t>(lane - 1)];
        point(world, std::to_string(lane) + ".1", {L::kLaneStartX, y});
        point(world, std::to_string(lane) + ".2", {L::kLaneEndX, y});
    }
    GameObject& spots = world.createObject("battle_spots");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            point(world, std::to_string(r) + "_" + std::to_string(c), {L::spotX(c), L::kLaneY[static_cast<size_t>(r)]},
                  &spots);
    struct Edge {
        const char* name;
        Vec2 centre, size;
    };
    // The right edge stands inside the spawn spot: shots die at the screen's edge, walkers
    // are not hit before they are seen.
    const Edge edges[] = {{"endzone_right", {9.8f, 0}, {1, 14}},
                          {"endzone_left", {-9.9f, 0}, {1, 14}},
                          {"endzone_top", {0, 5.8f}, {22, 1}},
                          {"endzone_bottom", {0, -5.8f}, {22, 1}}};
    for (const Edge& e : edges) {
        GameObject& o = point(world, e.name, e.centre);
        o.setTag("endzone");
        o.addComponent<engine::BoxCollider2D>().size = e.size;
    }
}

Barricada& barricade(World& world) {
    GameObject& b = point(world, "barrikada", L::kBarricadeBase);
    b.setTag("barricade");
    auto& sprite = b.addComponent<engine::SpriteRenderer>();
    sprite.image = art::BarricadeArt::imageName(0);
    sprite.size = {art::BarricadeArt::kWidth, art::BarricadeArt::kHeight};
    sprite.pivot = {0.5f, 0};
    sprite.sortingOrder = BattleField::kBarricadeOrder;
    auto& box = b.addComponent<engine::BoxCollider2D>();
    box.size = L::kBarricadeBoxSize;
    box.offset = L::kBarricadeBoxCentre - L::kBarricadeBase;
    auto& bar = b.addComponent<Barricada>();
    for (int look = 0; look < art::BarricadeArt::kLooks; ++look)
        bar.lvlbar[static_cast<size_t>(look)] = art::BarricadeArt::imageName(look);
    bar.barricada = &sprite;
    return bar;
}

Weapon& weapon(World& world, GameObject& avatar, int w) {
    const art::WeaponArt::Placement look = art::WeaponArt::placement(w);
    GameObject& o = point(world, "weapon_" + std::to_string(w), {}, &avatar);
    o.transform().setLocalPosition({art::PeopleArt::grip(), 0});
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    const std::string image = art::WeaponArt::imageName(w);
    sprite.image = image;
    sprite.size = look.size;
    sprite.pivot = look.pivot;
    sprite.sortingOrder = BattleField::kWeaponOrder;

    auto& gun = o.addComponent<Weapon>();
    gun.ApplyBase(w);
    auto& anim = o.addComponent<engine::Animator>();
    anim.addClip("idle", {image}, 1);
    anim.addClip("fire", {image + "_fire", image}, 18, false);
    anim.addClip("reload", {image + "_reload"}, 1 / gun.reloadtime, false);
    anim.addTransition("*", "fire", AnimatorCondition::trigger("fire"));
    anim.addTransition("*", "reload", AnimatorCondition::trigger("reload"));
    anim.addTransition("fire", "idle", AnimatorCondition::clipEnd());
    anim.addTransition("reload", "idle", AnimatorCondition::clipEnd());
    if (gun.flame) {
        anim.addClip("flame", {"weapon_8_flame_0", "weapon_8_flame_1"}, 12);
        anim.addTransition("idle", "flame", AnimatorCondition::flag("shoot_flame"));
        anim.addTransition("fire", "flame", AnimatorCondition::flag("shoot_flame"));
        anim.addTransition("flame", "idle", AnimatorCondition::flag("shoot_flame", false));
    }

    GameObject& muzzle = point(world, "firepoint", {}, &o);
    muzzle.transform().setLocalPosition({look.muzzle, 0});
    gun.firepoint = &muzzle;
    if (w == 3) {
        // The spread: four more muzzles fanned out around the barrel.
        const float fan[4] = {-10, -5, 5, 10};
        std::array<engine::Ref<GameObject>*, 4> slots{&gun.firepoint1, &gun.firepoint2, &gun.firepoint3,
                                                      &gun.firepoint4};
        for (int i = 0; i < 4; ++i) {
            GameObject& m = point(world, "firepoint" + std::to_string(i + 1), {}, &o);
            m.transform().setLocalPosition({look.muzzle, 0});
            m.transform().setLocalRotation(fan[i]);
            *slots[static_cast<size_t>(i)] = &m;
        }
    }
    gun.bullet = ProjectileTemplates::forWeapon(w);
    if (gun.gause) {
        // The beam lies along the barrel from the muzzle to beyond the right edge.
        constexpr float kBeamLength = 18;
        GameObject& beam = point(world, "beam", {}, &o);
        beam.transform().setLocalPosition({look.muzzle, 0});
        auto& ray = beam.addComponent<engine::SpriteRenderer>();
        ray.image = "gauss_beam";
        ray.size = {kBeamLength, 0.45f};
        ray.pivot = {0, 0.5f};
        ray.sortingOrder = ProjectileTemplates::kSortingOrder;
        auto& box = beam.addComponent<engine::BoxCollider2D>();
        box.size = {kBeamLength, 0.3f};
        box.offset = {kBeamLength / 2, 0};
        auto& hurt = beam.addComponent<Bullet>();
        hurt.fly = false;
        hurt.animator = ProjectileTemplates::bloodHit();
        hurt.animator2 = ProjectileTemplates::sparkHit();
        beam.setActive(false);
        gun.beam = &beam;
    }
    o.setActive(false);
    return gun;
}

PlayerManager& avatar(World& world, std::vector<Weapon*>& weapons) {
    GameObject& p = point(world, "player", L::kAvatarStart);
    p.setTag("Player");
    auto& sprite = p.addComponent<engine::SpriteRenderer>();
    sprite.image = "player_idle";
    sprite.size = art::PeopleArt::size();
    sprite.pivot = art::PeopleArt::pivot();
    sprite.sortingOrder = BattleField::kAvatarOrder;
    auto& anim = p.addComponent<engine::Animator>();
    anim.addClip("idle", {"player_idle", "player_idle_1"}, 1.6f);
    anim.addClip("walk", {"player_walk_0", "player_walk_1", "player_walk_2", "player_walk_3"}, 8);
    anim.addTransition("idle", "walk", AnimatorCondition::flag("walk"));
    anim.addTransition("walk", "idle", AnimatorCondition::flag("nowalk"));
    auto& box = p.addComponent<engine::BoxCollider2D>();
    box.size = {0.6f, 1.4f};
    box.offset = {0, 0.75f};
    auto& pm = p.addComponent<PlayerManager>();
    pm.moveSpeed = 3;
    auto& bounds = p.addComponent<AvatarBounds>();
    bounds.minX = L::kAvatarMinX;
    bounds.maxX = L::kAvatarMaxX;
    bounds.minY = L::kAvatarMinY;
    bounds.maxY = L::kAvatarMaxY;
    for (int w = 0; w < PlayerManager::kWeaponCount; ++w) {
        Weapon& gun = weapon(world, p, w);
        weapons.push_back(&gun);
        pm.allWeapons.emplace_back(&gun.gameObject());
        pm.imweapon[static_cast<size_t>(w)] = art::WeaponArt::iconName(w);
    }
    return pm;
}

// The squad's places behind the barricade, one a lane; the squad itself arrives with the
// survivors' behaviour. Each shows its member so that a manned position reads at once.
std::array<GameObject*, 4> squad(World& world) {
    std::array<GameObject*, 4> out{};
    for (int i = 0; i < 4; ++i) {
        GameObject& s =
            point(world, "survivor_" + std::to_string(i), {L::kSurvivorX, L::kLaneY[static_cast<size_t>(i)]});
        auto& sprite = s.addComponent<engine::SpriteRenderer>();
        sprite.image = "survivor_" + std::to_string(i);
        sprite.size = art::PeopleArt::size();
        sprite.pivot = art::PeopleArt::pivot();
        sprite.sortingOrder = i + 2;
        GameObject& gun = point(world, "weapon", {}, &s);
        gun.transform().setLocalPosition({art::PeopleArt::grip(), 0});
        const art::WeaponArt::Placement look = art::WeaponArt::placement(2);
        auto& g = gun.addComponent<engine::SpriteRenderer>();
        g.image = art::WeaponArt::imageName(2);
        g.size = look.size;
        g.pivot = look.pivot;
        g.sortingOrder = i + 2;
        point(world, "firepoint", {}, &gun).transform().setLocalPosition({look.muzzle, 0});
        s.setActive(false);
        out[static_cast<size_t>(i)] = &s;
    }
    return out;
}

spawner& director(World& world, bool firstFight, engine::SpriteRenderer& bg, const std::array<GameObject*, 4>& people) {
    GameObject& s = point(world, "spawn", L::kSpawn);
    auto& d = s.addComponent<spawner>();
    d.isFirstFight = firstFight;
    d.prefzomby = EnemyTemplates::makeAll();
    d.reference = &bg;
    for (int t = 0; t < 6; ++t)
        d.ImageRef[static_cast<size_t>(t)] =
            t == 4 ? art::BackgroundArt::kFirstFight : art::BackgroundArt::imageName(t, 0);
    for (size_t p = 0; p < people.size(); ++p) d.People[p] = people[p];
    return d;
}

}  // namespace

FieldParts BattleField::build(World& world, bool firstFight) {
    art::BattleArt::registerAll();
    FieldParts parts;
    camera(world);
    parts.background = &background(world, firstFight);
    ground(world);
    parts.barricade = &barricade(world);
    parts.squad = squad(world);
    parts.player = &avatar(world, parts.weapons);
    parts.director = &director(world, firstFight, *parts.background, parts.squad);
    return parts;
}

}  // namespace scenes::battle
