// LocaleItem: a selectable language item that reports every press through `onSelect`, also
// when it was already on.
#pragma once

#include <functional>

#include "engine/ui/Toggle.h"

namespace Project::UI::Core::Localization {

class LocaleItem : public engine::Toggle {
public:
    std::function<void()> onSelect;

    void press() override;
};

}  // namespace Project::UI::Core::Localization
