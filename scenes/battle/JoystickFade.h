// JoystickFade: keeps the movement stick from hiding the avatar. While the avatar's picture
// overlaps the stick on screen the stick is drawn faint, so the figure shows through it; it
// is drawn as usual again once the avatar has walked clear.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace engine {
class Joystick;
class SpriteRenderer;
}  // namespace engine

namespace scenes::battle {

class JoystickFade : public engine::Component {
public:
    static constexpr float kFaint = 0.3f;  // the stick's opacity over the avatar, of its own

    engine::Ref<engine::Joystick> stick;
    engine::Ref<engine::SpriteRenderer> avatar;

    void Start() override;
    void LateUpdate() override;
    bool faint() const { return faint_; }

private:
    bool faint_ = false;
    engine::Color base_;
    engine::Color handle_;
};

}  // namespace scenes::battle
