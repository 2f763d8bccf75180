/*
 * Shows a window onto a content object, moved by a pixel offset along one axis. The content is a
 * child found by its name, and its layout group places the items and sizes it. The far edge of the
 * content less the list's own size limits scroll_, and contentOffset negates that value to shift
 * the content.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/Layout.h"

namespace engine {

ScrollList& ScrollList::create(GameObject& parent, const std::string& name, Rect r, bool horizontal) {
    GameObject& o = parent.world().createObject(name, &parent);
    ScrollList& list = o.addComponent<ScrollList>();
    list.rect = r;
    list.horizontal = horizontal;
    GameObject& content = parent.world().createObject("Content", &o);
    auto& area = content.addComponent<UiElement>();
    area.rect = {0, 0, r.w, r.h};
    auto& layout = content.addComponent<LayoutGroup>();
    layout.axis = horizontal ? LayoutGroup::Axis::Row : LayoutGroup::Axis::Column;
    // The content's rect grows and shrinks with its items, which is what contentLength measures.
    layout.fitContent = true;
    layout.cross = horizontal ? Anchor::Top : Anchor::Left;
    return list;
}

// Without a child of that name the list's own object serves as the content, so the reference is
// valid in either case.
GameObject& ScrollList::content() const {
    for (const auto& ch : gameObject().children())
        if (ch->name() == "Content") return *ch;
    return gameObject();
}

LayoutGroup& ScrollList::contentLayout() const {
    GameObject& c = content();
    if (LayoutGroup* l = c.getComponent<LayoutGroup>()) return *l;
    return c.addComponent<LayoutGroup>();
}

float ScrollList::contentLength() const {
    // Arranging first makes the length include items added or hidden since the last frame; it
    // rewrites the children's rects although this method is const.
    if (LayoutGroup* l = content().getComponent<LayoutGroup>()) l->arrange();
    const UiElement* e = content().getComponent<UiElement>();
    if (!e) return 0;
    return horizontal ? e->rect.x + e->rect.w : e->rect.y + e->rect.h;
}

float ScrollList::maxScroll() const {
    return std::max(0.f, contentLength() - (horizontal ? rect.w : rect.h));
}

void ScrollList::scrollTo(float pixels) {
    // maxScroll is never below 0, so the range is valid and content shorter than the list stays at
    // 0.
    scroll_ = std::clamp(pixels, 0.f, maxScroll());
}

void ScrollList::reveal(const UiElement& item) {
    // The item's place in content pixels: add up its rects up to the content object.
    float start = 0;
    // The climb stops before the content's own rect, giving a distance from the content's corner.
    const GameObject* stop = &content();
    for (const GameObject* o = &item.gameObject(); o && o != stop; o = o->parent())
        if (const UiElement* e = o->getComponent<UiElement>()) start += horizontal ? e->rect.x : e->rect.y;
    const float length = horizontal ? item.rect.w : item.rect.h;
    const float room = horizontal ? rect.w : rect.h;
    // Scrolls by the least that shows the item, and not at all if it is in view: in a 300 long
    // list at 0, an item from 350 to 400 scrolls to 100.
    if (start < scroll_)
        scrollTo(start);
    else if (start + length > scroll_ + room)
        scrollTo(start + length - room);
}

Vec2 ScrollList::contentOffset() const {
    return horizontal ? Vec2{-scroll_, 0} : Vec2{0, -scroll_};
}

void ScrollList::pointerDown(const PointerEvent& e) {
    dragging_ = true;
    last_ = e.position;
}

// Starts a drag from a given point, so the first move scrolls only by the distance from there.
void ScrollList::beginDrag(Vec2 from) {
    dragging_ = true;
    last_ = from;
}

void ScrollList::pointerDrag(const PointerEvent& e) {
    if (!dragging_) return;
    const Vec2 d{e.position.x - last_.x, e.position.y - last_.y};
    last_ = e.position;
    // The content follows the finger: moving up by 20 gives d.y = -20 and scrolls forward by 20.
    scrollBy(horizontal ? -d.x : -d.y);
}

void ScrollList::draw(Painter& painter, const Rect& screen) const {
    if (background.a > 0) painter.fillRoundedRect(screen, UiTheme::kRadius, background);
    const float room = horizontal ? screen.w : screen.h;
    const float total = contentLength();
    // Half a pixel of slack, so a rounding difference does not bring up a thumb.
    if (total <= room + 0.5f) return;
    // A thin thumb on the far edge shows how much more there is and where we are.
    const float thumb = std::max(28.f, room * room / total);
    // With room 300 and total 900 the thumb is 100 long and `at` runs from 0 to 200, reaching the
    // far end at scroll 600.
    const float at = (room - thumb) * (scroll_ / std::max(1.f, total - room));
    const Rect r = horizontal ? Rect{screen.x + at, screen.y + screen.h - 6, thumb, 4}
                              : Rect{screen.x + screen.w - 6, screen.y + at, 4, thumb};
    painter.fillRoundedRect(r, 2, thumbColor);
}

std::string ScrollList::stateText() const {
    return UiControl::stateText() + " value=" + formatValue(scroll_);
}

}  // namespace engine
