// LabelMirror: shows the text of another label (the victory panel repeats the ticket reward
// that the director writes into the HUD's label).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace scenes::battle {

class LabelMirror : public engine::Component {
public:
    engine::Ref<engine::Label> source;

    void LateUpdate() override;
};

}  // namespace scenes::battle
