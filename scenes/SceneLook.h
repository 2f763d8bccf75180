// SceneLook: the pieces every menu-like screen is made of (a full-screen canvas over the
// backdrop, text lines in the game's type), so the loading screen and the stand-in scenes
// read as one game.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {
class GameObject;
class Label;
class World;
}  // namespace engine

namespace scenes {

class SceneLook {
public:
    static constexpr engine::Color kTitle = engine::Color::rgb(0xF4, 0xEE, 0xE2);
    static constexpr engine::Color kSubtitle = engine::Color::rgb(0xB4, 0xBC, 0xC8);
    static constexpr engine::Color kQuiet = engine::Color::rgb(0x7C, 0x86, 0x96);
    static constexpr engine::Color kEmber = engine::Color::rgb(0xF2, 0x8C, 0x28);

    // A root object with a canvas and the backdrop stretched over the whole screen.
    static engine::GameObject& canvasWithBackdrop(engine::World& world, const std::string& name);
    // A label named `name` under `parent`, centred on the screen width at `y` (its top).
    static engine::Label& line(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& text, float y, float height, const engine::TextStyle& style);
};

}  // namespace scenes
