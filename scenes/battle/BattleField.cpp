#include "scenes/battle/BattleField.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Barricada.h"
#include "game/battle/Bullet.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/SpriteScaler.h"
#include "game/battle/Weapon.h"
#include "game/battle/spawner.h"
#include "game/battle/zommbi.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/PeopleArt.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/audio/FightSounds.h"
#include "scenes/battle/AvatarBounds.h"
#include "scenes/battle/BattleLayout.h"
#include "scenes/battle/CoverDepth.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/FightLayers.h"
#include "scenes/battle/ProjectileTemplates.h"
#include "scenes/battle/traps/BattleTraps.h"
#include "scenes/battle/traps/FieldDecor.h"
#include "scenes/battle/traps/SurvivorSquad.h"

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

// The backdrop is painted for exactly the view, with the lanes at kLaneY. SpriteScaler fits
// it to the screen when the fight starts, scaling by the view's width and by 1.75 view
// heights (ScreenSize); the sprite's own height of 1 / 1.75 takes the extra height back, so
// the picture covers the view exactly and the painted lanes stay under the walkers on any
// screen (a wider screen only widens the picture).
engine::SpriteRenderer& background(World& world, bool firstFight) {
    GameObject& bg = world.createObject("background");
    auto& sprite = bg.addComponent<engine::SpriteRenderer>();
    sprite.image = firstFight ? art::BackgroundArt::kFirstFight : art::BackgroundArt::imageName(0, 0);
    sprite.size = {1, BattleField::kFittedBackgroundHeight};
    sprite.sortingOrder = BattleField::kBackgroundOrder;
    bg.addComponent<SpriteScaler>();
    return sprite;
}

// Lane points and the edges that spend the shots that miss.
void ground(World& world) {
    for (int lane = 1; lane <= 4; ++lane) {
        const float y = L::kLaneY[static_cast<size_t>(lane - 1)];
        point(world, std::to_string(lane) + ".1", {L::kLaneStartX, y});
        point(world, std::to_string(lane) + ".2", {L::kLaneEndX, y});
    }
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
        auto& shape = o.addComponent<engine::BoxCollider2D>();
        shape.size = e.size;
        FightLayers::put(shape, FightLayers::kEndZone);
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
    FightLayers::put(box, FightLayers::kBarricade);
    auto& bar = b.addComponent<Barricada>();
    for (int look = 0; look < art::BarricadeArt::kLooks; ++look)
        bar.lvlbar[static_cast<size_t>(look)] = art::BarricadeArt::imageName(look);
    bar.barricada = &sprite;
    // Every blow of a walker sounds on the planks.
    b.addComponent<engine::AudioSource>().clip = "barricade_hit";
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

    // The weapon takes its first sound as the shot; the reload has its own source.
    auto& shot = o.addComponent<engine::AudioSource>();
    shot.clip = FightSounds::shotFor(BattleField::shotFamily(w));
    shot.volume = 0.8f;
    auto& reload = o.addComponent<engine::AudioSource>();
    reload.clip = "reload";
    auto& gun = o.addComponent<Weapon>();
    gun.ApplyBase(w);
    gun.reloadsound = &reload;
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
        FightLayers::put(box, FightLayers::kProjectile);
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
    FightLayers::put(box, FightLayers::kAvatar);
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

// The squad behind the barricade, one member a lane, all waiting until the director brings
// out the manned positions.
std::array<GameObject*, 4> squad(World& world) {
    SurvivorLayout layout;
    for (size_t k = 0; k < layout.positions.size(); ++k) layout.positions[k] = {L::kSurvivorX, L::kLaneY[k]};
    layout.rangeLength = L::kSurvivorRange;
    layout.rangeHeight = L::kSurvivorRangeHeight;
    layout.sortingOrder = BattleField::kSquadOrder;
    return SurvivorSquad::addSurvivors(world, world.createObject("squad"), layout);
}

// The twenty battle spots on the lanes in front of the barricade and the traps of the plan.
Traps& traps(World& world) {
    TrapFieldLayout layout;
    layout.rowY = L::kLaneY;
    for (size_t c = 0; c < layout.columnX.size(); ++c) layout.columnX[c] = L::spotX(static_cast<int>(c));
    return *BattleTraps::addTrapField(world, &world.createObject("battle_spots"), layout).traps;
}

// Hit points of the battle scene's enemies against the templates' own, by kind. The first
// fight meets every kind as the templates have it; the towns' fights send the kinds that only
// the later towns send (the bloated, runner, armoured, brute, spitter and giant) hardened, so
// that those towns want the weapons and upgrades bought on the way. The first towns' kinds
// (walker, crawler, child) stay as they are.
constexpr std::array<float, EnemyTemplates::kKinds> kTownHitPoints = {1, 1, 2.f, 2.f, 2.f, 1, 2.f, 2.f, 2.f};

// Every enemy groans as it falls: its template gets the sound its behaviour plays then.
std::vector<engine::TemplatePtr> enemies(bool firstFight) {
    std::vector<engine::TemplatePtr> out;
    const std::vector<engine::TemplatePtr> kinds = EnemyTemplates::makeAll();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const float hitPoints = firstFight ? 1.f : kTownHitPoints[k];
        out.push_back(engine::makeTemplate(kinds[k]->name, [kind = kinds[k], hitPoints](GameObject& root) {
            kind->build(root);
            if (auto* z = root.getComponent<zommbi>()) z->HP *= hitPoints;
            root.addComponent<engine::AudioSource>().clip = "enemy_fall";
        }));
    }
    return out;
}

