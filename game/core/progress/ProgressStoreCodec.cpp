/*
 * Translates a progress record to and from key-value store entries. One table of keys and member
 * pointers drives both directions for the plain fields, so reading and writing cannot disagree on
 * a key or type. The stage set and the location list travel separately as JSON arrays, and parsing
 * drops or zeroes bad parts instead of failing. Writing only sets entries; flushing is left to the
 * caller. A record read back may lack its set or list, which the caller has to fill in.
 */
#include "game/core/progress/ProgressStoreCodec.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Log.h"

namespace Corvane::Core::Progress {
namespace {

using Json = nlohmann::json;
// Member order matters in the stored text ("Id" before "UnlockLevelId").
using OrderedJson = nlohmann::ordered_json;

// The alternative held by the variant also selects the store call, setInt or setString. A new
// int32 or string field needs just one row in the table below to be both saved and loaded.
struct StoredField {
    const char* key;
    std::variant<int32_t ProgressData::*, std::string ProgressData::*> member;
};

// The stored fields in the order a save writes them.
const StoredField kStoredFields[] = {
    {"EnemyTown0", &ProgressData::EnemyTown0},
    {"descriptionTown0", &ProgressData::descriptionTown0},
    {"NameTown0", &ProgressData::NameTown0},
    {"TownPeople0", &ProgressData::TownPeople0},
    {"LocaleId", &ProgressData::LocaleId},
    {"Country", &ProgressData::Country},
    {"ChoseWeapon", &ProgressData::ChoseWeapon},
    {"Ferst_launch", &ProgressData::Ferst_launch},
    {"Tickets", &ProgressData::Tickets},
    {"Gas", &ProgressData::Gas},
    {"Location", &ProgressData::Location},
    {"BarricadHp", &ProgressData::BarricadHp},
    {"Money", &ProgressData::Money},
    {"People", &ProgressData::People},
    {"Traps", &ProgressData::Traps},
    {"Weapon", &ProgressData::Weapon},
    {"Town_search_data_0", &ProgressData::Town_search_data_0},
    {"Town_search_data_1", &ProgressData::Town_search_data_1},
    {"Town_search_data_2", &ProgressData::Town_search_data_2},
    {"Town_search_data_3", &ProgressData::Town_search_data_3},
    {"Town_search_data_4", &ProgressData::Town_search_data_4},
    {"Town_search_data_5", &ProgressData::Town_search_data_5},
    {"Traps_position", &ProgressData::Traps_position},
    {"People_position", &ProgressData::People_position},
    {"UpgradeWeapon", &ProgressData::UpgradeWeapon},
    {"upgrade_barricade", &ProgressData::upgrade_barricade},
    {"b1", &ProgressData::b1},
    {"b2", &ProgressData::b2},
    {"b3", &ProgressData::b3},
    {"b4", &ProgressData::b4},
    {"b5", &ProgressData::b5},
    {"b6", &ProgressData::b6},
    {"b7", &ProgressData::b7},
    {"b8", &ProgressData::b8},
    {"b9", &ProgressData::b9},
    {"b10", &ProgressData::b10},
};

// The language is the player's own choice: a new game leaves it unwritten until the first
// save, so the store keeps telling "no saved record" apart from "record with language 0".
constexpr std::string_view kNotADefault = "LocaleId";

void writeField(engine::KeyValueStore& store, const StoredField& field, const ProgressData& from) {
    if (const auto* intMember = std::get_if<int32_t ProgressData::*>(&field.member)) {
        store.setInt(field.key, from.*(*intMember));
    } else {
        store.setString(field.key, from.*std::get<std::string ProgressData::*>(field.member));
    }
}

// The assignment is unconditional, so for a missing key the record gets whatever the store
// returns, not the new-game value it was constructed with.
void readField(const engine::KeyValueStore& store, const StoredField& field, ProgressData& to) {
    if (const auto* intMember = std::get_if<int32_t ProgressData::*>(&field.member)) {
        to.*(*intMember) = store.getInt(field.key);
    } else {
        to.*std::get<std::string ProgressData::*>(field.member) = store.getString(field.key);
    }
}

std::optional<int32_t> asInt32(const Json& value) {
    // This test has to come before is_number_integer, which is also true for unsigned values. Read
    // as int64, 18446744073709551615 would turn into -1 and pass the range check; as uint64 it is
    // refused. The upper limit is inclusive: 2147483647 passes and 2147483648 does not.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(v);
    }
    // Numbers with a fraction part end up here too, even 5.0, as do strings, booleans and null.
    return std::nullopt;
}

// The parsed array held in `text`, or nothing (logged when the text was not just empty or
// null). Both saved values are arrays.
std::optional<Json> parseArray(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    Json value;
    try {
        value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        engine::Log::error("Saved \"" + std::string(key) + "\" is not valid JSON, ignored: " + e.what());
        return std::nullopt;
    }
    // The writers below store "null" for an absent set or list, so it reads back as absent without
    // a log entry.
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) {
        engine::Log::error("Saved \"" + std::string(key) + "\" is not a JSON array, ignored");
        return std::nullopt;
    }
    return value;
}

// Takes a total, so a badly damaged list gives one log line per kind of problem and not one per
// item.
void logSkipped(std::string_view key, size_t skipped, const char* what) {
    if (skipped == 0) return;
    engine::Log::error("Saved \"" + std::string(key) + "\": " + std::to_string(skipped) + " " + what);
}

}  // namespace

