// WeaponShopPanel: the weapon shop's screen inside its town panel: a selector for each of the
// eleven weapons (dimmed while not owned), the weapon on show with its picture (the fight's
// weapon art), name, level and the damage / fire-rate / magazine bars, the buy, upgrade and
// ammunition controls with their prices, tickets and money held, undo and save-and-close.
#pragma once

class Upgrade_weapon;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes::town {

// Fills `frame` (the panel the hub's shop entry opens; its element's rect gives the room) and
// returns the screen's component, whose object is `frame`.
Upgrade_weapon& buildWeaponShopPanel(engine::World& world, engine::GameObject& frame);

}  // namespace scenes::town
