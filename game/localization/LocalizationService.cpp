/*
 * Stands between the game and StringTableService, which holds the selected language; the only
 * state kept here is the OnUpdateLocale event. UpdateLocale selects the language, raises the event
 * and, if asked, has WriteProgress store the id. Requests for texts go straight on to the table
 * service.
 */
#include "game/localization/LocalizationService.h"

#include <memory>

#include "engine/Log.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/localization/StringTableService.h"

namespace Project::Core::Localization {
namespace {
// Being local to the function, the slot is constructed on the first call, whatever the order in
// which other static objects are initialised.
std::unique_ptr<LocalizationService>& slot() {
    static std::unique_ptr<LocalizationService> s;
    return s;
}
}  // namespace

LocalizationService& LocalizationService::Single() {
    if (!slot()) slot() = std::make_unique<LocalizationService>();
    return *slot();
}

void LocalizationService::resetForTests() {
    // Kept in place, for the same reason as the string-table service: subscriptions to
    // OnUpdateLocale may still be removed by objects of a world being torn down.
    Single().OnUpdateLocale.clear();
}

engine::Routine LocalizationService::Initialize() {
    co_await StringTableService::instance().initialize();
    engine::Log::info("[_Project.Core.Localization.LocalizationService] initialize");
}

void LocalizationService::UpdateLocale(int localeId, bool isSaved) {
    StringTableService::instance().selectLocale(localeId);
    // Raised after the selection, so a handler that reads selectedLocale(), as LanguagePanel does,
    // sees the new language. It is raised even when the same id is chosen again.
    OnUpdateLocale.invoke();
    if (isSaved) WriteProgress(localeId);
}

void LocalizationService::WriteProgress(int localeId) {
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    // Without a loaded record the choice is not stored; the language selected by UpdateLocale
    // stays in force all the same.
    if (!progress || !progress->isLoaded()) return;
    progress->LocaleId() = localeId;
    progress->SaveProgressData();
}

void LocalizationService::LocaleUIAsync(const std::string& keyValue,
                                        std::function<void(const std::string&)> onComplete) {
    LocaleStringAsync("Ui", keyValue, std::move(onComplete));
}

void LocalizationService::LocaleStringAsync(const std::string& tableName, const std::string& keyValue,
                                            std::function<void(const std::string&)> onComplete) {
    StringTableService::instance().textAsync(tableName, keyValue, std::move(onComplete));
}

int LocalizationService::localeCount() const {
    return static_cast<int>(StringTableService::instance().availableLocales().size());
}

int LocalizationService::selectedLocale() const {
    return StringTableService::instance().selectedLocale();
}

}  // namespace Project::Core::Localization
