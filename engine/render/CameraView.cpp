/*
 * Converts points between world, screen and viewport space, the viewport conversions going through
 * the screen ones.
 */
#include "engine/render/CameraView.h"

namespace engine {

Vec2 CameraView::worldToScreen(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    // With the centre at the origin and orthoSize 5, world (1, 1) lands at (712, 288); y is
    // subtracted because screen y grows downwards.
    return {kScreenWidth / 2 + (world.x - center.x) * ppu, kScreenHeight / 2 - (world.y - center.y) * ppu};
}

Vec2 CameraView::screenToWorld(Vec2 referencePixels) const {
    const float ppu = pixelsPerUnit();
    return {center.x + (referencePixels.x - kScreenWidth / 2) / ppu,
            center.y - (referencePixels.y - kScreenHeight / 2) / ppu};
}

Vec2 CameraView::viewportToWorld(Vec2 viewport) const {
    // Viewport y grows upwards, hence the flip.
    return screenToWorld({viewport.x * kScreenWidth, (1 - viewport.y) * kScreenHeight});
}

Vec2 CameraView::worldToViewport(Vec2 world) const {
    const Vec2 s = worldToScreen(world);
    return {s.x / kScreenWidth, 1 - s.y / kScreenHeight};
}

Rect CameraView::worldBounds() const {
    return {center.x - halfWidth(), center.y - halfHeight(), 2 * halfWidth(), 2 * halfHeight()};
}

}  // namespace engine
