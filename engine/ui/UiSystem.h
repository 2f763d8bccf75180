// UiSystem: the user interface of a world. Canvases (with a sorting order) hold controls laid
// out in reference pixels; the system routes pointer events to the topmost visible control
// under the pointer (canvas order, then hierarchy order; a panel or cover in front swallows
// the event), keeps one pointer's capture per finger (joystick and aim stick together), and
// draws every canvas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class World;
class Painter;
class UiControl;
class UiElement;
class GameObject;
class Object;

class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();

    // Called at the start of each frame with that frame's pointer events, in order.
    void routePointers(const std::vector<PointerEvent>& events);
    // The object that would take a pointer at `p` now (the topmost raycast target), or null.
    GameObject* hitTest(Vec2 p) const;
    // The control that would handle a pointer at `p` (the hit object or its nearest ancestor
    // with a control), or null when nothing or a plain cover is there.
    UiControl* controlAt(Vec2 p) const;
    // Every visible control (active in hierarchy, inside an active canvas), in draw order.
    std::vector<UiControl*> visibleControls() const;
    // Draws every active canvas in sorting order.
    void draw(Painter& painter) const;
    // Keyboard text for the focused input field (from the back end's text events).
    void typeText(const std::string& utf8);
    void keyPressed(const std::string& key);

private:
    World& world_;
    std::map<int, std::weak_ptr<Object>> capture_;  // pointer id -> the control holding it
};

}  // namespace engine
