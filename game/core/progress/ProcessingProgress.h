// ProcessingProgress: the progress service, the single owner of the live saved record. At
// start-up it waits for the string tables, has the publish bridge deliver the record (read
// from the store, or a new game whose values are written to it), applies the saved language,
// hands the finished tutorial stages to the tutorial handler and lets the start menu show its
// buttons. Screens read and change the record through the accessors below (in place, no
// copy, no save) and call SaveProgressData, which writes the whole record and flushes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/progress/ProgressData.h"

class NewGame;

namespace Corvane::Core::Progress {

class ProcessingProgress : public engine::Component {
public:
    engine::Ref<::NewGame> newGame;

    static inline engine::Ref<ProcessingProgress> Single;

    static constexpr const char* _keySaveLocalProgress = "localProgress";
    static constexpr const char* _keySaveTutorialProgress = "tutorialProgress";
    static constexpr const char* _keySaveLocationsProgress = "locationsProgress";

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // "local", or a record text delivered by the store build.
    void PreLoadData(const std::string& text);
    // Empty text: a new game (whose values go to the store); otherwise the stored record.
    ProgressData LoadData(const std::string& text);
    static void CreateStoreDefaults();
    // Writes the whole record and flushes it; nothing before the first load.
    void SaveProgressData();
    void SetLocale(int32_t idLocale);
    void NewGame();
    // Erases the store (durably) and starts a new game in memory, keeping the language.
    void ResetData();

    // The level picked on the level map (not saved).
    void SetCurrentLevel(const int32_t& location, const int32_t& level);
    int32_t CurrentLevel() const { return _currentLevelId; }
    int32_t CurrentLocation() const { return _currentLocationId; }
    // What the current level pays, from its level group in the static level data; 0 (logged)
    // when the data has no such location or group.
    int32_t GetLevelCoins();
    int32_t GetLevelTickets();
    int32_t GetLevelGas();
    // True when the current level is the open level of its location (the newest one not yet
    // won); false (logged) when the record has no entry for the location.
    bool IsLastOpenLevel();
    // Opens the next level of the current location (no save; the fight saves).
    void SuccessLevel();

    bool isLoaded() const { return _progressData.has_value(); }
    bool isLocal() const { return _isLocal; }
    // The live record; only while loaded.
    ProgressData& data() { return *_progressData; }

    // Accessors of the live record's fields, by the fields' names.
#define LASTLINE_PROGRESS_FIELD(type, name) \
    type& name() {                          \
        return _progressData->name;         \
    }
    LASTLINE_PROGRESS_FIELD(int32_t, LocaleId)
    LASTLINE_PROGRESS_FIELD(bool, ads)
    LASTLINE_PROGRESS_FIELD(std::string, EnemyTown0)
    LASTLINE_PROGRESS_FIELD(std::string, descriptionTown0)
    LASTLINE_PROGRESS_FIELD(std::string, NameTown0)
    LASTLINE_PROGRESS_FIELD(std::string, TownPeople0)
    LASTLINE_PROGRESS_FIELD(int32_t, Country)
    LASTLINE_PROGRESS_FIELD(std::string, ChoseWeapon)
    LASTLINE_PROGRESS_FIELD(int32_t, Ferst_launch)
    LASTLINE_PROGRESS_FIELD(int32_t, Tickets)
    LASTLINE_PROGRESS_FIELD(int32_t, Gas)
    LASTLINE_PROGRESS_FIELD(int32_t, Location)
    LASTLINE_PROGRESS_FIELD(int32_t, BarricadHp)
    LASTLINE_PROGRESS_FIELD(int32_t, Money)
    LASTLINE_PROGRESS_FIELD(int32_t, People)
    LASTLINE_PROGRESS_FIELD(std::string, Traps)
    LASTLINE_PROGRESS_FIELD(std::string, Weapon)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_0)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_1)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_2)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_3)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_4)
    LASTLINE_PROGRESS_FIELD(std::string, Town_search_data_5)
    LASTLINE_PROGRESS_FIELD(std::string, Traps_position)
    LASTLINE_PROGRESS_FIELD(std::string, People_position)
    LASTLINE_PROGRESS_FIELD(std::string, UpgradeWeapon)
    LASTLINE_PROGRESS_FIELD(int32_t, upgrade_barricade)
    LASTLINE_PROGRESS_FIELD(int32_t, b1)
    LASTLINE_PROGRESS_FIELD(int32_t, b2)
    LASTLINE_PROGRESS_FIELD(int32_t, b3)
    LASTLINE_PROGRESS_FIELD(int32_t, b4)
    LASTLINE_PROGRESS_FIELD(int32_t, b5)
    LASTLINE_PROGRESS_FIELD(int32_t, b6)
    LASTLINE_PROGRESS_FIELD(int32_t, b7)
    LASTLINE_PROGRESS_FIELD(int32_t, b8)
    LASTLINE_PROGRESS_FIELD(int32_t, b9)
    LASTLINE_PROGRESS_FIELD(int32_t, b10)
#undef LASTLINE_PROGRESS_FIELD
    std::shared_ptr<StageSet>& TutorialStages() {
        return _progressData->tutorialStages;
    }
    std::vector<ProgressLocationData>& Locations() {
        return *_progressData->locations;
    }

private:
    engine::Routine StartRoutine();
    void StartPreLoadData();

    std::optional<ProgressData> _progressData;
    bool _isLocal = false;
    bool _isInit = false;
    bool _subscribed = false;
    int32_t _currentLocationId = 0;
    int32_t _currentLevelId = 0;
};

}  // namespace Corvane::Core::Progress
