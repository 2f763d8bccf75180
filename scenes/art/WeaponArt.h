// WeaponArt: the eleven weapons of the game, held in the avatar's hands and as icons on the
// weapon switch and in the shop. Each weapon is drawn once, pointing right, about its grip;
// the held picture is that drawing at the world scale, the icon the same drawing fitted into
// a tile.
//
// Names: "weapon_{w}" (held), "weapon_{w}_fire" (with the muzzle flash), "weapon_{w}_reload"
// (tipped down while it is loaded), "weapon_8_flame_{f}" (f 0-1, the flamethrower burning)
// and "weapon_icon_{w}" (icons, 160 x 80), w 0-10.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace scenes::art {

class WeaponArt {
public:
    static constexpr int kWeapons = 11;
    static constexpr int kIconWidth = 160;
    static constexpr int kIconHeight = 80;

    // How a held weapon is placed: picture size in world units, the grip as the pivot
    // (fraction of the picture, (0, 0) bottom left) and the muzzle's offset from the grip in
    // world units.
    struct Placement {
        engine::Vec2 size;
        engine::Vec2 pivot;
        engine::Vec2 muzzle;
    };

    static Placement placement(int weapon);
    static std::string imageName(int weapon) { return "weapon_" + std::to_string(weapon); }
    static std::string iconName(int weapon) { return "weapon_icon_" + std::to_string(weapon); }

    enum class Frame { Held, Fire, Reload, Flame0, Flame1 };
    static engine::Bitmap draw(int weapon, Frame frame);
    static engine::Bitmap drawIcon(int weapon);
    static void registerImages();
};

}  // namespace scenes::art
