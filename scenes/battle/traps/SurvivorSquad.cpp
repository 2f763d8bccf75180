/*
 * Builds the four survivors of a battle scene under a given parent and returns them by squad
 * position. addSurvivors registers the art, settles which bullet template to use and calls
 * buildSurvivor once per position inside world.build. Each call makes a tree of body, weapon and
 * muzzle, puts a range collider on the root and ties the parts together in a Servivors component
 * filled from kGuns. The same bullet template goes to all four, and each root is handed back
 * inactive.
 */
#include "scenes/battle/traps/SurvivorSquad.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Servivors.h"
#include "scenes/art/SurvivorArt.h"
#include "scenes/battle/FightLayers.h"
#include "scenes/battle/traps/BattleEffects.h"

namespace scenes {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vec2;

namespace {

// k picks the position, the art and the gun. It must be 0 to 3, since layout.positions and kGuns
// hold four entries each.
GameObject& buildSurvivor(engine::World& world, GameObject& parent, int k, const SurvivorLayout& layout,
                          const engine::TemplatePtr& bullet) {
    GameObject& root = world.createObject("survivor" + std::to_string(k), &parent);
    root.transform().setPosition({layout.positions[static_cast<std::size_t>(k)], 0});

    auto& body = root.addComponent<engine::SpriteRenderer>();
    body.image = SurvivorArt::idleFrame(k, 0);
    body.size = SurvivorArt::kBodySize;
    body.pivot = SurvivorArt::kBodyPivot;
    body.sortingOrder = layout.sortingOrder;
    auto& bodyAnim = root.addComponent<engine::Animator>();
    // Squad members breathe out of step with each other.
    bodyAnim.addClip("idle", {SurvivorArt::idleFrame(k, 0), SurvivorArt::idleFrame(k, 1)},
                     1.5f + 0.2f * static_cast<float>(k));
    bodyAnim.addClip("escape", {SurvivorArt::runFrame(k, 0), SurvivorArt::runFrame(k, 1)}, 8);
    // No transition leads out of escape, so the body keeps running once the trigger has fired.
    bodyAnim.addTransition("*", "escape", AnimatorCondition::trigger("escape"));

    auto& shot = root.addComponent<engine::AudioSource>();
    shot.clip = SurvivorArt::shotSound(k);
    shot.volume = 0.6f;

    GameObject& weapon = world.createObject("weapon", &root);
    // Hand minus grip shifts the gun so that its grip point lands on the survivor's hand.
    weapon.transform().setLocalPosition({SurvivorArt::handOffset() - SurvivorArt::gripOffset(), 0});
    auto& gun = weapon.addComponent<engine::SpriteRenderer>();
    gun.image = SurvivorArt::gun(k);
    gun.size = SurvivorArt::kGunSize;
    gun.sortingOrder = layout.sortingOrder + 1;
    auto& gunAnim = weapon.addComponent<engine::Animator>();
    gunAnim.addClip("aim", {SurvivorArt::gun(k)}, 1);
    gunAnim.addClip("fire", {SurvivorArt::gunFiring(k), SurvivorArt::gun(k)}, 16, false);
    // The reloading image is listed twice so that it fills two of the clip's three frames before
    // the gun looks ready again.
    gunAnim.addClip("reload", {SurvivorArt::gunReloading(k), SurvivorArt::gunReloading(k), SurvivorArt::gun(k)}, 4,
                    false);
    gunAnim.addTransition("*", "fire", AnimatorCondition::trigger("fire"));
    gunAnim.addTransition("*", "reload", AnimatorCondition::trigger("reload"));
    gunAnim.addTransition("fire", "aim", AnimatorCondition::clipEnd());
    gunAnim.addTransition("reload", "aim", AnimatorCondition::clipEnd());

    GameObject& muzzle = world.createObject("firepoint", &weapon);
    muzzle.transform().setLocalPosition({SurvivorArt::muzzleOffset(k), 0});

    // The range runs from the muzzle along the survivor's lane, at the muzzle's height.
    const Vec2 muzzleAt = muzzle.transform().position2() - root.transform().position2();
    auto& range = root.addComponent<engine::BoxCollider2D>();
    range.size = {layout.rangeLength, layout.rangeHeight};
    // The offset is the middle of the box, so half the length is added: with the default 13.2 the
    // centre lies 6.6 ahead of the muzzle and the near edge falls on the muzzle itself.
    range.offset = {muzzleAt.x + layout.rangeLength / 2, muzzleAt.y};
    battle::FightLayers::put(range, battle::FightLayers::kRange);

    const SurvivorGun& g = SurvivorSquad::kGuns[static_cast<std::size_t>(k)];
    auto& s = root.addComponent<Servivors>();
    s.damage = g.damage;
    s.fireRate = g.fireRate;
    s.magazin = g.magazin;
    s.time_reload = g.time_reload;
    s.bullet = bullet;
    s.firepoint = &muzzle;
    // This is the gun's animator, which knows aim, fire and reload; the escape clip belongs to the
    // body's animator on the root.
    s.animator = &gunAnim;
    s.weapon = &weapon;

    root.setActive(false);
    return root;
}

}  // namespace

std::array<GameObject*, 4> SurvivorSquad::addSurvivors(engine::World& world, GameObject& parent,
                                                       const SurvivorLayout& layout, engine::TemplatePtr bullet) {
    SurvivorArt::registerArt();
    if (!bullet) bullet = BattleEffects::makeSurvivorShotTemplate();
    std::array<GameObject*, 4> squad{};
    world.build([&] {
        for (int k = 0; k < 4; ++k)
            squad[static_cast<std::size_t>(k)] = &buildSurvivor(world, parent, k, layout, bullet);
    });
    return squad;
}

}  // namespace scenes
