#include "scenes/battle/EnemyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/zommbi.h"
#include "scenes/art/BattleArt.h"
#include "scenes/art/EnemyArt.h"
#include "scenes/battle/FightLayers.h"

namespace scenes::battle {

using art::EnemyArt;
using engine::AnimatorCondition;

const std::array<EnemyStats, EnemyTemplates::kKinds>& EnemyTemplates::stats() {
    // Later kinds are the harder ones: more hit points or harder blows, and the quick ones
    // are small. Hit points and blows grow further with the town (zommbi's Start: +10 hit
    // points and +1 blow a town), so the figures are set for the fights they first meet:
    // - the first fight (town 0's +10) sends every kind against the pump shotgun's 85 and
    //   the grenade's 90 + blast: all but the brute and the giant fall to one shell there,
    //   and those two take two shells each (a hit must take a walker below 0 hit points, so
    //   the giant stays under 2 x 85 - 10), so a player with the shotgun alone keeps up;
    //   blows are light (the first fight's 175 hit points outlast a crowd of five for about
    //   half a minute), so a barricade under attack wears down where a player can see it and
    //   answer, instead of falling within seconds;
    // - town 0 sends walkers only against the pistol's 15 a shot: five shots each, so the
    //   first levels are won but the barricade feels them;
    // - the runner, the armoured one, the spitter and the giant of the last town are far
    //   beyond the pistol: that town wants upgraded weapons;
    // - the towns' fights (not the first) harden the kinds that only later towns send
    //   (BattleField's kTownHitPoints), so these figures are the first fight's.
    // Walking speeds keep a slow crowd on screen long enough to be shot at; walk fps keep the
    // feet on the ground at that speed. The trigger box covers the standing figure from the
    // feet to about nine tenths of its height (EnemyArt's placement), so that a shot at the
    // body a player sees hits it, a giant's chest as well as a walker's.
    //                      name        HP   blow speed run  first  box            walk fps
    static const std::array<EnemyStats, kKinds> kStats = {{
        {"zombie_walker", 55, 2, 0.65f, false, 1.5f, {0.55f, 1.6f}, 3.6f},
        {"zombie_crawler", 55, 1, 0.5f, false, 1.2f, {1.3f, 0.6f}, 3.5f},
        {"zombie_bloated", 74, 2, 0.45f, false, 1.5f, {0.95f, 1.5f}, 2.5f},
        {"zombie_runner", 60, 2, 1.0f, true, 1.0f, {0.55f, 1.7f}, 5.2f},
        {"zombie_armored", 74, 3, 0.5f, false, 1.5f, {0.75f, 1.75f}, 2.8f},
        {"zombie_child", 45, 2, 1.2f, true, 0.8f, {0.45f, 1.15f}, 6.4f},
        {"zombie_brute", 150, 3, 0.5f, false, 1.8f, {1.15f, 1.9f}, 2.8f},
        {"zombie_spitter", 70, 3, 0.6f, false, 1.2f, {0.75f, 1.7f}, 3.4f},
        {"zombie_giant", 155, 4, 0.4f, false, 2.5f, {1.5f, 2.85f}, 2.2f},
    }};
    return kStats;
}

engine::TemplatePtr EnemyTemplates::make(int kind) {
    art::BattleArt::registerAll();
    const EnemyStats s = stats()[static_cast<size_t>(kind)];
    return engine::makeTemplate(s.name, [kind, s](engine::GameObject& root) {
        root.setTag("zoombi");
        const EnemyArt::Placement look = EnemyArt::placement(kind);
        auto& sprite = root.addComponent<engine::SpriteRenderer>();
        sprite.image = EnemyArt::frameName(kind, "walk", 0);
        sprite.size = look.size;
        sprite.pivot = look.pivot;
        sprite.sortingOrder = 3;

        auto frames = [kind](const char* clip, int count) {
            std::vector<std::string> names;
            for (int f = 0; f < count; ++f) names.push_back(EnemyArt::frameName(kind, clip, f));
            return names;
        };
        auto& anim = root.addComponent<engine::Animator>();
        anim.addClip("walk", frames("walk", 4), s.walkFps);
        anim.addClip("attack", frames("attack", 4), 4);
        anim.addClip("death", frames("death", 5), 9, false);
        if (EnemyArt::hasRun(kind)) anim.addClip("run", frames("run", 4), s.walkFps * 1.7f);
        // The fall wins over everything; it never leaves its clip (its end removes the enemy).
        for (const char* from : {"walk", "run", "attack"})
            anim.addTransition(from, "death", AnimatorCondition::flag("death"));
        anim.addTransition("walk", "attack", AnimatorCondition::flag("attac"));
        anim.addTransition("run", "attack", AnimatorCondition::flag("attac"));
        anim.addTransition("attack", "walk", AnimatorCondition::flag("attac", false));
        anim.addTransition("walk", "run", AnimatorCondition::flag("run"));

        auto& box = root.addComponent<engine::BoxCollider2D>();
        box.size = s.box;
        box.offset = {0, s.box.y / 2 + 0.05f};
        FightLayers::put(box, FightLayers::kEnemy);

        auto& z = root.addComponent<zommbi>();
        z.HP = s.HP;
        z.damag = s.damag;
        z.walkSpeed = s.walkSpeed;
        z.run = s.run;
        z.damagetime = s.damagetime;
    });
}

std::vector<engine::TemplatePtr> EnemyTemplates::makeAll() {
    std::vector<engine::TemplatePtr> all;
    for (int k = 0; k < kKinds; ++k) all.push_back(make(k));
    return all;
}

}  // namespace scenes::battle
