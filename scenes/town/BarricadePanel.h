// BarricadePanel: the barricade upgrade's screen inside its town panel: the barricade as the
// fight will show it at the current level, the level, the price of the next one, the upgrade
// button, the money held and the save-and-close control.
#pragma once

#include "scenes/town/TownPanel.h"

namespace scenes::town {

// Builds the screen into the panel the hub made for it (see TownPanel.h); the screen's
// component sits on the sheet it adds to the panel's box.
void buildBarricadePanel(const TownPanel& panel);

}  // namespace scenes::town
