/*
 * Scales the box to world units, leaving rotation and position to the physics body.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

ShapeGeometry BoxCollider2D::shapeGeometry() const {
    const Vec2 s = transform().lossyScale();
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Box;
    g.center = {offset.x * s.x, offset.y * s.y};
    // Mirroring must not give negative extents: width 2 at scale -3 gives 3.
    g.halfSize = {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    return g;
}

}  // namespace engine
