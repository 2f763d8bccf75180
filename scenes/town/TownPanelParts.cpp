/*
 * Holds the layout and closing behaviour that the town's planning screens have in common. The main
 * piece is saveAndClose, which routes the screen's button, the frame's own close button and the
 * panel's close callback through one save function. Call it once per panel, because it wraps the
 * existing callback.
 */
#include "scenes/town/TownPanelParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "scenes/kit/ModalFrame.h"

namespace scenes::town {

engine::GameObject& TownPanelParts::sheet(const TownPanel& panel, engine::Vec2 size) {
    // A 900 x 430 sheet in the 1060 x 500 box starts at (80, 35). A sheet larger than the box
    // starts at 0 instead of a negative offset.
    const float x = std::max(0.f, (panel.area.w - size.x) / 2);
    const float y = std::max(0.f, (panel.area.h - size.y) / 2);
    engine::Image& s = kit::plate(panel.box, "Sheet", {x, y, size.x, size.y}, engine::Color::clear(), 0);
    s.raycastTarget = false;
    return s.gameObject();
}

void TownPanelParts::saveAndClose(engine::Button& close, const TownPanel& panel, const std::string& saveName,
                                  std::function<void()> save) {
    const auto* stackedPanel = panel.frame.getComponent<engine::Panel>();
    const std::string closeName = (stackedPanel ? stackedPanel->bindingName : panel.frame.name()) + ".Close";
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
    // Bound after the save, so that the screen's values are stored before its panel goes away.
    close.bind(closeName, hide);
    // The frame's own close control (the kit modal's, or a box's "Close") does the same.
    engine::Button* own = nullptr;
    if (auto* modal = panel.frame.getComponent<kit::ModalFrame>()) own = modal->close.get();
    if (!own)
        if (engine::GameObject* o = panel.box.findChild("Close")) own = o->getComponent<engine::Button>();
    if (own) {
        // The old handler and its binding text are cleared first; otherwise the frame would close
        // before the save runs.
        own->onClick = nullptr;
        own->binding.clear();
        own->bind(saveName, save);
        own->bind(closeName, hide);
    }
    if (auto* stacked = panel.frame.getComponent<engine::Panel>()) {
        std::function<void()> before = stacked->onClose;
        // Keeps the earlier callback and runs it after the save. Both are captured by value, since
        // they outlive this call.
        stacked->onClose = [save, before] {
            save();
            if (before) before();
        };
    }
}

LiveView& TownPanelParts::live(engine::GameObject& object, std::function<void()> show) {
    auto& view = object.addComponent<LiveView>();
    // Set after the component is added; LiveView skips an empty function, so an earlier OnEnable
    // does no harm.
    view.show = std::move(show);
    return view;
}

engine::TextStyle TownPanelParts::left(TextRole role, engine::Color color) {
    return Look::style(role, color, engine::TextAlign::Left);
}

}  // namespace scenes::town
