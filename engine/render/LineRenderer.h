// LineRenderer: a straight band between two points (beams, tracers, aim lines). Points are
// world units; with useWorldSpace off they are relative to the object's transform.
#pragma once

#include "engine/render/Renderer2D.h"

namespace engine {

class LineRenderer : public Renderer2D {
public:
    Vec2 from;
    Vec2 to;
    bool useWorldSpace = true;
    float width = 0.1f;  // world units
    Color color = Color::white();

    void draw(Painter& painter, const CameraView& view) const override;
};

}  // namespace engine
