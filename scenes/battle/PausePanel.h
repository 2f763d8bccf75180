// PausePanel: the fight's pause panel. Esc on the desktop and the back key on a phone open it
// during a fight (BattleHud registers the key only when this builder returns a panel).
//
// The seam for the pause screen: build it here with the kit (kit::modal under `hudCanvas`,
// bindingName "PausePanel") and return its Panel; closing it (Esc again, its close control)
// goes through the panel stack. Until the screen exists this returns null and Esc in a
// fight does nothing.
#pragma once

namespace engine {
class GameObject;
class Panel;
}  // namespace engine

namespace scenes::battle {

struct FieldParts;

// The pause panel of a fight, hidden, or null when the fight has none.
engine::Panel* buildPausePanel(engine::GameObject& hudCanvas, const FieldParts& field);

}  // namespace scenes::battle
