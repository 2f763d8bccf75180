// BattleEffects: small effect templates of a fight.
//   "blood"         a splash that removes itself after 0.4 s (BloodScript): a hit effect
//                   for projectiles.
//   "spark"         a hit spark that removes itself after kSparkTime (Deletscript).
//   "survivor shot" the survivors' projectile: a tracer tagged "bullet" that flies at
//                   kShotSpeed along its own x axis, shows blood or a spark where it hits,
//                   and is spent by the first enemy or the field's "endzone" edge.
#pragma once

#include "engine/core/Template.h"

namespace scenes {

class BattleEffects {
public:
    static constexpr float kSparkTime = 0.15f;
    static constexpr float kShotSpeed = 14.f;
    static constexpr int kEffectOrder = 8;

    static engine::TemplatePtr makeBloodTemplate();
    static engine::TemplatePtr makeSparkTemplate();
    static engine::TemplatePtr makeSurvivorShotTemplate();
};

}  // namespace scenes
