// LoadoutPanel: the content of the weapon loadout of the town scene, built into the frame the hub gives
// (see TownPanel.h for what the builder gets and the rules a panel follows).
#pragma once

#include "scenes/town/TownPanel.h"

namespace scenes::town {

void buildLoadoutPanel(const TownPanel& panel);

}  // namespace scenes::town
