// LoadoutPanel: the weapon loadout's screen inside its town panel: the two slots of the next
// fight, the choice panel with an entry for every owned weapon (icon and name), undo and
// save-and-close.
#pragma once

class Chose_Weapon;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes::town {

// Fills `frame` (the panel the hub's loadout entry opens; its element's rect gives the room)
// and returns the screen's component, whose object is `frame`.
Chose_Weapon& buildLoadoutPanel(engine::World& world, engine::GameObject& frame);

}  // namespace scenes::town
