/*
 * Makes the templates for shots, hit effects and blasts at their first request and keeps them in
 * function statics, so later requests share them. A weapon number picks a row of one table;
 * forWeapon turns the row into a projectile, and reach works out its distance. The hit effects and
 * any explosion are fetched before the projectile's template is made and captured by its builder,
 * which hands them to the Bullet. Components are added only when a template is built, not when it
 * is requested.
 */
#include "scenes/battle/ProjectileTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"
#include "game/battle/Deletscript.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/battle/BlastHurt.h"
#include "scenes/battle/FightLayers.h"

namespace scenes::battle {

using engine::Vec2;

namespace {

struct ShotLook {
    const char* image;  // first frame; "flame_puff" and "rocket" animate
    Vec2 size;          // world units
    Vec2 pivot;
    float speed;
    float radius;
    int blast;    // 0 none, 1 grenade, 2 rocket
    float range;  // seconds before it burns out, 0 never
};

// The position in the table is the weapon's number, so rows can't be reordered. Number 10 lies
// past the end and gets neither a template nor a reach.
const std::array<ShotLook, 10> kShots = {{
    {"bullet_tracer", {0.7f, 0.17f}, {0.85f, 0.5f}, 24, 0.09f, 0, 0},   // 0 pistol
    {"bullet_tracer", {0.62f, 0.15f}, {0.85f, 0.5f}, 24, 0.08f, 0, 0},  // 1 submachine gun
    {"bullet_tracer", {0.8f, 0.17f}, {0.85f, 0.5f}, 26, 0.09f, 0, 0},   // 2 carbine
    {"bullet_pellet", {0.2f, 0.2f}, {0.5f, 0.5f}, 20, 0.1f, 0, 0},      // 3 pump shotgun
    {"bullet_rifle", {1.1f, 0.17f}, {0.9f, 0.5f}, 30, 0.09f, 0, 0},     // 4 hunting rifle
    {"bullet_tracer", {0.8f, 0.17f}, {0.85f, 0.5f}, 26, 0.09f, 0, 0},   // 5 assault rifle
    {"bullet_rifle", {1.25f, 0.19f}, {0.9f, 0.5f}, 34, 0.1f, 0, 0},     // 6 sniper rifle
    {"grenade", {0.3f, 0.25f}, {0.5f, 0.5f}, 13, 0.14f, 1, 0},          // 7 grenade launcher
    {"flame_puff_0", {1.0f, 1.0f}, {0.5f, 0.5f}, 9, 0.38f, 0, 0.7f},    // 8 flamethrower
    {"rocket_0", {0.9f, 0.28f}, {0.8f, 0.5f}, 15, 0.14f, 2, 0},         // 9 bazooka
}};

engine::TemplatePtr effect(const std::string& name, const std::string& frames, int count, float fps, float size) {
    art::BattleArt::registerAll();
    return engine::makeTemplate(name, [frames, count, fps, size](engine::GameObject& root) {
        auto& sprite = root.addComponent<engine::SpriteRenderer>();
        // The first frame is set directly, so the sprite has a picture before the animator has
        // run.
        sprite.image = frames + "_0";
        sprite.size = {size, size};
        sprite.sortingOrder = ProjectileTemplates::kSortingOrder + 1;
        std::vector<std::string> names;
        for (int f = 0; f < count; ++f) names.push_back(frames + "_" + std::to_string(f));
        root.addComponent<engine::Animator>().addClip("play", names, fps, false);
        // The clip plays once and lasts count / fps seconds; the extra 0.02 s lets the last frame
        // finish before the object goes. Seven frames at 14 fps would give 0.52 s.
        root.addComponent<Deletscript>().time = static_cast<float>(count) / fps + 0.02f;
    });
}

}  // namespace

engine::TemplatePtr ProjectileTemplates::bloodHit() {
    static const engine::TemplatePtr t = effect("hit_blood", "hit_blood", art::EffectArt::kHitFrames, 14, 0.8f);
    return t;
}

engine::TemplatePtr ProjectileTemplates::sparkHit() {
    static const engine::TemplatePtr t = effect("hit_spark", "hit_spark", art::EffectArt::kHitFrames, 16, 0.65f);
    return t;
}

engine::TemplatePtr ProjectileTemplates::explosion(bool big) {
    // Both sizes are made on the first call, whichever is asked for.
    static const engine::TemplatePtr small = [] {
        art::BattleArt::registerAll();
        return engine::makeTemplate("explosion", [](engine::GameObject& root) {
            // Building the effect onto this root gives the blast its picture and its Deletscript,
            // so the collider and BlastHurt go when the animation does.
            effect("", "explosion", art::EffectArt::kExplosionFrames, 16, 2.2f)->build(root);
            auto& shape = root.addComponent<engine::CircleCollider2D>();
            // Just inside the picture, whose half width is 2.2 / 2 = 1.1.
            shape.radius = 1.0f;
            FightLayers::put(shape, FightLayers::kBlast);
            root.addComponent<BlastHurt>().damage = 45;
        });
    }();
    static const engine::TemplatePtr large = [] {
        art::BattleArt::registerAll();
        return engine::makeTemplate("explosion_big", [](engine::GameObject& root) {
            effect("", "explosion", art::EffectArt::kExplosionFrames, 14, 3.4f)->build(root);
            auto& shape = root.addComponent<engine::CircleCollider2D>();
            // Again 0.1 short of the picture's half width, 3.4 / 2 = 1.7.
            shape.radius = 1.6f;
            FightLayers::put(shape, FightLayers::kBlast);
            root.addComponent<BlastHurt>().damage = 90;
        });
    }();
    return big ? large : small;
}

float ProjectileTemplates::reach(int weapon) {
    if (weapon < 0 || weapon >= static_cast<int>(kShots.size())) return 0;
    const ShotLook& look = kShots[static_cast<size_t>(weapon)];
    // The flamethrower alone has a range: 9 units a second for 0.7 s is 6.3 units. The other rows
    // hold 0, which makes the product 0.
    return look.speed * look.range;
}

engine::TemplatePtr ProjectileTemplates::forWeapon(int weapon) {
    if (weapon < 0 || weapon >= static_cast<int>(kShots.size())) return nullptr;
    static std::array<engine::TemplatePtr, kShots.size()> made{};
    // A reference into the cache, so the assignment to it below fills the slot for later calls.
    engine::TemplatePtr& t = made[static_cast<size_t>(weapon)];
    if (t) return t;
    art::BattleArt::registerAll();
    const ShotLook look = kShots[static_cast<size_t>(weapon)];
    const engine::TemplatePtr blood = bloodHit(), spark = sparkHit();
    // Blast 2 picks the big explosion and 1 the small one; 0 leaves this null, which also turns
    // off the Bullet's explosion flag below.
    const engine::TemplatePtr blast = look.blast ? explosion(look.blast == 2) : nullptr;
    t = engine::makeTemplate("bullet_" + std::to_string(weapon), [look, blood, spark, blast](engine::GameObject& root) {
        root.setTag("bullet");
        auto& sprite = root.addComponent<engine::SpriteRenderer>();
        sprite.image = look.image;
        sprite.size = look.size;
        sprite.pivot = look.pivot;
        sprite.sortingOrder = kSortingOrder;
        // As a std::string the name is compared by its characters; comparing the table's char
        // pointers would compare addresses.
        const std::string image = look.image;
        if (image == "flame_puff_0") {
            std::vector<std::string> frames;
            for (int f = 0; f < art::EffectArt::kFlameFrames; ++f) frames.push_back("flame_puff_" + std::to_string(f));
            // The frame rate is fitted to the range, so the clip takes 0.7 s however many frames
            // there are and ends as the Deletscript's time runs out.
            root.addComponent<engine::Animator>().addClip("burn", frames,
                                                          static_cast<float>(frames.size()) / look.range, false);
        } else if (image == "rocket_0") {
            root.addComponent<engine::Animator>().addClip("fly", {"rocket_0", "rocket_1"}, 16);
        }
        root.addComponent<engine::Rigidbody2D>();
        auto& shape = root.addComponent<engine::CircleCollider2D>();
        shape.radius = look.radius;
        FightLayers::put(shape, FightLayers::kProjectile);
        auto& b = root.addComponent<Bullet>();
        b.speed = look.speed;
        b.animator = blood;
        b.animator2 = spark;
        b.explosion = blast != nullptr;
        b.explosionanim = blast;
        if (look.range > 0) root.addComponent<Deletscript>().time = look.range;
    });
    return t;
}

}  // namespace scenes::battle
