// MenuBackdrop: the picture behind the loading and menu screens: a night sky over a ruined
// skyline, an ember glow low on the horizon where the town still burns, a dark field with a
// barricade of planks in front. Drawn by code on first use into the ImageLibrary.
#pragma once

#include "engine/render/Bitmap.h"

namespace scenes {

class MenuBackdrop {
public:
    static constexpr const char* kImageName = "menu.backdrop";
    static constexpr int kWidth = 640;  // drawn at half the reference size, shown scaled up
    static constexpr int kHeight = 360;

    // Registers the generator under kImageName, once.
    static void registerImage();
    static engine::Bitmap draw();
};

}  // namespace scenes
