/*
 * Copies the source label's text to the label on its own object, writing only when the two differ.
 */
#include "scenes/battle/LabelMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace scenes::battle {

void LabelMirror::LateUpdate() {
    auto* own = getComponent<engine::Label>();
    const engine::Label* from = source.get();
    if (own && from && own->text() != from->text()) own->setText(from->text());
}

}  // namespace scenes::battle
