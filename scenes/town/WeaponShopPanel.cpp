#include "scenes/town/WeaponShopPanel.h"

namespace scenes::town {

void buildWeaponShopPanel(const TownPanel& /*panel*/) {
    // The frame (title and close control) is the hub's; the content comes with the screen.
}

}  // namespace scenes::town
