// HouseBadge: drawn over a house button of a town screen, so that a searched house reads by
// shape as well as by colour: a grey disc with a dark cross over the mark of a house that was
// searched on an earlier visit. A free house shows nothing here and a marked one shows its
// yellow tick (the house's "Mark" image).
#pragma once

#include "engine/ui/UiControl.h"

namespace scenes::town {

class HouseBadge : public engine::UiElement {
public:
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;
};

}  // namespace scenes::town
