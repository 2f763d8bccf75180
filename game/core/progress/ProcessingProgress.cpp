/*
 * Loads the saved record at start-up, keeps it live in memory and answers questions about the
 * level being played. Control runs from Start through the string tables to a load request, which
 * reaches PreLoadData directly in the editor and through the OnLoadData event elsewhere.
 * PreLoadData picks a record, fills its absent parts and only then hands it to the tutorial
 * handler and the menu. The reward and unlock methods use the location and level last given to
 * SetCurrentLevel, so that call has to come first.
 */
#include "game/core/progress/ProcessingProgress.h"

#include <limits>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/boot/NewGame.h"
#include "game/core/progress/ProgressStoreCodec.h"
#include "game/core/progress/SaveNotice.h"
#include "game/core/progress/SavedRanges.h"
#include "game/core/publish/PublishHandler.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/localization/LocalizationService.h"
#include "game/tutorial/TutorialHandler.h"

namespace Corvane::Core::Progress {

using Project::Core::Localization::LocalizationService;
using Project::Meta::Tutorial::Services::TutorialHandler;

namespace {

// The level counts of the static level data, when it is there to ask.
SavedLimits savedLimits() {
    SavedLimits limits;
    auto handler = Project::Core::StaticData::Services::StaticDataHandler::Single();
    const auto* data = handler ? handler->Gameplay() : nullptr;
    if (!data) return limits;
    // Item i becomes the level count of the i-th location in the data: a location with 3 level
    // groups gets 3 * kLevelsPerGroup. Without static data the list gets no items.
    for (const auto& location : data->locations)
        limits.levelsPerLocation.push_back(static_cast<int32_t>(location.levelGroups.size()) *
                                           Project::Core::StaticData::Services::GameplayStaticData::kLevelsPerGroup);
    return limits;
}

}  // namespace

void ProcessingProgress::Awake() {
    Single = this;
    world().dontDestroyOnLoad(gameObject());
}

void ProcessingProgress::OnEnable() {
    // Enabling can happen again after a disable; a second handler would load the record twice for
    // one delivery.
    if (_subscribed) return;
    _subscribed = true;
    engine::Ref<ProcessingProgress> self(this);
    // Nothing here removes the handler, so it holds a Ref and does nothing once that yields null.
    Corvane::Core::Publish::PublishHandler::OnLoadData.add([self](const std::string& text) {
        if (ProcessingProgress* p = self.get()) p->PreLoadData(text);
    });
}

void ProcessingProgress::Start() {
    startRoutine(StartRoutine());
}

engine::Routine ProcessingProgress::StartRoutine() {
    // The tables have to be ready first, because PreLoadData checks the saved language against
    // their locale count.
    co_await LocalizationService::Single().Initialize();
    StartPreLoadData();
}

void ProcessingProgress::StartPreLoadData() {
    if (world().isEditor()) {
        PreLoadData("local");
        return;
    }
    if (auto* bridge = Corvane::Core::Publish::PublishHandler::Single.get()) {
        bridge->StartLoadData();
    } else {
        engine::Log::error("no publish bridge: the saved record cannot be loaded");
    }
}

void ProcessingProgress::PreLoadData(const std::string& text) {
    engine::KeyValueStore& store = world().store();
    const std::string marker = store.getString(_keySaveLocalProgress);
    ProgressData chosen;
    if (text == "local") {
        _isLocal = true;
        chosen = LoadData(marker);
    } else {
        // This load comes first because, with an empty marker, it writes the defaults that a
        // second load from the store then reads.
        ProgressData stored = LoadData(marker);
        // An empty delivered text stands for a new game; it must not touch the store again.
        ProgressData delivered = text.empty() ? newGameRecord() : LoadData(text);
        // The delivered record wins only with a strictly greater TimeGame; on a tie, such as 0
        // against 0, the stored one stays.
        chosen = ProgressData::less(&stored, &delivered) ? std::move(delivered) : std::move(stored);
    }
    _progressData = std::move(chosen);
    _isInit = true;
    // What the store had to do about the file it found is the player's to know.
    SaveNotice::fromStore(store);
    ProgressData& record = *_progressData;
    // A stored "null" or unreadable JSON leaves these parts absent. They are filled before
    // anything else sees the record, since Locations() dereferences the list unchecked and the
    // tutorial handler has to share this very set.
    if (!record.tutorialStages) record.tutorialStages = std::make_shared<StageSet>();
    if (!record.locations) record.locations = createLocations();

    const int32_t localeCount = LocalizationService::Single().localeCount();
    // With 3 locales the valid indices are 0 to 2, so a saved 3 becomes 0. Only the live record
    // changes; the store follows at the next save.
    if (record.LocaleId < 0 || record.LocaleId >= localeCount) {
        engine::Log::error("saved language " + std::to_string(record.LocaleId) + " is not available; using 0");
        record.LocaleId = 0;
    }
    LocalizationService::Single().UpdateLocale(record.LocaleId, false);
    if (auto* tutorial = TutorialHandler::Single.get()) tutorial->setTutorialStages(record.tutorialStages);
    engine::Log::info(std::to_string(record.Ferst_launch));
    if (auto* menu = newGame.get()) menu->StartGame();
}

ProgressData ProcessingProgress::LoadData(const std::string& text) {
    // The text is never parsed: it only decides between a new game and reading the store's
    // entries.
    if (text.empty()) {
        CreateStoreDefaults();
        return newGameRecord();
    }
    ProgressData record = readRecord(world().store());
    readIntoRange(record, savedLimits());
    return record;
}

void ProcessingProgress::CreateStoreDefaults() {
    writeNewGameDefaults(engine::World::current().store());
}

void ProcessingProgress::SaveProgressData() {
    if (!_progressData) return;
    engine::KeyValueStore& store = world().store();
    writeRecord(store, *_progressData);
    if (!store.flush()) SaveNotice::saveFailed(store.lastFlushError());
}

void ProcessingProgress::SetLocale(int32_t idLocale) {
    if (!_progressData) return;
    _progressData->LocaleId = idLocale;
    SaveProgressData();
}

void ProcessingProgress::NewGame() {
    if (auto* menu = newGame.get()) menu->StartGame();
}

void ProcessingProgress::ResetData() {
    world().store().eraseAll();
    ProgressData fresh = newGameRecord();
    if (_progressData) fresh.LocaleId = _progressData->LocaleId;
    _progressData = std::move(fresh);
    // The fresh record has its own stage set. Without this call the handler would keep the old
    // one, and stages finished later would be missing from the saves.
    if (auto* tutorial = TutorialHandler::Single.get()) tutorial->setTutorialStages(_progressData->tutorialStages);
}

void ProcessingProgress::SetCurrentLevel(const int32_t& location, const int32_t& level) {
    _currentLocationId = location;
    _currentLevelId = level;
}

}  // namespace Corvane::Core::Progress

