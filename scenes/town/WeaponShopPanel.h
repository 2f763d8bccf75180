// WeaponShopPanel: the weapon shop's screen inside its town panel: a selector for each of the
// eleven weapons (dimmed while not owned), the weapon on show with its picture (the fight's
// weapon art), name, level and the damage / fire-rate / magazine bars, the buy, upgrade and
// ammunition controls with their prices, tickets and money held, undo and save-and-close.
#pragma once

#include "scenes/town/TownPanel.h"

namespace scenes::town {

// Builds the screen into the panel the hub made for it (see TownPanel.h); the screen's
// component sits on the sheet it adds to the panel's box.
void buildWeaponShopPanel(const TownPanel& panel);

}  // namespace scenes::town
