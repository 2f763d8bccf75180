// TownScene: scene 4, the town hub. The painted town of the current town (one of six
// screens "Screen0".."Screen5", each with its houses as buttons "0", "1"... in house order),
// the top bar of resources, the search hours, the hit-point purchase, the search with its
// result panel, the ticket exchanges, the entries of the planner, the weapon shop, the
// barricade upgrade and the loadout, the language picker, the way back to the world map and
// the fight button that opens the level map.
//
// A script presses house i of town t with `press-name Screen{t}/{i}` and card n of the open
// level map with `press CardLevelView.StartLevel #n` (or `press-name Card{n}/Face`).
#pragma once

namespace engine {
class World;
}

namespace scenes::town {

void buildTownScene(engine::World& world);

// The houses of town t: 10 to 13.
int houseCount(int town);

}  // namespace scenes::town
