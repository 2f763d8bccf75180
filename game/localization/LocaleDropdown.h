// LocaleDropdown: the town's language list; its options are the available languages in the
// service's order. Picking one applies and saves it.
#pragma once

#include "engine/ui/Dropdown.h"

namespace Project::UI::Core::Localization {

class LocaleDropdown : public engine::Dropdown {
public:
    void Initialize();

private:
    void UpdateValues(int localeId, bool isUpdated);
    void LocaleSelected(int index);
};

}  // namespace Project::UI::Core::Localization
