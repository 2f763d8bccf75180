/*
 * Turns pointer, wheel and key input into calls on controls, and paints the elements. Both sides
 * use one flat list that placedElements builds afresh from the world on each call: drawing reads
 * it forwards and hit tests read it backwards, so what is painted last is hit first. Captures,
 * focus, the open list and the shown panels are kept as weak pointers and resolved at each use, so
 * a control destroyed between two events simply reads as none. Hover is worked out while drawing,
 * so isHovered answers for the latest draw.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/ImageLibrary.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiControl.h"

namespace engine {

namespace {

bool visible(const GameObject& o) {
    return o.isAlive() && o.activeInHierarchy() && !o.isDestroyPending();
}

Rect offset(const Rect& base, const Rect& r) {
    return {base.x + r.x, base.y + r.y, r.w, r.h};
}

// Walks parents before children, which gives the hierarchy order that the later sort relies on. A
// hidden object cuts off its whole subtree, while a disabled canvas only leaves itself out. Nested
// canvases are collected too, as the walk goes on below each canvas.
void collectCanvases(const std::vector<std::shared_ptr<GameObject>>& list, std::vector<Canvas*>& out) {
    for (const auto& o : list) {
        if (!visible(*o)) continue;
        for (Canvas* c : o->getComponents<Canvas>()) {
            if (!c->enabled()) continue;
            out.push_back(c);
            break;  // one layer per object
        }
        collectCanvases(o->children(), out);
    }
}

// Rectangles that do not meet give a zero size, never a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Appends the elements of `obj`, then those of its children, to `out`. `base` is the parent's
// rectangle on the screen, and `root` is true only for the canvas object the walk starts from.
// `hittable` can only turn false on the way down, so a child cannot undo a group above it.
void place(const GameObject& obj, const Rect& base, bool hittable, bool root, const std::optional<Rect>& clip,
           std::vector<UiSystem::Placed>& out) {
    if (!visible(obj)) return;
    const bool isCanvas = obj.getComponent<Canvas>() != nullptr;
    if (isCanvas && !root) return;  // a nested canvas is a layer of its own
    for (const CanvasGroup* g : obj.getComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) hittable = false;
    const Rect own = isCanvas ? Canvas::kScreen : base;
    const UiElement* first = nullptr;
    // A disabled element is not listed, yet if it is the first on its object it still sets the
    // base for the children, so switching it off does not move them.
    for (UiElement* e : obj.getComponents<UiElement>()) {
        if (!first) first = e;
        if (!e->enabled()) continue;
        const Rect screen = dynamic_cast<const Canvas*>(e) ? Canvas::kScreen : offset(own, e->rect);
        out.push_back({e, screen, hittable, clip});
    }
    // Children are laid out from the object's first element: base (100, 50) and a rect of (10, 20,
    // 200, 80) give a child base of (110, 70, 200, 80). An object without elements passes its base
    // on unchanged.
    Rect childBase = isCanvas ? Canvas::kScreen : (first ? offset(base, first->rect) : base);
    std::optional<Rect> childClip = clip;
    if (first && !isCanvas) {
        // The clip is taken before the content offset is added, so the window stays still while
        // the content moves under it. Nested clips narrow each other.
        if (first->clipsChildren()) childClip = clip ? intersect(*clip, childBase) : childBase;
        const Vec2 shift = first->contentOffset();
        childBase.x += shift.x;
        childBase.y += shift.y;
    }
    // Draws and hit tests run no game code, so the child list cannot change under us.
    for (const auto& ch : obj.children()) place(*ch, childBase, hittable, false, childClip, out);
}

// Null when the object has expired, is no longer alive or is not a T. The lock ends on return, so
// the raw pointer is for immediate use and must not be stored.
template <class T>
T* resolve(const std::weak_ptr<Object>& w) {
    std::shared_ptr<Object> o = w.lock();
    if (!o || !o->isAlive()) return nullptr;
    return dynamic_cast<T*>(o.get());
}

// The topmost hittable raycast target under `p`: the last one drawn.
const UiSystem::Placed* topAt(const std::vector<UiSystem::Placed>& placed, Vec2 p) {
    // The clip is tested as well as the rectangle because an item scrolled out of its list still
    // has a place on the screen.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (it->hittable && it->element->isRaycastTarget() && it->screen.contains(p) &&
            (!it->clip || it->clip->contains(p)) && it->element->blocksAt(p))
            return &*it;
    return nullptr;
}

}  // namespace

// Pictures keep their proportions by the image library's sizes unless a test sets another source.
UiSystem::UiSystem(World& world) : world_(world), imageSize_(&ImageLibrary::size) {}
UiSystem::~UiSystem() = default;

std::vector<UiSystem::Placed> UiSystem::placedElements() const {
    std::vector<Canvas*> canvases;
    collectCanvases(world_.roots(), canvases);
    // The sort must be stable so that canvases of equal order stay in hierarchy order: A(0), B(5),
    // C(0) become A, C, B, with C drawn over A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Placed> out;
    for (const Canvas* c : canvases) {
        const GameObject& obj = c->gameObject();
        // place only looks at groups from the canvas object downwards, so the starting flag is
        // asked of CanvasGroup here.
        place(obj, Canvas::kScreen, CanvasGroup::allowsRaycasts(obj), true, std::nullopt, out);
    }
    return out;
}

GameObject* UiSystem::hitTest(Vec2 p) const {
    if (Dropdown* d = openDropdown()) return &d->gameObject();
    const std::vector<Placed> placed = placedElements();
    const Placed* top = topAt(placed, p);
    return top ? &top->element->gameObject() : nullptr;
}

UiControl* UiSystem::controlAt(Vec2 p) const {
    if (Dropdown* d = openDropdown()) return d;
    UiControl* c = hitControl(p);
    // A spotlight lets through only the control it shows.
    if (const Spotlight* s = activeSpotlight(); s && !s->lets(c, p)) return nullptr;
    return c;
}

// When the element hit is not itself a control, the search climbs from its object to the nearest
// enabled control, so a press on a picture inside a button reaches the button. The canvas object
// is still checked before the climb stops.
UiControl* UiSystem::hitControl(Vec2 p) const {
    const std::vector<Placed> placed = placedElements();
    const Placed* top = topAt(placed, p);
    if (!top) return nullptr;
    if (auto* c = dynamic_cast<UiControl*>(top->element)) return c;
    for (const GameObject* o = &top->element->gameObject(); o; o = o->parent()) {
        for (UiControl* c : o->getComponents<UiControl>())
            if (c->enabled()) return c;
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;  // a plain cover
}

// Being listed does not mean being reachable: controls under a group that lets pointers through,
// or scrolled out of their clip, are included.
std::vector<UiControl*> UiSystem::visibleControls() const {
    std::vector<UiControl*> out;
    for (const Placed& p : placedElements())
        if (auto* c = dynamic_cast<UiControl*>(p.element)) out.push_back(c);
    return out;
}

bool UiSystem::isHovered(const UiControl& control) const {
    const std::shared_ptr<Object> h = hovered_.lock();
    return h && h.get() == &control;
}

void UiSystem::draw(Painter& painter) const {
    // Hover is settled before anything is painted, so a control can ask isHovered from its own
    // draw.
    hovered_.reset();
    if (hover_)
        if (UiControl* c = controlAt(*hover_); c && c->reacts()) hovered_ = c->weak_from_this();
    bool clipping = false;
    for (const Placed& p : placedElements()) {
        if (p.clip) {
            painter.setClip(*p.clip);
            clipping = true;
        } else if (clipping) {
            painter.clearClip();
            clipping = false;
        }
        p.element->draw(painter, p.screen);
    }
    // The last element may have been clipped; without this the open list, painted on top of
    // everything, would be cut too.
    if (clipping) painter.clearClip();
    if (const Dropdown* d = openDropdown()) d->drawList(painter);
}

void UiSystem::routePointers(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        switch (e.phase) {
            case PointerPhase::Down:
                pointerDown(e);
                break;
            case PointerPhase::Move:
                pointerMove(e);
                break;
            case PointerPhase::Up:
                pointerUp(e);
                break;
        }
    }
}

void UiSystem::pointerDown(const PointerEvent& e) {
    if (UiControl* old = captured(e.id)) {
        // The up of this pointer's last press never came: finish that press first.
        capture_.erase(e.id);
        PointerEvent lost = e;
        lost.phase = PointerPhase::Up;
        old->pointerUp(lost, false);
    }
    // Also removes an entry whose control has died, which captured reports as null.
    capture_.erase(e.id);
    UiControl* target = controlAt(e.position);
    if (InputField* f = focusedField(); f && target != f) {
        f->endEdit();
        target = controlAt(e.position);  // the end-of-edit handler may have changed the screen
    }
    if (!target || !target->reacts()) return;  // swallowed
    // The capture and the down point are stored together and before the control is told, so a held
    // pointer has an entry in downAt_ for pointerMove to measure from.
    capture_[e.id] = target->weak_from_this();
    downAt_[e.id] = e.position;
    target->pointerDown(e);
}

namespace {
// The nearest scrolling list above `control` (not itself), or null.
ScrollList* listAbove(const UiControl& control) {
    // A list that does not react is passed over and the climb goes on to the next one.
    for (const GameObject* o = control.gameObject().parent(); o; o = o->parent()) {
        if (auto* l = o->getComponent<ScrollList>(); l && l->reacts()) return l;
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;
}
}  // namespace

void UiSystem::pointerMove(const PointerEvent& e) {
    UiControl* c = captured(e.id);
    if (!c) return;
    // A finger that slides on a control inside a list scrolls the list instead of pressing.
    if (!dynamic_cast<ScrollList*>(c) && !dynamic_cast<Joystick*>(c)) {
        if (ScrollList* list = listAbove(*c)) {
            const Vec2 from = downAt_[e.id];
            // Only travel along the list's own axis counts. In a vertical list, a slide from (100,
            // 200) to (160, 203) measures 3, so a sideways drag stays with the control.
            const float along = list->horizontal ? e.position.x - from.x : e.position.y - from.y;
            if (std::abs(along) >= ScrollList::kDragSlop) {
                PointerEvent cancel = e;
                cancel.phase = PointerPhase::Up;
                // An up with `inside` false ends the press without a click. The list then takes
                // over the capture, starting from the down point, and later moves reach it
                // directly.
                c->pointerUp(cancel, false);
                capture_[e.id] = list->weak_from_this();
                list->beginDrag(from);
                list->pointerDrag(e);
                return;
            }
        }
    }
    c->pointerDrag(e);
}

// The wheel ignores captures. The nearest reacting list takes the turn, counting from the control
// under the pointer itself up to its canvas.
void UiSystem::routeWheel(Vec2 at, float notches) {
    UiControl* c = hitControl(at);
    if (const Spotlight* s = activeSpotlight(); s && !s->lets(c, at)) return;
    for (const GameObject* o = c ? &c->gameObject() : nullptr; o; o = o->parent()) {
        if (auto* l = o->getComponent<ScrollList>(); l && l->reacts()) {
            l->wheel(notches);
            return;
        }
        if (o->getComponent<Canvas>()) break;
    }
}

// The capture is released before the control hears of it. A cover that appeared during the press
// makes controlAt return something else, so the up is not a click.
void UiSystem::pointerUp(const PointerEvent& e) {
    UiControl* c = captured(e.id);
    capture_.erase(e.id);
    if (!c) return;
    c->pointerUp(e, controlAt(e.position) == c);
}

UiControl* UiSystem::captured(int id) const {
    auto it = capture_.find(id);
    return it == capture_.end() ? nullptr : resolve<UiControl>(it->second);
}

// A hidden field reads as unfocused, but focus_ is kept, so the field has the focus again once it
// is shown.
InputField* UiSystem::focusedField() const {
    InputField* f = resolve<InputField>(focus_);
    return f && visible(f->gameObject()) ? f : nullptr;
}

void UiSystem::setFocus(InputField* field) {
    focus_ = field ? field->weak_from_this() : std::weak_ptr<Object>();
}

// A field can give up only its own focus, not one that has since moved to another field.
void UiSystem::dropFocus(const InputField* field) {
    if (field && focus_.lock().get() == field) focus_.reset();
}

// A dropdown that stops reacting no longer counts as open, so it cannot keep taking every pointer.
Dropdown* UiSystem::openDropdown() const {
    Dropdown* d = resolve<Dropdown>(openDropdown_);
    return d && d->reacts() ? d : nullptr;
}

void UiSystem::setOpenDropdown(Dropdown* dropdown) {
    openDropdown_ = dropdown ? dropdown->weak_from_this() : std::weak_ptr<Object>();
}

void UiSystem::forgetDropdown(const Dropdown* dropdown) {
    if (dropdown && openDropdown_.lock().get() == dropdown) openDropdown_.reset();
}

void UiSystem::typeText(const std::string& utf8) {
    InputField* f = focusedField();
    if (f && f->reacts()) f->type(utf8);
}

// Both keys going down in one frame still make a single step.
void UiSystem::routeKeys(const Input& input) {
    if (input.getKeyDown("escape") || input.getKeyDown("back")) back();
}

namespace {
template <class T>
T* newestShown(std::vector<std::weak_ptr<Object>>& list) {
    T* best = nullptr;
    // Dead entries go first, so resolve cannot return null in the loop below. Hidden ones stay, as
    // they may be shown again.
    std::erase_if(list, [](const std::weak_ptr<Object>& w) { return !resolve<T>(w); });
    for (const auto& w : list) {
        T* t = resolve<T>(w);
        if (!t->enabled() || !visible(t->gameObject())) continue;
        if (!best || t->order() > best->order()) best = t;
    }
    return best;
}

// Registering again adds nothing and leaves the entry in its first place.
void remember(std::vector<std::weak_ptr<Object>>& list, Object& o) {
    for (const auto& w : list)
        if (w.lock().get() == &o) return;
    list.push_back(o.weak_from_this());
}
}  // namespace

void UiSystem::registerPanel(Panel& panel) {
    remember(panels_, panel);
}
void UiSystem::registerBackKey(BackKey& key) {
    remember(backKeys_, key);
}
void UiSystem::registerSpotlight(Spotlight& spotlight) {
    remember(spotlights_, spotlight);
}

Panel* UiSystem::topPanel() const {
    return newestShown<Panel>(panels_);
}

std::vector<Panel*> UiSystem::openPanels() const {
    std::vector<Panel*> out;
    for (const auto& w : panels_)
        if (Panel* p = resolve<Panel>(w); p && p->enabled() && visible(p->gameObject())) out.push_back(p);
    std::sort(out.begin(), out.end(), [](const Panel* a, const Panel* b) { return a->order() < b->order(); });
    return out;
}

// Later entries overwrite earlier ones, so the place in the list decides here, not an order()
// value.
Spotlight* UiSystem::activeSpotlight() const {
    Spotlight* best = nullptr;
    for (const auto& w : spotlights_)
        if (Spotlight* s = resolve<Spotlight>(w); s && s->enabled() && visible(s->gameObject())) best = s;
    return best;
}

std::string UiSystem::back() {
    if (Dropdown* d = openDropdown()) {
        d->close();
        return "list closed";
    }
    if (InputField* f = focusedField()) {
        f->endEdit();
        return "edit ended";
    }
    // The step a spotlight shows must be taken; Esc does not skip it.
    if (activeSpotlight()) return {};
    if (Panel* p = topPanel()) {
        // A panel that cannot be closed ends the step here, so the key does not reach a BackKey.
        if (!p->closable) return {};
        // The name is copied before closing, so the result does not depend on the panel
        // afterwards. With no binding name, an object called Shop gives "Shop.Close".
        const std::string name = p->bindingName.empty() ? p->gameObject().name() : p->bindingName;
        p->close();
        return name + ".Close";
    }
    if (BackKey* k = newestShown<BackKey>(backKeys_)) {
        const std::string name = k->binding;
        // A BackKey without a handler still uses up the step and is reported.
        if (k->onBack) k->onBack();
        return name.empty() ? "back" : name;
    }
    return {};
}

void UiSystem::keyPressed(const std::string& key) {
    if (key == "escape") {
        if (Dropdown* d = openDropdown()) {
            d->close();
            return;
        }
    }
    InputField* f = focusedField();
    if (!f) return;
    if (key == "backspace") {
        // Erasing needs a field that reacts, but ending the edit does not, so a field that was
        // disabled meanwhile can still be left.
        if (f->reacts()) f->backspace();
    } else if (key == "return" || key == "enter" || key == "escape") {
        f->endEdit();
    }
}

}  // namespace engine
