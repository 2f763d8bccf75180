// PlannerPanel: the trap and squad planner's screen inside its town panel. The plan is drawn
// over the fight's own field, scaled down: the town's lanes, the barricade of the current
// level, the twenty trap cells on the battle spots of the four lanes and the four squad
// positions behind the barricade, so the player sees where each trap will lie and where each
// survivor will stand. Beside it: the kind toggles with the stock held, undo and
// save-and-close.
#pragma once

class Traps_city_plan;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes::town {

// Fills `frame` (the panel the hub's planner entry opens; its element's rect gives the room)
// and returns the screen's component (on the sheet it adds to `frame`).
Traps_city_plan& buildPlannerPanel(engine::World& world, engine::GameObject& frame);

}  // namespace scenes::town
