// LevelGroupData: what every level of one level group (ten consecutive levels of a location)
// shares: the backdrop of its page on the level map and of its fights, and what a won level
// pays.
#pragma once

#include <cstdint>
#include <string>

namespace Project::Core::StaticData::Services {

struct LevelGroupData {
    // Image library name of the backdrop ("bg_town{t}_group{g}").
    std::string background;
    // Coins and tickets paid for every win of a level of the group.
    int32_t rewardCoins = 0;
    int32_t rewardTickets = 0;
    // Gas paid only for the win of the location's open level.
    int32_t rewardGas = 0;

    friend bool operator==(const LevelGroupData&, const LevelGroupData&) = default;
};

}  // namespace Project::Core::StaticData::Services
