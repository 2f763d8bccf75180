// LoadoutPanel: the weapon loadout's screen inside its town panel: the two slots of the next
// fight, the choice panel with an entry for every owned weapon (icon and name), undo and
// save-and-close.
#pragma once

#include "scenes/town/TownPanel.h"

namespace scenes::town {

// Builds the screen into the panel the hub made for it (see TownPanel.h); the screen's
// component sits on the sheet it adds to the panel's box.
void buildLoadoutPanel(const TownPanel& panel);

}  // namespace scenes::town
