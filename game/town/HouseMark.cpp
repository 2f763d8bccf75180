/*
 * Stores a house's state in its button, as the mark's colour plus the interactable flag, so there
 * is no second copy to keep in step.
 */
#include "game/town/HouseMark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace town {

engine::Image* HouseMark::mark(const engine::Button& house) {
    engine::GameObject* child = house.gameObject().findChild(kMarkName);
    return child ? child->getComponent<engine::Image>() : nullptr;
}

bool HouseMark::shown(const engine::Button& house) {
    const engine::Image* image = mark(house);
    // An exact comparison: a half-faded mark reads as not shown.
    return image && image->color == kMarkedColour;
}

void HouseMark::show(engine::Button& house, bool shown) {
    if (engine::Image* image = mark(house)) image->color = shown ? kMarkedColour : kFreeColour;
}

HouseState HouseMark::state(const engine::Button& house) {
    // The mark decides first, so a disabled button without one is Free.
    if (!shown(house)) return HouseState::Free;
    return house.interactable ? HouseState::Marked : HouseState::Blocked;
}

}  // namespace town
