/*
 * Arranges the card first and then hangs the close control on the resulting rectangle, so the
 * control follows the card's size in the same pass.
 */
#include "scenes/kit/ModalFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace scenes::kit {

void ModalFrame::LateUpdate() {
    engine::Image* c = card.get();
    if (!c) return;
    if (auto* layout = c->gameObject().getComponent<engine::LayoutGroup>()) layout->arrange();
    if (engine::Button* b = close.get()) {
        const engine::Rect r = c->rect;
        // A control 56 wide and high starts 39.2 left of the card's right edge and 16.8 above its
        // top, overhanging the corner by 16.8 both ways.
        b->rect = {r.x + r.w - b->rect.w * 0.7f, r.y - b->rect.h * 0.3f, b->rect.w, b->rect.h};
    }
}

}  // namespace scenes::kit
