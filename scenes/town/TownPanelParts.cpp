#include "scenes/town/TownPanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "scenes/kit/ModalFrame.h"

namespace scenes::town {

engine::GameObject& TownPanelParts::sheet(engine::GameObject& frame, engine::Vec2 size) {
    engine::Image& s = kit::plate(frame, "Sheet", {0, 0, size.x, size.y}, engine::Color::clear(), 0);
    s.raycastTarget = false;
    return s.gameObject();
}

engine::Panel* TownPanelParts::panelOf(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (auto* panel = o->getComponent<engine::Panel>()) return panel;
    return nullptr;
}

void TownPanelParts::saveAndClose(engine::Button& close, engine::GameObject& frame, const std::string& saveName,
                                  std::function<void()> save) {
    engine::Panel* panel = panelOf(frame);
    if (!panel) {
        close.bind(saveName, save);
        const engine::Ref<engine::GameObject> target(&frame);
        close.bind("TownPanels.Close", [target] {
            if (engine::GameObject* f = target.get()) f->setActive(false);
        });
        return;
    }
    // Esc, back and the panel's own close control save first as well.
    std::function<void()> before = panel->onClose;
    panel->onClose = [save, before] {
        save();
        if (before) before();
    };
    // The control saves and closes; the close saves once more, which changes nothing.
    close.bind(saveName, save);
    kit::bindClose(close, *panel);
    if (auto* modal = panel->gameObject().getComponent<kit::ModalFrame>())
        if (engine::Button* own = modal->close.get()) {
            own->onClick = nullptr;
            own->binding.clear();
            own->bind(saveName, save);
            kit::bindClose(*own, *panel);
        }
}

LiveView& TownPanelParts::live(engine::GameObject& object, std::function<void()> show) {
    auto& view = object.addComponent<LiveView>();
    view.show = std::move(show);
    return view;
}

engine::TextStyle TownPanelParts::left(TextRole role, engine::Color color) {
    return Look::style(role, color, engine::TextAlign::Left);
}

}  // namespace scenes::town
