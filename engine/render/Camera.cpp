/*
 * Builds a CameraView from the object's current position and chooses which enabled camera the
 * world is seen through.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

CameraView Camera::view() const {
    CameraView v;
    v.center = transform().position2();
    v.orthoSize = orthoSize;
    v.background = background;
    return v;
}

Camera* Camera::mainCamera(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.findObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        // Kept only as a fallback: a tagged camera later in the list still wins.
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::main(World& world) {
    const Camera* c = mainCamera(world);
    return c ? c->view() : CameraView{};
}

}  // namespace engine
