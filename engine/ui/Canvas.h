// Canvas: the root of a layer of user interface. Its element rect is the whole reference
// screen (0, 0, 1280, 720); the elements on objects below it are drawn after it, depth
// first. Canvases are drawn in ascending sorting order (ties: hierarchy order), so a
// higher order is in front and takes pointers first. A canvas below another canvas is a
// layer of its own with its own sorting order.
#pragma once

#include "engine/ui/UiControl.h"

namespace engine {

class GameObject;

class Canvas : public UiElement {
public:
    static constexpr Rect kScreen{0, 0, 1280, 720};

    Canvas() { rect = kScreen; }

    int sortingOrder = 0;

    // The canvas that draws `object`: the nearest one on it or above it, or null.
    static Canvas* of(const GameObject& object);
};

}  // namespace engine