// ---- level progress and rewards of the current level

namespace {

using Project::Core::StaticData::Services::LevelGroupData;
using Project::Core::StaticData::Services::StaticDataHandler;

// The level group of the current level, or null (logged) when the static data lacks it.
const LevelGroupData* currentLevelGroup(int32_t location, int32_t level) {
    auto handler = StaticDataHandler::Single();
    const auto* data = handler ? handler->Gameplay() : nullptr;
    if (!data) {
        engine::Log::error("level rewards asked before the static level data was loaded");
        return nullptr;
    }
    // The result points into the static data and is not owned by the caller; the reward getters
    // read one field from it at once.
    const LevelGroupData* group = data->FindGroup(location, level);
    if (!group)
        engine::Log::error("no static level data for location " + std::to_string(location) + ", level " +
                           std::to_string(level));
    return group;
}

}  // namespace

namespace Corvane::Core::Progress {

int32_t ProcessingProgress::GetLevelCoins() {
    const LevelGroupData* g = currentLevelGroup(_currentLocationId, _currentLevelId);
    return g ? g->rewardCoins : 0;
}

int32_t ProcessingProgress::GetLevelTickets() {
    const LevelGroupData* g = currentLevelGroup(_currentLocationId, _currentLevelId);
    return g ? g->rewardTickets : 0;
}

int32_t ProcessingProgress::GetLevelGas() {
    const LevelGroupData* g = currentLevelGroup(_currentLocationId, _currentLevelId);
    return g ? g->rewardGas : 0;
}

bool ProcessingProgress::IsLastOpenLevel() {
    if (!_progressData || !_progressData->locations) {
        engine::Log::error("level progress asked before the record was loaded");
        return false;
    }
    for (const ProgressLocationData& entry : *_progressData->locations)
        if (entry.Id == _currentLocationId) return _currentLevelId == entry.UnlockLevelId;
    engine::Log::error("the record has no level progress for location " + std::to_string(_currentLocationId));
    return false;
}

// Moves the location's unlock index up by one, from 4 to 5 for example, whatever the current level
// is. A replayed level would open another one too, so IsLastOpenLevel is the test to make before
// calling.
void ProcessingProgress::SuccessLevel() {
    if (!_progressData || !_progressData->locations) {
        engine::Log::error("level unlock asked before the record was loaded");
        return;
    }
    for (ProgressLocationData& entry : *_progressData->locations) {
        if (entry.Id != _currentLocationId) continue;
        // No upper bound in play; only a hand-edited record could sit at the int32 limit.
        if (entry.UnlockLevelId < std::numeric_limits<int32_t>::max()) ++entry.UnlockLevelId;
        return;
    }
    engine::Log::error("the record has no level progress for location " + std::to_string(_currentLocationId));
}

}  // namespace Corvane::Core::Progress
