// Dropdown: a choice of one of `options`. A tap opens the list of options, drawn on top of
// every canvas; tapping an item selects it (onValueChanged runs when the value changes) and
// closes the list; a tap anywhere else closes it and does nothing more (while open the list
// takes every pointer). setValueWithoutNotify is the silent set. The value is an index into
// the options, kept within them (0 while there are none).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Dropdown : public UiControl {
public:
    Dropdown() { textStyle = {22, UiTheme::kText, TextAlign::Left}; }

    std::vector<std::string> options;
    std::function<void(int)> onValueChanged;

    Color color = UiTheme::kPanelLight;              // the closed face
    Color listColor = Color::rgb(0x1D, 0x23, 0x2E);  // the open list (opaque: it covers fields)
    Color selectedColor = UiTheme::kAccent;          // the row of the current value
    TextStyle textStyle;
    float itemHeight = 48;  // pixels per row of the open list (less when they do not fit)
    float cornerRadius = 10;

    int value() const;
    // Notifies onValueChanged when the value changes.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // The text of the current option (empty when there are no options).
    std::string selectedText() const;

    bool isOpen() const;
    void open();
    void close();
    // Where the open list and its rows are on the screen.
    Rect listRect() const;
    Rect itemRect(int index) const;
    // The row under `p`, or -1.
    int itemAt(Vec2 p) const;

    // Adds a value-change handler and its name (see Button::bind).
    Dropdown& bind(const std::string& name, std::function<void(int)> handler);

    // The tap on the closed face: opens the list (closes it when open).
    void press() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool inside) override;
    std::string stateText() const override;
    void draw(Painter& painter, const Rect& screen) const override;
    // The open list, drawn by the UI system after every canvas.
    void drawList(Painter& painter) const;
    void OnDisable() override;

private:
    int clampIndex(int index) const;
    float rowHeight() const;

    int value_ = 0;
    int downItem_ = -1;      // the row a pointer went down on while open (-1: outside)
    bool downOpen_ = false;  // that pointer went down while the list was open
    bool held_ = false;
};

}  // namespace engine
