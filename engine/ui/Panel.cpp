#include "engine/ui/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
unsigned long gNextOrder = 0;
}

void Panel::open() {
    GameObject& o = gameObject();
    if (o.activeSelf()) {
        // Shown again while already shown: it still comes to the top.
        order_ = ++gNextOrder;
        return;
    }
    o.setActive(true);
}

void Panel::close() {
    if (onClose) onClose();
    if (isAlive()) gameObject().setActive(false);
}

void Panel::OnEnable() {
    order_ = ++gNextOrder;
    world().ui().registerPanel(*this);
}

}  // namespace engine
