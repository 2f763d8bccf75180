/*
 * Turns the asset's JSON text into locations and level groups, and finds the group a level belongs
 * to. FromJson walks the document from the top, using readGroup for each group and readReward for
 * its numbers. The first fault ends the walk with a message that names its place, such as
 * "location 2, level group 0". Results gather in a local object and reach the caller only once the
 * whole text has passed.
 */
#include "game/core/staticdata/GameplayStaticData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Project::Core::StaticData::Services {

namespace {

using nlohmann::json;

// A reward: a JSON whole number from 0 to the int32 maximum.
bool readReward(const json& group, const char* key, int32_t& out, std::string& error, const std::string& where) {
    auto it = group.find(key);
    if (it == group.end()) {
        error = where + ": missing \"" + key + "\"";
        return false;
    }
    // A number written with a fraction or an exponent, such as 200.0, is parsed as floating point
    // and refused here even though its value is whole.
    if (!it->is_number_integer()) {
        error = where + ": \"" + key + "\" is not a whole number";
        return false;
    }
    // The parser stores integers without a minus sign as unsigned, so parsed text reaches the
    // signed branch below only with one. The limit is checked in 64 bits, before the cast, because
    // 3000000000 would not fit in an int32.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            error = where + ": \"" + key + "\" is too large";
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    const auto v = it->get<int64_t>();
    if (v < 0 || v > std::numeric_limits<int32_t>::max()) {
        error = where + ": \"" + key + "\" must be from 0 to " + std::to_string(std::numeric_limits<int32_t>::max());
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

bool readGroup(const json& g, LevelGroupData& out, std::string& error, const std::string& where) {
    if (!g.is_object()) {
        error = where + ": not an object";
        return false;
    }
    auto bg = g.find("background");
    if (bg == g.end() || !bg->is_string()) {
        error = where + ": \"background\" must be an image name";
        return false;
    }
    out.background = bg->get<std::string>();
    // The chain stops at the first bad reward, so `error` keeps the message about that one.
    return readReward(g, "rewardCoins", out.rewardCoins, error, where) &&
           readReward(g, "rewardTickets", out.rewardTickets, error, where) &&
           readReward(g, "rewardGas", out.rewardGas, error, where);
}

}  // namespace

const LevelGroupData* GameplayStaticData::FindGroup(int32_t location, int32_t level) const {
    // Negatives must be turned away before the division: -5 / 10 is 0 in integer arithmetic, so
    // level -5 would pass as a member of group 0.
    if (location < 0 || level < 0) return nullptr;
    if (static_cast<std::size_t>(location) >= locations.size()) return nullptr;
    const auto& groups = locations[static_cast<std::size_t>(location)].levelGroups;
    // Levels 0 to 9 give group 0 and level 25 gives group 2, which exists only if the location has
    // at least three groups.
    const auto group = static_cast<std::size_t>(level / kLevelsPerGroup);
    if (group >= groups.size()) return nullptr;
    return &groups[group];
}

bool GameplayStaticData::FromJson(const std::string& text, GameplayStaticData& out, std::string& error) {
    // Cleared before any check, so that data from an earlier read does not survive a failing
    // return.
    out = GameplayStaticData{};
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    auto locs = doc.find("locations");
    if (locs == doc.end() || !locs->is_array()) {
        error = "\"locations\" must be a list";
        return false;
    }
    GameplayStaticData data;
    for (std::size_t l = 0; l < locs->size(); ++l) {
        const json& loc = (*locs)[l];
        const std::string where = "location " + std::to_string(l);
        if (!loc.is_object()) {
            error = where + ": not an object";
            return false;
        }
        auto groups = loc.find("levelGroups");
        if (groups == loc.end() || !groups->is_array()) {
            error = where + ": \"levelGroups\" must be a list";
            return false;
        }
        LocationData location;
        for (std::size_t g = 0; g < groups->size(); ++g) {
            LevelGroupData group;
            if (!readGroup((*groups)[g], group, error, where + ", level group " + std::to_string(g))) return false;
            location.levelGroups.push_back(std::move(group));
        }
        data.locations.push_back(std::move(location));
    }
    out = std::move(data);
    return true;
}

}  // namespace Project::Core::StaticData::Services
