// EnemyTemplates: the spawn templates of the nine enemy kinds (the director's prefzomby).
// Each is a root tagged "zoombi" with its sprite, its animation (clips "walk", "run",
// "attack" and the one-shot "death", driven by the flags "walk", "run", "attac" and
// "death"), its trigger box and the zommbi behaviour with the kind's template values.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace scenes::battle {

struct EnemyStats {
    const char* name;
    float HP;
    int damag;
    float walkSpeed;
    bool run;
    float damagetime;  // the delay of the first blow after touching the barricade
    engine::Vec2 box;  // trigger box, world units, standing on the feet
    float walkFps;     // frames a second of the walk cycle, to match the speed
};

class EnemyTemplates {
public:
    static constexpr int kKinds = 9;
    static const std::array<EnemyStats, kKinds>& stats();
    static engine::TemplatePtr make(int kind);
    // All nine, kind k at index k.
    static std::vector<engine::TemplatePtr> makeAll();
};

}  // namespace scenes::battle
