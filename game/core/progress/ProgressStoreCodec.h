// ProgressStoreCodec: the saved record's stored form in the device's key-value store.
//
// One entry per field under the field's own name (integers as integers, texts as texts),
// the marker "localProgress" = "yes" once a save has completed, and two entries holding
// compact JSON: "tutorialProgress" (the finished stages, an array of integers in the order
// they were finished, e.g. [1,3]) and "locationsProgress" (an array of
// {"Id":n,"UnlockLevelId":m} objects in list order). `ads` and `TimeGame` are not stored.
//
// None of these functions flushes the store: the progress service flushes after a save,
// and the new-game defaults stay unflushed until the first save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyValueStore.h"
#include "game/core/progress/ProgressData.h"

namespace Corvane::Core::Progress {

// The three keys that are not field names.
inline constexpr const char* kKeySaveLocalProgress = "localProgress";
inline constexpr const char* kKeySaveTutorialProgress = "tutorialProgress";
inline constexpr const char* kKeySaveLocationsProgress = "locationsProgress";
// The marker value written by every completed save.
inline constexpr const char* kLocalProgressMarker = "yes";

// Six entries, Id 0 to 5 in order, each with UnlockLevelId 0.
std::vector<ProgressLocationData> createLocations();

// Every field at its new-game value, a new empty stage set and createLocations().
ProgressData newGameRecord();

// Writes the new-game value of every stored field, then "tutorialProgress" = [] and
// "locationsProgress" = the JSON of createLocations(). Writes neither "LocaleId" nor the
// "localProgress" marker, so the store still holds no saved record afterwards.
void writeNewGameDefaults(engine::KeyValueStore& store);

// Reads a saved record: every stored field under its key (an absent key reads 0 or empty
// text). A JSON entry that is absent, empty or null leaves its field absent; one that is
// not valid JSON, or not an array, is logged at error level and leaves it absent too.
// Array items of the wrong kind are skipped (logged); a missing object member reads 0.
ProgressData readRecord(const engine::KeyValueStore& store);

// Writes every stored field of `record`, then the marker "yes", then the two JSON entries
// (an absent set or list is written as null, which reads back as absent).
void writeRecord(engine::KeyValueStore& store, const ProgressData& record);

// The two JSON values on their own, for the save editor and the fuzz targets.
// Writers give compact JSON ("[]", "[1,3]", [{"Id":0,"UnlockLevelId":0}]), "null" for absent.
std::string tutorialStagesToJson(const StageSet* stages);
std::string locationsToJson(const std::optional<std::vector<ProgressLocationData>>& locations);
// Readers return absent (null / nullopt) for empty text, null, invalid JSON or a value that
// is not an array; `key` names the entry in the log lines.
std::shared_ptr<StageSet> tutorialStagesFromJson(std::string_view text,
                                                 std::string_view key = kKeySaveTutorialProgress);
std::optional<std::vector<ProgressLocationData>> locationsFromJson(std::string_view text,
                                                                   std::string_view key = kKeySaveLocationsProgress);

}  // namespace Corvane::Core::Progress
