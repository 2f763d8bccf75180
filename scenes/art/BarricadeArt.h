// BarricadeArt: the barricade across the four lanes in its six upgrade looks, from planks
// nailed together to a riveted steel wall. Seen from the side of the field, the barricade
// runs from the far lane at the top of the screen to the near lane at the bottom: it is drawn
// as a row of segments, the nearer ones larger and in front.
//
// Names: "barricade_0" .. "barricade_5" (planks, planks with nails and stakes, sandbags,
// sandbags with barbed wire, concrete blocks, steel wall) and "barricade_icon" (one segment
// of planks, for the interface).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace scenes::art {

class BarricadeArt {
public:
    static constexpr int kLooks = 6;
    // The picture's size in world units; its pivot is the middle of its bottom edge.
    static constexpr float kWidth = 1.75f;
    static constexpr float kHeight = 7.0f;

    static std::string imageName(int look) { return "barricade_" + std::to_string(look); }
    static engine::Bitmap draw(int look);
    static engine::Bitmap drawIcon();
    static void registerImages();
};

}  // namespace scenes::art
