// EffectArt: what flies and flashes in a fight, and the small icons of its interface.
//
// Projectiles (pointing right): "bullet_tracer", "bullet_rifle", "bullet_pellet", "grenade",
// "rocket_0"/"rocket_1", "flame_puff_{f}" (f 0-3), "gauss_beam".
// Hits: "hit_blood_{f}" (effect A) and "hit_spark_{f}" (effect B), f 0-3; "explosion_{f}",
// f 0-6.
// Icons: "coin", "coin_{f}" (a spin, f 0-5), "ticket", "reload_icon", "skull_icon".
#pragma once

#include "engine/render/Bitmap.h"

namespace scenes::art {

class EffectArt {
public:
    static constexpr int kHitFrames = 4;
    static constexpr int kFlameFrames = 4;
    static constexpr int kExplosionFrames = 7;
    static constexpr int kCoinFrames = 6;

    static void registerImages();
};

}  // namespace scenes::art
