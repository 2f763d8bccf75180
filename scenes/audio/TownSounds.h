// TownSounds: the sounds of the town hub, synthesised by the game and registered in the
// SoundLibrary under these names (clips are made on first play):
//
//   town_mark      a pencil stroke: a house marked for the search
//   town_unmark    an eraser rub: a mark taken off
//   town_search    rummaging through a house, ending in a find chime
//   town_purchase  two hammer knocks: barricade hit points bought
//   town_coins     a coin jingle: a ticket exchanged
#pragma once

#include <array>

namespace scenes {

class TownSounds {
public:
    static constexpr const char* kMark = "town_mark";
    static constexpr const char* kUnmark = "town_unmark";
    static constexpr const char* kSearch = "town_search";
    static constexpr const char* kPurchase = "town_purchase";
    static constexpr const char* kCoins = "town_coins";
    static constexpr std::array<const char*, 5> kNames = {kMark, kUnmark, kSearch, kPurchase, kCoins};

    // Registers every sound above (once; later calls keep the clips already made).
    static void registerAll();
};

}  // namespace scenes
