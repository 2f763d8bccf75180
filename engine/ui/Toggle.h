// Toggle: an on/off control. A tap flips it (in a group: turns it on; the group turns the
// others off). A change of value, from a tap or from code, notifies `onValueChanged`; a set
// to the value it already has does nothing. setIsOnWithoutNotify changes it silently (the
// group's other toggles change silently too). In a group without switch-off the last toggle
// on stays on, with no notification.
//
// Looks: Checkbox (a box with a check mark at the left of the rect; the caption is a child
// Label) or Highlight (the whole rect is a tile that lights up with `onColor` when on, for
// icon choices such as weapon slots).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class ToggleGroup;

class Toggle : public UiControl {
public:
    enum class Look { Checkbox, Highlight };

    explicit Toggle(bool on = false) : isOn_(on) {}

    std::function<void(bool)> onValueChanged;
    // The group this toggle belongs to (null: none). Scene data sets it directly.
    Ref<ToggleGroup> group;

    Look look = Look::Checkbox;
    Color color = UiTheme::kPanelLight;  // box or tile colour
    Color onColor = UiTheme::kAccentOn;  // check box fill or tile highlight when on
    std::string image;                   // optional picture for the tile (Highlight look)
    float cornerRadius = 10;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    void setGroup(ToggleGroup* g);

    // Adds a value-change handler and its name (see Button::bind).
    Toggle& bind(const std::string& name, std::function<void(bool)> handler);

    // The tap: flips the toggle, with the group's rules. Overridable by toggles that do
    // more on every tap (the tap runs even when the value cannot change).
    void press() override;
    std::string stateText() const override;
    void draw(Painter& painter, const Rect& screen) const override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    // Changes the value without the group's rules; notifies when asked.
    void apply(bool on, bool notify);
    void drawCheckbox(Painter& painter, const Rect& screen, bool live) const;
    void drawHighlight(Painter& painter, const Rect& screen, bool live) const;

    bool isOn_ = false;
};

}  // namespace engine
