/*
 * Follows OnUpdateLocale while enabled, and on enabling and at each event compares every button's
 * localeId with the selected language to switch its cap on or off.
 */
#include "game/localization/LanguagePanel.h"

#include "game/localization/LocalizationService.h"

namespace Project::UI::Core::Localization {

using Project::Core::Localization::LocalizationService;

void LanguagePanel::OnEnable() {
    // The handler holds a Ref and tests it before use, rather than relying on a bare `this`.
    engine::Ref<LanguagePanel> self(this);
    subscription_ = engine::Subscription(LocalizationService::Single().OnUpdateLocale, [self] {
        if (LanguagePanel* p = self.get()) p->Refresh();
    });
    Refresh();
}

void LanguagePanel::OnDisable() {
    subscription_.reset();
}

void LanguagePanel::Refresh() {
    const int selected = LocalizationService::Single().selectedLocale();
    for (const auto& ref : buttons)
        if (SelectLanguage* b = ref.get()) b->SetActive(b->localeId == selected);
}

}  // namespace Project::UI::Core::Localization
