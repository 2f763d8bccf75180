// Painter: the one draw path of every back end. All coordinates are reference pixels
// (1280 x 720, origin top left, y down); the back end scales and letterboxes to its target.
// Images are named entries of the ImageLibrary; text is drawn with DejaVu Sans.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 24;  // pixel height of the font
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = false;    // break lines to fit the box width
    bool shadow = false;  // a soft dark copy behind, for text over pictures
    float outline = 0;    // outline width in pixels, 0 none
    Color outlineColor = Color::black();
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void clear(Color c) = 0;
    virtual void fillRect(const Rect& r, Color c) = 0;
    virtual void fillRoundedRect(const Rect& r, float radius, Color c) = 0;
    virtual void drawRect(const Rect& r, Color c, float thickness) = 0;
    virtual void fillCircle(Vec2 center, float radius, Color c) = 0;
    virtual void drawLine(Vec2 a, Vec2 b, Color c, float thickness) = 0;
    // Draws the image stretched over `dst`, tinted (multiplied) by `tint`, rotated about the
    // centre of `dst` by `rotationDeg` (counter-clockwise on screen). Unknown names draw a
    // magenta box and log once.
    virtual void drawImage(const std::string& image, const Rect& dst, Color tint = Color::white(),
                           float rotationDeg = 0, bool flipX = false) = 0;
    // Draws a part of the image (`uv` in 0..1 of the image) — bars and fills.
    virtual void drawImagePart(const std::string& image, const Rect& uv, const Rect& dst, Color tint) = 0;
    virtual void drawText(const std::string& utf8, const Rect& box, const TextStyle& style) = 0;
    // Width and height the text takes in one line.
    virtual Vec2 measureText(const std::string& utf8, const TextStyle& style) = 0;
    // Limits drawing to `r` until clearClip().
    virtual void setClip(const Rect& r) = 0;
    virtual void clearClip() = 0;
};

}  // namespace engine
