#include "scenes/world/TownToggle.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace scenes::world {

void TownToggle::draw(engine::Painter& painter, const engine::Rect& screen) const {
    const engine::Vec2 c{screen.x + screen.w / 2, screen.y + screen.h / 2};
    const float r = std::min(screen.w, screen.h) / 2;
    if (isOn()) {
        painter.fillCircle(c, r + 9, engine::Color::rgb(0xF6, 0xC9, 0x4C, 0x60));
        painter.fillCircle(c, r + 5, engine::Color::rgb(0xF6, 0xC9, 0x4C));
    } else {
        painter.fillCircle({c.x + 3, c.y + 5}, r, engine::Color::rgb(0, 0, 0, 0x70));
    }
    painter.drawImage(image, screen, color);
}

}  // namespace scenes::world
