// TownPanelParts: the pieces the town's four planning screens share: the room a panel frame
// gives, localized text lines, the undo and save-and-close controls, and LiveView, which keeps
// a label or picture showing the live record while its panel is open.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace scenes::town {

// Calls `show` after every frame's update while its object is active, so that what it draws
// follows the live record however it changed (another screen, a search, an undo).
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
    static constexpr engine::Color kCard = engine::Color::rgb(0x1D, 0x23, 0x2E, 0xF4);
    static constexpr engine::Color kInset = engine::Color::rgb(0x14, 0x19, 0x22, 0xE8);
    static constexpr engine::Color kGold = engine::Color::rgb(0xF6, 0xC9, 0x4C);
    static constexpr engine::Color kTicket = engine::Color::rgb(0x7F, 0xC8, 0xF0);
    static constexpr engine::Color kQuiet = engine::Color::rgb(0xB4, 0xBC, 0xC8);
    static constexpr engine::Color kGo = engine::Color::rgb(0x3D, 0xA3, 0x4E);
    static constexpr engine::Color kUndo = engine::Color::rgb(0x5A, 0x64, 0x78);

    // Width and height of the frame's own element (the whole screen when it has none).
    static engine::Vec2 room(const engine::GameObject& frame);
    static engine::TextStyle style(float size, engine::Color color = engine::Color::white(), bool bold = false,
                                   engine::TextAlign align = engine::TextAlign::Center);
    // A label that shows entry `key` of the "Ui" table in the chosen language.
    static engine::Label& text(engine::GameObject& parent, const std::string& name, engine::Rect r,
                               const std::string& key, const engine::TextStyle& style);
    // A plain label for numbers the screen writes.
    static engine::Label& value(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                const engine::TextStyle& style);
    // A button with a localized caption.
    static engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                  const std::string& key, engine::Color color, float textSize = 24);
    // The title line across the top of a frame.
    static engine::Label& title(engine::GameObject& frame, const std::string& key);
    // Closes the frame (its panel, or hides it); bound as "TownPanels.Close".
    static void closeFrame(engine::GameObject& frame);
    static void bindClose(engine::Button& button, engine::GameObject& frame);
    // Adds a LiveView to `object`.
    static LiveView& live(engine::GameObject& object, std::function<void()> show);
};

}  // namespace scenes::town
