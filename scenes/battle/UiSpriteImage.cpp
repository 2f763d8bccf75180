/*
 * Copies the sprite's frame to the Image each LateUpdate, scaled around the rect saved in Start.
 */
#include "scenes/battle/UiSpriteImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace scenes::battle {

void UiSpriteImage::Start() {
    if (auto* image = getComponent<engine::Image>()) rest_ = image->rect;
}

void UiSpriteImage::LateUpdate() {
    auto* image = getComponent<engine::Image>();
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!image || !sprite) return;
    if (!sprite->image.empty()) image->image = sprite->image;
    const auto* anim = getComponent<engine::Animator>();
    float grow = 0;
    // The growth fades evenly over 0.4 s of clip time: with pop 0.25 the picture is 1.25 times its
    // size at 0 s and 1.125 times at 0.2 s.
    if (anim && !anim->isFinished()) grow = pop * (1 - engine::clampf(anim->clipTime() / 0.4f, 0, 1));
    const engine::Vec2 c = rest_.center();
    image->rect = engine::Rect::centered(c, rest_.w * (1 + grow), rest_.h * (1 + grow));
}

}  // namespace scenes::battle
