// ProjectileTemplates: what the avatar's weapons fire, and what a hit shows.
//   "bullet_{w}"     the projectile of weapon w (tag "bullet"): a Bullet with its body and
//                    round trigger; tracers for the guns, pellets for the shotgun, a grenade
//                    and a rocket that explode, a puff of fire that burns out after a short
//                    range. The gauss gun (10) fires no projectile: it drives a beam.
//   "hit_blood"      hit effect A, "hit_spark" hit effect B; both remove themselves.
//   "explosion" / "explosion_big"  the blasts of the grenade and the rocket; they hurt
//                    what they touch for a moment (BlastHurt).
#pragma once

#include "engine/core/Template.h"

namespace scenes::battle {

class ProjectileTemplates {
public:
    static constexpr int kSortingOrder = 8;

    // Null for the gauss gun.
    static engine::TemplatePtr forWeapon(int weapon);
    static engine::TemplatePtr bloodHit();
    static engine::TemplatePtr sparkHit();
    static engine::TemplatePtr explosion(bool big);
    // How far from the muzzle a shot of weapon w burns out, in world units (the flamethrower's
    // puffs); 0 for a shot that flies until it leaves the field, and for the gauss gun.
    static float reach(int weapon);
};

}  // namespace scenes::battle
