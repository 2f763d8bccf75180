/*
 * Draws a crossed-out disc over a house button whose HouseMark state is Blocked, and nothing
 * otherwise. The state is asked for on each draw, so the badge keeps no copy that could go stale.
 */
#include "scenes/town/HouseBadge.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "game/town/HouseMark.h"

namespace scenes::town {

void HouseBadge::draw(engine::Painter& painter, const engine::Rect& screen) const {
    const engine::GameObject* house = gameObject().parent();
    // The badge must be a direct child of the house button's object; under any other parent it
    // draws nothing.
    const engine::Button* button = house ? house->getComponent<engine::Button>() : nullptr;
    if (!button || ::town::HouseMark::state(*button) != ::town::HouseState::Blocked) return;
    const engine::Vec2 c = screen.center();
    const float r = screen.w / 2;
    // Drawn first and 3 wider, so it remains as a dark rim around the grey disc.
    painter.fillCircle(c, r + 3, engine::Color::rgb(0x1A, 0x16, 0x14));
    painter.fillCircle(c, r, engine::Color::rgb(0x9A, 0x9A, 0x9A));
    // With a radius of 20 the arms reach 11 along each axis, about 15.6 from the centre, so the
    // cross stays inside the disc.
    const float d = r * 0.55f;
    // The wide dark pass must come first: the 6 wide pass then covers its middle and leaves an
    // edge of 2 on each side.
    for (float thick : {10.f, 6.f}) {
        const engine::Color ink =
            thick > 8 ? engine::Color::rgb(0x1A, 0x16, 0x14) : engine::Color::rgb(0x5A, 0x2E, 0x2A);
        painter.drawLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, ink, thick);
        painter.drawLine({c.x + d, c.y - d}, {c.x - d, c.y + d}, ink, thick);
    }
}

}  // namespace scenes::town
