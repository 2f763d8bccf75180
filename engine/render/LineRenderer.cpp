/*
 * Draws one segment, taking its ends from world or local space to screen pixels.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::draw(Painter& painter, const CameraView& view) const {
    if (width <= 0 || color.a <= 0) return;
    const Vec2 a = useWorldSpace ? from : transform().transformPoint(from);
    const Vec2 b = useWorldSpace ? to : transform().transformPoint(to);
    // Width is in world units: 0.1 at orthoSize 5 is 7.2 pixels.
    painter.drawLine(view.worldToScreen(a), view.worldToScreen(b), color, width * view.pixelsPerUnit());
}

}  // namespace engine
