// ModalFrame: keeps a modal panel's card sized to its content and centred, and its close
// control on the card's top right corner (kit::modal puts it on every modal).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace scenes::kit {

class ModalFrame : public engine::Component {
public:
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Button> close;  // may be null: a panel that cannot be closed

    void LateUpdate() override;
};

}  // namespace scenes::kit
