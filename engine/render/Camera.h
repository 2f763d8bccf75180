// Camera: an orthographic view centred on its object's position (rotation is not applied).
// The main camera is the first active camera on an object tagged "MainCamera", else the
// first active camera; with none the world is seen from a default view at the origin.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class World;

class Camera final : public Component {
public:
    float orthoSize = 5;  // half the visible height in world units
    Color background = Color::rgb(24, 26, 30);

    // The view from where the object stands now.
    CameraView view() const;
    Vec2 worldToScreen(Vec2 world) const { return view().worldToScreen(world); }
    Vec2 screenToWorld(Vec2 referencePixels) const { return view().screenToWorld(referencePixels); }
    Vec2 viewportToWorld(Vec2 viewport) const { return view().viewportToWorld(viewport); }
    Vec2 worldToViewport(Vec2 world) const { return view().worldToViewport(world); }

    // The main camera's view (the default view when there is no camera).
    static CameraView main(World& world);
    // The main camera component, or null when there is none.
    static Camera* mainCamera(World& world);
};

}  // namespace engine
