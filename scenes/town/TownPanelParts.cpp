#include "scenes/town/TownPanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"

namespace scenes::town {

using Project::UI::Core::Localization::LocalizedLabel;

engine::Vec2 TownPanelParts::room(const engine::GameObject& frame) {
    if (const auto* e = frame.getComponent<engine::UiElement>(); e && !frame.getComponent<engine::Canvas>())
        return {e->rect.w, e->rect.h};
    return {engine::Canvas::kScreen.w, engine::Canvas::kScreen.h};
}

engine::TextStyle TownPanelParts::style(float size, engine::Color color, bool bold, engine::TextAlign align) {
    engine::TextStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    s.align = align;
    s.shadow = true;
    return s;
}

engine::Label& TownPanelParts::text(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                    const std::string& key, const engine::TextStyle& style) {
    engine::Label& label = engine::UiFactory::label(parent, name, r, "", style);
    label.gameObject().addComponent<LocalizedLabel>().key = key;
    return label;
}

engine::Label& TownPanelParts::value(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                     const engine::TextStyle& style) {
    return engine::UiFactory::label(parent, name, r, "", style);
}

engine::Button& TownPanelParts::button(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                       const std::string& key, engine::Color color, float textSize) {
    engine::Button& b = engine::UiFactory::button(parent, name, r, " ", color, textSize);
    if (engine::Label* caption = b.label()) {
        caption->setText("");
        caption->style.wrap = true;
        caption->gameObject().addComponent<LocalizedLabel>().key = key;
    }
    return b;
}

engine::Label& TownPanelParts::title(engine::GameObject& frame, const std::string& key) {
    const engine::Vec2 size = room(frame);
    return text(frame, "Title", {24, 14, size.x - 48, 48}, key, style(34, engine::Color::rgb(0xF4, 0xEE, 0xE2), true));
}

void TownPanelParts::closeFrame(engine::GameObject& frame) {
    if (auto* panel = frame.getComponent<engine::Panel>())
        panel->close();
    else
        frame.setActive(false);
}

void TownPanelParts::bindClose(engine::Button& button, engine::GameObject& frame) {
    engine::Ref<engine::GameObject> target(&frame);
    button.bind("TownPanels.Close", [target] {
        if (engine::GameObject* f = target.get()) closeFrame(*f);
    });
}

LiveView& TownPanelParts::live(engine::GameObject& object, std::function<void()> show) {
    auto& view = object.addComponent<LiveView>();
    view.show = std::move(show);
    return view;
}

}  // namespace scenes::town
