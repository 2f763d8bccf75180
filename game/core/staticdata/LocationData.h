// LocationData: the level groups of one location (town), in order: level n of the location
// belongs to group n / 10.
#pragma once

#include <vector>

#include "game/core/staticdata/LevelGroupData.h"

namespace Project::Core::StaticData::Services {

struct LocationData {
    std::vector<LevelGroupData> levelGroups;

    friend bool operator==(const LocationData&, const LocationData&) = default;
};

}  // namespace Project::Core::StaticData::Services
