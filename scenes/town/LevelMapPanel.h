// LevelMapPanel: the maps panel of the town scene ("ScreenMaps"): the level map of the
// current town (a MapView named "Map{t}") with its ten cards "Card1".."Card10" (each with its
// face "Face" bound to CardLevelView.StartLevel and its cover "cap"), the paging buttons and
// the way back to the town.
#pragma once

namespace engine {
class GameObject;
}

class Townscript;

namespace scenes::town {

// Builds the panel under `root`, hidden; returns its object (Townscript.ScreenMaps).
engine::GameObject& buildLevelMapPanel(engine::GameObject& root, Townscript& town, int location);

}  // namespace scenes::town
