// WorldMapArt: the pictures of the world map, drawn in code and registered in the
// ImageLibrary (each is drawn on first use):
//   "world_land"           the land at dusk: fields, woods, hills, the river and the coast
//   "world_road_0".."_7"   the road between the towns, drawn over the land; road k shows the
//                          first k of its seven stretches (7: the whole road)
//   "world_town_0".."_5"   each town's badge, a different silhouette per town (port, mills,
//                          hill village, rail junction, factories, fortress)
//   "world_lock"           the padlock over a town the gas held cannot reach yet
//   "world_gas"            a jerrycan, the sign of gas
//   "world_people"         three heads, the sign of a town's population
//   "world_weapon"         the info panel's weapon marker
// Land and road are drawn at half the reference size and shown scaled up.
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace scenes::world {

struct WorldMapArt {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr int kRoadPictures = 8;
    // Where each town sits on the 1280 x 720 reference screen.
    static constexpr std::array<engine::Vec2, 6> kTownAt = {
        engine::Vec2{160, 470}, {360, 360}, {565, 470}, {750, 315}, {950, 420}, {1130, 235}};

    static std::string roadName(int stretches) { return "world_road_" + std::to_string(stretches); }
    static std::string townName(int town) { return "world_town_" + std::to_string(town); }
    static void registerImages();
};

}  // namespace scenes::world
