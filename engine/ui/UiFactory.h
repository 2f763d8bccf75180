// UiFactory: builders of ready-made controls in the game's look, for scene builders. Each
// makes a named object under `parent` (a canvas object or an element) with the control on
// it and, where the control has a caption, a child Label ("Text" on buttons, "Label" on
// toggles) laid out on it. The returned control's fields can be changed afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class World;
class GameObject;
class Canvas;
class Image;
class Label;
class Button;
class Toggle;
class ToggleGroup;
class Slider;
class InputField;
class Dropdown;
class Joystick;
class PointerArea;

struct UiFactory {
    static Canvas& canvas(World& world, const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr);
    // A plain rounded panel; it swallows the pointers that reach it.
    static Image& panel(GameObject& parent, const std::string& name, Rect r, Color color = UiTheme::kPanel,
                        float radius = UiTheme::kRadius);
    static Label& label(GameObject& parent, const std::string& name, Rect r, const std::string& text,
                        TextStyle style = {});
    static Button& button(GameObject& parent, const std::string& name, Rect r, const std::string& caption,
                          Color color = UiTheme::kAccent, float textSize = 26);
    static Toggle& toggle(GameObject& parent, const std::string& name, Rect r, const std::string& caption, bool on,
                          ToggleGroup* group = nullptr);
    // A bar that shows a value (not interactable).
    static Slider& bar(GameObject& parent, const std::string& name, Rect r, float minValue, float maxValue,
                       float value);
    static InputField& inputField(GameObject& parent, const std::string& name, Rect r,
                                  const std::string& placeholder = {});
    static Dropdown& dropdown(GameObject& parent, const std::string& name, Rect r, std::vector<std::string> options);
    static Joystick& joystick(GameObject& parent, const std::string& name, Vec2 center, float radius);
    static PointerArea& pointerArea(GameObject& parent, const std::string& name, Rect r);

    // The caption style of buttons: bold white with a soft shadow.
    static TextStyle captionStyle(float size);
};

}  // namespace engine
