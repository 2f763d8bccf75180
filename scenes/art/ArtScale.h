// ArtScale: how the battle art maps to the world. The main camera shows 10 world units over
// 720 reference pixels, so sprites are drawn at 72 pixels a unit and land on screen 1:1.
#pragma once

namespace scenes::art {

struct ArtScale {
    static constexpr float kPixelsPerUnit = 72;
};

}  // namespace scenes::art