spawner& director(World& world, bool firstFight, engine::SpriteRenderer& bg, const std::array<GameObject*, 4>& people) {
    GameObject& s = point(world, "spawn", L::kSpawn);
    auto& d = s.addComponent<spawner>();
    d.isFirstFight = firstFight;
    d.prefzomby = enemies(firstFight);
    d.reference = &bg;
    for (int t = 0; t < 6; ++t)
        d.ImageRef[static_cast<size_t>(t)] =
            t == 4 ? art::BackgroundArt::kFirstFight : art::BackgroundArt::imageName(t, 0);
    for (size_t p = 0; p < people.size(); ++p) d.People[p] = people[p];
    return d;
}

// The crates and the barrel at the back of the yard, sorted against the avatar: it takes
// cover behind them on the yard's top row and walks in front of them below it.
void yardCover(World& world, GameObject& avatar) {
    GameObject& cover = point(world, "yard_cover", BattleField::kYardCoverBase);
    auto& sprite = cover.addComponent<engine::SpriteRenderer>();
    sprite.image = art::BackgroundArt::kYardCover;
    sprite.size = {art::BackgroundArt::kYardCoverWidth / L::kPixelsPerUnit,
                   art::BackgroundArt::kYardCoverHeight / L::kPixelsPerUnit};
    sprite.pivot = {0.5f, 0};
    auto& depth = cover.addComponent<CoverDepth>();
    depth.figure = &avatar;
    depth.frontOrder = BattleField::kWeaponOrder + 1;
    depth.behindOrder = BattleField::kAvatarOrder - 1;
    depth.LateUpdate();
}

}  // namespace

const char* BattleField::shotFamily(int weaponNumber) {
    // By weapon number: the pistol, the submachine gun, the assault rifle, the spread shotgun,
    // the heavy revolver, the battle rifle, the pump shotgun, the grenade launcher, the
    // flamethrower, the rocket launcher and the gauss beam.
    static constexpr std::array<const char*, 11> kFamily{"pistol",  "smg",      "rifle", "shotgun",  "heavy", "rifle",
                                                         "shotgun", "launcher", "flame", "launcher", "gauss"};
    if (weaponNumber < 0 || weaponNumber >= static_cast<int>(kFamily.size())) return kFamily[0];
    return kFamily[static_cast<size_t>(weaponNumber)];
}

FieldParts BattleField::build(World& world, bool firstFight) {
    art::BattleArt::registerAll();
    FightSounds::registerAll();
    FieldParts parts;
    camera(world);
    parts.background = &background(world, firstFight);
    ground(world);
    parts.traps = &traps(world);
    // The crows, the rat and the paper live on the ground, under every walker.
    FieldDecor::addWanderers(world, &world.createObject("decor"));
    parts.barricade = &barricade(world);
    parts.squad = squad(world);
    parts.player = &avatar(world, parts.weapons);
    yardCover(world, parts.player->gameObject());
    parts.director = &director(world, firstFight, *parts.background, parts.squad);
    return parts;
}

}  // namespace scenes::battle
