// CircleCollider2D: a round trigger shape.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    // In the object's local units; in the world it is multiplied by the larger of the two
    // lossy scale factors (absolute values). A negative radius counts as 0.
    float radius = 0.5f;

    ShapeGeometry shapeGeometry() const override;
};

}  // namespace engine
