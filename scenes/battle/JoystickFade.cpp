#include "scenes/battle/JoystickFade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTheme.h"
#include "scenes/battle/BattleLayout.h"

namespace scenes::battle {

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void JoystickFade::Start() {
    if (engine::Joystick* s = stick.get()) {
        base_ = s->baseColor;
        handle_ = s->handleColor;
    }
}

void JoystickFade::LateUpdate() {
    engine::Joystick* s = stick.get();
    const engine::SpriteRenderer* a = avatar.get();
    if (!s || !a) return;
    // The avatar's picture on screen: the fight's camera shows the field at a fixed scale.
    const engine::Vec2 feet = BattleLayout::toScreen(a->transform().position2());
    const engine::Vec2 size = a->size * BattleLayout::kPixelsPerUnit;
    const engine::Rect box{feet.x - size.x * a->pivot.x, feet.y - size.y * (1 - a->pivot.y), size.x, size.y};
    // The figure fills the middle of its picture; the sides are air around the arms.
    const engine::Rect figure{box.x + box.w * 0.25f, box.y, box.w * 0.5f, box.h};
    faint_ = a->gameObject().activeInHierarchy() && overlap(figure, s->screenRect());
    const float k = faint_ ? kFaint : 1.f;
    s->baseColor = engine::UiTheme::withAlpha(base_, base_.a * k);
    s->handleColor = engine::UiTheme::withAlpha(handle_, handle_.a * k);
}

}  // namespace scenes::battle
