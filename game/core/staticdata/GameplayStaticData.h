// GameplayStaticData: the authored level data of the game, one entry per location indexed by
// location number (town number 0-5). It is read from the JSON asset
// assets/StaticData/GameplayData.json:
//
//   { "locations": [ { "levelGroups": [ { "background": "bg_town0_group0",
//                                          "rewardCoins": 200, "rewardTickets": 1,
//                                          "rewardGas": 5 }, ... ] }, ... ] }
//
// Every group needs all four fields: a text background and three whole numbers from 0 to
// the int32 maximum. Unknown fields are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/staticdata/LocationData.h"

namespace Project::Core::StaticData::Services {

struct GameplayStaticData {
    std::vector<LocationData> locations;

    // Levels per level group.
    static constexpr int32_t kLevelsPerGroup = 10;

    // The group of level `level` of location `location`, or null when the data holds no
    // such location or group (negative numbers included).
    const LevelGroupData* FindGroup(int32_t location, int32_t level) const;

    // Reads the asset's JSON text. A text that is not JSON or does not have the layout above
    // gives false, leaves `out` empty and puts the reason in `error`.
    static bool FromJson(const std::string& text, GameplayStaticData& out, std::string& error);

    friend bool operator==(const GameplayStaticData&, const GameplayStaticData&) = default;
};

}  // namespace Project::Core::StaticData::Services
