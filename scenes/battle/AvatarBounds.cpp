/*
 * Limits the transform's world x and y to the box, leaving z as it was.
 */
#include "scenes/battle/AvatarBounds.h"

#include "engine/core/Transform.h"

namespace scenes::battle {

void AvatarBounds::clamp() {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 q{engine::clampf(p.x, minX, maxX), engine::clampf(p.y, minY, maxY), p.z};
    // An avatar already inside is not written to.
    if (!(q == p)) transform().setPosition(q);
}

}  // namespace scenes::battle
