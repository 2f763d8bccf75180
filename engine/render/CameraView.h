// CameraView: what an orthographic camera shows, as plain values, and the conversions
// between world units (y up) and reference pixels (1280 x 720, origin top left, y down).
// orthoSize is half the visible height: 5 shows 10 world units, 72 pixels a unit.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct CameraView {
    static constexpr float kScreenWidth = 1280.f;
    static constexpr float kScreenHeight = 720.f;
    static constexpr float kAspect = kScreenWidth / kScreenHeight;

    Vec2 center{0, 0};
    float orthoSize = 5;
    Color background = Color::rgb(24, 26, 30);

    // A non-positive orthoSize is read as a tiny one, never a division by zero.
    float pixelsPerUnit() const { return kScreenHeight / (2 * (orthoSize > 1e-3f ? orthoSize : 1e-3f)); }
    float halfHeight() const { return orthoSize; }
    float halfWidth() const { return orthoSize * kAspect; }

    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 referencePixels) const;
    // Viewport (0, 0) is the bottom-left corner of the screen, (1, 1) the top right.
    Vec2 viewportToWorld(Vec2 viewport) const;
    Vec2 worldToViewport(Vec2 world) const;
    // The visible world area as x, y of the bottom-left corner and its width and height.
    Rect worldBounds() const;
};

}  // namespace engine
