#include "engine/ui/UiSystem.h"

#include "engine/render/ImageLibrary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiControl.h"

namespace engine {

namespace {

bool visible(const GameObject& o) {
    return o.isAlive() && o.activeInHierarchy() && !o.isDestroyPending();
}

Rect offset(const Rect& base, const Rect& r) {
    return {base.x + r.x, base.y + r.y, r.w, r.h};
}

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

void place(const GameObject& obj, const Rect& base, bool hittable, bool root, std::vector<UiSystem::Placed>& out) {
    if (!visible(obj)) return;
    const bool isCanvas = obj.getComponent<Canvas>() != nullptr;
    if (isCanvas && !root) return;  // a nested canvas is a layer of its own
    for (const CanvasGroup* g : obj.getComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) hittable = false;
    const Rect own = isCanvas ? Canvas::kScreen : base;
    const UiElement* first = nullptr;
    for (UiElement* e : obj.getComponents<UiElement>()) {
        if (!first) first = e;
        if (!e->enabled()) continue;
        const Rect screen = dynamic_cast<const Canvas*>(e) ? Canvas::kScreen : offset(own, e->rect);
        out.push_back({e, screen, hittable});
    }
    const Rect childBase = isCanvas ? Canvas::kScreen : (first ? offset(base, first->rect) : base);
    // Draws and hit tests run no game code, so the child list cannot change under us.
    for (const auto& ch : obj.children()) place(*ch, childBase, hittable, false, out);
}

template <class T>
T* resolve(const std::weak_ptr<Object>& w) {
    std::shared_ptr<Object> o = w.lock();
    if (!o || !o->isAlive()) return nullptr;
    return dynamic_cast<T*>(o.get());
}

// The topmost hittable raycast target under `p`: the last one drawn.
const UiSystem::Placed* topAt(const std::vector<UiSystem::Placed>& placed, Vec2 p) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (it->hittable && it->element->isRaycastTarget() && it->screen.contains(p)) return &*it;
    return nullptr;
}

}  // namespace

// Pictures keep their proportions by the image library's sizes unless a test sets another source.
UiSystem::UiSystem(World& world) : world_(world), imageSize_(&ImageLibrary::size) {}
UiSystem::~UiSystem() = default;

std::vector<UiSystem::Placed> UiSystem::placedElements() const {
    std::vector<Canvas*> canvases;
    collectCanvases(world_.roots(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Placed> out;
    for (const Canvas* c : canvases) {
        const GameObject& obj = c->gameObject();
        place(obj, Canvas::kScreen, CanvasGroup::allowsRaycasts(obj), true, out);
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

std::vector<UiControl*> UiSystem::visibleControls() const {
    std::vector<UiControl*> out;
    for (const Placed& p : placedElements())
        if (auto* c = dynamic_cast<UiControl*>(p.element)) out.push_back(c);
    return out;
}

void UiSystem::draw(Painter& painter) const {
    for (const Placed& p : placedElements()) p.element->draw(painter, p.screen);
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
    capture_.erase(e.id);
    UiControl* target = controlAt(e.position);
    if (InputField* f = focusedField(); f && target != f) {
        f->endEdit();
        target = controlAt(e.position);  // the end-of-edit handler may have changed the screen
    }
    if (!target || !target->reacts()) return;  // swallowed
    capture_[e.id] = target->weak_from_this();
    target->pointerDown(e);
}

void UiSystem::pointerMove(const PointerEvent& e) {
    if (UiControl* c = captured(e.id)) c->pointerDrag(e);
}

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

InputField* UiSystem::focusedField() const {
    InputField* f = resolve<InputField>(focus_);
    return f && visible(f->gameObject()) ? f : nullptr;
}

void UiSystem::setFocus(InputField* field) {
    focus_ = field ? field->weak_from_this() : std::weak_ptr<Object>();
}

void UiSystem::dropFocus(const InputField* field) {
    if (field && focus_.lock().get() == field) focus_.reset();
}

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
        if (f->reacts()) f->backspace();
    } else if (key == "return" || key == "enter" || key == "escape") {
        f->endEdit();
    }
}

}  // namespace engine
