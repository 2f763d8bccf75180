// TownArt: the pictures of the town scene, drawn by the game's own code on first use:
//
//   town_backdrop_{t}   the painted town t (1280 x 720): the river port, the mill town, the
//                       hill village, the rail junction, the factory district, the fortress
//   town_house_{k}      the house kinds (kHouseKinds, 150 x 130): cabin, brick house, shop,
//                       barn, tower house, chapel; each town mixes them in its own order
//   icon_coin  icon_ticket  icon_gas  icon_people  icon_shield  icon_clock  icon_lock
//                       the resource icons of the top bar, the cards and the result panel
#pragma once

#include <string>

namespace scenes::art {

struct TownArt {
    static constexpr int kHouseKinds = 6;
    static constexpr int kHouseWidth = 150;
    static constexpr int kHouseHeight = 130;

    static std::string backdrop(int town) { return "town_backdrop_" + std::to_string(town); }
    static std::string house(int kind) { return "town_house_" + std::to_string(kind); }
    static constexpr const char* kCoin = "icon_coin";
    static constexpr const char* kTicket = "icon_ticket";
    static constexpr const char* kGas = "icon_gas";
    static constexpr const char* kPeople = "icon_people";
    static constexpr const char* kShield = "icon_shield";
    static constexpr const char* kClock = "icon_clock";
    static constexpr const char* kLock = "icon_lock";
    static constexpr const char* kMark = "town_mark";
    // The top of the three streets the houses stand on (pixels of the backdrop).
    static constexpr float kStreets[3] = {250, 425, 600};

    // Registers every picture above (generators; the names already there are kept).
    static void registerImages();
};

}  // namespace scenes::art
