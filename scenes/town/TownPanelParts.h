// TownPanelParts: what the town's four planning screens share on top of the screen kit: the
// sheet a screen is laid out on inside its panel, the save-and-close and undo controls, and
// LiveView, which keeps a label or picture showing the live record while its panel is open.
//
// Closing a screen keeps what was done on it: the screen's save-and-close control, the
// panel's own close control and Esc / back all run the screen's SaveData before the panel
// closes (the bindings read "<Screen>.SaveData+<Panel>.Close").
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "scenes/kit/Kit.h"
#include "scenes/town/TownPanel.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace scenes::town {

// Calls `show` when its object is shown and after every frame's update while it is active,
// so that what it draws follows the live record however it changed (another screen, a
// search, an undo).
class LiveView : public engine::Component {
public:
    std::function<void()> show;
    void OnEnable() override {
        if (show) show();
    }
    void LateUpdate() override {
        if (show) show();
    }
};

struct TownPanelParts {
    static constexpr engine::Color kInset = engine::Color::rgb(0x10, 0x14, 0x1C, 0xE8);
    static constexpr engine::Color kTile = engine::Color::rgb(0x35, 0x3F, 0x50);
    static constexpr engine::Color kTileDim = engine::Color::rgb(0x22, 0x27, 0x30);

    // The element the screen's controls are placed on: `size`, centred in the panel's box
    // below its title row.
    static engine::GameObject& sheet(const TownPanel& panel, engine::Vec2 size);
    // `close` runs `save` and then closes the panel ("<Screen>.SaveData+<Panel>.Close"); the
    // box's own close control is bound the same way, and Esc / back save too when the panel
    // is on the kit's panel stack.
    static void saveAndClose(engine::Button& close, const TownPanel& panel, const std::string& saveName,
                             std::function<void()> save);
    // Adds a LiveView to `object`.
    static LiveView& live(engine::GameObject& object, std::function<void()> show);
    // A caption above a value, left-aligned.
    static engine::TextStyle left(TextRole role, engine::Color color);
};

// Binds `control` to `Method` of `screen` and then closes the screen's panel (see above).
template <auto Method, class Screen>
void bindSaveAndClose(engine::Button& control, const TownPanel& panel, Screen& screen) {
    const engine::Ref<Screen> ref(&screen);
    TownPanelParts::saveAndClose(control, panel, engine::bindingName<Method>(), [ref] {
        if (Screen* s = ref.get()) (s->*Method)();
    });
}

}  // namespace scenes::town
