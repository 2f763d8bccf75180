// Renderer2D: a component that draws something in the world through the main camera.
// WorldRenderer draws every active one by sortingOrder (lower first); equal orders keep
// hierarchy order, so a child added later draws over its parent.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class Painter;

class Renderer2D : public Component {
public:
    int sortingOrder = 0;
    bool visible = true;  // a switch for drawing only; the component keeps running

    // Draws in reference pixels through `view`.
    virtual void draw(Painter& painter, const CameraView& view) const = 0;
};

}  // namespace engine
