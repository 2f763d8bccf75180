/*
 * Paints two round widgets over a town on the world map. Each draw derives a circle from the rect
 * it is given, so both stay centred and scale with their rects.
 */
#include "scenes/world/TownToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace scenes::world {

void TownToggle::draw(engine::Painter& painter, const engine::Rect& screen) const {
    const engine::Vec2 c{screen.x + screen.w / 2, screen.y + screen.h / 2};
    const float r = std::min(screen.w, screen.h) / 2;
    if (isOn()) {
        // In a 104-unit rect r is 52, so the gold reaches 57 and its faint halo 61.
        painter.fillCircle(c, r + 9, engine::Color::rgb(0xF6, 0xC9, 0x4C, 0x60));
        painter.fillCircle(c, r + 5, engine::Color::rgb(0xF6, 0xC9, 0x4C));
    } else {
        painter.fillCircle({c.x + 3, c.y + 5}, r, engine::Color::rgb(0, 0, 0, 0x70));
    }
    painter.drawImage(image, screen, color);
}

}  // namespace scenes::world

namespace scenes::world {

void LockRing::draw(engine::Painter& painter, const engine::Rect& screen) const {
    const engine::Vec2 c{screen.x + screen.w / 2, screen.y + screen.h / 2};
    const float r = std::min(screen.w, screen.h) / 2;
    constexpr int kDashes = 18;
    const engine::Color red = engine::Color::rgb(0xE0, 0x44, 0x38);
    for (int i = 0; i < kDashes; ++i) {
        // A step is 20 degrees, of which 55 percent, about 11, is drawn as a straight chord.
        const float a0 = static_cast<float>(i) * 6.2832f / kDashes;
        const float a1 = a0 + 6.2832f / kDashes * 0.55f;
        painter.drawLine({c.x + std::cos(a0) * r, c.y + std::sin(a0) * r},
                         {c.x + std::cos(a1) * r, c.y + std::sin(a1) * r}, red, 4);
    }
}

}  // namespace scenes::world
