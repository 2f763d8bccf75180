// PlannerPanel: the trap and squad planner's screen inside its town panel. The plan is drawn
// over the fight's own field, scaled down: the town's lanes, the barricade of the current
// level, the twenty trap cells on the battle spots of the four lanes and the four squad
// positions behind the barricade, so the player sees where each trap will lie and where each
// survivor will stand. Beside it: the kind toggles with the stock held, undo and
// save-and-close.
#pragma once

#include "scenes/town/TownPanel.h"

namespace scenes::town {

// Builds the screen into the panel the hub made for it (see TownPanel.h); the screen's
// component sits on the sheet it adds to the panel's box.
void buildPlannerPanel(const TownPanel& panel);

}  // namespace scenes::town
