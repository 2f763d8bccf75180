// BoxCollider2D: a rectangular trigger shape that turns with its object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    // Width and height in the object's local units (times its lossy scale in the world).
    // Boxes thinner than about 0.02 world units count as that thick.
    Vec2 size{1, 1};

    ShapeGeometry shapeGeometry() const override;
};

}  // namespace engine
