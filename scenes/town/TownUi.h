// TownUi: small builders shared by the town scene's screens: text styles, localized labels,
// icons and the modal frame every town panel sits in.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace scenes::town {

struct TownUi {
    static constexpr engine::Color kBar = engine::Color::rgb(0x14, 0x18, 0x20, 0xE0);
    static constexpr engine::Color kGold = engine::Color::rgb(0xFF, 0xD2, 0x5A);
    static constexpr engine::Color kQuiet = engine::Color::rgb(0xB4, 0xBC, 0xC8);
    static constexpr engine::Color kFight = engine::Color::rgb(0xC8, 0x3A, 0x32);
    static constexpr engine::Color kEntry = engine::Color::rgb(0x3A, 0x4A, 0x62);

    static engine::TextStyle style(float size, engine::Color color = engine::Color::white(),
                                   engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
    // A label whose text is the "Ui" table entry `key` (with an optional "{0}" format).
    static engine::Label& text(engine::GameObject& parent, const std::string& name, engine::Rect r,
                               const std::string& key, engine::TextStyle style, const std::string& format = {});
    // A label for a value the game writes (not localized).
    static engine::Label& value(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                engine::TextStyle style);
    // A picture from the image library that lets pointers through.
    static engine::Image& icon(engine::GameObject& parent, const std::string& name, engine::Rect r,
                               const std::string& image);
    // A button with a localized caption.
    static engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                  const std::string& key, engine::Color color, float textSize = 24);
    // A modal frame: a dim cover over the whole screen (it swallows taps meant for the hub
    // behind) holding a box at `box` with a localized title and a close control bound to
    // "<name>.Close". The frame starts hidden; the box object is returned, for the content.
    static engine::GameObject& modal(engine::GameObject& parent, const std::string& name, engine::Rect box,
                                     const std::string& titleKey);
    // The cover object of a modal built by modal() (the object to show and hide).
    static engine::GameObject& coverOf(engine::GameObject& box);
};

}  // namespace scenes::town
