#include "scenes/LoadingSpinner.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Painter.h"

namespace scenes {

using engine::Color;
using engine::Vec2;

void LoadingSpinner::Update() {
    if (period <= 0) return;
    // Real time: a loading ring keeps turning while the game clock is paused.
    phase_ += world().time().unscaledDeltaTime / period;
    phase_ -= std::floor(phase_);
}

void LoadingSpinner::draw(engine::Painter& painter, const engine::Rect& screen) const {
    const Vec2 c = screen.center();
    const float ring = std::fmin(screen.w, screen.h) * 0.5f;
    const float dotMax = ring * 0.16f;
    const float orbit = ring - dotMax;
    const int head = static_cast<int>(phase_ * kDots) % kDots;
    for (int i = 0; i < kDots; ++i) {
        // 0 for the head dot, growing behind it (clockwise travel).
        const int behind = (head - i + kDots) % kDots;
        const float fade = 1.f - static_cast<float>(behind) / kDots;
        const float angle = (static_cast<float>(i) / kDots) * 2.f * 3.14159265f;
        const Vec2 p{c.x + orbit * std::sin(angle), c.y - orbit * std::cos(angle)};
        Color dot = color;
        dot.a *= 0.18f + 0.82f * fade;
        painter.fillCircle(p, dotMax * (0.55f + 0.45f * fade), dot);
    }
}

}  // namespace scenes
