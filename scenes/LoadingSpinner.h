// LoadingSpinner: the "working on it" ring of the loading screens: twelve dots around a
// circle, the brightest one running round once every `period` seconds of real time and the
// others fading behind it. It only draws; it takes no pointers.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiControl.h"

namespace scenes {

class LoadingSpinner : public engine::UiElement {
public:
    static constexpr int kDots = 12;

    float period = 1.2f;  // seconds of real time for one turn
    engine::Color color = engine::Color::rgb(0xF2, 0x8C, 0x28);

    void Update() override;
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;

    // Turn position in [0, 1): 0 puts the bright dot at the top.
    float phase() const { return phase_; }

private:
    float phase_ = 0;
};

}  // namespace scenes
