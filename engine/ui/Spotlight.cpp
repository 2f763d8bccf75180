#include "engine/ui/Spotlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kTextWidth = 560;
constexpr float kTextHeight = 96;
constexpr float kPointerRoom = 56;  // between the window and the text, for the pointer
}  // namespace

Rect Spotlight::window() const {
    const UiControl* c = target.get();
    if (!c || !c->gameObject().activeInHierarchy()) return {};
    const Rect r = c->screenRect();
    return {r.x - padding, r.y - padding, r.w + 2 * padding, r.h + 2 * padding};
}

bool Spotlight::lets(const UiControl* control, Vec2 p) const {
    return control && control == target.get() && window().contains(p);
}

Rect Spotlight::textBox() const {
    const Rect w = window();
    const Rect screen = Canvas::kScreen;
    const float cx = w.w > 0 ? w.x + w.w / 2 : screen.w / 2;
    const float x = std::clamp(cx - kTextWidth / 2, 20.f, screen.w - kTextWidth - 20);
    if (w.h <= 0) return {x, (screen.h - kTextHeight) / 2, kTextWidth, kTextHeight};
    const bool below = w.y + w.h / 2 < screen.h / 2;
    const float y = below ? w.y + w.h + kPointerRoom : w.y - kPointerRoom - kTextHeight;
    return {x, std::clamp(y, 10.f, screen.h - kTextHeight - 10), kTextWidth, kTextHeight};
}

void Spotlight::OnEnable() {
    world().ui().registerSpotlight(*this);
}

void Spotlight::LateUpdate() {
    // The text follows the window; its rect is relative to this element.
    const Rect box = textBox();
    const Rect self = screenRect();
    for (const auto& ch : gameObject().children()) {
        if (ch->name() != "Text") continue;
        if (Label* l = ch->getComponent<Label>()) l->rect = {box.x - self.x, box.y - self.y, box.w, box.h};
    }
}

void Spotlight::draw(Painter& p, const Rect& screen) const {
    const Rect w = window();
    if (w.w <= 0) {
        p.fillRect(screen, dim);
    } else {
        // Four bands round the window.
        p.fillRect({screen.x, screen.y, screen.w, w.y - screen.y}, dim);
        p.fillRect({screen.x, w.y + w.h, screen.w, screen.y + screen.h - w.y - w.h}, dim);
        p.fillRect({screen.x, w.y, w.x - screen.x, w.h}, dim);
        p.fillRect({w.x + w.w, w.y, screen.x + screen.w - w.x - w.w, w.h}, dim);
        p.drawRect(w, ring, 4);
    }
    const Rect box = textBox();
    // The text's card: a rounded plate with a thin rim of the ring's colour.
    p.fillRoundedRect(box, 16, ring);
    p.fillRoundedRect({box.x + 2, box.y + 2, box.w - 4, box.h - 4}, 14, Color::rgb(0x1D, 0x23, 0x2E));
    if (w.w <= 0) return;
    // The pointer: a line with a head from the text box to the window's edge.
    const bool below = box.y > w.y;
    const Vec2 from{std::clamp(w.x + w.w / 2, box.x + 30, box.x + box.w - 30), below ? box.y - 6 : box.y + box.h + 6};
    const Vec2 to{w.x + w.w / 2, below ? w.y + w.h + 8 : w.y - 8};
    p.drawLine(from, to, ring, 5);
    const float head = below ? 14 : -14;
    p.drawLine(to, {to.x - 12, to.y + head}, ring, 5);
    p.drawLine(to, {to.x + 12, to.y + head}, ring, 5);
}

}  // namespace engine
