// WorldMapScene: scene 3, the world map. The land at dusk with the road through the six
// towns; each town a selection toggle with its name, the gas its trip needs and an info
// button; a padlock on the towns the gas held cannot reach yet. A top bar names the current
// town and the gas held, a bottom bar shows the selected town's population and need, the
// travel and back buttons. The info panel and the car ride sit on layers of their own.
//
// Objects (named after WorldTransfer's fields): "WorldMap" (the controller, the toggle group),
// "town0".."town5" (toggles), "info0".."info5", "lock0".."lock5", "ui_name", "ui_Gas",
// "ui_people", "ui_dist", "Startbutton", "Backtocity", "InfoPanel" with "nam_town",
// "info_town", "population_town", "weaponimage2", and "panel_carride".
#pragma once

#include "scenes/world/TownsGas.h"

namespace engine {
class World;
}

namespace scenes::world {

void buildWorldMapScene(engine::World& world);

}  // namespace scenes::world
