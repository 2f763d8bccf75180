/*
 * Picks the note's key whenever the object is enabled, counting an unset `happened` as false, then
 * refreshes the localized label.
 */
#include "scenes/battle/OutcomeNote.h"

#include "engine/core/GameObject.h"
#include "game/localization/LocalizedLabel.h"

namespace scenes::battle {

void OutcomeNote::OnEnable() {
    chosen_ = happened && happened() ? keyIf : keyElse;
    if (auto* label = gameObject().getComponent<Project::UI::Core::Localization::LocalizedLabel>()) {
        label->key = chosen_;
        label->Refresh();
    }
}

}  // namespace scenes::battle