std::vector<ProgressLocationData> createLocations() {
    std::vector<ProgressLocationData> locations;
    // Ids run from 0 to 5, each with level 0 open and nothing won yet.
    for (int32_t id = 0; id < 6; ++id) locations.push_back({id, 0});
    return locations;
}

ProgressData newGameRecord() {
    ProgressData record;
    // Every call makes a new set, so two new games never share their finished stages.
    record.tutorialStages = std::make_shared<StageSet>();
    record.locations = createLocations();
    return record;
}

// Leaves kKeySaveLocalProgress unwritten; only writeRecord sets it. Until the first save the store
// therefore still counts as having no saved record, and the next start goes through the new-game
// path again.
void writeNewGameDefaults(engine::KeyValueStore& store) {
    const ProgressData defaults;
    for (const StoredField& field : kStoredFields) {
        // One side is a string_view, so this compares the characters and not the pointers.
        if (field.key == kNotADefault) continue;
        writeField(store, field, defaults);
    }
    const StageSet noStages;
    store.setString(kKeySaveTutorialProgress, tutorialStagesToJson(&noStages));
    store.setString(kKeySaveLocationsProgress, locationsToJson(createLocations()));
}

// Fields outside the table, ads and TimeGame, keep their constructed values. The set is null and
// the list nullopt when their entry is empty, "null" or not a JSON array.
ProgressData readRecord(const engine::KeyValueStore& store) {
    ProgressData record;
    for (const StoredField& field : kStoredFields) readField(store, field, record);
    record.tutorialStages = tutorialStagesFromJson(store.getString(kKeySaveTutorialProgress));
    record.locations = locationsFromJson(store.getString(kKeySaveLocationsProgress));
    return record;
}

// Rewrites every entry, changed or not. The marker set after the plain fields is what makes a
// later start read this record instead of beginning a new game.
void writeRecord(engine::KeyValueStore& store, const ProgressData& record) {
    for (const StoredField& field : kStoredFields) writeField(store, field, record);
    store.setString(kKeySaveLocalProgress, kLocalProgressMarker);
    store.setString(kKeySaveTutorialProgress, tutorialStagesToJson(record.tutorialStages.get()));
    store.setString(kKeySaveLocationsProgress, locationsToJson(record.locations));
}

std::string tutorialStagesToJson(const StageSet* stages) {
    // Absent and empty stay distinct in the store: null gives "null", an empty set gives "[]", and
    // a set holding only 3 gives "[3]".
    if (stages == nullptr) return "null";
    OrderedJson array = OrderedJson::array();
    for (int32_t stage : *stages) array.push_back(stage);
    return array.dump();
}

std::string locationsToJson(const std::optional<std::vector<ProgressLocationData>>& locations) {
    if (!locations) return "null";
    OrderedJson array = OrderedJson::array();
    for (const ProgressLocationData& location : *locations) {
        // A location 2 with unlock index 4 becomes {"Id":2,"UnlockLevelId":4}; the ordered type
        // keeps the members in the order they are assigned here.
        OrderedJson entry = OrderedJson::object();
        entry["Id"] = location.Id;
        entry["UnlockLevelId"] = location.UnlockLevelId;
        array.push_back(std::move(entry));
    }
    return array.dump();
}

// One bad item does not cost the player the rest: [1,"x",2] adds 1 and 2 and logs one skipped
// item. An array without usable items gives an empty set, not null.
std::shared_ptr<StageSet> tutorialStagesFromJson(std::string_view text, std::string_view key) {
    const std::optional<Json> array = parseArray(text, key);
    if (!array) return nullptr;
    auto stages = std::make_shared<StageSet>();
    size_t skipped = 0;
    for (const Json& item : *array) {
        if (const std::optional<int32_t> stage = asInt32(item)) {
            stages->add(*stage);
        } else {
            ++skipped;
        }
    }
    logSkipped(key, skipped, "items that are not 32-bit integers skipped");
    return stages;
}

// Entries keep their stored order, and Ids are taken as they are, repeated ones included; the
// progress service's lookups use the first match. For example, [{"Id":2},5] gives one location
// with Id 2 and unlock index 0, and the 5 is skipped.
std::optional<std::vector<ProgressLocationData>> locationsFromJson(std::string_view text, std::string_view key) {
    const std::optional<Json> array = parseArray(text, key);
    if (!array) return std::nullopt;
    std::vector<ProgressLocationData> locations;
    size_t skipped = 0;
    size_t badMembers = 0;
    for (const Json& item : *array) {
        if (!item.is_object()) {
            ++skipped;
            continue;
        }
        ProgressLocationData location;
        auto readMember = [&](const char* name, int32_t& to) {
            const auto it = item.find(name);
            // A missing member silently keeps its default of 0. One of the wrong type also stays 0
            // but is counted, so {"Id":1.5,"UnlockLevelId":3} is kept as location 0 with index 3
            // and logged.
            if (it == item.end()) return;
            if (const std::optional<int32_t> value = asInt32(*it)) {
                to = *value;
            } else {
                ++badMembers;
            }
        };
        readMember("Id", location.Id);
        readMember("UnlockLevelId", location.UnlockLevelId);
        locations.push_back(location);
    }
    logSkipped(key, skipped, "items that are not objects skipped");
    logSkipped(key, badMembers, "members that are not 32-bit integers read as 0");
    return locations;
}

}  // namespace Corvane::Core::Progress
