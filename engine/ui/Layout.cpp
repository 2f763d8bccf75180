/*
 * Computes rectangles from sizes, gaps and anchors, either as plain values or by rewriting the
 * rects of an object's children. An anchor becomes a weight from 0 to 1 on each axis, and the room
 * left over times that weight is the offset; all alignment here rests on this. Rows and columns
 * are grids of one row or one column. The functions that resize a panel place its children
 * relative to its top left corner and keep one chosen point of the panel fixed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiControl.h"

namespace engine {

namespace {

// 0, 0.5 or 1: how far along each axis an anchor sits.
Vec2 fraction(Anchor a) {
    switch (a) {
        case Anchor::TopLeft:
            return {0, 0};
        case Anchor::Top:
            return {0.5f, 0};
        case Anchor::TopRight:
            return {1, 0};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::BottomLeft:
            return {0, 1};
        case Anchor::Bottom:
            return {0.5f, 1};
        case Anchor::BottomRight:
            return {1, 1};
    }
    return {0.5f, 0.5f};
}

UiElement* elementOf(GameObject& o) {
    return o.getComponent<UiElement>();
}

}  // namespace

Rect Layout::anchored(const Rect& area, Vec2 size, Anchor anchor, Vec2 offset) {
    const Vec2 f = fraction(anchor);
    // A size of 300 in an area 800 wide, anchored Bottom, starts 250 in. When the size exceeds the
    // area the room is negative, and a centred rect sticks out equally on both sides.
    return {area.x + (area.w - size.x) * f.x + offset.x, area.y + (area.h - size.y) * f.y + offset.y, size.x, size.y};
}

std::vector<Rect> Layout::row(const Rect& area, Vec2 cell, int count, float gap, Anchor anchor) {
    // A count of 0 or less still passes one column here; grid then returns an empty list.
    return grid(area, cell, count, std::max(1, count), {gap, 0}, anchor);
}

std::vector<Rect> Layout::column(const Rect& area, Vec2 cell, int count, float gap, Anchor anchor) {
    return grid(area, cell, count, 1, {0, gap}, anchor);
}

std::vector<Rect> Layout::grid(const Rect& area, Vec2 cell, int count, int columns, Vec2 gap, Anchor anchor) {
    std::vector<Rect> out;
    if (count <= 0) return out;
    // std::clamp needs its upper bound to be at least the lower, which the early return above
    // guarantees. Cutting columns down to count also makes the block only as wide as the cells
    // that exist, so the anchor aligns real cells.
    columns = std::clamp(columns, 1, count);
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 block{columns * cell.x + (columns - 1) * gap.x, rows * cell.y + (rows - 1) * gap.y};
    const Rect at = anchored(area, block, anchor);
    const float centring = fraction(anchor).x;
    for (int i = 0; i < count; ++i) {
        const int r = i / columns;
        const int c = i % columns;
        const int inRow = std::min(columns, count - r * columns);
        // A short last row keeps to the block's side that the anchor names.
        const float rowWidth = inRow * cell.x + (inRow - 1) * gap.x;
        // Zero for full rows. With 180 wide cells, gaps of 16 and 3 columns the block is 572 wide,
        // so a last row of one cell shifts by 196 when centred and by 392 when anchored right.
        const float shift = (block.x - rowWidth) * centring;
        out.push_back({at.x + shift + c * (cell.x + gap.x), at.y + r * (cell.y + gap.y), cell.x, cell.y});
    }
    return out;
}

Rect Layout::bounds(const std::vector<Rect>& rects) {
    if (rects.empty()) return {};
    // Starts from the first rect, not from zero, so the result is not stretched to include the
    // origin.
    float x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].w, y1 = y0 + rects[0].h;
    for (const Rect& r : rects) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Layout::fitToChildren(UiElement& panel, float padding, Anchor keep) {
    std::vector<UiElement*> kids;
    for (const auto& ch : panel.gameObject().children())
        if (UiElement* e = elementOf(*ch)) kids.push_back(e);
    std::vector<Rect> rects;
    for (const UiElement* e : kids) rects.push_back(e->rect);
    const Rect b = bounds(rects);
    const Vec2 size{b.w + 2 * padding, b.h + 2 * padding};
    const Vec2 f = fraction(keep);
    // Taken from the old rect, before the panel is resized below.
    const Vec2 pin{panel.rect.x + panel.rect.w * f.x, panel.rect.y + panel.rect.h * f.y};
    for (UiElement* e : kids) {
        // Moves the children's common corner to (padding, padding): bounds starting at x 30 with
        // padding 10 shift every child by -20. A second call finds them in place and shifts by 0.
        e->rect.x += padding - b.x;
        e->rect.y += padding - b.y;
    }
    // With Center, a panel 100 wide at x 0 that grows to 160 moves to x -30, so its middle stays
    // at 50.
    panel.rect = {pin.x - size.x * f.x, pin.y - size.y * f.y, size.x, size.y};
}

Rect Flow::next(Vec2 size) {
    // The gap goes in front of every rect but the first, so extent() ends without a trailing gap.
    // A column from y 100 with gap 12 puts a 50 tall rect at 100 and the next at 162.
    if (!first_) cursor_ += gap_;
    first_ = false;
    const Rect r = horizontal_ ? Rect{origin_.x + cursor_, origin_.y, size.x, size.y}
                               : Rect{origin_.x, origin_.y + cursor_, size.x, size.y};
    cursor_ += horizontal_ ? size.x : size.y;
    // Along the axis the extent is the cursor, which includes skipped pixels; across it, the
    // largest size so far.
    extent_ = horizontal_ ? Vec2{cursor_, std::max(extent_.y, size.y)} : Vec2{std::max(extent_.x, size.x), cursor_};
    return r;
}

void LayoutGroup::arrange() {
    // May be null: the children are still placed, but no size of the object's own is read or
    // written.
    UiElement* self = gameObject().getComponent<UiElement>();
    std::vector<UiElement*> kids;
    for (const auto& ch : gameObject().children()) {
        if (!ch->activeSelf()) continue;
        // A nested group takes its size first, so this one measures what it will be.
        if (LayoutGroup* inner = ch->getComponent<LayoutGroup>(); inner && inner->enabled()) inner->arrange();
        if (UiElement* e = elementOf(*ch)) kids.push_back(e);
    }

    const Vec2 crossF = fraction(cross);
    Vec2 used;
    if (axis == Axis::Grid) {
        // Every cell gets the largest child width and height, and each child sits at the top left
        // of its cell.
        float cellW = 0, cellH = 0;
        for (const UiElement* e : kids) {
            cellW = std::max(cellW, e->rect.w);
            cellH = std::max(cellH, e->rect.h);
        }
        // At least 1, because the index is divided by it below.
        const int cols = std::max(1, columns);
        for (size_t i = 0; i < kids.size(); ++i) {
            const int r = static_cast<int>(i) / cols;
            const int c = static_cast<int>(i) % cols;
            kids[i]->rect.x = padding + c * (cellW + gap);
            kids[i]->rect.y = padding + r * (cellH + gap);
        }
        const int n = static_cast<int>(kids.size());
        // Two children in a grid of 3 columns take up two columns, not three. With no children the
        // max calls below keep the gap count from going to -1.
        const int usedCols = std::min(n, cols);
        const int rows = (n + cols - 1) / cols;
        used = {usedCols * cellW + std::max(0, usedCols - 1) * gap, rows * cellH + std::max(0, rows - 1) * gap};
    } else {
        const bool horizontal = axis == Axis::Row;
        float along = 0, across = 0;
        for (const UiElement* e : kids) across = std::max(across, horizontal ? e->rect.h : e->rect.w);
        // The element's own size counts only when it is fixed. With fitContent that size is the
        // result of the last arrange, and reading it back would stop the element from shrinking
        // when a child goes away.
        if (self && !fitContent) across = std::max(across, (horizontal ? self->rect.h : self->rect.w) - 2 * padding);
        if (fitContent) across = std::max(across, horizontal ? minSize.y : minSize.x);
        for (size_t i = 0; i < kids.size(); ++i) {
            UiElement& e = *kids[i];
            if (i > 0) along += gap;
            if (horizontal) {
                e.rect.x = padding + along;
                // `across` is at least the largest child's size, so this offset is never negative
                // beyond the padding.
                e.rect.y = padding + (across - e.rect.h) * crossF.y;
                along += e.rect.w;
            } else {
                e.rect.y = padding + along;
                e.rect.x = padding + (across - e.rect.w) * crossF.x;
                along += e.rect.h;
            }
        }
        used = horizontal ? Vec2{along, across} : Vec2{across, along};
    }
    if (fitContent && self) {
        const Vec2 f = fraction(keep);
        // The point to hold is read before the size changes, then the position is worked back from
        // it.
        const Vec2 pin{self->rect.x + self->rect.w * f.x, self->rect.y + self->rect.h * f.y};
        // minSize excludes the padding: a minimum of 200 with padding 10 gives an element at least
        // 220 wide.
        self->rect.w = std::max(used.x, minSize.x) + 2 * padding;
        self->rect.h = std::max(used.y, minSize.y) + 2 * padding;
        self->rect.x = pin.x - self->rect.w * f.x;
        self->rect.y = pin.y - self->rect.h * f.y;
    }
}

}  // namespace engine
