// UiSystem: the user interface of a world. Canvases (with a sorting order) hold controls laid
// out in reference pixels; the system routes pointer events to the topmost visible control
// under the pointer (canvas order, then hierarchy order; a panel or cover in front swallows
// the event), keeps one pointer's capture per finger (joystick and aim stick together), and
// draws every canvas.
//
// Routing: a pointer that goes down on a control that reacts is captured by it until it
// comes up: its moves go to that control, and its up too, with `inside` telling whether it
// came up over the same control (a click). A down on a cover, on nothing, or on a control
// that does not react is swallowed and its moves and up go nowhere. While a dropdown list
// is open it takes every pointer. A down anywhere but on the focused input field ends that
// field's edit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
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
class Dropdown;
class InputField;
class Panel;
class BackKey;
class Spotlight;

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
    // A key for the focused field or the open list: "backspace"; "return" / "enter" end the
    // edit; "escape" ends the edit or closes the open list. Other keys are ignored here.
    void keyPressed(const std::string& key);
    // The frame's keys: Esc ("escape") and a phone's back key ("back") run back().
    void routeKeys(const Input& input);
    // One back step, as Esc or the back key does: closes the open list, else ends the edit,
    // else closes the top panel of the stack (nothing when it is not closable), else runs the
    // newest shown BackKey. Nothing while a spotlight shows. Returns what it did ("list
    // closed", "edit ended", "<Panel>.Close", the BackKey's binding) or empty for nothing.
    std::string back();
    // A mouse wheel turn at `at` (positive: up): scrolls the list under it.
    void routeWheel(Vec2 at, float notches);

    // The panel stack: every Panel shown (active in the hierarchy), the last shown on top.
    Panel* topPanel() const;
    std::vector<Panel*> openPanels() const;  // bottom to top
    // The spotlight showing now (the last one registered), or null.
    Spotlight* activeSpotlight() const;
    // Called by the components when they are shown.
    void registerPanel(Panel& panel);
    void registerBackKey(BackKey& key);
    void registerSpotlight(Spotlight& spotlight);

    // An element as drawn this frame: its rect on the screen, and whether pointers see it.
    struct Placed {
        UiElement* element;
        Rect screen;
        bool hittable;
        std::optional<Rect> clip;  // inside a scrolling list: drawn and hit only in here
    };
    // Every drawn element (canvases in sorting order, each depth first, parents first).
    std::vector<Placed> placedElements() const;

    // The input field that takes typed text, or null.
    InputField* focusedField() const;
    // Sets the focus without notifying (InputField::focus and endEdit do the notifying).
    void setFocus(InputField* field);
    // Drops the focus if `field` holds it, even while it is hidden.
    void dropFocus(const InputField* field);
    // The dropdown whose list is open, or null (one at most).
    Dropdown* openDropdown() const;
    void setOpenDropdown(Dropdown* dropdown);
    // Forgets the open list if it is `dropdown`'s, even while it is hidden.
    void forgetDropdown(const Dropdown* dropdown);

    // The pixel size of a named picture (for pictures that keep their proportions); set by
    // the back end that loads the pictures. Zero when unknown.
    void setImageSizeSource(std::function<Vec2(const std::string&)> source) { imageSize_ = std::move(source); }
    Vec2 imageSize(const std::string& image) const { return imageSize_ ? imageSize_(image) : Vec2{}; }

    // Where the mouse rests (reference pixels), held or not; none for touch screens or once
    // the mouse left the window. The control under it, if it reacts, draws highlighted.
    void setHover(std::optional<Vec2> at) { hover_ = at; }
    std::optional<Vec2> hover() const { return hover_; }
    // The control under the mouse as of this frame's drawing (null: none, or no mouse).
    bool isHovered(const UiControl& control) const;

    // The control holding pointer `id` now, or null.
    UiControl* captured(int id) const;
    // Forgets every pointer capture (the controls get no up).
    void clearCaptures() { capture_.clear(); }

private:
    UiControl* hitControl(Vec2 p) const;
    void pointerDown(const PointerEvent& e);
    void pointerMove(const PointerEvent& e);
    void pointerUp(const PointerEvent& e);

    World& world_;
    std::map<int, std::weak_ptr<Object>> capture_;  // pointer id -> the control holding it
    std::weak_ptr<Object> focus_;                   // the focused InputField
    std::weak_ptr<Object> openDropdown_;            // the Dropdown whose list is open
    std::function<Vec2(const std::string&)> imageSize_;
    std::map<int, Vec2> downAt_;  // pointer id -> where it went down
    std::optional<Vec2> hover_;
    mutable std::weak_ptr<Object> hovered_;  // the control under hover_, found when drawing
    mutable std::vector<std::weak_ptr<Object>> panels_;
    mutable std::vector<std::weak_ptr<Object>> backKeys_;
    mutable std::vector<std::weak_ptr<Object>> spotlights_;
};

}  // namespace engine
