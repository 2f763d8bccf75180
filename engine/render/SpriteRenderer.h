// SpriteRenderer: draws an ImageLibrary image in the world at its object's transform. `size`
// is in world units before the transform's scale (lossyScale; a negative x scale mirrors);
// the object's position sits at `pivot` of the sprite and the sprite turns about it with
// the transform's rotation. An empty image name draws nothing.
#pragma once

#include <string>

#include "engine/render/Renderer2D.h"

namespace engine {

class SpriteRenderer final : public Renderer2D {
public:
    std::string image;
    Color color = Color::white();  // multiplies the image; alpha fades it
    Vec2 size{1, 1};
    // (0, 0) the sprite's bottom-left corner, (1, 1) its top right; (0.5, 0) stands it on
    // its feet.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;

    void draw(Painter& painter, const CameraView& view) const override;

    // Where the sprite lands on screen now: its unrotated rectangle in reference pixels,
    // the rotation (screen degrees, counter-clockwise) and the mirror flag to draw it with.
    struct Placement {
        Rect rect;
        float rotationDeg = 0;
        bool flipX = false;
    };
    Placement placement(const CameraView& view) const;
};

}  // namespace engine
