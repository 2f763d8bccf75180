/*
 * Shows the saved language at start and sends later picks to LocalizationService, which applies
 * and stores them. Initialize sets the starting value without notifying, so restoring a choice
 * does not run LocaleSelected and save it again.
 */
#include "game/localization/LocaleDropdown.h"

#include "game/core/progress/ProcessingProgress.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/StringTableService.h"

namespace Project::UI::Core::Localization {

using Project::Core::Localization::LocalizationService;
using Project::Core::Localization::StringTableService;

void LocaleDropdown::Initialize() {
    engine::Ref<LocaleDropdown> self(this);
    onValueChanged = [self](int index) {
        if (LocaleDropdown* d = self.get()) d->LocaleSelected(index);
    };
    binding = "LocaleDropdown.LocaleSelected";
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    UpdateValues(progress && progress->isLoaded() ? progress->LocaleId() : 0, false);
}

void LocaleDropdown::UpdateValues(int localeId, bool isUpdated) {
    if (isUpdated) {
        setValue(localeId);
    } else {
        setValueWithoutNotify(localeId);
    }
    // The quiet set above reaches no change handler, so the string tables are told of the language
    // directly.
    StringTableService::instance().selectLocale(value());
    interactable = true;
}

void LocaleDropdown::LocaleSelected(int index) {
    LocalizationService::Single().UpdateLocale(index, true);
}

}  // namespace Project::UI::Core::Localization
