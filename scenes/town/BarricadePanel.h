// BarricadePanel: the barricade upgrade's screen inside its town panel: the barricade as the
// fight will show it at the current level, the level, the price of the next one, the upgrade
// button, the money held and the save-and-close control.
#pragma once

class Upgrade_barricade;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes::town {

// Fills `frame` (the panel the hub's barricade entry opens; its element's rect gives the
// room) and returns the screen's component (on the sheet it adds to `frame`).
Upgrade_barricade& buildBarricadePanel(engine::World& world, engine::GameObject& frame);

}  // namespace scenes::town
