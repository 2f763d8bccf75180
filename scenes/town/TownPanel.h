// TownPanel: what the builder of a town panel (trap planner, weapon shop, barricade upgrade,
// weapon loadout) is given. The hub builds each panel's frame (a modal box with its title
// and close control, opened from the hub's entry) and then calls the panel's builder, which
// adds the panel's content and components under `box`. Its open control on the hub is bound
// "<Panel>.Open" (PlannerPanel, WeaponShopPanel, BarricadePanel, LoadoutPanel).
//
// Rules for a panel (one current value between town screens): read the live record
// (ProcessingProgress::Single) right before a value is shown, used or changed; change the
// record itself; save with SaveProgressData; then call `refresh` so that the hub's top bar
// shows the new values at once (the hub also notices changes by itself on its next frame).
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class Townscript;

namespace scenes::town {

struct TownPanel {
    engine::World& world;
    // The room of the panel's content (1060 x 500, under the panel's title): the parent of
    // the content, which is placed relative to its top left corner.
    engine::GameObject& box;
    // The room's rect, {0, 0, width, height} for the content's layout.
    engine::Rect area;
    // The panel's layer (a kit modal): show / hide it, or use its engine::Panel.
    engine::GameObject& frame;
    // The hub of the town scene (valid while the scene lives).
    Townscript& town;
    // Redraws the hub's top bar and hit-point controls from the live record.
    std::function<void()> refresh;
};

}  // namespace scenes::town
