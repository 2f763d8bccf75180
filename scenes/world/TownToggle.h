// TownToggle: a town's selection toggle on the world map: the town's badge, tinted by the
// toggle's colour (the map dims the towns that are not the current one), with a gold ring
// while it is the selected town.
#pragma once

#include "engine/ui/Toggle.h"

namespace scenes::world {

class TownToggle : public engine::Toggle {
public:
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;
};

}  // namespace scenes::world

namespace scenes::world {

// LockRing: the dashed red ring round a town the gas held cannot reach yet (its padlock is a
// child picture), so that the closed towns read by shape and by colour.
class LockRing : public engine::UiElement {
public:
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;
};

}  // namespace scenes::world
