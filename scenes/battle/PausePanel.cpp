#include "scenes/battle/PausePanel.h"

namespace scenes::battle {

engine::Panel* buildPausePanel(engine::GameObject& /*hudCanvas*/, const FieldParts& /*field*/) {
    return nullptr;
}

}  // namespace scenes::battle
