// Image: a picture from the ImageLibrary stretched over the element's rect, tinted by
// `color`; with no image name it is a plain rectangle of that colour (rounded when
// `cornerRadius` > 0), which is how panels and covers are made. An Image is a raycast
// target by default: a panel in front swallows the pointers aimed at what is behind it.
#pragma once

#include <string>

#include "engine/ui/UiControl.h"

namespace engine {

class Image : public UiElement {
public:
    Image() { raycastTarget = true; }

    std::string image;             // ImageLibrary name; empty: a plain colour rectangle
    Color color = Color::white();  // the tint of the picture, or the rectangle's colour
    float cornerRadius = 0;        // pixels; plain rectangles only
    // Fits the picture inside the rect with its own proportions, centred, instead of
    // stretching it (needs the picture's size from UiSystem::imageSize).
    bool preserveAspect = false;

    void draw(Painter& painter, const Rect& screen) const override;
    // The part of `screen` the picture covers (the whole rect unless preserveAspect).
    Rect pictureRect(const Rect& screen) const;
};

}  // namespace engine
