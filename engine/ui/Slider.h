// Slider: a bar that shows a value between minValue and maxValue, filled from the left.
// By default it only shows (a hit-point bar): not interactable, and then it lets pointers
// through to what is behind it. Made interactable, a press or drag sets the value from the
// pointer's x. The value is clamped to the range whenever it is set or read.
#pragma once

#include <functional>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Slider : public UiControl {
public:
    Slider() { interactable = false; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;  // values are rounded to whole numbers
    Color fillColor = UiTheme::kBarFill;
    Color backgroundColor = UiTheme::kBarBack;
    float cornerRadius = 8;
    // Called when the value changes (by setValue or by the pointer).
    std::function<void(float)> onValueChanged;

    float value() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;

    Slider& bind(const std::string& name, std::function<void(float)> handler);

    bool isRaycastTarget() const override { return raycastTarget && interactable; }
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent&, bool) override {}
    std::string stateText() const override;
    void draw(Painter& painter, const Rect& screen) const override;

private:
    float clamped(float v) const;
    void setFromPointer(Vec2 p);

    float value_ = 0;
};

}  // namespace engine
