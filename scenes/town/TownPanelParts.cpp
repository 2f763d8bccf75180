#include "scenes/town/TownPanelParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"

namespace scenes::town {

engine::GameObject& TownPanelParts::sheet(const TownPanel& panel, engine::Vec2 size) {
    constexpr float kTitleRow = 70;
    const float x = std::max(0.f, (panel.area.w - size.x) / 2);
    const float y = kTitleRow + std::max(0.f, (panel.area.h - kTitleRow - size.y) / 2 - 6);
    engine::Image& s = kit::plate(panel.box, "Sheet", {x, y, size.x, size.y}, engine::Color::clear(), 0);
    s.raycastTarget = false;
    return s.gameObject();
}

void TownPanelParts::saveAndClose(engine::Button& close, const TownPanel& panel, const std::string& saveName,
                                  std::function<void()> save) {
    const std::string closeName = panel.frame.name() + ".Close";
    const engine::Ref<engine::GameObject> frameRef(&panel.frame);
    auto hide = [frameRef] {
        engine::GameObject* f = frameRef.get();
        if (!f) return;
        if (auto* stacked = f->getComponent<engine::Panel>())
            stacked->close();
        else
            f->setActive(false);
    };
    // The control saves and closes; a panel's own close saves once more, which changes nothing.
    close.bind(saveName, save);
    close.bind(closeName, hide);
    if (engine::GameObject* own = panel.box.findChild("Close"))
        if (auto* button = own->getComponent<engine::Button>()) {
            button->onClick = nullptr;
            button->binding.clear();
            button->bind(saveName, save);
            button->bind(closeName, hide);
        }
    if (auto* stacked = panel.frame.getComponent<engine::Panel>()) {
        std::function<void()> before = stacked->onClose;
        stacked->onClose = [save, before] {
            save();
            if (before) before();
        };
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
