// Layout: placing controls by rule instead of by hand, in reference pixels.
//
// Pure rectangle maths, for builders:
//     Rect r = Layout::anchored(area, {300, 80}, Anchor::Bottom, {0, -40});  // 40 px above the bottom edge
//     auto cells = Layout::row(area, {200, 60}, 3, 24);       // three 200x60 cells, 24 px apart, centred
//     auto cells = Layout::column(area, {320, 70}, 4, 16, Anchor::Top);
//     auto cells = Layout::grid(area, {180, 120}, 7, 3, {16, 16});  // 7 cells, 3 a row
//     Flow f = Flow::column({40, 100}, 12);  Rect a = f.next({300, 50}); Rect b = f.next({300, 80});
//
// LayoutGroup, a component, for content that changes: it places the direct children of its
// object that are active and have a UI element one after another (row, column or grid) with a
// gap and padding, keeping their sizes, and with `fitContent` sizes its own element to hold
// them. It arranges at once on `arrange()` and again every frame, so children that appear or
// hide later close up. A panel that sizes to its content is a LayoutGroup with fitContent
// (or `Layout::fitToChildren` once, for hand-placed children).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class UiElement;

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Layout {
    // A rect of `size` at `anchor` inside `area`, moved by `offset` (x right, y down).
    static Rect anchored(const Rect& area, Vec2 size, Anchor anchor, Vec2 offset = {});
    // `count` cells of `cell` size side by side, `gap` apart; the block sits at `anchor` in `area`.
    static std::vector<Rect> row(const Rect& area, Vec2 cell, int count, float gap, Anchor anchor = Anchor::Center);
    // The same, one under another.
    static std::vector<Rect> column(const Rect& area, Vec2 cell, int count, float gap, Anchor anchor = Anchor::Center);
    // `count` cells in rows of `columns`, left to right then down; the block sits at `anchor`.
    // A last row that is not full is centred under the others when the block is centred.
    static std::vector<Rect> grid(const Rect& area, Vec2 cell, int count, int columns, Vec2 gap,
                                  Anchor anchor = Anchor::Center);
    // The smallest rect holding every rect of `rects` (zero when there are none).
    static Rect bounds(const std::vector<Rect>& rects);
    // Grows `rect` by `by` on every side.
    static Rect outset(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
    // Sizes `panel` to hold its children's elements (active or not) plus `padding` on every
    // side, shifting the children so the padding holds; the panel keeps the point of itself
    // named by `keep` where it was (Center: it stays centred where it was).
    static void fitToChildren(UiElement& panel, float padding, Anchor keep = Anchor::Center);
};

// Rects one after another from an origin: a column grows down, a row grows right.
class Flow {
public:
    static Flow column(Vec2 origin, float gap) { return Flow(origin, gap, false); }
    static Flow row(Vec2 origin, float gap) { return Flow(origin, gap, true); }

    // The next rect of `size`.
    Rect next(Vec2 size);
    // Leaves `pixels` of extra room before the next rect.
    void skip(float pixels) { cursor_ += pixels; }
    // Width and height of everything placed so far.
    Vec2 extent() const { return extent_; }

private:
    Flow(Vec2 origin, float gap, bool horizontal) : origin_(origin), gap_(gap), horizontal_(horizontal) {}
    Vec2 origin_;
    float gap_;
    bool horizontal_;
    float cursor_ = 0;
    bool first_ = true;
    Vec2 extent_;
};

class LayoutGroup : public Component {
public:
    enum class Axis { Row, Column, Grid };

    Axis axis = Axis::Column;
    float gap = 12;           // between children (both ways in a grid)
    float padding = 0;        // inside the element's edges
    int columns = 3;          // grid only
    bool fitContent = false;  // size the element to the children
    // Where the children sit across the axis (a column: Left, Center or Right; a row: Top,
    // Center or Bottom); along the axis they start at the padding.
    Anchor cross = Anchor::Center;
    // With fitContent: the point of the element that stays put as it grows or shrinks
    // (Center: a dialog stays centred where it was placed).
    Anchor keep = Anchor::TopLeft;
    // With fitContent: the smallest inner size (children are centred across it by `cross`).
    Vec2 minSize;

    // Places the children now (also done every frame).
    void arrange();
    void LateUpdate() override { arrange(); }
};

}  // namespace engine
