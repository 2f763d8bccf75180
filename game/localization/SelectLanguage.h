// SelectLanguage: a button of the start menu's language panel; it applies and saves its
// language. `cap` is the cover or highlight shown by SetActive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Project::UI::Core::Localization {

class SelectLanguage : public engine::Component {
public:
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::Button> button;
    int localeId = 0;

    void Awake() override;
    void SetActive(bool isActive);

private:
    void SelectLocale();
};

}  // namespace Project::UI::Core::Localization
