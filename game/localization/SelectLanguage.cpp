/*
 * Connects the button to LocalizationService, so that a press selects and saves this object's
 * localeId.
 */
#include "game/localization/SelectLanguage.h"

#include "game/localization/LocalizationService.h"

namespace Project::UI::Core::Localization {

void SelectLanguage::Awake() {
    engine::Ref<SelectLanguage> self(this);
    if (engine::Button* b = button.get()) {
        // The name is built from localeId now, while a press reads the field afresh; changing
        // localeId after Awake alters the choice but not the name.
        b->bind("SelectLanguage.SelectLocale(" + std::to_string(localeId) + ")", [self] {
            if (SelectLanguage* s = self.get()) s->SelectLocale();
        });
    }
}

void SelectLanguage::SetActive(bool isActive) {
    if (engine::GameObject* c = cap.get()) c->setActive(isActive);
}

void SelectLanguage::SelectLocale() {
    Project::Core::Localization::LocalizationService::Single().UpdateLocale(localeId, true);
}

}  // namespace Project::UI::Core::Localization
