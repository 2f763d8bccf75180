// ScrollList: a window onto content taller (or wider) than the room it has: the weapon list,
// the level cards on a small screen. Its content lives under the child object `content()`
// (a LayoutGroup column, or a row when horizontal), which is clipped to the list's rect and
// moved by `offset()`. A drag anywhere in it scrolls, also one that starts on a button in
// it (the button's press is then cancelled); so does the mouse wheel over it. Items are drawn
// and hit only inside the list's window; a script's `press` of an item scrolls it into view
// first, as a player would.
//
//     ScrollList& list = ScrollList::create(panel, "Weapons", {20, 80, 600, 400});
//     for (...) UiFactory::button(list.content(), name, {0, 0, 560, 90}, caption);
//     list.scrollTo(0);  list.reveal(someButton);
#pragma once

#include "engine/ui/UiControl.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class GameObject;
class LayoutGroup;

class ScrollList : public UiControl {
public:
    // Pixels a wheel notch scrolls.
    static constexpr float kWheelStep = 60;
    // Pixels a finger must travel on a control in the list before the drag becomes a scroll.
    static constexpr float kDragSlop = 12;

    bool horizontal = false;
    Color background = Color::rgb(0, 0, 0, 0);  // transparent by default
    Color thumbColor = UiTheme::withAlpha(UiTheme::kText, 0.35f);

    // A list named `name` under `parent` with an empty content column (gap 12).
    static ScrollList& create(GameObject& parent, const std::string& name, Rect r, bool horizontal = false);

    // The object that holds the items.
    GameObject& content() const;
    LayoutGroup& contentLayout() const;
    // Scroll position in pixels from the start, within [0, maxScroll()].
    float scroll() const { return scroll_; }
    float maxScroll() const;
    void scrollTo(float pixels);
    void scrollBy(float pixels) { scrollTo(scroll_ + pixels); }
    // Scrolls the least needed to show the whole of `item` (an element inside the content).
    void reveal(const UiElement& item);
    // One wheel turn: positive scrolls back towards the start (wheel up).
    void wheel(float notches) { scrollBy(-notches * kWheelStep); }

    Vec2 contentOffset() const override;
    bool clipsChildren() const override { return true; }
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent&, bool) override { dragging_ = false; }
    void draw(Painter& painter, const Rect& screen) const override;
    void LateUpdate() override { scrollTo(scroll_); }  // content may have shrunk
    std::string stateText() const override;

    // Takes over a drag that began at `from` on a control inside the list.
    void beginDrag(Vec2 from);

private:
    float contentLength() const;
    float scroll_ = 0;
    bool dragging_ = false;
    Vec2 last_;
};

}  // namespace engine
