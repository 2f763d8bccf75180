#include "scenes/town/TownUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"

namespace scenes::town {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextStyle;
using engine::UiFactory;

TextStyle TownUi::style(float size, Color color, engine::TextAlign align, bool bold) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.bold = bold;
    s.shadow = true;
    s.outline = size >= 28 ? 2.f : 1.f;
    s.outlineColor = Color::rgb(0x08, 0x0A, 0x0E, 0xD0);
    return s;
}

engine::Label& TownUi::text(GameObject& parent, const std::string& name, Rect r, const std::string& key,
                            TextStyle style, const std::string& format) {
    engine::Label& label = UiFactory::label(parent, name, r, "", style);
    auto& localized = label.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();
    localized.key = key;
    localized.format = format;
    return label;
}

engine::Label& TownUi::value(GameObject& parent, const std::string& name, Rect r, TextStyle style) {
    return UiFactory::label(parent, name, r, "", style);
}

engine::Image& TownUi::icon(GameObject& parent, const std::string& name, Rect r, const std::string& image) {
    engine::Image& i = UiFactory::panel(parent, name, r, Color::white(), 0);
    i.image = image;
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}

engine::Button& TownUi::button(GameObject& parent, const std::string& name, Rect r, const std::string& key, Color color,
                               float textSize) {
    // The key stands in as the caption until the string tables have answered.
    engine::Button& b = UiFactory::button(parent, name, r, key, color, textSize);
    if (engine::Label* caption = b.label()) {
        auto& localized = caption->gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();
        localized.key = key;
    }
    return b;
}

GameObject& TownUi::modal(GameObject& parent, const std::string& name, Rect box, const std::string& titleKey) {
    engine::Image& cover = UiFactory::panel(parent, name, {0, 0, 1280, 720}, Color::rgb(0, 0, 0, 0x90), 0);
    GameObject& coverObject = cover.gameObject();
    engine::Image& panel = UiFactory::panel(coverObject, "Box", box, Color::rgb(0x1E, 0x24, 0x30, 0xF4), 18);
    GameObject& boxObject = panel.gameObject();
    text(boxObject, "Title", {0, 14, box.w, 40}, titleKey, style(30, kGold, engine::TextAlign::Center, true));
    engine::Button& close =
        button(boxObject, "Close", {box.w - 60, 12, 48, 48}, "town_close_mark", Color::rgb(0x5A, 0x62, 0x72), 26);
    engine::Ref<GameObject> coverRef(&coverObject);
    close.bind(name + ".Close", [coverRef] {
        if (GameObject* c = coverRef.get()) c->setActive(false);
    });
    coverObject.setActive(false);
    return boxObject;
}

GameObject& TownUi::coverOf(GameObject& box) {
    return *box.parent();
}

}  // namespace scenes::town
