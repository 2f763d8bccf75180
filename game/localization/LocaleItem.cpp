/*
 * Lets the base toggle handle the press first, then calls onSelect if set.
 */
#include "game/localization/LocaleItem.h"

namespace Project::UI::Core::Localization {

void LocaleItem::press() {
    engine::Toggle::press();
    if (onSelect) onSelect();
}

}  // namespace Project::UI::Core::Localization
