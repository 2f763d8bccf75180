/*
 * Scales the circle to world units, leaving rotation and position to the physics body.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

ShapeGeometry CircleCollider2D::shapeGeometry() const {
    const Vec2 s = transform().lossyScale();
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Circle;
    g.center = {offset.x * s.x, offset.y * s.y};
    // Uneven scale still gives a circle: radius 0.5 at scale (2, -3) becomes 1.5.
    g.radius = std::max(radius, 0.f) * std::max(std::fabs(s.x), std::fabs(s.y));
    return g;
}

}  // namespace engine
