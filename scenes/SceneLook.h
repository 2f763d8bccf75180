// SceneLook: the pieces every menu-like screen is made of (a full-screen canvas over the
// backdrop, text lines in the game's type), so the loading screen and the stand-in scenes
// read as one game.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "scenes/kit/Look.h"

namespace engine {
class GameObject;
class Label;
class World;
}  // namespace engine

namespace scenes {

class SceneLook {
public:
    // The palette lives in Look (scenes/kit/Look.h); these names stay for older screens.
    static constexpr engine::Color kTitle = Look::kTitle;
    static constexpr engine::Color kSubtitle = Look::kMuted;
    static constexpr engine::Color kQuiet = Look::kFaint;
    static constexpr engine::Color kEmber = Look::kEmber;

    // A root object with a canvas and the backdrop stretched over the whole screen.
    static engine::GameObject& canvasWithBackdrop(engine::World& world, const std::string& name);
    // A label named `name` under `parent`, centred on the screen width at `y` (its top).
    static engine::Label& line(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& text, float y, float height, const engine::TextStyle& style);
};

}  // namespace scenes
