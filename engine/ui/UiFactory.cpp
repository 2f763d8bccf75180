/*
 * Builds ready-made controls in one call: each function creates a child object, adds the
 * component, sets its rect and fills in the look. Captions are separate Label children, so their
 * rects are relative to the control. The references returned let the caller adjust fields or bind
 * handlers afterwards.
 */
#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

template <class T, class... Args>
T& make(GameObject& parent, const std::string& name, Rect r, Args&&... args) {
    // The rect is assigned only after the component has been added, so the component's constructor
    // still sees the default one. The extra arguments go to that constructor.
    GameObject& o = parent.world().createObject(name, &parent);
    T& t = o.addComponent<T>(std::forward<Args>(args)...);
    t.rect = r;
    return t;
}

}  // namespace

TextStyle UiFactory::captionStyle(float size) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    s.shadow = true;
    s.color = UiTheme::kText;
    s.align = TextAlign::Center;
    return s;
}

Canvas& UiFactory::canvas(World& world, const std::string& name, int sortingOrder, GameObject* parent) {
    // Made without make(), as a canvas takes no rect: its screenRect() is the whole screen
    // whatever the field holds.
    Canvas& c = world.createObject(name, parent).addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

Image& UiFactory::panel(GameObject& parent, const std::string& name, Rect r, Color color, float radius) {
    Image& i = make<Image>(parent, name, r);
    i.color = color;
    i.cornerRadius = radius;
    return i;
}

Label& UiFactory::label(GameObject& parent, const std::string& name, Rect r, const std::string& text, TextStyle style) {
    Label& l = make<Label>(parent, name, r, text);
    l.style = style;
    return l;
}

Button& UiFactory::button(GameObject& parent, const std::string& name, Rect r, const std::string& caption, Color color,
                          float textSize) {
    Button& b = make<Button>(parent, name, r);
    b.color = color;
    if (!caption.empty()) {
        // The caption sits on the face, above the darker bottom edge.
        const float edge = std::clamp(r.h * 0.1f, 3.f, 6.f);
        // A button 90 high has an edge of 6 and a label 84 high; one 20 high has 3 and 17. The 6
        // px margins on both sides never make the width negative.
        label(b.gameObject(), "Text", {6, 0, std::max(0.f, r.w - 12), r.h - edge}, caption, captionStyle(textSize));
    }
    return b;
}

Toggle& UiFactory::toggle(GameObject& parent, const std::string& name, Rect r, const std::string& caption, bool on,
                          ToggleGroup* group) {
    // The starting state goes in through the constructor, so no handler runs and the group does
    // not turn others off. Callers should pass `on` for one toggle per group at most.
    Toggle& t = make<Toggle>(parent, name, r, on);
    t.setGroup(group);
    if (!caption.empty()) {
        // The same size as the square drawCheckbox draws, so the text starts 12 px to its right:
        // in a rect 200 by 50 the label begins at x 48 and is 152 wide.
        const float box = std::min(r.h, 36.f);
        TextStyle s;
        s.size = std::min(24.f, r.h * 0.6f);
        s.align = TextAlign::Left;
        label(t.gameObject(), "Label", {box + 12, 0, std::max(0.f, r.w - box - 12), r.h}, caption, s);
    }
    return t;
}

Slider& UiFactory::bar(GameObject& parent, const std::string& name, Rect r, float minValue, float maxValue,
                       float value) {
    Slider& s = make<Slider>(parent, name, r);
    s.minValue = minValue;
    s.maxValue = maxValue;
    // Must follow the range: under the default 0..1, a value of 50 would be stored as 1. Handlers
    // are not called for this first value.
    s.setValueWithoutNotify(value);
    return s;
}

InputField& UiFactory::inputField(GameObject& parent, const std::string& name, Rect r, const std::string& placeholder) {
    InputField& f = make<InputField>(parent, name, r);
    f.placeholder = placeholder;
    // Text is half the field's height, up to 24: a field 40 high gets 20.
    f.textStyle.size = std::min(24.f, r.h * 0.5f);
    return f;
}

Dropdown& UiFactory::dropdown(GameObject& parent, const std::string& name, Rect r, std::vector<std::string> options) {
    Dropdown& d = make<Dropdown>(parent, name, r);
    d.options = std::move(options);
    d.textStyle.size = std::min(24.f, r.h * 0.48f);
    // List rows are as high as the closed control but at least 44 px, so a dropdown 30 high still
    // opens with rows that are easy to tap.
    d.itemHeight = std::max(44.f, r.h);
    return d;
}

Joystick& UiFactory::joystick(GameObject& parent, const std::string& name, Vec2 center, float radius) {
    // The caller gives a centre, relative to the parent, and a radius; a radius of 60 makes a
    // square of 120 px.
    return make<Joystick>(parent, name, Rect::centered(center, 2 * radius, 2 * radius));
}

PointerArea& UiFactory::pointerArea(GameObject& parent, const std::string& name, Rect r) {
    return make<PointerArea>(parent, name, r);
}

}  // namespace engine
