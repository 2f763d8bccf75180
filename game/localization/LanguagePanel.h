// LanguagePanel: lights the cap of the language button whose language is selected, now and
// after every change of language.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/localization/SelectLanguage.h"

namespace Project::UI::Core::Localization {

class LanguagePanel : public engine::Component {
public:
    std::vector<engine::Ref<SelectLanguage>> buttons;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    engine::Subscription subscription_;
};

}  // namespace Project::UI::Core::Localization
