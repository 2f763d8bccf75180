// The gas a player must hold to travel to each town: the world map's one figure per town.
//
// Gas comes from first wins (each level pays its gas once: 5 to 11 a level in town 0, rising
// by a gas a town), house searches (about 40 a town) and tickets (10 a ticket). Each need lies
// where a player who wins the levels in order stands at about the 30th level of the town
// before, so a town is left once most of it is won:
//   town 1: 250 gas;  town 2: 640;  town 3: 1070;  town 4: 1540;  town 5: 2050.
#pragma once

#include <array>
#include <cstdint>

namespace scenes::world {

inline constexpr std::array<int32_t, 6> kTownsGas = {0, 250, 640, 1070, 1540, 2050};

}  // namespace scenes::world
