/*
 * Draws a tinted picture, a rounded panel or a plain rectangle; a picture name takes precedence
 * over the corner radius.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTheme.h"

namespace engine {

Rect Image::pictureRect(const Rect& screen) const {
    if (!preserveAspect || image.empty()) return screen;
    const Vec2 size = world().ui().imageSize(image);
    // A picture without a usable size would lead to a division by zero, so it fills the whole
    // rectangle instead.
    if (size.x <= 0 || size.y <= 0 || screen.w <= 0 || screen.h <= 0) return screen;
    // The smaller ratio makes both sides fit: a 200x100 picture in a 300x300 box scales by 1.5 to
    // 300x150, centred.
    const float scale = std::min(screen.w / size.x, screen.h / size.y);
    return Rect::centered(screen.center(), size.x * scale, size.y * scale);
}

void Image::draw(Painter& painter, const Rect& screen) const {
    Color c = color;
    if (insideDisabledControl()) c.a *= 0.55f;
    if (c.a <= 0) return;  // an invisible cover still takes pointers, but draws nothing
    if (!image.empty()) {
        painter.drawImage(image, pictureRect(screen), c);
    } else if (cornerRadius > 0) {
        painter.fillRoundedRect(screen, cornerRadius, c);
    } else {
        painter.fillRect(screen, c);
    }
}

}  // namespace engine
